#include "KRVHostSession.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

std::unique_ptr<KRVHostSession> KRVHostSession::open(const std::string& bundle, bool mono, std::string* error) {
  std::unique_ptr<KRVHostPlugin> plugin = KRVHostPlugin::load(bundle, error);
  if (!plugin) return nullptr;
  return open(std::move(plugin), mono, error);
}

std::unique_ptr<KRVHostSession> KRVHostSession::open(std::unique_ptr<KRVHostPlugin> plugin, bool mono,
                                                     std::string* error) {
  const AAX_Result registered = plugin->registerPlugin();
  if (registered != AAX_SUCCESS || !plugin->effect()) {
    if (error) *error = "the plug-in did not register (result " + std::to_string(registered) + ")";
    return nullptr;
  }
  const KRVHostComponent* component =
      plugin->effect()->componentForStem(mono ? AAX_eStemFormat_Mono : AAX_eStemFormat_Stereo);
  if (!component) {
    if (error) *error = std::string("the plug-in has no ") + (mono ? "mono" : "stereo") + " component";
    return nullptr;
  }
  std::unique_ptr<KRVHostSession> session(new KRVHostSession());
  session->mPlugin = std::move(plugin);
  session->mInstance = std::make_unique<KRVHostInstance>(*session->mPlugin->effect(), *component);
  if (!session->mInstance->initialize(error)) return nullptr;
  return session;
}

int32_t KRVHostSession::slotOf(const std::string& id) {
  const size_t colon = id.find(": ");
  if (colon == std::string::npos || colon == 0) return -1;
  for (size_t i = 0; i < colon; ++i)
    if (id[i] < '0' || id[i] > '9') return -1;
  return int32_t(std::strtol(id.c_str(), nullptr, 10));
}

std::string KRVHostSession::slotId(int32_t slot) const {
  for (const std::string& id : mInstance->parameterIds())
    if (slotOf(id) == slot) return id;
  return {};
}

bool KRVHostSession::selectPreset(int32_t index, std::string* error) {
  const AAX_Result result = mInstance->parameters()->SetCustomData(AAX_FourCC("KRfp"), sizeof index, &index);
  if (result == AAX_SUCCESS) return true;
  if (error) *error = "no factory preset " + std::to_string(index);
  return false;
}

bool KRVHostSession::setSlot(int32_t slot, double value, std::string* error) {
  const std::string id = slotId(slot);
  if (id.empty()) {
    if (error) *error = "unknown slot " + std::to_string(slot);
    return false;
  }
  if (!(value >= 0.0 && value <= 1.0)) {
    if (error) *error = "value for slot " + std::to_string(slot) + " outside 0..1";
    return false;
  }
  mInstance->edit(id, value);
  return true;
}

bool KRVHostSession::checkAutomation(const std::vector<KRVHostAutomationPoint>& points, std::string* error) const {
  for (const KRVHostAutomationPoint& p : points) {
    if (slotId(p.slot).empty()) {
      if (error) *error = "unknown slot " + std::to_string(p.slot) + " in automation";
      return false;
    }
    if (p.frame < 0) {
      if (error) *error = "negative automation frame " + std::to_string(p.frame);
      return false;
    }
    if (!(p.value >= 0.0 && p.value <= 1.0)) {
      if (error) *error = "automation value for slot " + std::to_string(p.slot) + " outside 0..1";
      return false;
    }
  }
  return true;
}

namespace {

float peakOf(const std::vector<float>& samples, int64_t from, int64_t count) {
  float peak = 0.0f;
  for (int64_t j = from; j < from + count; ++j) peak = std::max(peak, std::fabs(samples[size_t(j)]));
  return peak;
}

// The gain-reduction tap carries 1 - gain.
double reductionDb(float tap) {
  if (!(tap > 0.0f)) return 0.0;
  if (tap >= 1.0f) return 200.0;
  return -20.0 * std::log10(1.0 - double(tap));
}

}  // namespace

KRVHostAudio KRVHostSession::render(const KRVHostAudio& input, int32_t block,
                                    const std::vector<KRVHostAutomationPoint>& points, KRVHostRenderStats* stats,
                                    const std::function<void(double)>& progress) {
  const int channels = mInstance->channels();
  const KRVHostAudio in = krvHostFitChannels(input, channels);
  KRVHostAudio out;
  out.rate = in.rate;
  out.channels.assign(size_t(channels), std::vector<float>(size_t(in.frames()), 0.0f));
  mInstance->setSampleRate(float(in.rate));

  std::vector<KRVHostAutomationPoint> pending = points;
  std::stable_sort(pending.begin(), pending.end(),
                   [](const KRVHostAutomationPoint& a, const KRVHostAutomationPoint& b) { return a.frame < b.frame; });
  size_t next = 0;
  KRVHostRenderStats seen;
  const int64_t frames = in.frames();
  for (int64_t start = 0; start < frames; start += block) {
    const int32_t count = int32_t(std::min<int64_t>(block, frames - start));
    for (; next < pending.size() && pending[next].frame < start + count; ++next)
      mInstance->automate(slotId(pending[next].slot), pending[next].value);
    mInstance->wakeDirectData();
    float* inPtrs[2] = {};
    float* outPtrs[2] = {};
    for (int c = 0; c < channels; ++c) {
      inPtrs[c] = const_cast<float*>(in.channels[size_t(c)].data()) + start;
      outPtrs[c] = out.channels[size_t(c)].data() + start;
    }
    mInstance->setMeter(0, 0.0f);
    mInstance->setMeter(1, 0.0f);
    mInstance->render(inPtrs, outPtrs, count);
    seen.maxGainReductionDb = std::max(seen.maxGainReductionDb, reductionDb(mInstance->meter(2)));
    if (progress) progress(double(start + count) / double(frames));
  }
  for (int c = 0; c < channels; ++c) {
    seen.inputPeak = std::max(seen.inputPeak, peakOf(in.channels[size_t(c)], 0, frames));
    seen.outputPeak = std::max(seen.outputPeak, peakOf(out.channels[size_t(c)], 0, frames));
  }
  if (stats) *stats = seen;
  return out;
}

bool krvHostReadAutomation(const std::string& path, std::vector<KRVHostAutomationPoint>* points, std::string* error) {
  std::ifstream file(path);
  if (!file) {
    if (error) *error = "cannot read automation file " + path;
    return false;
  }
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    const size_t hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream fields(line);
    KRVHostAutomationPoint p;
    std::string rest;
    if (!(fields >> p.frame)) {
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    } else if ((fields >> p.slot >> p.value) && !(fields >> rest)) {
      points->push_back(p);
      continue;
    }
    if (error) *error = path + ":" + std::to_string(number) + ": expected FRAME SLOT VALUE";
    return false;
  }
  // A folder opens but cannot be read.
  if (file.bad()) {
    if (error) *error = "cannot read automation file " + path;
    return false;
  }
  return true;
}
