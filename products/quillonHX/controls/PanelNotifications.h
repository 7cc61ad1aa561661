// What both panels do alike with the values pushed into them: the Process
// value on its switch (inverted) and on the meter's face, the gain-reduction
// meter's needle, the meter reset, the panel's size while the preset browser
// is open, and the about box shown and hidden.
#pragma once

#include <cstdint>

#include "KRVBaseEditor.h"
#include "KRVRect.h"
#include "NeedleMotion.h"

class CQuillonVuMeter2;
class KRVBaseControl;
class KRVViewContainer;

struct PanelTraits {
  int32_t meterSlot;
  KRVRect closedRect;
  KRVRect browserOpenRect;
};

// The switch shows 1 - value; Off (step 0) unlights the meter's face.
void showPanelProcess(KRVBaseControl* processSwitch, CQuillonVuMeter2* meter, double value);

// Answers whether the index was one of the shared ones (and acted on it).
bool handlePanelNotification(KRVBaseEditor& panel, const PanelTraits& traits, NeedleMotion& needle,
                             CQuillonVuMeter2* meter, KRVViewContainer* aboutContainer, int32_t index, double value);

// One idle tick of the needle.
void movePanelNeedle(NeedleMotion& needle, CQuillonVuMeter2* meter);
