/*
 * Draws a button that shows the selected row's text and opens or closes a popup menu on a left
 * press. The menu is made on first need, by getMenu or a press, while the two popup layers wait
 * for a press with an engine. A press records where the button lies in the editor, and openPopup
 * places the menu from that anchor. The catchers and the menu's layer sit inside one outer layer,
 * so adding or removing that layer shows or hides the whole popup.
 */
#include "KRVCustomizableOptionMenuPackageHandler.h"

#include <cmath>
#include <initializer_list>

#include "KRVBaseEditor.h"
#include "KRVCustomizableOptionMenu.h"
#include "KRVCustomizableOptionMenuMouseCatcher.h"
#include "KRVDrawContext.h"
#include "KRVGuiCommandTag.h"
#include "KRVGuiDefaults.h"
#include "KRVMasterGraphicalEngine.h"
#include "KRVRectHit.h"
#include "KRVViewContainer.h"

namespace {

// Provisional bounds for a new menu and its layer; openPopup replaces them once the rows have
// given the menu its real size.
constexpr KRVRect kMadeMenuRect{0, 0, 200, 340};
constexpr double kRightAlignedWidth = 200;
constexpr KRVColor kFace{94, 96, 97, 255};
constexpr KRVColor kLines{210, 210, 210, 255};
constexpr KRVColor kLinesHovered{240, 240, 240, 255};

}  // namespace

KRVCustomizableOptionMenuPackageHandler::KRVCustomizableOptionMenuPackageHandler(const KRVRect& rect)
    : KRVKickButton(rect, kTagZoom) {
  hostAutomatable = false;
}

KRVCustomizableOptionMenuPackageHandler::~KRVCustomizableOptionMenuPackageHandler() {
  // A menu in its layer belongs to its view; only the links go. One that was
  // filled but never shown (no press, or no engine) has no view to free it.
  if (!menu) return;
  // The menu can outlive this button in its view, and with no owner its closeOwnerPopup does
  // nothing instead of calling a destroyed object.
  menu->setOwner(nullptr);
  if (!menu->getEngineView()) delete menu;
  menu = nullptr;
}

KRVCustomizableOptionMenu* KRVCustomizableOptionMenuPackageHandler::getMenu() {
  if (!menu) createMenu();
  return menu;
}

void KRVCustomizableOptionMenuPackageHandler::setValue(double v) {
  KRVKickButton::setValue(v);
  // The menu turns the value into a selected row, which is where draw gets its text.
  if (menu) menu->setValue(v);
}

void KRVCustomizableOptionMenuPackageHandler::setTag(int32_t t) {
  if (t == tag || t < 0) return;
  KRVKickButton::setTag(t);
  // Before the first press there is no menu and there are no catchers yet.
  if (menu) menu->setTag(t);
  // Entries stay null until createPopupLayer, which builds the catchers with the tag current at
  // that time, so an earlier change is not lost.
  for (KRVCustomizableOptionMenuMouseCatcher* catcher : catchers) {
    if (catcher) catcher->setTag(t);
  }
}

void KRVCustomizableOptionMenuPackageHandler::draw(KRVDrawContext* context) {
  if (!context) return;
  const double l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
  context->setFillColor(kFace);
  // Four circles of diameter 8 and two overlapping rectangles make a filled face with corners of
  // radius 4.
  context->drawEllipse({l, t, l + 8, t + 8}, kKRVDrawFilled);
  context->drawEllipse({l, b - 8, l + 8, b}, kKRVDrawFilled);
  context->drawEllipse({r - 8, b - 8, r, b}, kKRVDrawFilled);
  context->drawEllipse({r - 8, t, r, t + 8}, kKRVDrawFilled);
  context->drawRect({l, t + 4, r, b - 4}, kKRVDrawFilled);
  context->drawRect({l + 4, t, r - 4, b}, kKRVDrawFilled);

  const KRVColor lines = hovered ? kLinesHovered : kLines;
  context->setLineWidth(1);
  context->setFrameColor(lines);
  // Rounds the middle line's offset up to a whole pixel: a height of 17 gives 9, so the lines lie
  // 6, 9 and 12 below the top.
  const double m = t + std::ceil((b - t) / 2);
  for (double y : {m, m - 3, m + 3}) context->drawLine(r - 4, y, r - 14, y);

  if (!menu) return;
  const int32_t row = menu->getSelectedRow();
  // The row is -1 when the value matches no row; the text is then empty.
  const bool selected = row >= 0 && row < menu->getItemCount();
  context->setFont(gFontArial10);
  context->setFontColor(lines);
  context->drawTextInRect(selected ? menu->getItem(row).text : "", rect, kKRVTextAlignCenter);
}

KRVMouseResult KRVCustomizableOptionMenuPackageHandler::onMouseDown(const KRVPoint& where,
                                                                    const KRVButtonState& buttons) {
  if (!(buttons & kKRVButtonLeft)) return kKRVMouseHandledNoMoreEvents;
  pressed = true;
  if (KRVMasterGraphicalEngine* engine = getEngine()) {
    engine->getMousePosition(&mousePosition);
    // The button's top-left corner in the editor's coordinates.
    anchor = {rect.left + mousePosition.x - where.x, rect.top + mousePosition.y - where.y};
  }
  // The menu must exist first, because createPopupLayer gives up without one.
  if (!menu) createMenu();
  if (!menuLayer) createPopupLayer();
  if (isOpen) {
    closePopup();
  } else {
    openPopup();
  }
  redraw();
  return kKRVMouseHandled;
}

