/*
 * Separates the default of self-drawing controls from the base's field and declines the mouse
 * events. The base's restoreDefault calls the virtual getter, so a reset lands on the value kept
 * here.
 */
#include "KRVCustomControl.h"

KRVCustomControl::KRVCustomControl(const KRVRect& rect, int32_t tag, KRVBitmap* bitmap)
    : KRVBaseControl(rect, tag, bitmap, kKRVViewKindCustom) {}

// The base's defaultValue is not touched and keeps the parameter's default.
void KRVCustomControl::setDefaultValue(double v) { customDefaultValue = v; }

double KRVCustomControl::getDefaultValue() { return customDefaultValue; }

// The wheel is not overridden along with the mouse events, so the base still answers true for it.
KRVMouseResult KRVCustomControl::onMouseDown(const KRVPoint&, const KRVButtonState&) { return kKRVMouseNotHandled; }

KRVMouseResult KRVCustomControl::onMouseMoved(const KRVPoint&, const KRVButtonState&) { return kKRVMouseNotHandled; }

KRVMouseResult KRVCustomControl::onMouseUp(const KRVPoint&, const KRVButtonState&) { return kKRVMouseNotHandled; }

KRVMouseResult KRVCustomControl::onMouseEntered(const KRVPoint&, const KRVButtonState&) { return kKRVMouseNotHandled; }

KRVMouseResult KRVCustomControl::onMouseExited(const KRVPoint&, const KRVButtonState&) { return kKRVMouseNotHandled; }
