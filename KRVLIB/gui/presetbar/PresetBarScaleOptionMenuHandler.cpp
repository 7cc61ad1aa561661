/*
 * The picked row's id decides everything in closePopup: it ends the menu without a change, sets a
 * percentage, or steps the zoom with the popup left open, while openPopup and dismiss only prepare
 * for it or lead into it.
 */
#include "PresetBarScaleOptionMenuHandler.h"

#include "KRVZoomRule.h"
#include "PresetBarScaleMenuButton.h"
#include "PresetBarScaleOptionMenu.h"

namespace {

constexpr double kFivePoints = 0.05;

}  // namespace

void PresetBarScaleOptionMenuHandler::draw(KRVDrawContext*) {}

void PresetBarScaleOptionMenuHandler::openPopup() {
  KRVCustomizableOptionMenuPackageHandler::openPopup();
  if (!zoomButton) return;
  zoomButton->setValue(1.0);  // the halo while the menu is open
  zoomButton->redraw();
}

void PresetBarScaleOptionMenuHandler::closePopup() {
  if (!zoomButton) return;
  KRVCustomizableOptionMenu* m = getMenu();
  if (!m) return;
  const int32_t row = m->getSelectedRow();
  // A row outside the list counts as "Close", so a popup left without a pick changes no zoom.
  const int32_t id = row >= 0 && row < m->getItemCount() ? m->getItem(row).id : kCloseId;
  if (id == kCloseId || id == -1) {
    KRVCustomizableOptionMenuPackageHandler::closePopup();
    m->clearRows();
    zoomButton->setValue(0.0);
    zoomButton->redraw();
    return;
  }
  const bool stays = id == kIncreaseId || id == kDecreaseId;
  double z;
  if (stays) {
    z = zoomButton->getZoom();
    clampZoom(&z);
    z += id == kIncreaseId ? kFivePoints : -kFivePoints;
  } else {
    KRVCustomizableOptionMenuPackageHandler::closePopup();
    // The id is the percentage itself: 75 gives 0.75.
    z = id * 0.01;
  }
  clampZoom(&z);
  // The label goes first because it stores z and clears the pending flag; stepZoom then sets the
  // flag and publishes. Swapped, the old zoom would be published.
  zoomButton->setZoomLabel(z);
  zoomButton->stepZoom(0, false);  // publishes z as a pending zoom
  m->clearRows();
  zoomButton->setValue(stays ? 1.0 : 0.0);
  zoomButton->redraw();
}

void PresetBarScaleOptionMenuHandler::dismiss() {
  if (!isOpen || !menu) return;
  // With the rows cleared first, closePopup finds no pick and takes its "Close" branch.
  menu->clearRows();
  closePopup();
}

KRVCustomizableOptionMenu* PresetBarScaleOptionMenuHandler::newMenu() {
  return new PresetBarScaleOptionMenu(menuRect, tag);
}
