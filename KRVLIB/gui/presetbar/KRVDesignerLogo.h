// The 200 x 140 area under the browser's group column: the photo (or the
// initials) of the designer of the factory preset shown, linked to the
// designer's web page. A press beside the photo tells the browser, which
// closes.
#pragma once

#include "KRVCustomControl.h"

class KRVDesignerLogo : public KRVCustomControl {
 public:
  static constexpr int kAddressBytes = 64;
  static constexpr double kPhotoSize = 120;

  KRVDesignerLogo(const KRVRect& rect, int32_t tag);

  void setViewSize(const KRVRect& r) override;
  void draw(KRVDrawContext* context) override;
  KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseMoved(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseExited(const KRVPoint& where, const KRVButtonState& buttons) override;
  bool onWheel(const KRVPoint& where, const float& distance, const KRVButtonState& buttons) override;

  // The initials of a name: up to three, each followed by a full stop.
  static void initialsOf(const char* name, char (&out)[8]);

  // -1 shows no designer.
  int32_t designerId = -1;

  bool wasClickedBeside() const { return clickedBeside != 0; }
  void clearClickedBeside() { clickedBeside = 0; }
  bool isHovered() const { return hovered != 0; }
  const KRVRect& getPhotoRect() const { return photoRect; }
  const char* getAddress() const { return address; }

 private:
  void updateGeometry();

  uint8_t clickedBeside = 0;
  uint8_t hovered = 0;
  KRVRect photoRect;
  char address[kAddressBytes] = {};
};
