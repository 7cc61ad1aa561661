#pragma once

#include <string>

// The libsndfile format (major type and sample format) for an output file,
// chosen from its extension: 32-bit float where the type has it, else the
// input's sample format, else the finest the type writes. False with a
// one-line reason for an extension libsndfile does not write into one file.
bool krvHostOutputFormat(const std::string& path, int inputSampleFormat, int rate, int channels, int* format,
                         std::string* error);
// True for a picture's name that ends in ".png" (in any case); false with a
// one-line reason for another.
bool krvHostPictureName(const std::string& path, std::string* error);
// "FLAC, 24-bit PCM" and the like.
std::string krvHostFormatName(int format);
// The extensions `krvHostOutputFormat` takes, comma separated.
std::string krvHostOutputExtensions();
