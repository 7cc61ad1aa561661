// The mastering edition as the shared engine contract tests see it.
#pragma once

#include <cstdint>
#include <vector>

#include "EngineHarness.h"
#include "QuillonHXEffect.h"
#include "QuillonHXParameterTable.h"

// Suite names of the shared tests: MasteringBlockSplit, MasteringBypass, ...
#define KRV_EDITION_SUITE(name) Mastering##name

struct EditionUnderTest {
  using Engine = QuillonHXEffect;
  static constexpr int32_t kMeterSlot = kQuillonHXGainReductionMeter;
  static constexpr int32_t kProcessSlot = kQuillonHXProcess;
  static constexpr int32_t kLastValueSlot = kQuillonHXWet;  // slots 0..this map to engine values
  static std::vector<int32_t> slotsWithoutEngineValue() { return {-1, 14, 17, 30, 31, 55, 1000}; }
  static std::vector<int32_t> otherMeterSlots() { return {13, 16, 18, -1, 56}; }

  // Hard compression: the meter moves well away from rest.
  static engine_test::Settings loud() {
    return engine_test::with(engine_test::plainWet(), {{kQuillonHXCompression, 1.0}});
  }

  // Settings that between them run every stereo mode, curve kind, valve and timing path.
  static std::vector<std::pair<const char*, engine_test::Settings>> kernelPaths() {
    using namespace engine_test;
    const Settings base = {{kQuillonHXProcess, value::kClear}, {kQuillonHXCompression, 0.8}, {kQuillonHXAttack, 0.2},
                           {kQuillonHXRelease, 0.3},           {kQuillonHXDryStatus, 1.0},   {kQuillonHXDry, 0.4}};
    return {
        {"defaults", {}},
        {"Clear auto M ratio 0",
         with(base, {{kQuillonHXMode, value::kModeM}, {kQuillonHXAutoTimes, 1.0}, {kQuillonHXRatio, 0.0}})},
        {"Clear manual OO ratio 8",
         with(base, {{kQuillonHXMode, value::kModeOO}, {kQuillonHXAutoTimes, 0.0}, {kQuillonHXRatio, 1.0}})},
        {"Valve auto S ratio 5", with(base, {{kQuillonHXProcess, value::kValve},
                                             {kQuillonHXMode, value::kModeS},
                                             {kQuillonHXAutoTimes, 1.0},
                                             {kQuillonHXRatio, 0.625}})},
        {"Valve manual L ratio 7", with(base, {{kQuillonHXProcess, value::kValve},
                                               {kQuillonHXMode, value::kModeL},
                                               {kQuillonHXAutoTimes, 0.0},
                                               {kQuillonHXRatio, 0.875}})},
        {"Valve auto R ratio 3 low", with(base, {{kQuillonHXProcess, value::kValve},
                                                 {kQuillonHXMode, value::kModeR},
                                                 {kQuillonHXValve, 1.0},
                                                 {kQuillonHXRatio, 0.375}})},
    };
  }
};
