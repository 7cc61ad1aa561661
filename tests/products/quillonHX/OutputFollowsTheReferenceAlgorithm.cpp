// The mastering kernel, its output and its meter, against the per-sample
// algorithm with the C library's functions, over settings that reach every
// curve, mode, rate and level switch and over signals from program material to
// silence and non-finite samples.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseNames.h"
#include "MasteringReference.h"
#include "OracleTable.h"
#include "QuillonHXEffect.h"
#include "QuillonHXParameterTable.h"

namespace {

using oracle::factoryPreset;
using oracle::OracleCase;

std::vector<OracleCase> oracleCases() {
  std::vector<OracleCase> cases = {{"Defaults", 48000, {}}};
  for (int32_t preset : {1, 7, 8, 11, 13, 16, 25, 38})
    cases.push_back({"Preset" + std::to_string(preset), 48000, factoryPreset(preset)});
  for (int32_t curve = 0; curve <= 8; ++curve)
    cases.push_back(
        {"Curve" + std::to_string(curve),
         48000,
         {{kQuillonHXRatio, curve / 8.0}, {kQuillonHXProcess, curve % 2 ? 1.0 : 0.5}, {kQuillonHXCompression, 0.8}}});
  const char* modes[] = {"M", "L", "OO", "R", "S"};
  for (int32_t mode = 0; mode <= 4; ++mode)
    cases.push_back(
        {std::string("Mode") + modes[mode], 48000, {{kQuillonHXMode, mode / 4.0}, {kQuillonHXCompression, 0.9}}});
  for (double rate : {22050.0, 44100.0, 88200.0, 96000.0, 192000.0})
    cases.push_back({"Rate" + std::to_string(int(rate)), rate, {{kQuillonHXScHpf, 1.0}, {kQuillonHXCompression, 0.8}}});
  for (int dry = 0; dry <= 1; ++dry)
    for (int wet = 0; wet <= 1; ++wet)
      cases.push_back({std::string("Dry") + (dry ? "On" : "Off") + "Wet" + (wet ? "On" : "Off"),
                       48000,
                       {{kQuillonHXDryStatus, double(dry)},
                        {kQuillonHXDry, 0.6},
                        {kQuillonHXWetStatus, double(wet)},
                        {kQuillonHXWet, 0.7},
                        {kQuillonHXMode, 0.0}}});
  cases.push_back(
      {"ManualTimesSlowest", 48000, {{kQuillonHXAutoTimes, 0.0}, {kQuillonHXAttack, 1.0}, {kQuillonHXRelease, 1.0}}});
  // Automatic timing with unequal times: each path steps with its own designs.
  cases.push_back({"AutoTimesFastAttackSlowRelease",
                   48000,
                   {{kQuillonHXAttack, 0.25}, {kQuillonHXRelease, 0.75}, {kQuillonHXCompression, 0.8}}});
  cases.push_back({"FastestTimesFullDrive",
                   48000,
                   {{kQuillonHXAttack, 0.0}, {kQuillonHXRelease, 0.0}, {kQuillonHXCompression, 1.0}}});
  return cases;
}

class MasteringOracle : public ::testing::TestWithParam<OracleCase> {};

// The bounds, in float ulps of the reference where it is at or above -60 dBFS
// (a meter reading of 1e-3) and as an absolute error below: 32-bit output 2
// ulps and -140 dBFS; 64-bit output 4e-3 ulps and -240 dBFS; the meter after
// every block 2e-4 ulps and 1e-12. Measured over the whole table with either
// of the C library's variants in the reference: 32-bit 1 ulp (a float rounding
// flip of curve 8's tanh), -247 dBFS; 64-bit 1.05e-3 ulps (dry and wet nearly
// cancelling in mode M after an envelope step took the other path), -256 dBFS;
// the meter 5.4e-5 ulps, no error below.
constexpr oracle::EditionBounds kBounds = {{4e-3, 1e-12}, {2e-4, 1e-12}, kQuillonHXGainReductionMeter};

TEST_P(MasteringOracle, OutputAndMeterKeepTheirBounds) {
  oracle::holdToReference<QuillonHXEffect, reference::MasteringEngine>(GetParam(), kBounds);
}

INSTANTIATE_TEST_SUITE_P(Settings, MasteringOracle, ::testing::ValuesIn(oracleCases()), CaseNames());

}  // namespace
