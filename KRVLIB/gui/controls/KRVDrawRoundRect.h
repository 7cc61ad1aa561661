// The framework's one rounded rectangle: a closed polygon of 41 points, the
// corners sampled every pi/16, drawn with the context's current line width
// and colours. Shared by the option menu, the preset bar, its configuration
// menu and the preset browser.
#pragma once

#include "KRVDrawContext.h"

constexpr int kKRVRoundRectPoints = 41;

// Nothing without a context.
void drawRoundRect(const KRVRect& rect, KRVDrawStyle style, KRVDrawContext* context, double radius);
