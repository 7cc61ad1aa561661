// What the configuration menu's rows share: a 400 x 28 row with a caption on
// its left half and a button, switch or text on its right half, drawn on a
// faint plate.
#pragma once

#include "KRVDrawContext.h"

constexpr int kKRVConfigTextBytes = 64;

// captionRect = (l + 20, t, l + floor(w / 2 - 1), b); buttonRect = (r - floor(w / 2 - 1), t, r, b).
void configRowRects(const KRVRect& row, KRVRect* caption, KRVRect* button);
// Copies at most 63 characters and the terminator.
void copyConfigText(char (&to)[kKRVConfigTextBytes], const char* from);
// The row's faint plate, then the caption left-aligned in the menu font.
void drawConfigRowPlate(KRVDrawContext* context, const KRVRect& row);
void drawConfigCaption(KRVDrawContext* context, const KRVRect& captionRect, const char* caption);
// A filled rectangle with rounded corners of radius 4 in the given fill colour.
void fillConfigRect(KRVDrawContext* context, const KRVRect& rect, const KRVColor& fill);
