// Commands and notifications of the editor, numbered after the parameter
// slots (N + offset) so they travel the same roads as parameter values.
// The panels of both editions and the preset bar take their numbers from here.
#pragma once

#include <cstdint>

#include "KRVParameterModel.h"

// The state and batch markers (offsets 0, 41, 42) live with the parameter model.
constexpr int32_t krvGuiTag(int32_t offset) { return kKRVParameterCount + offset; }

enum KRVGuiCommandTag : int32_t {
  kTagPresetName = krvGuiTag(1),
  kTagPresetNudge = krvGuiTag(3),
  kTagSave = krvGuiTag(7),
  kTagCopy = krvGuiTag(20),
  kTagPaste = krvGuiTag(22),
  kTagPresetSnapshot = krvGuiTag(25),
  kTagOpenManual = krvGuiTag(26),
  kTagHints = krvGuiTag(28),
  kTagZoomSetting = krvGuiTag(30),
  kTagZoom = krvGuiTag(31),
  kTagConfigTabs = krvGuiTag(33),
  kTagConfigMenu = krvGuiTag(34),
  kTagRefreshAll = krvGuiTag(40),
  kTagMeterReset = krvGuiTag(43),
  kTagBankTabs = krvGuiTag(46),
  kTagGroupColumn = krvGuiTag(47),
  kTagPresetColumns = krvGuiTag(48),
  kTagInfoLine = krvGuiTag(49),
  kTagUndoRedo = krvGuiTag(52),
  kTagABSwitch = krvGuiTag(53),
  kTagABCopy = krvGuiTag(54),
  kTagClosePopups = krvGuiTag(58),
  kTagDesignerPhoto = krvGuiTag(59),
  kTagBrowserOpened = krvGuiTag(60),
  kTagBrowserClosed = krvGuiTag(61),
  kTagConfigOpening = krvGuiTag(62),
  kTagConfigClosed = krvGuiTag(63),
  kTagShowAbout = krvGuiTag(64),
  kTagHideAbout = krvGuiTag(65),
};

// Unnamed tags that still reach the preset browser (which ignores them).
constexpr int32_t kKRVBrowserSpareTags[] = {krvGuiTag(50), krvGuiTag(55), krvGuiTag(56)};

// The range the bar's control handler dispatches; everything else is not its own.
constexpr int32_t kKRVFirstBarTag = krvGuiTag(1);
constexpr int32_t kKRVLastBarTag = krvGuiTag(59);

// Two tags double as global-setting numbers.
static_assert(int32_t(kTagHints) == kKRVHintsSettingNumber, "hints tag and setting share a number");
static_assert(int32_t(kTagZoomSetting) == kKRVZoomSettingNumber, "zoom tag and setting share a number");
