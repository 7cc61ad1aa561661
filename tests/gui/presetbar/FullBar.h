// Every control of the band at the bar's rectangles (mastering edition
// width), as the bar editor lays them out, in a test editor.
#pragma once

#include <cstdlib>
#include <tuple>
#include <vector>

#include "ABCompPresetBarControl.h"
#include "ABCopyPresetBarControl.h"
#include "BarBench.h"
#include "KRVGuiDefaults.h"
#include "PresetBarConfigMenuButton.h"
#include "PresetBarLabelButton.h"
#include "PresetBarNameControl.h"
#include "PresetBarNudgeControl.h"
#include "PresetBarScaleCornerControl.h"
#include "PresetBarUndoRedoControl.h"

struct FullBar : BarBench {
  FullBar() {
    addZoomStack();
    for (const auto& [label, tag, left] :
         {std::tuple{"Save", int32_t(kTagSave), 0.0}, std::tuple{"Copy", int32_t(kTagCopy), 62.0},
          std::tuple{"Paste", int32_t(kTagPaste), 124.0}}) {
      auto* button = add(new PresetBarLabelButton({left, 25, left + 60, 53}, tag));
      button->setLabel(label);
      button->setFont(gFontArial14);
      labels.push_back(button);
    }
    name = add(new PresetBarNameControl({128, 3, 366, 23}, kTagPresetName));
    nudge = add(new PresetBarNudgeControl({62, -1, 122, 27}, kTagPresetNudge));
    undo = add(new PresetBarUndoRedoControl({310, 25, 370, 53}, kTagUndoRedo));
    ab = add(new ABCompPresetBarControl({186, 25, 246, 53}, kTagABSwitch));
    copy = add(new ABCopyPresetBarControl({248, 25, 308, 53}, kTagABCopy));
    copy->setCopyFromA(true);
    config = add(new PresetBarConfigMenuButton({601, -1, 631, 27}, kTagConfigMenu));
  }
  // The corner's layer covers the panel; the bar shows it only while the
  // mouse is over the corner and no popup is open.
  void showCorner() {
    auto* corner = editor.overlay({0, 52, 630, 327});
    corner->setBackgroundColor({25, 25, 25, 1});
    corner->addControl(new PresetBarScaleCornerControl({610, 255, 630, 275}));
    editor.addViewContainer(corner);
  }
  krvtk::Color pixel(int32_t x, int32_t y) {
    editor.frame->invalid();
    editor.frame->updateNow();
    krvtk::Color c{};
    editor.frame->readPixel(x, y, c);
    return c;
  }
  std::vector<PresetBarLabelButton*> labels;
  PresetBarNameControl* name;
  PresetBarNudgeControl* nudge;
  PresetBarUndoRedoControl* undo;
  ABCompPresetBarControl* ab;
  ABCopyPresetBarControl* copy;
  PresetBarConfigMenuButton* config;
};

// A pixel within a tolerance of a colour (alpha left out).
inline bool close(const krvtk::Color& c, int r, int g, int b, int tolerance = 2) {
  return std::abs(c.red - r) <= tolerance && std::abs(c.green - g) <= tolerance && std::abs(c.blue - b) <= tolerance;
}
