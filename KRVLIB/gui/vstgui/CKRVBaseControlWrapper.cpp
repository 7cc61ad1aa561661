/*
 * Puts a framework control into the toolkit's view tree and translates between the two in both
 * directions. Toolkit events come in as points and button bits, are converted and passed to the
 * control; the control's redraws, values, tags and sizes go back through the engine-view methods.
 * While the toolkit paints, this object also serves as the control's draw context, with drawTarget
 * pointing at the toolkit's context for just that call. A view without a control draws nothing and
 * reports input as unhandled.
 */
#include "CKRVBaseControlWrapper.h"

#include "CKRVBitmapWrapper.h"
#include "CKRVOffscreenContextWrapper.h"
#include "KRVMasterGraphicalEngine.h"

namespace Halcyra {

namespace {

krvtk::Rect toToolkitRect(const KRVRect& r) { return {r.left, r.top, r.right, r.bottom}; }

krvtk::MouseResult toToolkitResult(KRVMouseResult result) {
  return result == kKRVMouseHandled ? krvtk::kMouseHandled : krvtk::kMouseNotHandled;
}

}  // namespace

// The control passed in must not be null: its rect, tag and bitmap are read to build the toolkit
// base.
CKRVBaseControlWrapper::CKRVBaseControlWrapper(KRVBaseControl* shown, krvtk::ControlListener* listener,
                                               KRVMasterGraphicalEngine* owner)
    : krvtk::Control(toToolkitRect(shown->getRect()), listener, shown->getTag(),
                     CKRVBitmapWrapper::toolkitBitmapOf(shown->getBitmap())),
      KRVEngineView(shown),
      engine(owner) {
  // The pen starts at the control's top left corner, so a first lineTo without a moveTo begins
  // there.
  pen = {shown->getRect().left, shown->getRect().top};
}

CKRVBaseControlWrapper::~CKRVBaseControlWrapper() {
  if (!control) return;
  // The link is cut before the delete, so the control's destructor cannot call back into a view
  // that is itself being destroyed.
  control->setEngineView(nullptr);
  delete control;
  control = nullptr;
}

void CKRVBaseControlWrapper::draw(krvtk::DrawContext& context) {
  context.setDrawMode(krvtk::kAntiAliasing);
  drawTarget = &context;
  if (control) control->draw(this);
  drawTarget = nullptr;
  // Cleared after the control has drawn, so a redraw it asks for during its own draw is dropped.
  setDirty(false);
}

krvtk::MouseResult CKRVBaseControlWrapper::forwardMouse(MouseOperation operation, const krvtk::Point& where,
                                                        uint32_t buttons) {
  if (!control) return krvtk::kMouseNotHandled;
  const KRVPoint point{where.x, where.y};
  const KRVButtonState masked = buttons & kKRVButtonMask;
  // A virtual operation called through the member pointer still reaches the control's override.
  return toToolkitResult((control->*operation)(point, masked));
}

krvtk::MouseResult CKRVBaseControlWrapper::onMouseDown(const krvtk::Point& where, uint32_t buttons) {
  if (!control) return krvtk::kMouseNotHandled;
  const krvtk::MouseResult answer = forwardMouse(&KRVBaseControl::onMouseDown, where, buttons);
  // The host may take the click for its own parameter handling, whatever the control said.
  if (control && control->isHostAutomatable() && getListener() && engine) {
    const KRVButtonState masked = buttons & kKRVButtonMask;
    engine->onControlMouseDown(krvtk::Control::getTag(), masked);
  }
  return answer;
}

krvtk::MouseResult CKRVBaseControlWrapper::onMouseUp(const krvtk::Point& where, uint32_t buttons) {
  return forwardMouse(&KRVBaseControl::onMouseUp, where, buttons);
}

krvtk::MouseResult CKRVBaseControlWrapper::onMouseMoved(const krvtk::Point& where, uint32_t buttons) {
  return forwardMouse(&KRVBaseControl::onMouseMoved, where, buttons);
}

krvtk::MouseResult CKRVBaseControlWrapper::onMouseEntered(const krvtk::Point& where, uint32_t buttons) {
  return forwardMouse(&KRVBaseControl::onMouseEntered, where, buttons);
}

krvtk::MouseResult CKRVBaseControlWrapper::onMouseExited(const krvtk::Point& where, uint32_t buttons) {
  return forwardMouse(&KRVBaseControl::onMouseExited, where, buttons);
}

bool CKRVBaseControlWrapper::onWheel(const krvtk::Point& where, krvtk::WheelAxis, float distance, uint32_t buttons) {
  if (!control) return false;
  const KRVPoint point{where.x, where.y};
  const KRVButtonState masked = buttons & kKRVButtonMask;
  return control->onWheel(point, distance, masked);
}

void CKRVBaseControlWrapper::redraw() { setDirty(true); }

void CKRVBaseControlWrapper::notifyValueChanged() {
  // The toolkit's copy, narrowed to float, is brought up to date first, because valueChanged
  // announces that copy to the listener.
  if (control) krvtk::Control::setValue(float(control->getValue()));
  krvtk::Control::valueChanged();
}

void CKRVBaseControlWrapper::setTooltipText(const char* text) {
  if (text) krvtk::View::setTooltipText(text);
}

void CKRVBaseControlWrapper::setBackgroundColor(const KRVColor&) {}

void CKRVBaseControlWrapper::setValue(double value) {
  krvtk::Control::setValue(float(value));
  setDirty(true);
}

void CKRVBaseControlWrapper::setViewSize(const KRVRect& rect) {
  const krvtk::Rect r = toToolkitRect(rect);
  // The mouse area is set to the same rect, so clicks follow a moved or resized view.
  setMouseableArea(r);
  krvtk::Control::setViewSize(r, true);
}

bool CKRVBaseControlWrapper::isAttached() { return krvtk::View::isAttached(); }

KRVOffscreenContext* CKRVBaseControlWrapper::createOffscreenContext(double width, double height) {
  return new CKRVOffscreenContextWrapper(getFrame(), width, height);
}

void CKRVBaseControlWrapper::setTag(int32_t tag) {
  if (tag >= 0) krvtk::Control::setTag(tag);
}

int32_t CKRVBaseControlWrapper::getTag() { return krvtk::Control::getTag(); }

}  // namespace Halcyra
