/*
 * Starts typing by giving the field the frame's focus, from a click or from beginTextInput, and
 * finishes it in valueChanged. The flag inputBegun links the two ends, so the toolkit edit is
 * closed just when beginTextInput opened one.
 */
#include "CKRVTextEditWrapper.h"

#include "KRVMasterGraphicalEngine.h"
#include "TkFrame.h"

namespace Halcyra {

// The qualified call passes by this class's valueChanged, so no typed text is taken and no edit is
// ended.
void CKRVTextEditWrapper::notifyValueChanged() { krvtk::Control::valueChanged(); }

void CKRVTextEditWrapper::setText(const char* text) {
  krvtk::TextEdit::setText(text ? text : "");
  setDirty(true);
}

void CKRVTextEditWrapper::beginTextInput() {
  krvtk::Frame* frame = getFrame();
  if (!frame) return;
  beginEdit();
  inputBegun = true;
  frame->setFocusView(this);
}

krvtk::MouseResult CKRVTextEditWrapper::onMouseDown(const krvtk::Point&, uint32_t buttons) {
  invalidateEditor();
  krvtk::Frame* frame = getFrame();
  const bool left = (buttons & krvtk::Buttons::kLeft) != 0;
  const bool wantsDouble = (getStyle() & kDoubleClickStyle) != 0;
  const bool isDouble = (buttons & krvtk::Buttons::kDoubleClick) != 0;
  // A field that already has the focus leaves the click unhandled, as does a single click when the
  // style asks for a double one.
  if (!frame || !left || frame->getFocusView() == this || (wantsDouble && !isDouble)) {
    return krvtk::kMouseNotHandled;
  }
  frame->setFocusView(this);
  return krvtk::kMouseHandledNoMoreEvents;
}

void CKRVTextEditWrapper::valueChanged() {
  // The control takes the text first, so it is already current when the base class reports the
  // change.
  if (KRVTextViewSource* source = textSource()) source->takeTypedText(getText().c_str());
  krvtk::TextEdit::valueChanged();
  // Every begun edit ends, so the host never keeps the parameter touched.
  if (inputBegun) {
    inputBegun = false;
    endEdit();
  }
  if (control) control->endEdit();
  invalidateEditor();
}

void CKRVTextEditWrapper::invalidateEditor() {
  if (getListener() && engine) engine->invalidate();
}

}  // namespace Halcyra
