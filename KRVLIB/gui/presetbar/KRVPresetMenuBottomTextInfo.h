// The preset browser's info line: where the selected preset lives. For the
// factory banks a notice across the whole line; for "My presets" a "Show
// file in Explorer" link in its middle third whose tooltip is the selected
// preset file's path, and a left click anywhere on the line opens the user
// preset folder.
#pragma once

#include "KRVCustomControl.h"

class KRVPresetMenuBottomTextInfo : public KRVCustomControl {
 public:
  static constexpr int kLineBytes = 64;
  static constexpr int kTooltipPathBytes = 1024;

  KRVPresetMenuBottomTextInfo(const KRVRect& rect, int32_t tag);

  void setViewSize(const KRVRect& r) override;
  void draw(KRVDrawContext* context) override;
  KRVMouseResult onMouseDown(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseEntered(const KRVPoint& where, const KRVButtonState& buttons) override;
  KRVMouseResult onMouseExited(const KRVPoint& where, const KRVButtonState& buttons) override;
  bool onWheel(const KRVPoint& where, const float& distance, const KRVButtonState& buttons) override;

  // Stores the kind, rebuilds the texts and the link rectangle, redraws.
  void setBankKind(int32_t kind);
  // The browser writes the group and the index, then calls these two.
  void updateTexts();
  void updateGeometry();

  int32_t bankKind = 0;
  int32_t group = 0;
  int32_t index = -1;

  const char* getLineText() const { return lineText; }
  const char* getTooltipPath() const { return tooltipText; }
  const KRVRect& getLinkRect() const { return linkRect; }
  bool isHovered() const { return hovered != 0; }

 private:
  void buildUserPath();

  char folderName[kLineBytes] = {};
  char lineText[kLineBytes] = {};
  char tooltipText[kTooltipPathBytes] = {};
  KRVRect linkRect;
  uint8_t hovered = 0;
};
