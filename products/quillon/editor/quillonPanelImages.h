// The plain panel's images by image id (the plain edition's own pictures,
// even where an id equals one of the mastering edition's).
#pragma once

#include <cstdint>

#include "KRVBitmap.h"

enum QuillonPanelImageId : uint32_t {
  kQuillonImagePanel = 12128,
  kQuillonImageProcessSwitch = 12129,
  kQuillonImageAttackRatioKnob = 12130,
  kQuillonImageValveLevelKnob = 12139,
  kQuillonImageMeterLit = 12151,
  kQuillonImageMeterPatch = 12152,
  kQuillonImageMeterUnlit = 12153,
  kQuillonImageCompressionKnob = 12171,
  kQuillonImageTimeKnob = 12173,
  kQuillonImageOutputKnob = 12177,
  kQuillonImageRatioKnob = 12181,
  kQuillonImageAboutBox = 12200,
};

// The process-wide bitmap of one of the ids above; null when the edition's
// table lacks the image (or for any other id).
KRVBitmap* quillonPanelImage(uint32_t id);
