// The plain edition as the shared engine contract tests see it.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "quillonEffect.h"
#include "quillonParameterTable.h"

// Suite names of the shared tests: PlainBlockSplit, PlainBypass, ...
#define KRV_EDITION_SUITE(name) Plain##name

struct EditionUnderTest {
  using Engine = quillonEffect;
  using Settings = std::vector<std::pair<int32_t, double>>;
  static constexpr int32_t kMeterSlot = kQuillonGainReductionMeter;
  static constexpr int32_t kProcessSlot = kQuillonProcess;
  static constexpr int32_t kLastValueSlot = kQuillonValveLevel;  // slots 0..this map to engine values
  static std::vector<int32_t> slotsWithoutEngineValue() { return {1, 8, 13, 22, 23, 28, 29, -1}; }
  static std::vector<int32_t> otherMeterSlots() { return {17, 12, 14, -1, 29}; }

  static Settings loud() { return {{kQuillonCompression, 1.0}}; }

  // Valve and Clear, the longest and shortest attack runs, every ratio curve kind.
  static std::vector<std::pair<const char*, Settings>> kernelPaths() {
    return {
        {"defaults", {}},
        {"Valve fast attack 6:1",
         {{kQuillonProcess, 1.0},
          {kQuillonRatio, 0.8333},
          {kQuillonAttackRatio, 0.0},
          {kQuillonTime, 0.3},
          {kQuillonCompression, 0.7},
          {kQuillonOutput, 0.2},
          {kQuillonValveLevel, 0.8}}},
        {"Clear single step 1.2:1", {{kQuillonProcess, 0.5}, {kQuillonRatio, 0.0}, {kQuillonAttackRatio, 1.0}}},
        {"Valve low 10:1 slow", {{kQuillonRatio, 1.0}, {kQuillonTime, 1.0}, {kQuillonValveLevel, 0.0}}},
    };
  }
};
