#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "KRVHostAudio.h"
#include "KRVHostInstance.h"
#include "KRVHostPlugin.h"

struct KRVHostAutomationPoint {
  int64_t frame;
  int32_t slot;
  double value;
};

struct KRVHostRenderStats {
  float inputPeak = 0.0f;
  float outputPeak = 0.0f;
  double maxGainReductionDb = 0.0;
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

  bool selectPreset(int32_t index, std::string* error);
  // A touched edit, as the user makes it in the host's own interface.
  bool setSlot(int32_t slot, double value, std::string* error);
  bool checkAutomation(const std::vector<KRVHostAutomationPoint>& points, std::string* error) const;

  // Renders the whole input in blocks; automation posts untouched values at
  // the block holding their frame; the direct-data timer runs before each block.
  KRVHostAudio render(const KRVHostAudio& input, int32_t block, const std::vector<KRVHostAutomationPoint>& points,
                      KRVHostRenderStats* stats, const std::function<void(double)>& progress = {});

 private:
  std::unique_ptr<KRVHostPlugin> mPlugin;
  std::unique_ptr<KRVHostInstance> mInstance;
};

// Reads "FRAME SLOT VALUE" lines ('#' starts a comment).
bool krvHostReadAutomation(const std::string& path, std::vector<KRVHostAutomationPoint>* points, std::string* error);
