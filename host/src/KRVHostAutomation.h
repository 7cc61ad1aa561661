#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "AAX_IAutomationDelegate.h"
#include "AAX_IEffectGUI.h"
#include "AAX_IEffectParameters.h"
#include "KRVHostRecords.h"

// The host's automation: touch counts, and a synchronous echo of every set
// request with the update source of the call it came from.
class KRVHostAutomation : public AAX_IAutomationDelegate {
 public:
  AAX_Result RegisterParameter(AAX_CParamID id) override;
  AAX_Result UnregisterParameter(AAX_CParamID id) override;
  AAX_Result PostSetValueRequest(AAX_CParamID id, double normalizedValue) override;
  AAX_Result PostTouchRequest(AAX_CParamID id) override;
  AAX_Result PostReleaseRequest(AAX_CParamID id) override;
  AAX_Result GetTouchState(AAX_CParamID id, bool* touched) override;

  // The host's own update of a parameter: the plug-in's update, its
  // packets, then the GUI.
  AAX_Result update(AAX_CParamID id, double value, AAX_EUpdateSource source);

  // A host may answer a set request later than inside it: while set, the
  // requests wait, in order, for deliverDeferred (the next GUI wake-up).
  bool deferEchoes = false;
  void deliverDeferred();

  // Runs `call` with the source that set requests made inside it carry.
  template <typename Call>
  auto withSource(AAX_EUpdateSource source, Call call) {
    const AAX_EUpdateSource outer = mSource;
    mSource = source;
    auto result = call();
    mSource = outer;
    return result;
  }

  AAX_IEffectParameters* effect = nullptr;
  AAX_IEffectGUI* gui = nullptr;
  int setRequests = 0;
  // Touches held now, per parameter.
  std::map<std::string, int> touches;
  // The latest requests in order: 't'ouch, 's'et or 'r'elease, and the
  // parameter; at most `recordLimit` of them.
  std::vector<std::pair<char, std::string>> requests;
  size_t recordLimit = kKRVHostRecordLimit;

 private:
  // A set request the plug-in makes on its own (its editor, a preset) comes
  // back as the echo of its own parameter update.
  AAX_EUpdateSource mSource = AAX_eUpdateSource_Parameter;
  struct DeferredSet {
    std::string id;
    double value;
    AAX_EUpdateSource source;
  };
  std::vector<DeferredSet> mDeferred;
};
