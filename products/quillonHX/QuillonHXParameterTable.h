// Helpers shared by the mastering edition's parameter table and its engine.
#pragma once

#include <cmath>
#include <cstdint>

#include "KRVTruncStep.h"

// trunc(x) as a step number, saturated; NaN gives -1, a step no table holds.
inline int32_t quillonHXTruncStep(double x) { return krvTruncStep(x); }

// Mastering-edition slots the engine and the table both name.
enum QuillonHXSlot : int32_t {
  kQuillonHXProcess = 0,
  kQuillonHXMode = 1,
  kQuillonHXScHpf = 2,
  kQuillonHXValve = 3,
  kQuillonHXAutoTimes = 4,
  kQuillonHXAttack = 5,
  kQuillonHXRelease = 6,
  kQuillonHXRatio = 7,
  kQuillonHXCompression = 8,
  kQuillonHXMakeup = 9,
  kQuillonHXDryStatus = 10,
  kQuillonHXDry = 11,
  kQuillonHXWetStatus = 12,
  kQuillonHXWet = 13,
  kQuillonHXGainReductionMeter = 17,
};
