/*
 * Keeps the line's text, its tooltip and the rectangle the text is centred in matched to the bank
 * kind, group and index. setBankKind rebuilds all three and redraws; code that writes group or
 * index directly has to call updateTexts afterwards, because drawing only reads the stored
 * results. A resize recomputes the rectangle alone. The mouse handlers change just the hover flag,
 * except a left press, which notifies the listener for every bank and opens the folder for the
 * user bank.
 */
#include "KRVPresetMenuBottomTextInfo.h"

#include <cstring>

#include "KRVDrawContext.h"
#include "KRVDrawRoundRect.h"
#include "KRVFileSystem.h"
#include "KRVGuiDefaults.h"
#include "KRVPresetDatabase.h"
#include "KRVPresetMenuGroupSwitch.h"
#include "KRVPresetPaths.h"
#include "KRVPresetRecord.h"
#include "KRVRectHit.h"

namespace {

constexpr KRVColor kPlate{44, 44, 47, 255};
constexpr KRVColor kText{184, 184, 184, 255};
constexpr KRVColor kBright{245, 246, 249, 255};
constexpr KRVColor kHoverLayer{101, 101, 107, 100};
constexpr KRVColor kSeparator{101, 101, 107, 255};
constexpr double kRadius = 4;

constexpr const char kFactoryLine[] = "Factory presets are integral part of the plugin";
constexpr const char kFactoryTooltip[] =
    "Factory presets are integral part of the plugin and they are NOT stored as files";
constexpr const char kUserLine[] = "Show file in Explorer";
constexpr const char kNoRoot[] = "Error while locating the preset file";

// Appends what fits of the text; the buffer always stays terminated.
void appendCut(char* buffer, size_t capacity, const char* text) {
  // The buffer has to be terminated already, since strlen finds where to append. strncat adds a
  // terminator after the copied characters, hence the 1 held back: with 64 bytes and 60 used, at
  // most 3 more go in.
  const size_t used = std::strlen(buffer);
  if (used + 1 >= capacity) return;
  std::strncat(buffer, text, capacity - used - 1);
}

void copyText(char* buffer, size_t capacity, const char* text) {
  buffer[0] = '\0';
  appendCut(buffer, capacity, text);
}

}  // namespace

KRVPresetMenuBottomTextInfo::KRVPresetMenuBottomTextInfo(const KRVRect& rect, int32_t tag)
    : KRVCustomControl(rect, tag, nullptr) {
  // Only the rectangle is set here; the line and the tooltip stay empty until updateTexts or
  // setBankKind runs.
  updateGeometry();
}

void KRVPresetMenuBottomTextInfo::updateGeometry() {
  if (bankKind != kKRVUserBank) {
    linkRect = rect;
    return;
  }
  // The middle third, where the middle tab lies above it.
  KRVRect thirds[KRVPresetMenuGroupSwitch::kTabs];
  // Uses the tab strip's own arithmetic, so the link lines up with the middle tab while both
  // controls share their left and right edges.
  KRVPresetMenuGroupSwitch::computeTabs(rect, thirds);
  linkRect = thirds[1];
}

// Joins root, folder, name and extension in place. gUserPresetRoot must not be null, which
// updateTexts checks first. A path of more than 1023 characters loses its end.
void KRVPresetMenuBottomTextInfo::buildUserPath() {
  const size_t cap = sizeof tooltipText;
  copyText(tooltipText, cap, gUserPresetRoot);
  const char separator[] = {kKRVPathSeparator, '\0'};
  // Without a selected preset the path stops at the group's folder, or at the root when group is 0
  // or less.
  if (index < 0) {
    if (group > 0) {
      getGroupName(kKRVUserBank, group, folderName);
      appendCut(tooltipText, cap, separator);
      appendCut(tooltipText, cap, folderName);
    }
    return;
  }
  // The member still holds the folder of the previous call. Clearing it lets the test further down
  // skip the separator when no name comes back.
  folderName[0] = '\0';
  if (group > 0) {
    getGroupName(kKRVUserBank, group, folderName);
    appendCut(tooltipText, cap, separator);
    appendCut(tooltipText, cap, folderName);
  } else {
    // "All" lists every folder's presets: the entry knows its own folder.
    const KRVPresetEntry* entry = findPresetEntry(kKRVUserBank, group, index);
    // An entry that fails this test adds no folder, so the file name follows the root directly.
    if (entry && entry->factoryIndex < 0 && entry->userFolder > 0) {
      getGroupName(kKRVUserBank, entry->userFolder, folderName);
      if (folderName[0]) {
        appendCut(tooltipText, cap, separator);
        appendCut(tooltipText, cap, folderName);
      }
    }
  }
  char entryName[kKRVEntryFileNameSize];
  getPresetEntryName(kKRVUserBank, group, index, entryName);
  appendCut(tooltipText, cap, separator);
  appendCut(tooltipText, cap, entryName);
  appendCut(tooltipText, cap, ".krv");
}

