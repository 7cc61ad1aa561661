/*
 * Connects an open editor with its plug-in instance and with the host's view. Edits go down to the
 * controller wrapper, and values and notices come back through the link interface until
 * controllerWrapperGone cuts it. Size changes and clicks on host parameters go to the view
 * container, if there is one. The last two methods replay input events and copy out the picture
 * for a view without a screen.
 */
#include "KRV_AAX_EditorWrapper.h"

#include "AAX_HeadlessView.h"
#include "KRVFrame.h"
#include "KRVParameterTables.h"
#include "KRVProductHooks.h"
#include "KRV_AAX_ControllerWrapper.h"
#include "KRV_AAX_GUIWrapper.h"

KRV_AAX_EditorWrapper::KRV_AAX_EditorWrapper() = default;

KRV_AAX_EditorWrapper::~KRV_AAX_EditorWrapper() = default;

void KRV_AAX_EditorWrapper::setParameterFromEditor(int32_t index, double value) {
  if (controllerWrapper) controllerWrapper->setParameterFromEditor(index, value);
}

void KRV_AAX_EditorWrapper::resizeEditor(int32_t width, int32_t height) {
  KRVVSTGUIEditorWrapperV4_PresetBar::resizeEditor(width, height);
  // The rectangle is kept even without a container; only the message to the host is left out then.
  lastHostRect = viewRect;
  AAX_IViewContainer* container = guiObject ? guiObject->GetViewContainer() : nullptr;
  if (!container) return;
  // AAX_Point takes the vertical size first, so a view 800 wide and 600 high is sent as {600,
  // 800}.
  AAX_Point size{float(lastHostRect.bottom - lastHostRect.top), float(lastHostRect.right - lastHostRect.left)};
  container->SetViewSize(size);
}

uint32_t KRV_AAX_EditorWrapper::hostModifiers(KRVButtonState buttons, KRVButtonState keysNow) {
  constexpr KRVButtonState kSystemKeys = kKRVButtonCommand | kKRVButtonAlt | kKRVButtonControl;
  // All three keys must be held for this answer, and the buttons of the click are then not looked
  // at. In every other case keysNow has no influence.
  if ((keysNow & kSystemKeys) == kSystemKeys) return 14;
  uint32_t modifiers = AAX_eModifiers_None;
  if (buttons & kKRVButtonControl) modifiers |= AAX_eModifiers_Command;
  if (buttons & kKRVButtonCommand) modifiers |= AAX_eModifiers_Control;
  if (buttons & kKRVButtonAlt) modifiers |= AAX_eModifiers_Option;
  if (buttons & kKRVButtonRight) modifiers |= AAX_eModifiers_SecondaryButton;
  return modifiers;
}

void KRV_AAX_EditorWrapper::onControlMouseDown(int32_t tag, const KRVButtonState& buttons) {
  // The range test comes first because tag indexes gParameterIds below; tags from N up end here.
  if (tag < 0 || tag >= kKRVParameterCount || !(getParameterKind(tag) & kKRVKindHost)) return;
  AAX_IViewContainer* container = guiObject ? guiObject->GetViewContainer() : nullptr;
  if (!container) return;
  // The keys held at this moment, as the window system sees them.
  const KRVButtonState keysNow = frame ? (frame->getCurrentMouseButtons() & kKRVModifierBits) : 0;
  container->HandleParameterMouseDown(gParameterIds[tag], hostModifiers(buttons, keysNow));
}

// This override is needed because the link's pure virtual is not implemented by the method of the
// same name in the other base class.
void KRV_AAX_EditorWrapper::setParameterFromHost(int32_t index, double value) {
  KRVVSTGUIEditorWrapperV4_PresetBar::setParameterFromHost(index, value);
}

void KRV_AAX_EditorWrapper::presetModifiedChanged() { updatePresetName(); }

void KRV_AAX_EditorWrapper::controllerWrapperGone() {
  // The product controller and the preset state go with it.
  controllerWrapper = nullptr;
  // Both objects have already been deleted by the controller wrapper's destructor when this runs,
  // so the old pointers may only be replaced, not used.
  setParametersController(nullptr);
  setPresetState(nullptr);
}

void KRV_AAX_EditorWrapper::playHeadlessInput(AAX_SHeadlessView& view) {
  const int32_t count = view.eventCount;
  // Zeroed before the first event is played, so a nested call finds nothing to play again. Events
  // past kMaxEvents, or left over once frame is null, are dropped.
  view.eventCount = 0;
  for (int32_t i = 0; i < count && i < AAX_SHeadlessView::kMaxEvents && frame; ++i) {
    const AAX_SHeadlessEvent& e = view.events[i];
    const krvtk::Point where{e.x, e.y};
    switch (e.kind) {
      case AAX_eHeadlessEvent_Down:
        frame->platformMouseDown(where, e.buttons);
        break;
      case AAX_eHeadlessEvent_Move:
        frame->platformMouseMoved(where, e.buttons);
        break;
      case AAX_eHeadlessEvent_Up:
        frame->platformMouseUp(where, e.buttons);
        break;
      default:
        break;
    }
  }
}

void KRV_AAX_EditorWrapper::drawHeadlessPicture(AAX_SHeadlessView& view) {
  if (!frame || !view.pixels) return;
  // pictures counts only the copies that succeeded.
  if (getKRVFrame()->copyPicture(view.pixels, view.width, view.height, view.stride)) ++view.pictures;
}
