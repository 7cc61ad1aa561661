// The plain kernels, their output and their meter, against the per-sample
// algorithm with the C library's functions, over settings that reach every
// ratio step, attack run, valve level and rate, and over signals from program
// material to silence and non-finite samples; stereo and mono, 32-bit and
// 64-bit.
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

// The bounds, in float ulps of the reference where it is at or above -60 dBFS
// (a meter reading of 1e-3) and as an absolute error below: 32-bit output 2
// ulps and -140 dBFS; 64-bit output 1e-5 ulps and -300 dBFS; the meter after
// every block 1e-3 ulps and 1e-12. Measured over the whole table with either
// of the C library's variants in the reference: 32-bit 0 (no float output
// differs); 64-bit 1.9e-6 ulps, -321 dBFS; the meter 2.2e-4 ulps (at 22050 Hz,
// after an envelope step took the other path), no error below.
constexpr oracle::EditionBounds kBounds = {{1e-5, 1e-15}, {1e-3, 1e-12}, kQuillonGainReductionMeter};

TEST_P(PlainOracle, OutputAndMeterKeepTheirBounds) {
  oracle::holdToReference<quillonEffect, reference::PlainEngine>(GetParam(), kBounds);
}

INSTANTIATE_TEST_SUITE_P(Settings, PlainOracle, ::testing::ValuesIn(oracleCases()), CaseNames());

}  // namespace
