#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "KRVHostAudioStream.h"
#include "KRVHostInstance.h"
#include "KRVHostPlugin.h"
#include "KRVHostStateChunk.h"

struct KRVHostAutomationPoint {
  int64_t frame;
  std::string target;  // a slot number, a parameter's name or "bypass"
  double value;
  int line = 0;  // in the automation file, for messages
};

struct KRVHostRenderStats {
  float inputPeak = 0.0f;
  float outputPeak = 0.0f;
  double maxGainReductionDb = 0.0;  // the largest reading of the gain-reduction meter
  int32_t meterInterval = 0;        // frames between two readings
  int64_t frames = 0;
  int pointsPastEnd = 0;  // automation points that the input ended before
};

// A plug-in library with one instance, as the command-line tool uses it.
class KRVHostSession {
 public:
  static std::unique_ptr<KRVHostSession> open(const std::string& bundle, bool mono, std::string* error);
  static std::unique_ptr<KRVHostSession> open(std::unique_ptr<KRVHostPlugin> plugin, bool mono, std::string* error);

  KRVHostPlugin& plugin() { return *mPlugin; }
  KRVHostInstance& instance() { return *mInstance; }

  // The published identifier of a slot ("3: Valve"), or empty.
  std::string slotId(int32_t slot) const;
  // The slot an identifier names, or -1 (the master bypass names none).
  static int32_t slotOf(const std::string& id);
  // The identifier a target names: a slot number, a parameter's name in any
  // case, or "bypass" for the master bypass; empty with a reason otherwise.
  std::string targetId(const std::string& target, std::string* error) const;

  bool selectPreset(int32_t index, std::string* error);
  // Selects the factory preset a number or a name in any case gives; its
  // index, or -1 with a reason.
  int32_t selectFactoryPreset(const std::string& preset, std::string* error);
  // The factory preset selected last, or -1.
  int32_t selectedPreset() const { return mSelectedPreset; }
  // The editor's zoom, kept in the instance's state: a state restore, which
  // leaves no preset selected, so it comes before any preset choice.
  bool setZoom(int32_t percent, std::string* error);
  // What the instance's own state chunk says (product, preset name).
  KRVHostStateChunk state();
  // The name of the preset the instance works on, from its state.
  std::string presetName() { return state().presetName; }
  // A touched edit, as the user makes it in the host's own interface.
  bool setSlot(int32_t slot, double value, std::string* error);
  bool setTarget(const std::string& target, double value, std::string* error);
  // Every point's target is one this instance has; false with
  // "FILE:LINE: reason" for the first that is not.
  bool checkAutomation(const std::vector<KRVHostAutomationPoint>& points, const std::string& file,
                       std::string* error) const;

  // Renders the source into the sink in blocks of `block` frames. Automation
  // posts untouched values at their own frame, the direct-data timer runs
  // before each block and the gain-reduction meter is read every millisecond
  // of audio, whatever the block. False with a reason when the sink fails.
  bool render(KRVHostAudioSource& source, KRVHostAudioSink& sink, int32_t block,
              const std::vector<KRVHostAutomationPoint>& points, KRVHostRenderStats* stats, std::string* error,
              const std::function<void(double)>& progress = {});
  // A host that reads its meters once per block, as a DAW's GUI does, calls
  // the plug-in with whole blocks; the gain-reduction figure then depends on
  // the block size. Off by default.
  void setMeterReadAtBlockEnds(bool on) { mMeterAtBlockEnds = on; }
  // The same for audio in memory.
  KRVHostAudio render(const KRVHostAudio& input, int32_t block, const std::vector<KRVHostAutomationPoint>& points,
                      KRVHostRenderStats* stats);

 private:
  std::unique_ptr<KRVHostPlugin> mPlugin;
  std::unique_ptr<KRVHostInstance> mInstance;
  bool mMeterAtBlockEnds = false;
  int32_t mSelectedPreset = -1;
};

// A normalised value as text: a number from 0 to 1; false with a reason.
bool krvHostNormalisedValue(const std::string& text, double* value, std::string* error);
// The points of an automation file's text, one "FRAME TARGET VALUE" a line
// ('#' starts a comment); false with "FILE:LINE: reason" for a line that is
// none, a negative frame or a value that is not normalised.
bool krvHostParseAutomation(const std::string& text, const std::string& file,
                            std::vector<KRVHostAutomationPoint>* points, std::string* error);
