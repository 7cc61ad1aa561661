// What the horizontal and the vertical switch compute alike: the frame a
// value shows, the value of the position under the pointer and the value a
// wheel turn leaves. They differ only in the axis and the wheel's direction.
#pragma once

#include <cstdint>

#include "KRVRect.h"

class KRVBitmap;
class KRVDrawContext;

// The frame of the position nearest to value, frames stacked down the strip,
// each as high as the control (cut to whole pixels); nothing without a context
// or bitmap.
void krvDrawSwitchFrame(KRVDrawContext* context, KRVBitmap* bitmap, const KRVRect& rect, double value,
                        int32_t positions);

// The value of the position offset pixels along the switch, the positions
// size pixels apart (at least 2 positions, size above 0); clamped to 0..1.
double krvSwitchValueAt(double offset, double size, int32_t positions);

// A turn beyond a tenth of a notch moves one position, toward the larger
// value for a turn away from the user when awayIsLarger, else toward the
// smaller; then the value snaps to the nearest position (at least 2).
double krvSwitchWheelValue(double value, int32_t positions, float distance, bool awayIsLarger);
