#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "KRVParameterModel.h"
#include "KRVProductHooks.h"

namespace {

constexpr double kDefaults[16] = {1, 0.5, 0.5, 0.5, 1, 0.5, 0.5, 0.5, 0.5, 0.15, 0, 0, 1, 0.8, 0.5, 0.5};

struct Preset {
  std::string name;
  double values[16];
  int32_t info[2];
};

Preset ask(int32_t index) {
  Preset p;
  char name[24];
  std::memset(name, 'z', sizeof name);
  for (double& v : p.values) v = -7.0;
  p.info[0] = p.info[1] = -1;
  getFactoryPreset(index, p.values, name, p.info);
  for (size_t k = std::strlen(name); k < sizeof name; ++k) EXPECT_EQ(name[k], '\0') << "name bytes are zero-filled";
  p.name = name;
  return p;
}

}  // namespace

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
  for (int i = 0; i < 14; ++i) EXPECT_DOUBLE_EQ(p.values[i], getParameterDefault(i)) << i;
  EXPECT_DOUBLE_EQ(p.values[14], -7.0) << "slots 14 and 15 stay as the caller had them";
  EXPECT_DOUBLE_EQ(p.values[15], -7.0);
  EXPECT_EQ(p.info[0], -1);
  EXPECT_EQ(p.info[1], 0);
}

TEST(QuillonHXFactoryBank, RowsHoldTheirNamesCategoriesAndExactValues) {
  const struct {
    int32_t index;
    const char* name;
    int32_t category;
    int slot;
    double value;
  } rows[] = {{2, "CompressLite2", 7, 7, 0.1667},        {10, "Glue Things Together", 0, 8, 0.375},
              {23, "Vox", 6, 0, 0.5},                    {32, "Solid Mono", 7, 13, 0.5333},
              {38, "CBass", 2, 2, 0.875},                {39, "Corvane", 3, 11, 0.5333},
              {41, "Lazy Sax", 5, 5, 0.4167},            {42, "String Theory", 4, 6, 0.75},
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
    EXPECT_LE(p.name.size(), 20u);
    const bool otherMode = index >= 32 && index <= 34;
    EXPECT_EQ(p.values[1] != 0.5, otherMode);
    const bool dryOn = index == 36 || index == 37 || index == 39 || index == 42;
    EXPECT_EQ(p.values[10] == 1.0, dryOn);
    const bool autoOff = (index >= 32 && index <= 37) || index == 40;
    EXPECT_EQ(p.values[4] == 0.0, autoOff);
    for (double v : p.values) EXPECT_TRUE(v == -7.0 || (v >= 0.0 && v <= 1.0)) << v;
  }
  EXPECT_EQ(ask(32).values[1], 0.0);
  EXPECT_EQ(ask(33).values[1], 1.0);
}
