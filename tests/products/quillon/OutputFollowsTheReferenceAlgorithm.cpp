// The plain kernels against the per-sample algorithm with the C library's
// functions, over settings that reach every ratio step, attack run, valve
// level and rate, and over signals from program material to silence and
// non-finite samples; stereo and mono, 32-bit and 64-bit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseNames.h"
#include "OracleTable.h"
#include "PlainReference.h"
#include "quillonEffect.h"
#include "quillonParameterTable.h"

namespace {

using oracle::factoryPreset;
using oracle::OracleCase;

std::vector<OracleCase> oracleCases() {
  std::vector<OracleCase> cases = {{"Defaults", 48000, {}}};
  for (int32_t preset : {1, 8, 10, 11, 16, 23, 26, 31})
    cases.push_back({"Preset" + std::to_string(preset), 48000, factoryPreset(preset)});
  for (int32_t ratio = 0; ratio <= 6; ++ratio)
    cases.push_back(
        {"Ratio" + std::to_string(ratio),
         48000,
         {{kQuillonRatio, ratio / 6.0}, {kQuillonProcess, ratio % 2 ? 1.0 : 0.5}, {kQuillonCompression, 0.8}}});
  for (int32_t attack : {0, 3, 6})
    cases.push_back({"AttackRatio" + std::to_string(attack), 48000, {{kQuillonAttackRatio, attack / 6.0}}});
  for (int32_t level : {0, 2, 4, 6})
    cases.push_back(
        {"ValveLevel" + std::to_string(level), 48000, {{kQuillonValveLevel, level / 6.0}, {kQuillonCompression, 0.9}}});
  for (double rate : {22050.0, 44100.0, 88200.0, 96000.0, 192000.0})
    cases.push_back({"Rate" + std::to_string(int(rate)), rate, {{kQuillonCompression, 0.8}, {kQuillonOutput, 0.3}}});
  cases.push_back(
      {"ClearSlowestFullDrive", 48000, {{kQuillonProcess, 0.5}, {kQuillonTime, 1.0}, {kQuillonCompression, 1.0}}});
  cases.push_back(
      {"FastestTimeLowDrive", 48000, {{kQuillonTime, 0.0}, {kQuillonCompression, 0.0}, {kQuillonOutput, 1.0}}});
  return cases;
}

class PlainOracle : public ::testing::TestWithParam<OracleCase> {};

// The bound: 2 float ulps where the reference is above -60 dBFS, below -140
// dBFS elsewhere. Measured over the whole table: 1.9e-6 float ulps (no float
// output differs), -321 dBFS in the quiet parts.
TEST_P(PlainOracle, WithinBoundMeasuredWorst2MillionthsFloatUlpAndMinus321dB) {
  oracle::holdToReference<quillonEffect, reference::PlainEngine>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Settings, PlainOracle, ::testing::ValuesIn(oracleCases()), CaseNames());

}  // namespace
