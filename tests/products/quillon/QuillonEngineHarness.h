// Block runners shared by the plain edition's engine tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "EngineBlockRunner.h"
#include "TestSignals.h"
#include "quillonEffect.h"
#include "quillonParameterTable.h"

namespace quillonTest {

using signals::burstSignal;
using signals::nyquistTone;

using enginetest::runBlocks;

// An engine at 48 kHz with the given slots set, running state reset.
inline void configure(quillonEffect& engine, std::initializer_list<std::pair<int, double>> slots) {
  engine.setSampleRate(48000.0);
  for (const auto& [slot, value] : slots) engine.setParameter(slot, value);
  engine.reset();
}

// Compression 0.19 is the step with an input drive of exactly 1; Output 0 is unity.
constexpr double kUnityDrive = 0.19;

}  // namespace quillonTest
