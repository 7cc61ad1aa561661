#pragma once

#include <string>

// Makes what libsndfile wrote into `fd` read alike with every tool and come
// out the same each time: a float WAV's fmt chunk gets the size field other
// readers expect, an RF64 peak chunk no time of writing, and an Ogg stream a
// serial number drawn from its content in place of the clock. False with the
// system's reason when the file cannot be read or written back. `format` is
// the libsndfile format written.
bool krvHostTouchUpOutput(int fd, int format, std::string* reason);
