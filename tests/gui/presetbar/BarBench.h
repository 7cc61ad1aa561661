// The bar's controls in a test editor: an overlay container over the band,
// as the bar editor lays it, and the zoom button with its menu handler linked
// and filled as the bar editor builds them.
#pragma once

#include "KRVCustomizableOptionMenu.h"
#include "KRVGuiCommandTag.h"
#include "LayeredEditor.h"
#include "PresetBarScaleMenuButton.h"
#include "PresetBarScaleOptionMenuHandler.h"

struct BarBench {
  explicit BarBench(double panelWidth = 630, double panelHeight = 275) : editor(panelWidth, panelHeight) {
    bar = editor.overlay({0, 0, panelWidth, double(KRVEditorBandHeight)});
    bar->setBackgroundColor({30, 30, 30, 255});
    editor.addViewContainer(bar);
  }

  template <class Control>
  Control* add(Control* control) {
    bar->addControl(control);
    return control;
  }

  // The zoom button at (0, -1, 60, 27) and its handler, the strip right of
  // it, opening below with the menu's left edge at the button's.
  void addZoomStack() {
    zoomButton = add(new PresetBarScaleMenuButton({0, -1, 60, 27}));
    zoomHandler = add(new PresetBarScaleOptionMenuHandler({61, -1, 62, 27}));
    zoomHandler->setPlacement(8);
    zoomHandler->setPopupOffset({-60, 26});
    const std::pair<const char*, int32_t> rows[] = {
        {"70%", 70},   {"85%", 85},   {"100%", 100},       {"125%", 125},       {"150%", 150}, {"175%", 175},
        {"200%", 200}, {"250%", 250}, {"Increase 5%", 11}, {"Decrease 5%", 12}, {"Close", 0}};
    for (const auto& [text, id] : rows) zoomHandler->getMenu()->addItem(text, id);
    zoomHandler->setZoomButton(zoomButton);
    zoomButton->setOptionMenuHandler(zoomHandler);
  }
  void clickZoomButton() { editor.click(30, 12); }
  // Row i of the open zoom menu.
  void clickZoomRow(int row) {
    const KRVRect& m = zoomHandler->getMenuRect();
    editor.click(m.left + 50, m.top + 4 + 20 * row + 10 + KRVEditorBandHeight);
  }

  LayeredEditor editor;
  Halcyra::CKRVViewContainerWrapper* bar = nullptr;
  PresetBarScaleMenuButton* zoomButton = nullptr;
  PresetBarScaleOptionMenuHandler* zoomHandler = nullptr;
};
