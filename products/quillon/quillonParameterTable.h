// Plain-edition slots the engine and the table both name.
#pragma once

#include <cstdint>

enum quillonSlot : int32_t {
  kQuillonProcess = 0,
  kQuillonRatio = 2,
  kQuillonAttackRatio = 3,
  kQuillonTime = 4,
  kQuillonCompression = 5,
  kQuillonOutput = 6,
  kQuillonValveLevel = 7,
  kQuillonGainReductionMeter = 13,
};
