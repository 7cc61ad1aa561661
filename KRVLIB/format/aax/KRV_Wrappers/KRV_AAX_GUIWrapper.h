// The instance's GUI object (KRV_<product>_<version>_KRV_AAXWrapper_GUI):
// the host creates it when it needs the plug-in's interface, hands it a
// window for the editor, asks the editor's size, reports changed host
// parameters and wakes it on its GUI timer. It makes the editor wrapper at
// once and links it with the instance's controller wrapper.
#pragma once

#include <cstdint>

#include "AAX_CEffectGUI.h"
#include "KRVFrame.h"
#include "KRVParameterModel.h"
#include "KRV_AAX_ClassNames.h"

class KRV_AAX_ControllerWrapper;
class KRV_AAX_EditorWrapper;

class KRV_AAX_GUI_WRAPPER : public AAX_CEffectGUI {
 public:
  static AAX_IEffectGUI* create();

  KRV_AAX_GUI_WRAPPER();
  // Both sides of the editor link are cleared before the editor wrapper goes.
  ~KRV_AAX_GUI_WRAPPER() override;

  AAX_Result GetViewSize(AAX_Point* size) const override;
  // The custom meters from the host into the editor, then one pass of the
  // toolkit's loop: a plug-in has no event loop of its own.
  AAX_Result TimerWakeup() override;
  AAX_Result ParameterUpdated(AAX_CParamID id) override;

  // The toolkit's way of opening a view in a container of this kind; false
  // for a kind this platform has no window for.
  static bool platformTypeOf(int32_t kind, krvtk::PlatformType* type);
  // The instance's controller wrapper, through the parameters object.
  KRV_AAX_ControllerWrapper* controllerWrapperOfInstance() const;

  void* nativeView = nullptr;
  KRV_AAX_EditorWrapper* editorWrapper = nullptr;
  int32_t meterList[kKRVMeterListSize];

 protected:
  void CreateViewContents() override {}
  void CreateViewContainer() override;
  void DeleteViewContainer() override;

 private:
  void pushMeters();
  void pushCachedValues(KRV_AAX_ControllerWrapper& w);
};
