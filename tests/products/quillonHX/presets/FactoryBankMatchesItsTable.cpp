/*
 * Calls getFactoryPreset for the presets 0 to 42 and for indices outside them, and compares the
 * name, slot values and info pair it writes with literal tables. All but one of the tests go
 * through ask(), which marks its buffers before the call, so that a written slot can be told from
 * one left alone. A changed preset value has to be changed in the full table and, where they cover
 * it, in the spot rows and index ranges too.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "KRVParameterModel.h"
#include "KRVProductHooks.h"

namespace {

// Expected values for an index outside the bank, where slots 14 and 15 are written as well; the
// full table of presets compares only the first 14.
constexpr double kDefaults[16] = {1, 0.5, 0.5, 0.5, 1, 0.5, 0.5, 0.5, 0.5, 0.15, 0, 0, 1, 0.8, 0.5, 0.5};

struct Preset {
  std::string name;
  double values[16];
  int32_t info[2];
};

// Fills the outputs with marks, asks for the preset and returns what they hold afterwards. A slot
// the call skips comes back as -7.0, which lies outside the 0 to 1 range of preset values and so
// can't be mistaken for one.
Preset ask(int32_t index) {
  Preset p;
  char name[24];
  std::memset(name, 'z', sizeof name);
  for (double& v : p.values) v = -7.0;
  p.info[0] = p.info[1] = -1;
  getFactoryPreset(index, p.values, name, p.info);
  // Checks from the terminator to the end of the 24 bytes: for "Vox", bytes 3 to 23 must be 0. A
  // copy that stopped after the terminator would leave 'z' from byte 4 on.
  for (size_t k = std::strlen(name); k < sizeof name; ++k) EXPECT_EQ(name[k], '\0') << "name bytes are zero-filled";
  p.name = name;
  return p;
}

}  // namespace

// 43 is the first index past the last preset, and -1 the first below the bank. Such a call still
// fills all 16 slots, while index 0 leaves the last two alone.
TEST(QuillonHXFactoryBank, IndicesOutsideTheBankGiveInitWithTheDefaults) {
  for (const int32_t index : {43, -1, 1000}) {
    SCOPED_TRACE(index);
    const Preset p = ask(index);
    EXPECT_EQ(p.name, "Init");
    for (int i = 0; i < 16; ++i) EXPECT_DOUBLE_EQ(p.values[i], kDefaults[i]) << i;
    EXPECT_EQ(p.info[0], -1);
    EXPECT_EQ(p.info[1], 0);
  }
}

TEST(QuillonHXFactoryBank, DefaultIsTheSlotDefaultsWithoutCategory) {
  const Preset p = ask(0);
  EXPECT_EQ(p.name, "Default");
  // Compared with the parameter model, not with kDefaults, so a default changed there but not in
  // the bank fails here.
  for (int i = 0; i < 14; ++i) EXPECT_DOUBLE_EQ(p.values[i], getParameterDefault(i)) << i;
  EXPECT_DOUBLE_EQ(p.values[14], -7.0) << "slots 14 and 15 stay as the caller had them";
  EXPECT_DOUBLE_EQ(p.values[15], -7.0);
  EXPECT_EQ(p.info[0], -1);
  EXPECT_EQ(p.info[1], 0);
}

// The rows touch nine different slots and cover the categories 0 to 7. Values are compared exactly
// as doubles: 0.1667 must come back as that decimal, so 1/6 or a value that went through a float
// would fail.
TEST(QuillonHXFactoryBank, RowsHoldTheirNamesCategoriesAndExactValues) {
  const struct {
    int32_t index;
    const char* name;
    int32_t category;
    int slot;
    double value;
  } rows[] = {{2, "CompressLite2", 7, 7, 0.1667},
              {10, "Glue Things Together", 0, 8, 0.375},
              {23, "Vox", 6, 0, 0.5},
              {32, "Solid Mono", 7, 13, 0.5333},
              {38, "CBass", 2, 2, 0.875},
              {39, "Corvane", 3, 11, 0.5333},
              {41, "Lazy Sax", 5, 5, 0.4167},
              {42, "String Theory", 4, 6, 0.75},
              {34, "LoFi Drums", 1, 9, 0.8}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const Preset p = ask(r.index);
    EXPECT_EQ(p.name, r.name);
    EXPECT_EQ(p.info[0], r.category);
    EXPECT_EQ(p.values[r.slot], r.value);
  }
}

TEST(QuillonHXFactoryBank, OnlyInfoStillAnswersTheCategory) {
  // Null for values and name asks for the info pair alone. The loop starts at 1 because preset 0
  // answers category -1, which would fail the lower bound.
  for (int32_t index = 1; index < 43; ++index) {
    int32_t info[2] = {-1, -1};
    getFactoryPreset(index, nullptr, nullptr, info);
    EXPECT_GE(info[0], 0) << index;
    EXPECT_LE(info[0], 7) << index;
    EXPECT_EQ(info[1], 0);
  }
}

TEST(QuillonHXFactoryBank, ModeDryAndAutoTimesDifferOnlyWhereTheTableSays) {
  for (int32_t index = 0; index < 43; ++index) {
    SCOPED_TRACE(index);
    const Preset p = ask(index);
    // "Glue Things Together" has exactly 20 characters, the most allowed here; a 24-byte buffer
    // then still ends in 4 zero bytes.
    EXPECT_LE(p.name.size(), 20u);
    const bool otherMode = index >= 32 && index <= 34;
    // Comparing two bools checks both directions: a listed preset must differ from 0.5 in slot 1,
    // and an unlisted one must not.
    EXPECT_EQ(p.values[1] != 0.5, otherMode);
    const bool dryOn = index == 36 || index == 37 || index == 39 || index == 42;
    EXPECT_EQ(p.values[10] == 1.0, dryOn);
    const bool autoOff = (index >= 32 && index <= 37) || index == 40;
    EXPECT_EQ(p.values[4] == 0.0, autoOff);
    // -7.0 passes because slots a preset doesn't write keep the mark from ask().
    for (double v : p.values) EXPECT_TRUE(v == -7.0 || (v >= 0.0 && v <= 1.0)) << v;
  }
  // The loop only proves that slot 1 isn't 0.5 for these presets; here the end of the range it
  // takes is pinned.
  EXPECT_EQ(ask(32).values[1], 0.0);
  EXPECT_EQ(ask(33).values[1], 1.0);
}

TEST(QuillonHXFactoryBank, EveryPresetHoldsItsNameCategoryDesignerAndValues) {
  constexpr int32_t kNone = -1;
  // A row's position is its preset index, so a row inserted in the middle shifts the expectations
  // of those after it. The rows stop at slot 13, and so does the comparison below.
  const struct {
    const char* name;
    int32_t category;
    double values[14];
  } table[43] = {
      {"Default", kNone, {1, 0.5, 0.5, 0.5, 1, 0.5, 0.5, 0.5, 0.5, 0.15, 0, 0, 1, 0.8}},
      {"CompressLite1", 7, {1, 0.5, 0.5, 0.5, 1, 0.5, 0.5, 0, 0.5, 0.15, 0, 0, 1, 0.8}},
      {"CompressLite2", 7, {1, 0.5, 0.5, 0.5, 1, 0.5, 0.5, 0.1667, 0.5, 0.15, 0, 0, 1, 0.8}},
      {"CompressMed1", 7, {1, 0.5, 0.5, 0.5, 1, 0.5, 0.5, 0.3333, 0.5, 0.15, 0, 0, 1, 0.8}},
      {"CompressMed2", 7, {1, 0.5, 0.5, 0.5, 1, 0.5, 0.5, 0.5, 0.5, 0.15, 0, 0, 1, 0.8}},
      {"CompressHeavy1", 7, {1, 0.5, 0.5, 0.5, 1, 0.5, 0.5, 0.6667, 0.5, 0.15, 0, 0, 1, 0.8}},
      {"CompressHeavy2", 7, {1, 0.5, 0.5, 0.5, 1, 0.5, 0.5, 0.8333, 0.5, 0.15, 0, 0, 1, 0.8}},
      {"SlowLim", 7, {1, 0.5, 0.5, 0.5, 1, 0.5, 0.5, 1, 0.5, 0.1, 0, 0, 1, 0.8}},
      {"FastLim", 7, {1, 0.5, 0.5, 0.5, 1, 0.2, 0.2, 1, 0.5, 0.1, 0, 0, 1, 0.8}},
      {"Leveller", 7, {1, 0.5, 0.5, 0.5, 1, 0.8, 0.8, 0.5, 0.75, 0.3, 0, 0, 1, 0.8}},
      {"Glue Things Together", 0, {1, 0.5, 0.5, 0.5, 1, 0.6, 0.6, 0.5, 0.375, 0.133, 0, 0, 1, 0.8}},
      {"Hats Smasher", 1, {1, 0.5, 0.5, 0.5, 1, 0, 0, 1, 0.775, 0.425, 0, 0, 1, 0.8}},
      {"Kick Fattener", 1, {1, 0.5, 0.5, 0.5, 1, 0.15, 0.15, 0.8333, 0.5, 0.25, 0, 0, 1, 0.8}},
      {"Make it Pump", 7, {1, 0.5, 0.5, 0.5, 1, 0, 0, 0.3333, 0.65, 0.183, 0, 0, 1, 0.8}},
      {"Snare Puncher", 1, {1, 0.5, 0.5, 0.5, 1, 0.35, 0.35, 0.8333, 0.375, 0.166, 0, 0, 1, 0.8}},
      {"Kick", 1, {1, 0.5, 0.5, 0.5, 1, 0.3, 0.3, 0.5, 0.5, 0.133, 0, 0, 1, 0.8}},
      {"Pop Rock Vocal", 6, {1, 0.5, 0.5, 0.5, 1, 0.8, 0.8, 0.5, 0.75, 0.3, 0, 0, 1, 0.8}},
      {"Room Ambience", 7, {1, 0.5, 0.5, 0.5, 1, 0.7, 0.7, 0.6667, 0.275, 0.166, 0, 0, 1, 0.8}},
      {"Snare Bottom", 1, {1, 0.5, 0.5, 0.5, 1, 0.35, 0.35, 0.5, 0.225, 0.133, 0, 0, 1, 0.8}},
      {"Snare Piccolo Top 1", 1, {1, 0.5, 0.5, 0.5, 1, 0.6, 0.6, 0.6667, 0.3, 0.183, 0, 0, 1, 0.8}},
      {"Snare Piccolo Top 2", 1, {1, 0.5, 0.5, 0.5, 1, 0.4, 0.4, 0.5, 0.5, 0.216, 0, 0, 1, 0.8}},
      {"Stereo Drums Over", 1, {1, 0.5, 0.5, 0.5, 1, 0.55, 0.55, 0.6667, 0.6, 0.233, 0, 0, 1, 0.8}},
      {"Stereo Toms", 1, {1, 0.5, 0.5, 0.5, 1, 0.5, 0.5, 0.6667, 0.625, 0.233, 0, 0, 1, 0.8}},
      {"Vox", 6, {0.5, 0.5, 0.5, 0.5, 1, 0.35, 0.35, 0.5, 0.5, 0.1, 0, 0, 1, 0.8}},
      {"Gently Weeps", 7, {1, 0.5, 0.5, 0.5, 1, 0.1, 0.1, 0, 0.325, 0, 0, 0, 1, 0.8}},
      {"Punchy Kick", 1, {1, 0.5, 0.5, 0.5, 1, 0.45, 0.45, 1, 0.575, 0.15, 0, 0, 1, 0.8}},
      {"Kick 2", 1, {1, 0.5, 0.5, 0.5, 1, 0.35, 0.35, 0.8333, 0.4, 0.133, 0, 0, 1, 0.8}},
      {"Loud Bass", 2, {1, 0.5, 0.5, 0.5, 1, 0.15, 0.15, 0.5, 0.675, 0.2, 0, 0, 1, 0.8}},
      {"4k", 7, {1, 0.5, 0.5, 0.5, 1, 0.35, 0.35, 0.3333, 0.575, 0.083, 0, 0, 1, 0.8}},
      {"Bus Comp 1", 0, {0.5, 0.5, 0.5, 0.5, 1, 0.4, 0.4, 0.3333, 0.525, 0.116, 0, 0, 1, 0.8}},
      {"Bus Comp 2", 0, {0.5, 0.5, 0.5, 0.5, 1, 0.25, 0.25, 0.8333, 0.525, 0.083, 0, 0, 1, 0.8}},
      {"Bus Comp 3", 0, {1, 0.5, 0.5, 0.5, 1, 0.15, 0.15, 0.3333, 0.625, 0.083, 0, 0, 1, 0.8}},
      {"Solid Mono", 7, {0.5, 0, 0.75, 1, 0, 0.3333, 0.25, 0.375, 0.475, 0.2833, 0, 0.7, 1, 0.5333}},
      {"Expanded Stereo", 7, {0.5, 1, 0, 1, 0, 0.5833, 0.5, 0.25, 0.375, 0.1167, 0, 0, 1, 0.8}},
      {"LoFi Drums", 1, {1, 0, 0.125, 0.75, 0, 0.9167, 0, 1, 0.825, 0.8, 0, 0, 1, 0.4167}},
      {"Room OD", 1, {1, 0.5, 0, 1, 0, 0.9167, 0.0833, 1, 0.825, 0.3833, 0, 0, 1, 0.65}},
      {"Big Drums 1", 1, {1, 0.5, 0.625, 1, 0, 0.6667, 0.5833, 0.875, 0.575, 0.2833, 1, 0.5333, 1, 0.8}},
      {"Big Drums 2", 1, {1, 0.5, 0.625, 0.5, 0, 0.6667, 0.4167, 1, 0.6, 0.2833, 1, 0.5333, 1, 0.8}},
      {"CBass", 2, {1, 0.5, 0.875, 1, 1, 0, 0.5833, 0.625, 0.525, 0.1667, 0, 0, 1, 0.8}},
      {"Corvane", 3, {0.5, 0.5, 0.5, 1, 1, 0.6667, 0.8333, 0.5, 0.575, 0.15, 1, 0.5333, 1, 0.75}},
      {"FET Bass", 2, {0.5, 0.5, 0.75, 1, 0, 0, 0.0833, 0.875, 0.375, 0.0667, 0, 0, 1, 0.8}},
      {"Lazy Sax", 5, {0.5, 0.5, 0.75, 1, 1, 0.4167, 0.5, 0.625, 0.475, 0.1, 0, 0, 1, 0.8}},
      {"String Theory", 4, {0.5, 0.5, 0.5, 1, 1, 0.0833, 0.75, 0.5, 0.575, 0.15, 1, 0.4333, 1, 0.75}},
  };
  for (int32_t index = 0; index < 43; ++index) {
    SCOPED_TRACE(index);
    const Preset p = ask(index);
    EXPECT_EQ(p.name, table[index].name);
    EXPECT_EQ(p.info[0], table[index].category);
    EXPECT_EQ(p.info[1], 0) << "designer";
    for (int i = 0; i < 14; ++i) EXPECT_EQ(p.values[i], table[index].values[i]) << "slot " << i;
  }
}
