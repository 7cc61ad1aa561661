#pragma once

#include <cstdint>
#include <string>

// The frame count a WAV or AIFF file's header states, or -1 for another
// format or a header that states none. libsndfile reports the frames that
// are there, so this is how a cut-off file is told from a short one.
int64_t krvHostHeaderFrames(const std::string& path);
