/*
 * Opens a plug-in with one mono or stereo instance, sets its parameters, preset and zoom, and
 * renders audio through it. Text targets go through targetId(), which edits, automation checks and
 * rendering share to find the identifier the instance knows. Automation read from a file should
 * pass checkAutomation() before render(), which resolves the targets again without reporting
 * unknown ones. The zoom and the preset name travel through the instance's state chunk.
 */
#include "KRVHostSession.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "KRVHostParameters.h"
#include "KRVHostRenderer.h"

namespace {

constexpr AAX_CTypeID kAllChunk = AAX_FourCC("All ");

bool sameWord(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  // The casts matter because tolower is undefined for negative values other than EOF, which a
  // plain char can hold.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool isNumber(const std::string& text) {
  // A sign counts only when something follows it, so "+" is no number while "-3" is one and is
  // later refused as a slot.
  size_t start = text.size() > 1 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (start == text.size()) return false;
  for (size_t i = start; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

}  // namespace

std::unique_ptr<KRVHostSession> KRVHostSession::open(const std::string& bundle, bool mono, std::string* error) {
  std::unique_ptr<KRVHostPlugin> plugin = KRVHostPlugin::load(bundle, error);
  if (!plugin) return nullptr;
  return open(std::move(plugin), mono, error);
}

std::unique_ptr<KRVHostSession> KRVHostSession::open(std::unique_ptr<KRVHostPlugin> plugin, bool mono,
                                                     std::string* error) {
  const AAX_Result registered = plugin->registerPlugin();
  // Success alone is not enough: a library that registers no effect is refused too.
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
  // Moving the unique_ptr leaves the plug-in object where it was, so component is still valid.
  // mPlugin is declared before mInstance, so the instance is destroyed first, while the effect it
  // was built from still exists.
  session->mInstance = std::make_unique<KRVHostInstance>(*session->mPlugin->effect(), *component);
  if (!session->mInstance->initialize(error)) return nullptr;
  return session;
}

// "3: Valve" gives 3. An identifier without ": ", or with anything but digits before it, gives -1.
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

std::string KRVHostSession::targetId(const std::string& target, std::string* error) const {
  // A numeric target is always a slot and never falls back to a parameter's name. The range is
  // checked while the value is still a long, before it is narrowed to int32_t.
  if (isNumber(target)) {
    const long slot = std::strtol(target.c_str(), nullptr, 10);
    const std::string id = slot >= 0 && slot <= 100000 ? slotId(int32_t(slot)) : "";
    if (id.empty() && error) *error = "unknown slot " + target;
    return id;
  }
  std::string names;
  // The names are gathered during the search so that a failed one can list them all.
  for (const KRVHostParameter& p : krvHostParameters(*mInstance)) {
    if (sameWord(p.name, target)) return p.id;
    names += (names.empty() ? "" : ", ") + p.name;
  }
  if (error) *error = "unknown parameter '" + target + "' (the parameters: " + names + ")";
  return {};
}

bool KRVHostSession::selectPreset(int32_t index, std::string* error) {
  // The index is passed as its raw bytes, with its size.
  const AAX_Result result = mInstance->parameters()->SetCustomData(AAX_FourCC("KRfp"), sizeof index, &index);
  if (result == AAX_SUCCESS) return true;
  if (error) *error = "no factory preset " + std::to_string(index);
  return false;
}

bool KRVHostSession::setZoom(int32_t percent, std::string* error) {
  std::vector<uint8_t> bytes;
  // Saves, patches and restores in that order; the chain stops at the first failure, so bytes that
  // setZoom() does not recognise are never restored.
  if (mInstance->saveChunk(kAllChunk, &bytes) != AAX_SUCCESS || !KRVHostStateChunk::setZoom(&bytes, percent) ||
      mInstance->restoreChunk(kAllChunk, bytes) != AAX_SUCCESS) {
    if (error) *error = "the plug-in's state takes no zoom";
    return false;
  }
  return true;
}

KRVHostStateChunk KRVHostSession::state() {
  std::vector<uint8_t> bytes;
  KRVHostStateChunk state;
  // On failure the caller gets an empty state, so presetName() is then empty as well.
  if (mInstance->saveChunk(kAllChunk, &bytes) != AAX_SUCCESS || !KRVHostStateChunk::read(bytes, &state)) return {};
  return state;
}

bool KRVHostSession::setSlot(int32_t slot, double value, std::string* error) {
  return setTarget(std::to_string(slot), value, error);
}

bool KRVHostSession::setTarget(const std::string& target, double value, std::string* error) {
  const std::string id = targetId(target, error);
  if (id.empty()) return false;
  // Written as a negated range test so that NaN is refused; checkAutomation() does the same.
  if (!(value >= 0.0 && value <= 1.0)) {
    if (error) *error = "value " + std::to_string(value) + " for " + target + " outside 0..1";
    return false;
  }
  mInstance->edit(id, value);
  return true;
}

// Stops at the first bad point. A line of 0 means the point has no place in a file, so the message
// names none.
bool KRVHostSession::checkAutomation(const std::vector<KRVHostAutomationPoint>& points, std::string* error) const {
  for (const KRVHostAutomationPoint& p : points) {
    const std::string where = p.line > 0 ? " (automation line " + std::to_string(p.line) + ")" : " in automation";
    if (targetId(p.target, error).empty()) {
      // Appended, since targetId() has already written the reason.
      if (error) *error += where;
      return false;
    }
    if (p.frame < 0) {
      if (error) *error = "negative automation frame " + std::to_string(p.frame) + where;
      return false;
    }
    if (!(p.value >= 0.0 && p.value <= 1.0)) {
      if (error) *error = "automation value for " + p.target + " outside 0..1" + where;
      return false;
    }
  }
  return true;
}

bool KRVHostSession::render(KRVHostAudioSource& source, KRVHostAudioSink& sink, int32_t block,
                            const std::vector<KRVHostAutomationPoint>& points, KRVHostRenderStats* stats,
                            std::string* error, const std::function<void(double)>& progress) {
  std::vector<KRVHostTimedValue> timed;
  for (const KRVHostAutomationPoint& p : points) timed.push_back({p.frame, targetId(p.target, nullptr), p.value});
  // A new renderer for each call counts frames from 0 again, while the instance keeps the state
  // that earlier renders and edits left.
  KRVHostRenderer renderer(*mInstance, block, std::move(timed), mMeterAtBlockEnds);
  return renderer.run(source, sink, stats, error, progress);
}

KRVHostAudio KRVHostSession::render(const KRVHostAudio& input, int32_t block,
                                    const std::vector<KRVHostAutomationPoint>& points, KRVHostRenderStats* stats) {
  KRVHostAudio out;
  out.rate = input.rate;
  // The output follows the instance's channel count, not the input's: stereo input through a mono
  // instance gives one channel.
  out.channels.resize(size_t(mInstance->channels()));
  KRVHostAudioBufferSource source(input);
  KRVHostAudioBufferSink sink(out);
  std::string error;
  render(source, sink, block, points, stats, &error);
  return out;
}

// Points are appended to what the caller passes in, and those parsed before a bad line stay there
// when this returns false.
bool krvHostReadAutomation(const std::string& path, std::vector<KRVHostAutomationPoint>* points, std::string* error) {
  std::ifstream file(path);
  if (!file) {
    if (error) *error = "cannot read automation file " + path;
    return false;
  }
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    const size_t hash = line.find('#');
    // Cutting the comment first lets "48000 3 0.5 # half" parse as three fields.
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream fields(line);
    KRVHostAutomationPoint p{0, {}, 0.0, number};
    std::string rest;
    if (!(fields >> p.frame)) {
      // A line without a frame is skipped only if it is blank; the "\r" covers blank lines with
      // Windows endings.
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    } else if ((fields >> p.target >> p.value) && !(fields >> rest)) {
      // Reached with exactly three fields, as a fourth word would fill rest. TARGET is a single
      // word here, so a parameter whose name has a space is given by its slot number.
      points->push_back(p);
      continue;
    }
    if (error) *error = path + ":" + std::to_string(number) + ": expected FRAME TARGET VALUE";
    return false;
  }
  // A folder opens but cannot be read.
  if (file.bad()) {
    if (error) *error = "cannot read automation file " + path;
    return false;
  }
  return true;
}
