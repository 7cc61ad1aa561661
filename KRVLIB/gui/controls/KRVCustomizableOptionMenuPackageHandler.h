// A kick button that owns an option menu and shows it in a popup layer over
// the editor, next to the button: the menu in a layer of its own inside a
// 1920 x 1080 layer whose four catchers close the popup on any click around
// it. Subclasses make and fill their own menu (newMenu) and act on the picked
// row when the popup closes.
#pragma once

#include "KRVKickButton.h"

class KRVCustomizableOptionMenu;
class KRVCustomizableOptionMenuMouseCatcher;
class KRVViewContainer;

// Where the popup opens, relative to the button.
enum KRVPopupPlacement : int32_t {
  kKRVPopupBelowRightAligned = 1,  // below; a 200-pixel menu ends at the button's right edge
  kKRVPopupAbove = 4,              // above, left edges aligned
  kKRVPopupBelow = 8,              // below, left edges aligned
};

class KRVCustomizableOptionMenuPackageHandler : public KRVKickButton {
 public:
  static constexpr double kLayerWidth = 1920;
  static constexpr double kLayerHeight = 1080;
  static constexpr int kCatcherCount = 4;

  explicit KRVCustomizableOptionMenuPackageHandler(const KRVRect& rect);
  ~KRVCustomizableOptionMenuPackageHandler() override;

  // The menu, made first when there is none.
  KRVCustomizableOptionMenu* getMenu();

  void setValue(double v) override;
  void setTag(int32_t t) override;
  void draw(KRVDrawContext* context) override;
  KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) override;

  virtual void createMenu();
  virtual void createPopupLayer();
  virtual void openPopup();
  virtual void closePopup();
  virtual KRVCustomizableOptionMenu* newMenu();

  // The menu tells its owner when it goes first.
  void forgetMenu() { menu = nullptr; }

  void setPlacement(int32_t p) { placement = p; }
  void setPopupOffset(const KRVPoint& offset) { popupOffset = offset; }
  bool isPopupOpen() const { return isOpen; }
  const KRVRect& getMenuRect() const { return menuRect; }
  const KRVPoint& getAnchor() const { return anchor; }
  KRVViewContainer* getCatcherLayer() const { return catcherLayer; }
  KRVCustomizableOptionMenuMouseCatcher* getCatcher(int i) const { return catchers[i]; }

 protected:
  // The menu and both layers exist, and the handler reaches an engine.
  bool canShowPopup();
  KRVRect keptInsidePanel(const KRVRect& r);

  KRVViewContainer* menuLayer = nullptr;
  KRVCustomizableOptionMenu* menu = nullptr;
  KRVViewContainer* catcherLayer = nullptr;
  KRVCustomizableOptionMenuMouseCatcher* catchers[kCatcherCount] = {};
  bool isOpen = false;
  KRVRect menuRect;
  KRVPoint mousePosition;
  KRVPoint anchor;
  KRVPoint popupOffset;
  int32_t placement = kKRVPopupBelowRightAligned;
};
