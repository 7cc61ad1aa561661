// The tab strips of the preset browser and the configuration menu share one
// look: a dark rounded strip, labels in the menu font, a translucent layer
// over the tab under the mouse and a solid plate with a coloured foot band
// under the selected one.
#pragma once

#include "KRVDrawContext.h"

// The strip's plate over the whole control.
void drawTabStrip(KRVDrawContext* context, const KRVRect& strip);
// A label centred in its tab in the grey label colour and the menu font.
void drawTabLabel(KRVDrawContext* context, const KRVRect& tab, const char* label);
// The hover layer over a tab and its label again, brighter.
void drawHoveredTab(KRVDrawContext* context, const KRVRect& tab, const char* label);
// The selected tab's plate with a 3-pixel band of the accent along its foot
// (drawn under a clip narrowed to the band, then restored), and its label.
void drawSelectedTab(KRVDrawContext* context, const KRVRect& tab, const char* label, const KRVColor& accent);
