/*
 * Turns an output name into a libsndfile format by matching its lower-cased extension against a
 * table built from the library's own list plus a few aliases. The first sample format that
 * sf_format_check accepts for the rate and channel count is taken. The error text draws its
 * extension list from the same table, so message and choice agree.
 */
#include "KRVHostOutputFormat.h"

#include <sndfile.h>

#include <cctype>
#include <vector>

#include "KRVHostOutputFile.h"

namespace {

struct Extension {
  std::string extension;
  int major;
};

// Names people use that libsndfile lists under another.
const Extension kAliases[] = {{"ogg", SF_FORMAT_OGG}, {"aif", SF_FORMAT_AIFF}, {"mp3", SF_FORMAT_MPEG}};

// Every major type libsndfile lists and can write into one file, the first
// of a shared extension winning. SD2 keeps its header in a second file
// beside the audio, which the one temporary file cannot carry.
std::vector<Extension> extensions() {
  std::vector<Extension> list;
  int count = 0;
  sf_command(nullptr, SFC_GET_FORMAT_MAJOR_COUNT, &count, sizeof count);
  for (int k = 0; k < count; ++k) {
    SF_FORMAT_INFO info = {};
    // The format field goes in as an index and comes back as the format code, which is why the
    // code is read only after the call.
    info.format = k;
    if (sf_command(nullptr, SFC_GET_FORMAT_MAJOR, &info, sizeof info) != 0 || !info.extension) continue;
    if ((info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_SD2) continue;
    bool listed = false;
    for (const Extension& e : list) listed = listed || e.extension == info.extension;
    if (!listed) list.push_back({info.extension, info.format & SF_FORMAT_TYPEMASK});
  }
  // Aliases go in last, and the lookup in krvHostOutputFormat runs to the end of the list, so an
  // alias wins over a library entry with the same extension.
  for (const Extension& alias : kAliases) list.push_back(alias);
  return list;
}

std::string lowerExtension(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  // A dot before the last slash belongs to a folder: "v1.2/take" has no extension, while
  // "v1.2/take.WAV" gives "wav".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string extension = path.substr(dot + 1);
  // The cast keeps bytes above 127 from reaching tolower as negative values, for which its
  // behaviour is undefined.
  for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

bool valid(int format, int rate, int channels) {
  SF_INFO info = {};
  info.format = format;
  info.samplerate = rate;
  info.channels = channels;
  return sf_format_check(&info) != 0;
}

}  // namespace

bool krvHostOutputFormat(const std::string& path, int inputSampleFormat, int rate, int channels, int* format,
                         std::string* error) {
  if (!KRVHostOutputFile::namesAFile(path, error)) return false;
  const std::string extension = lowerExtension(path);
  int major = 0;
  for (const Extension& e : extensions())
    if (!extension.empty() && e.extension == extension) major = e.major;
  if (major == 0) {
    *error = "cannot tell the output format of " + path + " from its extension (krvhost writes " +
             krvHostOutputExtensions() + ")";
    return false;
  }
  // The order is the preference. For FLAC, which takes no float, a 16-bit input stays 16-bit
  // because its own format is tried before 24-bit. inputSampleFormat must carry subtype bits only,
  // as it is ORed with the major type.
  const int choices[] = {SF_FORMAT_FLOAT,  inputSampleFormat, SF_FORMAT_PCM_24,        SF_FORMAT_PCM_16,
                         SF_FORMAT_PCM_S8, SF_FORMAT_VORBIS,  SF_FORMAT_MPEG_LAYER_III};
  for (int sample : choices) {
    // Zero means the input offers no sample format, and is passed over.
    if (sample != 0 && valid(major | sample, rate, channels)) {
      *format = major | sample;
      return true;
    }
  }
  *error = "cannot write " + path + ": its format takes no " + std::to_string(channels) + "-channel audio at " +
           std::to_string(rate) + " Hz";
  return false;
}

bool krvHostPictureName(const std::string& path, std::string* error) {
  if (!KRVHostOutputFile::namesAFile(path, error)) return false;
  if (lowerExtension(path) == "png") return true;
  *error = "cannot write " + path + " as a picture: krvhost writes PNG pictures; name a .png file";
  return false;
}

std::string krvHostFormatName(int format) {
  // The two halves are looked up separately; one that libsndfile does not know leaves a null name
  // and prints as "?".
  SF_FORMAT_INFO major = {}, sample = {};
  major.format = format & SF_FORMAT_TYPEMASK;
  sample.format = format & SF_FORMAT_SUBMASK;
  sf_command(nullptr, SFC_GET_FORMAT_INFO, &major, sizeof major);
  sf_command(nullptr, SFC_GET_FORMAT_INFO, &sample, sizeof sample);
  return std::string(major.name ? major.name : "?") + ", " + (sample.name ? sample.name : "?");
}

std::string krvHostOutputExtensions() {
  std::string text;
  for (const Extension& e : extensions()) text += (text.empty() ? "" : ", ") + e.extension;
  return text;
}
