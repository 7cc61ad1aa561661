#include "KRVHostAudio.h"

#include <sndfile.h>

bool krvHostReadAudio(const std::string& path, KRVHostAudio* audio, std::string* error) {
  SF_INFO info = {};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) {
    if (error) *error = "cannot read " + path + ": " + sf_strerror(nullptr);
    return false;
  }
  if (info.channels <= 0 || info.samplerate <= 0) {
    sf_close(file);
    if (error) *error = "cannot read " + path + ": no audio";
    return false;
  }
  std::vector<float> interleaved(size_t(info.frames) * size_t(info.channels));
  const sf_count_t got = sf_readf_float(file, interleaved.data(), info.frames);
  sf_close(file);
  audio->rate = info.samplerate;
  audio->channels.assign(size_t(info.channels), std::vector<float>(size_t(got)));
  for (sf_count_t j = 0; j < got; ++j)
    for (int c = 0; c < info.channels; ++c)
      audio->channels[size_t(c)][size_t(j)] = interleaved[size_t(j) * size_t(info.channels) + size_t(c)];
  return true;
}

bool krvHostWriteAudio(const std::string& path, const KRVHostAudio& audio, std::string* error) {
  SF_INFO info = {};
  info.samplerate = audio.rate;
  info.channels = int(audio.channels.size());
  info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) {
    if (error) *error = "cannot write " + path + ": " + sf_strerror(nullptr);
    return false;
  }
  const int64_t frames = audio.frames();
  std::vector<float> interleaved(size_t(frames) * audio.channels.size());
  for (int64_t j = 0; j < frames; ++j)
    for (size_t c = 0; c < audio.channels.size(); ++c)
      interleaved[size_t(j) * audio.channels.size() + c] = audio.channels[c][size_t(j)];
  const sf_count_t written = sf_writef_float(file, interleaved.data(), frames);
  const bool closed = sf_close(file) == 0;
  if (written != frames || !closed) {
    if (error) *error = "cannot write " + path + ": short write";
    return false;
  }
  return true;
}

KRVHostAudio krvHostFitChannels(const KRVHostAudio& audio, int count) {
  KRVHostAudio fitted;
  fitted.rate = audio.rate;
  if (audio.channels.empty() || int(audio.channels.size()) == count) return audio;
  const size_t frames = size_t(audio.frames());
  if (count == 1) {
    std::vector<float> mix(frames, 0.0f);
    const float share = 1.0f / float(audio.channels.size());
    for (const auto& channel : audio.channels)
      for (size_t j = 0; j < frames; ++j) mix[j] += channel[j] * share;
    fitted.channels.push_back(std::move(mix));
    return fitted;
  }
  for (int c = 0; c < count; ++c)
    fitted.channels.push_back(audio.channels[size_t(c) < audio.channels.size() ? size_t(c) : 0]);
  return fitted;
}