void KRVPresetMenuBottomTextInfo::updateTexts() {
  if (bankKind != kKRVUserBank) {
    copyText(lineText, sizeof lineText, kFactoryLine);
    copyText(tooltipText, sizeof tooltipText, kFactoryTooltip);
  } else {
    copyText(lineText, sizeof lineText, kUserLine);
    if (!gUserPresetRoot) {
      copyText(tooltipText, sizeof tooltipText, kNoRoot);
    } else {
      buildUserPath();
    }
  }
  setTooltipText(tooltipText);
}

void KRVPresetMenuBottomTextInfo::setBankKind(int32_t kind) {
  bankKind = kind;
  // bankKind has to be stored first, because both calls branch on it.
  updateTexts();
  updateGeometry();
  redraw();
}

void KRVPresetMenuBottomTextInfo::setViewSize(const KRVRect& r) {
  KRVCustomControl::setViewSize(r);
  // Works from rect, so the base class has to take the new rectangle before this.
  updateGeometry();
  redraw();
}

void KRVPresetMenuBottomTextInfo::draw(KRVDrawContext* context) {
  if (!context) return;
  context->setFrameColor(kPlate);
  context->setFillColor(kPlate);
  drawRoundRect(rect, kKRVDrawFilledAndStroked, context, kRadius);
  context->setFont(gFontMenu);
  context->setFontColor(kText);
  context->drawTextInRect(lineText, linkRect, kKRVTextAlignCenter);
  // The hover flag is set for every bank, but only the user bank shows it.
  if (bankKind != kKRVUserBank) return;
  if (hovered) {
    context->setFillColor(kHoverLayer);
    drawRoundRect(linkRect, kKRVDrawFilled, context, kRadius);
    context->setFontColor(kBright);
    // The layer was painted over the first text, so the text is drawn again on top.
    context->drawTextInRect(lineText, linkRect, kKRVTextAlignCenter);
    return;
  }
  context->setFrameColor(kSeparator);
  context->drawLine(linkRect.right, linkRect.top + 3, linkRect.right, linkRect.bottom - 3);
  // computeTabs leaves one pixel between thirds, so left - 1 is the right edge of the first third.
  context->drawLine(linkRect.left - 1, linkRect.top + 3, linkRect.left - 1, linkRect.bottom - 3);
}

KRVMouseResult KRVPresetMenuBottomTextInfo::onMouseDown(const KRVPoint&, const KRVButtonState& buttons) {
  if (!(buttons & kKRVButtonLeft)) return kKRVMouseHandledNoMoreEvents;
  // Wherever the line was clicked, also outside the link.
  if (bankKind == kKRVUserBank) openUserPresetFolder();
  valueChanged();
  redraw();
  return kKRVMouseHandled;
}

KRVMouseResult KRVPresetMenuBottomTextInfo::onMouseEntered(const KRVPoint& where, const KRVButtonState&) {
  // Tests the whole line and not the link, because a click works anywhere on the line.
  hovered = krvContains(rect, where) ? 1 : 0;
  redraw();
  return kKRVMouseHandled;
}

KRVMouseResult KRVPresetMenuBottomTextInfo::onMouseExited(const KRVPoint&, const KRVButtonState&) {
  hovered = 0;
  redraw();
  return kKRVMouseHandled;
}

bool KRVPresetMenuBottomTextInfo::onWheel(const KRVPoint&, const float&, const KRVButtonState&) { return true; }
