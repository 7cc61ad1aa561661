// The editor wrapper the host binding creates: the preset-bar wrapper plus
// the road into the instance, the host told about size changes, and clicks
// on host-parameter controls offered to the host.
#pragma once

#include <cstdint>

#include "KRVRect.h"
#include "KRVVSTGUIEditorWrapperV4_PresetBar.h"
#include "KRV_AAX_ClassNames.h"
#include "KRV_AAX_EditorLink.h"

class KRV_AAX_ControllerWrapper;
class KRV_AAX_GUI_WRAPPER;
struct AAX_SHeadlessView;

class KRV_AAX_EditorWrapper : public Halcyra::KRVVSTGUIEditorWrapperV4_PresetBar, public KRV_AAX_EditorLink {
 public:
  KRV_AAX_EditorWrapper();
  ~KRV_AAX_EditorWrapper() override;

  // Dropped without a controller wrapper; otherwise the instance's road for
  // a value or notification from the editor.
  void setParameterFromEditor(int32_t index, double value) override;
  // The V4 resize, then the host's view follows the new view rectangle.
  void resizeEditor(int32_t width, int32_t height) override;
  // A click on the control of a host parameter, offered to the host.
  void onControlMouseDown(int32_t tag, const KRVButtonState& buttons) override;

  // The controller wrapper's link: values pushed in, and its going away.
  void setParameterFromHost(int32_t index, double value) override;
  void presetModifiedChanged() override;
  void controllerWrapperGone() override;

  // The host's modifier bits for the buttons of a click and the keys held now.
  static uint32_t hostModifiers(KRVButtonState buttons, KRVButtonState keysNow);

  // A view without a screen: the input the host played in, and the picture back.
  void playHeadlessInput(AAX_SHeadlessView& view);
  void drawHeadlessPicture(AAX_SHeadlessView& view);

  KRV_AAX_ControllerWrapper* controllerWrapper = nullptr;
  KRV_AAX_GUI_WRAPPER* guiObject = nullptr;
  KRVRect lastHostRect{-1.0, -1.0, -1.0, -1.0};
};
