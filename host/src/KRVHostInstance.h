#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "AAX_IEffectDirectData.h"
#include "AAX_IEffectGUI.h"
#include "AAX_IEffectParameters.h"
#include "KRVHostAutomation.h"
#include "KRVHostContext.h"
#include "KRVHostController.h"
#include "KRVHostDescription.h"
#include "KRVHostPrivateDataAccess.h"
#include "KRVHostTransport.h"
#include "KRVHostViewContainer.h"

// One instance of an effect component, driven as a DAW host drives it.
// Main-thread calls may come from one thread, render from another and the
// direct-data timer from a third: render and private-data access never overlap.
class KRVHostInstance {
 public:
  KRVHostInstance(const KRVHostEffect& effect, const KRVHostComponent& component);
  ~KRVHostInstance();
  KRVHostInstance(const KRVHostInstance&) = delete;
  KRVHostInstance& operator=(const KRVHostInstance&) = delete;

  // Creates the objects, initialises them and the private data, and posts
  // every published value; false with a reason when the plug-in refuses.
  bool initialize(std::string* error);
  // Initialises every private-data block again (the host's reset).
  AAX_Result resetPrivateData();

  AAX_IEffectParameters* parameters() const { return mParameters; }
  AAX_IEffectDirectData* directData() const { return mDirectData; }
  int channels() const { return mContext.channels(); }

  // Published parameters in their order.
  std::vector<std::string> parameterIds() const;
  double value(const std::string& id) const;
  // Untouched automation from the host, and an edit in the host's own
  // interface (touched while it is set).
  AAX_Result automate(const std::string& id, double value);
  AAX_Result edit(const std::string& id, double value);

  void setSampleRate(float rate);
  void render(float* const* inputs, float* const* outputs, int32_t frames);
  float meter(int tap);
  void setMeter(int tap, float value);
  int meterCount() const { return mContext.tapCount(); }
  // A private-data block (for tools and tests that look inside), or null.
  void* privateBlock(AAX_CFieldIndex field) const { return mContext.privateBlock(field, nullptr); }

  // The direct-data timer's wake-up.
  AAX_Result wakeDirectData();

  // The GUI object, made the first time the host needs it; null when the
  // effect registers no GUI factory or it makes nothing.
  AAX_IEffectGUI* gui();
  // The size the view asks for (GetViewSize).
  AAX_Point viewSize();
  // Sizes the window as the view asks and hands it to the GUI object; the
  // window must stay until detachView or the instance's end.
  AAX_Result attachView(KRVHostViewContainer* view);
  AAX_Result detachView();
  // The host's periodic GUI wake-up (main thread): set requests the host
  // held back are answered first.
  AAX_Result wakeGui();

  AAX_Result saveChunk(AAX_CTypeID id, std::vector<uint8_t>* data);
  AAX_Result restoreChunk(AAX_CTypeID id, const std::vector<uint8_t>& data);
  // Every chunk the instance keeps, in its index order; restored in the order given.
  using Chunks = std::vector<std::pair<AAX_CTypeID, std::vector<uint8_t>>>;
  AAX_Result saveState(Chunks* chunks);
  AAX_Result restoreState(const Chunks& chunks);

  KRVHostTransport transport;

 private:
  const KRVHostEffect& mEffect;
  const KRVHostComponent& mComponent;
  mutable std::recursive_mutex mLock;
  KRVHostContext mContext;

 public:
  KRVHostAutomation automation;
  KRVHostController controller;
  KRVHostPrivateDataAccess privateAccess;

 private:
  AAX_IEffectParameters* mParameters = nullptr;
  AAX_IEffectDirectData* mDirectData = nullptr;
  AAX_IEffectGUI* mGui = nullptr;
  bool mGuiMade = false;
  KRVHostViewContainer* mView = nullptr;
};
