/*
 * Checks what getFactoryPreset writes for a given index, and what it leaves alone. The load helper
 * fills every output with sentinel values before the call, so untouched slots and bytes can be
 * told from written ones. The tests compare chosen bank entries, the fallback for indices outside
 * 0 to 32, calls with null outputs, and properties shared by the whole bank.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "KRVProductHooks.h"

namespace {

constexpr double kUntouched = -7.0;
constexpr int32_t kNoCategory = -1;

struct Preset {
  std::vector<double> values = std::vector<double>(12, kUntouched);
  char name[64];
  // The second word starts at -5 so that a written 0 shows. The first starts at the no-category
  // value itself, so reading -1 back does not prove that it was written.
  int32_t info[2] = {kNoCategory, -5};
};

Preset load(int32_t index) {
  Preset p;
  // No terminator is left in the buffer, so the name ends properly only if the call writes one.
  std::memset(p.name, 'x', sizeof p.name);
  getFactoryPreset(index, p.values.data(), p.name, p.info);
  return p;
}

}  // namespace

TEST(PlainFactoryBank, PresetsFillSlotsZeroAndTwoToSevenOnly) {
  struct Case {
    int32_t index;
    const char* name;
    int32_t category;
    double slots[7];  // 0, 2..7
  };
  const Case cases[] = {
      {0, "Default", kNoCategory, {1, 0.5, 0.5, 0.5, 0.5, 0.15, 0.5}},
      {1, "CompressLite1", 3, {1, 0, 0.5, 0.5, 0.5, 0.15, 0.5}},
      {10, "Glue Things Together", 0, {1, 0.5, 0.5, 0.6, 0.375, 0.133, 0.5}},
      {16, "Pop Rock Vocal", 2, {1, 0.5, 0.5, 0.8, 0.75, 0.3, 0.5}},
      {23, "Vox", 2, {0.5, 0.5, 0.5, 0.35, 0.5, 0.1, 0.5}},
      {26, "Kick 2", 1, {1, 0.8333, 0.5, 0.35, 0.4, 0.133, 0.5}},
      {31, "Bus Comp 3", 0, {1, 0.3333, 0.5, 0.15, 0.625, 0.083, 0.5}},
      {32, "Default", kNoCategory, {1, 0.5, 0.5, 0.5, 0.5, 0.15, 0.5}},
  };
  // Maps the packed columns to slots, skipping slot 1: for "Kick 2" the second column, 0.8333, is
  // expected in slot 2.
  const int slotOf[7] = {0, 2, 3, 4, 5, 6, 7};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const Preset p = load(c.index);
    EXPECT_STREQ(p.name, c.name);
    // The rest of the 24-byte field must be zeroed, so "Vox" is followed by zeros in bytes 3 to
    // 23.
    for (size_t i = std::strlen(c.name); i < 24; ++i) EXPECT_EQ(p.name[i], '\0') << "byte " << i;
    EXPECT_EQ(p.name[24], 'x') << "only 24 bytes are written";
    EXPECT_EQ(p.info[0], c.category);
    EXPECT_EQ(p.info[1], 0);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(p.values[size_t(slotOf[i])], c.slots[i]) << "slot " << slotOf[i];
    for (int slot : {1, 8, 9, 10, 11}) EXPECT_EQ(p.values[size_t(slot)], kUntouched) << "slot " << slot;
  }
}

TEST(PlainFactoryBank, IndicesPastTheBankGiveInitWithDefaults) {
  // Unlike the bank entries, the fallback writes all twelve slots, including 1 and 8 to 11.
  const double defaults[12] = {1, 0.5, 0.5, 0.5, 0.5, 0.5, 0.15, 0.5, 0.5, 0.5, 0.5, 0.5};
  for (int32_t index : {33, 42, 43, -1, 1000000}) {
    SCOPED_TRACE(index);
    const Preset p = load(index);
    EXPECT_STREQ(p.name, "Init");
    EXPECT_EQ(p.info[0], kNoCategory);
    EXPECT_EQ(p.info[1], 0);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(p.values[size_t(i)], defaults[i]) << "slot " << i;
  }
}

TEST(PlainFactoryBank, NullOutputsAreSkipped) {
  // Covers both ends of the bank, an entry between them, and the fallback on either side.
  for (int32_t index : {0, 5, 32, 33, -1}) {
    int32_t info[2] = {kNoCategory, -5};
    getFactoryPreset(index, nullptr, nullptr, info);
    EXPECT_EQ(info[1], 0) << index;
    char name[24] = {};
    getFactoryPreset(index, nullptr, name, nullptr);
    EXPECT_NE(name[0], '\0') << index;
    std::vector<double> values(12, kUntouched);
    getFactoryPreset(index, values.data(), nullptr, nullptr);
    EXPECT_NE(values[0], kUntouched) << index;
  }
  int32_t info[2] = {kNoCategory, -5};
  getFactoryPreset(5, nullptr, nullptr, info);
  EXPECT_EQ(info[0], 3) << "the category comes without the other outputs";
}

TEST(PlainFactoryBank, OnlyTheClearPresetsLeaveValveAndValveLevelIsAlwaysCentred) {
  for (int32_t index = 0; index < 33; ++index) {
    const Preset p = load(index);
    const bool clear = index == 23 || index == 29 || index == 30;
    EXPECT_EQ(p.values[0], clear ? 0.5 : 1.0) << index;
    EXPECT_EQ(p.values[7], 0.5) << index;
    // The longest name allowed, such as "Glue Things Together" with 20 characters, still leaves
    // room for a terminator in the 24 bytes.
    EXPECT_LE(std::strlen(p.name), 20u) << index;
  }
}
