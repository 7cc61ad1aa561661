// The mastering panel's images by image id.
#pragma once

#include <cstdint>

#include "KRVBitmap.h"

enum QuillonHXImageId : uint32_t {
  kImagePanel = 12128,
  kImageProcessSwitch = 12129,
  kImageMeterLit = 12151,
  kImageMeterPatch = 12152,
  kImageMeterUnlit = 12153,
  kImageCompressionKnob = 12171,
  kImageAttackKnob = 12172,
  kImageReleaseKnob = 12173,
  kImageDryKnob = 12176,
  kImageWetKnob = 12177,
  kImageMakeupKnob = 12178,
  kImageModeKnob = 12179,
  kImageValveKnob = 12180,
  kImageRatioKnob = 12181,
  kImageScHpfKnob = 12182,
  kImageAutoTimesButton = 12185,
  kImageDryStatusButton = 12190,
  kImageWetStatusButton = 12191,
  kImageAboutBox = 12200,
};

// The process-wide bitmap of one of the ids above; null when the edition's
// table lacks the image (or for any other id).
KRVBitmap* quillonHXImage(uint32_t id);
