/*
 * Turns requests given as text into actions on one plug-in instance: choosing presets, setting
 * values, changing the zoom and rendering with automation. Opening registers the plug-in, picks a
 * component by stem format and initialises an instance, and yields a session once all of that has
 * succeeded. Slot numbers and names pass through targetId, which gives the published identifier
 * that edits and the renderer work with. Automation text is meant to be parsed, then checked
 * against the instance, then rendered. Preset selection and zoom share mSelectedPreset, which
 * returns to -1 when the last choice no longer describes the instance.
 */
#include "KRVHostSession.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "KRVHostParameters.h"
#include "KRVHostRenderer.h"

namespace {

constexpr AAX_CTypeID kAllChunk = AAX_FourCC("All ");

// Compares byte by byte. The casts matter because tolower is undefined for a negative char, which
// a byte of an accented letter can be.
bool sameWord(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Accepts an optional sign and decimal digits. A lone "-" is no number, since a sign counts as one
// only when something follows it.
bool isNumber(const std::string& text) {
  size_t start = text.size() > 1 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (start == text.size()) return false;
  for (size_t i = start; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

// An error on a line of an automation file.
std::string atLine(const std::string& file, int line, const std::string& reason) {
  return file + ":" + std::to_string(line) + ": " + reason;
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
  if (registered != AAX_SUCCESS || !plugin->effect()) {
    if (error) *error = "the plug-in did not register (result " + std::to_string(registered) + ")";
    return nullptr;
  }
  // The component belongs to the plug-in's effect. Moving the unique_ptr into the session below
  // leaves the object where it is, so this pointer stays valid.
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

// For "3: Valve" the colon is at 1, the one character before it is a digit, and strtol stops at
// the colon with 3.
int32_t KRVHostSession::slotOf(const std::string& id) {
  const size_t colon = id.find(": ");
  if (colon == std::string::npos || colon == 0) return -1;
  for (size_t i = 0; i < colon; ++i)
    if (id[i] < '0' || id[i] > '9') return -1;
  return int32_t(std::strtol(id.c_str(), nullptr, 10));
}

// Passing -1 would match the first identifier without a slot, so targetId refuses negative numbers
// before it calls this.
std::string KRVHostSession::slotId(int32_t slot) const {
  for (const std::string& id : mInstance->parameterIds())
    if (slotOf(id) == slot) return id;
  return {};
}

std::string KRVHostSession::targetId(const std::string& target, std::string* error) const {
  // Digits are taken as a slot before names are tried, so a parameter whose name is a plain number
  // is reached by its slot only. "-1" ends as an unknown slot and does not reach the bypass.
  if (isNumber(target)) {
    const long slot = std::strtol(target.c_str(), nullptr, 10);
    const std::string id = slot >= 0 && slot <= 100000 ? slotId(int32_t(slot)) : "";
    if (id.empty() && error) *error = "unknown slot " + target;
    return id;
  }
  std::string names;
  for (const KRVHostParameter& p : krvHostParameters(*mInstance)) {
    if (sameWord(p.name, target)) return p.id;
    names += (names.empty() ? "" : ", ") + p.name;
  }
  if (error) *error = "unknown parameter '" + target + "' (the parameters: " + names + ")";
  return {};
}

// The plug-in's answer decides whether the index exists. A refusal leaves mSelectedPreset as it
// was, which lets callers probe for the end of the list.
bool KRVHostSession::selectPreset(int32_t index, std::string* error) {
  const AAX_Result result = mInstance->parameters()->SetCustomData(AAX_FourCC("KRfp"), sizeof index, &index);
  if (result == AAX_SUCCESS) {
    mSelectedPreset = index;
    return true;
  }
  if (error) *error = "no factory preset " + std::to_string(index);
  return false;
}

// Finding a preset by name means selecting each one from 0 and reading its name back from the
// saved state, so a match leaves that preset selected.
int32_t KRVHostSession::selectFactoryPreset(const std::string& preset, std::string* error) {
  const bool number = isNumber(preset);
  int32_t count = 0;
  if (number) {
    // strtol reports overflow through errno and does not clear it on success, so an old value has
    // to be wiped first.
    errno = 0;
    const long index = std::strtol(preset.c_str(), nullptr, 10);
    if (errno == 0 && index >= 0 && index <= INT32_MAX && selectPreset(int32_t(index), nullptr)) return int32_t(index);
    while (selectPreset(count, nullptr)) ++count;
  } else {
    for (; selectPreset(count, nullptr); ++count)
      if (sameWord(presetName(), preset)) return count;
  }
  // The scan has stopped at the first refused index, so count is the number of presets: with 0 to
  // 4 accepted and 5 refused it is 5.
  if (error) {
    *error = (number ? "no factory preset " + preset : "unknown factory preset '" + preset + "'") +
             (count > 0 ? " (the factory presets: 0 to " + std::to_string(count - 1) +
                              ", or their names as describe lists them)"
                        : " (the plug-in has no factory presets)");
  }
  // The scan may have moved the instance to another preset, so the earlier choice no longer holds.
  mSelectedPreset = -1;
  return -1;
}

bool KRVHostSession::setZoom(int32_t percent, std::string* error) {
  std::vector<uint8_t> bytes;
  if (mInstance->saveChunk(kAllChunk, &bytes) != AAX_SUCCESS || !KRVHostStateChunk::setZoom(&bytes, percent) ||
      mInstance->restoreChunk(kAllChunk, bytes) != AAX_SUCCESS) {
    if (error) *error = "the plug-in's state takes no zoom";
    return false;
  }
  mSelectedPreset = -1;
  return true;
}

// Any failure gives a default chunk, whose preset name is empty.
KRVHostStateChunk KRVHostSession::state() {
  std::vector<uint8_t> bytes;
  KRVHostStateChunk state;
  if (mInstance->saveChunk(kAllChunk, &bytes) != AAX_SUCCESS || !KRVHostStateChunk::read(bytes, &state)) return {};
  return state;
}

bool KRVHostSession::setSlot(int32_t slot, double value, std::string* error) {
  return setTarget(std::to_string(slot), value, error);
}

bool KRVHostSession::setTarget(const std::string& target, double value, std::string* error) {
  const std::string id = targetId(target, error);
  if (id.empty()) return false;
  // Written as a negated range so that NaN, which fails every comparison, is refused too.
  if (!(value >= 0.0 && value <= 1.0)) {
    if (error) *error = "value " + std::to_string(value) + " for " + target + " outside 0..1";
    return false;
  }
  mInstance->edit(id, value);
  return true;
}

bool KRVHostSession::checkAutomation(const std::vector<KRVHostAutomationPoint>& points, const std::string& file,
                                     std::string* error) const {
  for (const KRVHostAutomationPoint& p : points) {
    if (!targetId(p.target, error).empty()) continue;
    // The reason targetId has just written is read here to build the longer message that replaces
    // it.
    if (error) *error = atLine(file, p.line, *error);
    return false;
  }
  return true;
}

// Run checkAutomation first: an unknown target is not reported here and becomes an empty
// identifier.
bool KRVHostSession::render(KRVHostAudioSource& source, KRVHostAudioSink& sink, int32_t block,
                            const std::vector<KRVHostAutomationPoint>& points, KRVHostRenderStats* stats,
                            std::string* error, const std::function<void(double)>& progress) {
  std::vector<KRVHostTimedValue> timed;
  for (const KRVHostAutomationPoint& p : points) timed.push_back({p.frame, targetId(p.target, nullptr), p.value});
  KRVHostRenderer renderer(*mInstance, block, std::move(timed), mMeterAtBlockEnds);
  return renderer.run(source, sink, stats, error, progress);
}

KRVHostAudio KRVHostSession::render(const KRVHostAudio& input, int32_t block,
                                    const std::vector<KRVHostAutomationPoint>& points, KRVHostRenderStats* stats) {
  KRVHostAudio out;
  out.rate = input.rate;
  // The output takes its channel count from the instance, not from the input.
  out.channels.resize(size_t(mInstance->channels()));
  KRVHostAudioBufferSource source(input);
  KRVHostAudioBufferSink sink(out);
  std::string error;
  render(source, sink, block, points, stats, &error);
  return out;
}

bool krvHostNormalisedValue(const std::string& text, double* value, std::string* error) {
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // strtod skips leading blanks and stops at the first odd character, so both are checked by hand:
  // " 0.5" and "0.5x" are refused. Infinity parses and falls to the range check. The output is
  // written on success only.
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || *end != 0 || std::isnan(v)) {
    if (error) *error = "'" + text + "' is not a number";
    return false;
  }
  if (!(v >= 0.0 && v <= 1.0)) {
    if (error) *error = text + " is outside 0..1 (values are normalised)";
    return false;
  }
  *value = v;
  return true;
}

bool krvHostParseAutomation(const std::string& text, const std::string& file,
                            std::vector<KRVHostAutomationPoint>* points, std::string* error) {
  std::istringstream lines(text);
  std::string line;
  // Blank and comment lines are counted as well, so the number matches what an editor shows.
  for (int number = 1; std::getline(lines, line); ++number) {
    const size_t hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream fields(line);
    std::string frame, value, rest;
    if (!(fields >> frame)) continue;
    KRVHostAutomationPoint p{0, {}, 0.0, number};
    std::string reason = "expected FRAME TARGET VALUE";
    // Exactly three fields are allowed, so a name containing a space must be given by its slot
    // number. "48000 bypass 1 # on" yields frame 48000, target bypass, value 1.
    if ((fields >> p.target >> value) && !(fields >> rest) && isNumber(frame)) {
      errno = 0;
      p.frame = std::strtoll(frame.c_str(), nullptr, 10);
      if (p.frame < 0) {
        reason = "negative frame " + frame;
      } else if (errno != 0) {
        reason = "frame " + frame + " is out of range";
      } else if (krvHostNormalisedValue(value, &p.value, &reason)) {
        points->push_back(p);
        continue;
      }
    }
    // Points from earlier lines remain in the vector when a later line fails.
    if (error) *error = atLine(file, number, reason);
    return false;
  }
  return true;
}
