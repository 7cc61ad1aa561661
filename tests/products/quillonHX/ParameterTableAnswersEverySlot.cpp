// The mastering edition's table hooks: names, kinds, defaults, steps and texts.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <string>

#include "CaseNames.h"
#include "KRVParameterModel.h"
#include "KRVProductHooks.h"

namespace {

// Returns the text the hook writes for a slot, copied out before the local buffer goes away.
std::string display(int32_t index, double value) {
  char text[32];
  // The filler makes a missing write visible: a hook that leaves the buffer alone yields 31 x's,
  // so an expected empty text proves that the terminator was written.
  std::memset(text, 'x', sizeof(text) - 1);
  text[31] = '\0';
  getParameterDisplay(index, value, text);
  return text;
}

// Uses the same filled buffer as display(), so an empty name is one the hook really wrote.
std::string name(int32_t index) {
  char text[32];
  std::memset(text, 'x', sizeof(text) - 1);
  text[31] = '\0';
  getParameterName(index, text);
  return text;
}

struct DisplayCase {
  int32_t slot;
  double value;
  const char* text;
};

// Found by GoogleTest through the argument's namespace; without it a failing parameter would be
// printed as raw bytes.
void PrintTo(const DisplayCase& c, std::ostream* os) { *os << "slot " << c.slot << " at " << c.value; }

class DisplayText : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayText, MatchesTable) {
  const DisplayCase& c = GetParam();
  // The left side is a std::string, so this compares characters and not pointers.
  EXPECT_EQ(display(c.slot, c.value), c.text) << "slot " << c.slot << " value " << c.value;
}

// The stepped rows sit on the edges of rounding to the nearest step: slot 0 has three labels, so
// 0.74 * 2 = 1.48 gives step 1 and 0.75 * 2 = 1.5 gives step 2. The level rows follow a linear
// scale, as in slot 11 where 0.8 * 30 - 24 = 0.00, while the meter in slot 17 is logarithmic: 20 *
// log10(0.5) = -6.02.
INSTANTIATE_TEST_SUITE_P(
    Slots, DisplayText,
    ::testing::Values(DisplayCase{0, 0.0, "Off"}, DisplayCase{0, 0.74, "Clear"}, DisplayCase{0, 0.75, "Valve"},
                      DisplayCase{0, 1.3, "Off"}, DisplayCase{1, 0.0, "M"}, DisplayCase{1, 0.125, "L"},
                      DisplayCase{1, 0.5, "OO"}, DisplayCase{1, 0.75, "R"}, DisplayCase{1, 1.0, "S"},
                      DisplayCase{1, 1.2, "undefined"}, DisplayCase{1, -0.5, "undefined"}, DisplayCase{2, 0.0, "1500"},
                      DisplayCase{2, 0.5, "250"}, DisplayCase{2, 0.99, "30"}, DisplayCase{3, 0.0, "High"},
                      DisplayCase{3, 0.3, "HiMid"}, DisplayCase{3, 1.0, "Low"}, DisplayCase{4, 0.49, "Off"},
                      DisplayCase{4, 0.5, "Auto"}, DisplayCase{5, 0.0, "Fast"}, DisplayCase{5, 1.0, "Slow"},
                      DisplayCase{5, 0.5, "3.00"}, DisplayCase{6, 0.1, "0.50"}, DisplayCase{6, 0.9, "5.50"},
                      DisplayCase{7, 0.0, "1.1:1"}, DisplayCase{7, 0.375, "1.5:1"}, DisplayCase{7, 1.0, "10:1"},
                      DisplayCase{8, 0.0, "0.00"}, DisplayCase{8, 0.5, "5.00"}, DisplayCase{8, 1.0, "10.00"},
                      DisplayCase{9, 0.15, "4.50"}, DisplayCase{9, 1.0, "30.00"}, DisplayCase{10, 0.49, "Off"},
                      DisplayCase{10, 0.5, "On"}, DisplayCase{11, 0.0, "-24.00"}, DisplayCase{11, 0.8, "0.00"},
                      DisplayCase{11, 1.0, "6.00"}, DisplayCase{12, 1.0, "On"}, DisplayCase{13, 0.5, "-9.00"},
                      DisplayCase{17, 0.00009, "-oo"}, DisplayCase{17, 0.5, "-6.02"}, DisplayCase{17, 1.0, "0.00"},
                      DisplayCase{17, 0.0, "-oo"},
                      // Unnamed slots and indices outside the table write an empty text.
                      DisplayCase{14, 0.5, ""}, DisplayCase{18, 0.5, ""}, DisplayCase{55, 0.5, ""},
                      DisplayCase{-1, 0.5, ""}, DisplayCase{99, 0.5, ""},
                      // A step outside a label table clears the text instead of leaving stale contents.
                      DisplayCase{2, 1.2, ""}, DisplayCase{3, 1.2, ""}, DisplayCase{7, 1.2, ""},
                      DisplayCase{2, -1.0, ""},
                      // Values the number formatter refuses still replace the buffer.
                      DisplayCase{8, 1e12, ""}, DisplayCase{2, std::nan(""), ""}),
    CaseNames());