void KRVCustomizableOptionMenuPackageHandler::createMenu() {
  // Set before newMenu, which builds the menu from this rectangle.
  menuRect = kMadeMenuRect;
  menu = newMenu();
  if (menu) menu->setOwner(this);
}

KRVCustomizableOptionMenu* KRVCustomizableOptionMenuPackageHandler::newMenu() {
  return new KRVCustomizableOptionMenu(menuRect, tag);
}

void KRVCustomizableOptionMenuPackageHandler::createPopupLayer() {
  KRVMasterGraphicalEngine* engine = getEngine();
  if (!engine || !menu) return;
  menuRect = kMadeMenuRect;
  menuLayer = engine->createViewContainer(menuRect);
  if (!menuLayer) return;
  menuLayer->setBackgroundColor({0, 0, 0, 0});
  menuLayer->addControl(menu);
  catcherLayer = engine->createViewContainer({0, 0, kLayerWidth, kLayerHeight});
  if (!catcherLayer) return;
  catcherLayer->setBackgroundColor({0, 0, 0, 0});
  for (KRVCustomizableOptionMenuMouseCatcher*& catcher : catchers) {
    catcher = new KRVCustomizableOptionMenuMouseCatcher({}, tag);
    catcher->menu = menu;
    catcherLayer->addControl(catcher);
  }
  catcherLayer->addSubContainer(menuLayer);
  isOpen = false;
}

// The popup layer lies in the panel and shows only there: a menu that would
// reach past an edge moves back in, the top-left edges winning when it is
// larger than the panel.
KRVRect KRVCustomizableOptionMenuPackageHandler::keptInsidePanel(const KRVRect& r) {
  const KRVBaseEditor* panel = getEngine() ? getEngine()->getEditor() : nullptr;
  if (!panel) return r;
  const double w = r.right - r.left, h = r.bottom - r.top;
  const double panelW = panel->rect.right - panel->rect.left, panelH = panel->rect.bottom - panel->rect.top;
  // For a panel 800 wide and a menu 200 wide, a left of 700 becomes 600. A menu 900 wide gives
  // -100, which the outer fmax raises to 0.
  const double left = std::fmax(0.0, std::fmin(r.left, panelW - w));
  const double top = std::fmax(0.0, std::fmin(r.top, panelH - h));
  return {left, top, left + w, top + h};
}

bool KRVCustomizableOptionMenuPackageHandler::canShowPopup() {
  // Also covers a layer set that was only partly created, and a button that is in no container and
  // so has no engine.
  return menu && menuLayer && catcherLayer && getEngine();
}

void KRVCustomizableOptionMenuPackageHandler::openPopup() {
  if (isOpen || !canShowPopup()) return;
  // Must come before the size is read, since rows may have been added since the last sizing.
  menu->fitToRows();
  const KRVRect& m = menu->getRect();
  const double w = m.right - m.left, h = m.bottom - m.top;
  const double bw = rect.right - rect.left, bh = rect.bottom - rect.top;
  const double ax = anchor.x, ay = anchor.y;
  KRVRect r;
  switch (placement) {
    case kKRVPopupAbove:
      r = {ax, ay - h - 1, ax + w, ay - 1};
      break;
    case kKRVPopupBelow:
      r = {ax, ay + bh + 1, ax + w, ay + bh + 1 + h};
      break;
    default:
      // The left edge comes from the fixed width: with ax 500 and bw 80, a menu 200 wide spans 380
      // to 580, ending at the button's right edge.
      r = {ax + bw - kRightAlignedWidth, ay + bh + 1, ax + bw - kRightAlignedWidth + w, ay + bh + 1 + h};
      break;
  }
  // The offset is applied before the clamp, so it cannot push the menu back out of the panel.
  r = keptInsidePanel(
      {r.left + popupOffset.x, r.top + popupOffset.y, r.right + popupOffset.x, r.bottom + popupOffset.y});
  menuRect = r;
  menuLayer->setViewSize(r);

  // Around the menu, leaving it and a 1-pixel border free.
  const double L = r.left, T = r.top, R = r.right, B = r.bottom;
  // The four areas turn around the menu without overlapping. For a menu from (100, 50) to (300,
  // 250) they are the left strip down to 250, the top from 100 rightwards, the right from 50
  // downwards, and the bottom up to 300.
  catchers[0]->setViewSize({0, 0, L - 1, B});
  catchers[1]->setViewSize(makeNormalizedRect({L, 0, kLayerWidth, T - 1}));
  catchers[2]->setViewSize(makeNormalizedRect({R + 1, T, kLayerWidth, kLayerHeight}));
  catchers[3]->setViewSize(makeNormalizedRect({0, B + 1, R, kLayerHeight}));

  getEngine()->addViewContainer(catcherLayer);
  isOpen = true;
}

void KRVCustomizableOptionMenuPackageHandler::closePopup() {
  if (!isOpen || !canShowPopup()) return;
  // The layers and the menu stay referenced, so the next press reuses them with their rows and
  // selection.
  getEngine()->removeViewContainer(catcherLayer);
  isOpen = false;
}
