/*
 * Keeps a control's state and mirrors it into the engine view once one is bound; before that the
 * setters only store. Values arrive on two paths: setValue takes them from outside and stands back
 * during an edit, while user input writes the value itself and publishes it with valueChanged
 * between beginEdit and endEdit. The bitmap is shared by counting, so each remember here is
 * matched by a forget when it is replaced or the control is destroyed.
 */
#include "KRVBaseControl.h"

#include <cmath>
#include <cstring>

#include "KRVParameterModel.h"
#include "KRVProductHooks.h"
#include "KRVValueGuards.h"
#include "KRVViewContainer.h"

// Scratch values of factory preset 0, shared by every control that starts from it.
double gFactoryPreset0Values[kKRVStoredParameterCount] = {};

namespace {

// Fills the whole shared array again on each call and reads one slot from it. Tags outside the
// stored range use the parameter's default.
double startValue(int32_t tag) {
  if (tag >= 0 && tag < kKRVStoredParameterCount) {
    getFactoryPreset(0, gFactoryPreset0Values, nullptr, nullptr);
    return gFactoryPreset0Values[tag];
  }
  return getParameterDefault(tag);
}

}  // namespace

KRVBaseControl::KRVBaseControl(const KRVRect& r, int32_t t, KRVBitmap* b, KRVViewKind kind)
    : bitmap(b), rect(r), tag(t), viewKind(kind), baseRect(r) {
  // A hook that answers NaN leaves the field at 0.
  const double start = startValue(t);
  if (!std::isnan(start)) value = start;
  const double restore = getParameterDefault(t);
  if (!std::isnan(restore)) defaultValue = restore;
  if (bitmap) bitmap->remember();
}

KRVBaseControl::~KRVBaseControl() {
  delete[] tooltipText;
  if (bitmap) bitmap->forget();
  bitmap = nullptr;
}

void KRVBaseControl::setValue(double v) {
  // During an edit the user's value wins, and a value from outside is dropped, not kept for later.
  if (editing || std::isnan(v)) return;
  value = krvClampUnit(v);
  // The view gets the clamped value: 1.2 reaches it as 1.
  if (engineView) engineView->setValue(value);
}

void KRVBaseControl::setTag(int32_t t) {
  if (t < 0) return;
  tag = t;
  if (engineView) engineView->setTag(t);
}

void KRVBaseControl::beginEdit() { editing = true; }

void KRVBaseControl::valueChanged() {
  if (engineView) engineView->notifyValueChanged();
}

void KRVBaseControl::endEdit() { editing = false; }

bool KRVBaseControl::isEditing() { return editing; }

// Stored without a clamp or a NaN check; restoreDefault does the NaN check when the value is used.
void KRVBaseControl::setDefaultValue(double v) { defaultValue = v; }

double KRVBaseControl::getDefaultValue() { return defaultValue; }

// baseRect is left alone, so a later scale still starts from the construction size.
void KRVBaseControl::setViewSize(const KRVRect& r) {
  rect = r;
  if (engineView) engineView->setViewSize(r);
}

void KRVBaseControl::scale(double factor) {
  // Factors do not build up: a control made 100 wide is 200 wide after scale(2) and 150 after a
  // following scale(1.5).
  setViewSize({rect.left, rect.top, rect.left + (baseRect.right - baseRect.left) * factor,
               rect.top + (baseRect.bottom - baseRect.top) * factor});
}

void KRVBaseControl::draw(KRVDrawContext*) {}

void KRVBaseControl::setBitmap(KRVBitmap* b) {
  if (!b) return;
  if (bitmap) bitmap->forget();
  b->remember();
  bitmap = b;
  redraw();
}

// The base mouse handlers take the event and do nothing with it; subclasses override those they
// need.
KRVMouseResult KRVBaseControl::onMouseDown(const KRVPoint&, const KRVButtonState&) { return kKRVMouseHandled; }

KRVMouseResult KRVBaseControl::onMouseMoved(const KRVPoint&, const KRVButtonState&) { return kKRVMouseHandled; }

KRVMouseResult KRVBaseControl::onMouseUp(const KRVPoint&, const KRVButtonState&) { return kKRVMouseHandled; }

KRVMouseResult KRVBaseControl::onMouseEntered(const KRVPoint&, const KRVButtonState&) { return kKRVMouseHandled; }

KRVMouseResult KRVBaseControl::onMouseExited(const KRVPoint&, const KRVButtonState&) { return kKRVMouseHandled; }

bool KRVBaseControl::onWheel(const KRVPoint&, const float&, const KRVButtonState&) { return true; }

void KRVBaseControl::setValueAndNotify(double v) {
  setValue(v);
  // Runs even when setValue dropped v, in which case the unchanged value is published.
  valueChanged();
}

void KRVBaseControl::setBackgroundColor(const KRVColor& color) {
  if (engineView) engineView->setBackgroundColor(color);
  backgroundColor = color;
}

void KRVBaseControl::setTooltipText(const char* text) {
  if (!tooltipText) {
    tooltipText = new char[kTooltipBytes];
    tooltipText[0] = 0;
  }
  // A null text keeps the current one. strncpy writes no terminator when the text fills the
  // buffer, so the last byte is set by hand below.
  if (text) std::strncpy(tooltipText, text, kTooltipBytes);
  tooltipText[kTooltipBytes - 1] = 0;
  if (engineView) engineView->setTooltipText(tooltipText);
}

void KRVBaseControl::redraw() {
  if (engineView) engineView->redraw();
}

void KRVBaseControl::restoreDefault() {
  // Asks the virtual getter and not the field, so a subclass that keeps its own default is reset
  // to that one.
  const double restore = getDefaultValue();
  if (!std::isnan(restore)) value = restore;
  // The value is already in place when the edit opens, so the edit holds a single notification.
  beginEdit();
  valueChanged();
  endEdit();
  redraw();
}

KRVMasterGraphicalEngine* KRVBaseControl::getEngine() const { return container ? container->getEngine() : nullptr; }