TEST(ParameterTable, NamesFitAndUnnamedSlotsAreEmpty) {
  const char* named[] = {"Process", "Mode",        "SC-HPF",  "Valve",     "AutoTimes", "Attack",    "Release",
                         "Ratio",   "Compression", "Make-up", "DryStatus", "Dry",       "WetStatus", "Wet"};
  // The array order is the slot order, so moving a parameter to another slot fails here.
  for (int32_t i = 0; i < 14; ++i) EXPECT_EQ(name(i), named[i]);
  EXPECT_EQ(name(17), "Gain Reduction Meter");
  for (const int32_t i : {14, 15, 16, 18, 55, 56, -1, 1000}) EXPECT_EQ(name(i), "") << i;
}

TEST(ParameterTable, KindsDefaultsAndStepsPerSlot) {
  struct Case {
    int32_t slot;
    int32_t kind;
    double defaultValue;
    int32_t steps, coarse;
  };
  // Slots 14, 16, 18 and 55 must answer like indices outside the table: kind 0, default 0.5, no
  // steps. Steps divide the whole range: slot 9 spans 30 dB, so 300 steps are 0.1 dB each and 30
  // coarse steps are 1 dB each. On/off slots have a single step.
  const Case cases[] = {{0, 9, 1.0, 0, 0},     {1, 9, 0.5, 0, 0},  {4, 9, 1.0, 1, 1},     {8, 9, 0.5, 100, 10},
                        {9, 9, 0.15, 300, 30}, {10, 9, 0.0, 1, 1}, {11, 9, 0.0, 300, 30}, {12, 9, 1.0, 1, 1},
                        {13, 9, 0.8, 300, 30}, {14, 0, 0.5, 0, 0}, {16, 0, 0.5, 0, 0},    {17, 2, 0.0, 0, 0},
                        {18, 0, 0.5, 0, 0},    {55, 0, 0.5, 0, 0}, {99, 0, 0.5, 0, 0},    {-7, 0, 0.5, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(getParameterKind(c.slot), c.kind) << c.slot;
    // Exact equality on doubles: a default held in single precision, such as 0.15f, would not
    // match.
    EXPECT_EQ(getParameterDefault(c.slot), c.defaultValue) << c.slot;
    EXPECT_EQ(getParameterSteps(c.slot), c.steps) << c.slot;
    EXPECT_EQ(getParameterCoarseSteps(c.slot), c.coarse) << c.slot;
  }
}

TEST(ParameterTable, KindBitsRespectTheFrameworkLimits) {
  int32_t meters = 0;
  for (int32_t i = 0; i < kKRVParameterCount; ++i) {
    const int32_t kind = getParameterKind(i);
    // A kind is a set of bits, so each limit is checked on its own and one slot may have to meet
    // several.
    if (kind & kKRVKindHost) {
      EXPECT_LT(i, kKRVHostParameterCount);
    }
    if (kind & (kKRVKindStored | kKRVKindBlobOnly)) {
      EXPECT_LT(i, kKRVStoredParameterCount);
    }
    if (kind & kKRVKindMeter) {
      EXPECT_EQ(i, kKRVMeterSlot);
      ++meters;
    }
  }
  // The count also catches a table with no meter at all, for which the check inside the loop would
  // never run.
  EXPECT_EQ(meters, 1);
}

TEST(ParameterTable, MeterTextUsesAPointWhateverTheLocale) {
  // Copied into a string because later setlocale calls may overwrite the text the returned pointer
  // refers to.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  const char* commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
  bool switched = false;
  // Stops at the first locale that can be set, since the short circuit skips the remaining calls
  // and leaves that one active.
  for (const char* l : commaLocales) switched = switched || std::setlocale(LC_NUMERIC, l) != nullptr;
  const std::string text = display(17, 0.5);
  // Restored before the skip below, which returns from the test, so the comma locale cannot leak
  // into later tests.
  std::setlocale(LC_NUMERIC, saved.c_str());
  if (!switched) GTEST_SKIP() << "no locale with a decimal comma installed";
  EXPECT_EQ(text, "-6.02");
}

}  // namespace
