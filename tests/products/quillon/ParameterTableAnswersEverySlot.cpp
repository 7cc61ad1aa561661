/*
 * Checks the parameter-table hooks that the host reads: each slot's name, kind, default and step
 * counts, and the text shown for a value. The checks call the free functions from
 * KRVProductHooks.h directly, so no engine or controller is built. Text checks go through
 * display(), which seeds the buffer first so that "wrote nothing" and "wrote an empty string" come
 * out as different results.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "KRVProductHooks.h"

namespace {

// One row of expected answers; fine and coarse are what getParameterSteps and
// getParameterCoarseSteps must return.
struct SlotCase {
  int32_t index;
  const char* name;
  int32_t kind;
  double defaultValue;
  int32_t fine;
  int32_t coarse;
};

// Indices without a parameter must still answer, with a one-space name, kind 0 and default 0.5; -1
// and 40 hold the same rule outside the named slots.
const SlotCase kSlots[] = {
    {0, "Process", 9, 1.0, 0, 0},
    {1, " ", 0, 0.5, 0, 0},
    {2, "Ratio", 9, 0.5, 0, 0},
    {3, "AttackRatio", 9, 0.5, 0, 0},
    {4, "Time", 9, 0.5, 100, 10},
    {5, "Compression", 9, 0.5, 100, 10},
    {6, "Output", 9, 0.15, 300, 30},
    {7, "ValveLevel", 9, 0.5, 0, 0},
    {8, " ", 0, 0.5, 0, 0},
    {12, " ", 0, 0.5, 0, 0},
    {13, "Gain Reduction", 2, 0.0, 0, 0},
    {14, " ", 0, 0.5, 0, 0},
    {28, " ", 0, 0.5, 0, 0},
    {29, " ", 0, 0.5, 0, 0},
    {40, " ", 0, 0.5, 0, 0},
    {-1, " ", 0, 0.5, 0, 0},
};

// The seed text survives when getParameterDisplay leaves the buffer alone, which is how callers
// detect a value that has no text.
std::string display(int32_t index, double value, const char* before = "unchanged") {
  char text[32];
  std::strcpy(text, before);
  getParameterDisplay(index, value, text);
  return text;
}

}  // namespace

TEST(PlainParameterTable, EverySlotAnswersNameKindDefaultAndSteps) {
  for (const SlotCase& c : kSlots) {
    SCOPED_TRACE(c.index);
    char name[32];
    // Filling with 'x' exposes a getter that writes the characters but not the terminator.
    std::memset(name, 'x', sizeof name);
    getParameterName(c.index, name);
    EXPECT_STREQ(name, c.name);
    EXPECT_EQ(getParameterKind(c.index), c.kind);
    EXPECT_EQ(getParameterDefault(c.index), c.defaultValue);
    EXPECT_EQ(getParameterSteps(c.index), c.fine);
    EXPECT_EQ(getParameterCoarseSteps(c.index), c.coarse);
  }
}

// Process rounds as trunc(2v + 0.5): 0.24 gives 0.98, step 0, while 0.25 gives 1.0, step 1. The
// seven-step switches use 6v + 0.5, so Ratio 0.9 gives 5.9, step 5, "6:1".
TEST(PlainParameterTable, SwitchTextsFollowTheRoundedStep) {
  struct Case {
    int32_t index;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0, 0.0, "Off"}, {0, 0.24, "Off"},  {0, 0.25, "Clear"}, {0, 0.74, "Clear"}, {0, 0.75, "Valve"}, {0, 1.0, "Valve"},
      {0, 1.5, "Off"}, {2, 0.0, "1.2:1"}, {2, 0.5, "3:1"},    {2, 1.0, "10:1"},   {2, 0.9, "6:1"},    {3, 0.0, "x0.25"},
      {3, 0.5, "x1"},  {3, 1.0, "x4"},    {7, 0.0, "-3"},     {7, 0.5, "0"},      {7, 1.0, "+3"},     {7, 0.75, "+2"},
  };
  for (const Case& c : cases) EXPECT_EQ(display(c.index, c.value), c.text) << c.index << " at " << c.value;
}

// 1.2 becomes step 7 and -0.5 step -2, both outside the seven entries 0 to 6.
TEST(PlainParameterTable, StepsPastTheSwitchTablesLeaveTheTextAlone) {
  for (int32_t index : {2, 3, 7}) {
    EXPECT_EQ(display(index, 1.2), "unchanged") << index;
    EXPECT_EQ(display(index, -0.5), "unchanged") << index;
  }
}

// Time and Output move in steps of 0.5, Compression in steps of 0.25. Time 0.53 is 5.3, nearest to
// 5.5; Compression 0.52 is 5.2, nearest to 5.25.
TEST(PlainParameterTable, NumberTextsUseTheirStepSize) {
  struct Case {
    int32_t index;
    double value;
    double number;
  };
  const Case cases[] = {
      {4, 0.0, 0.0},  {4, 0.5, 5.0},   {4, 0.52, 5.0}, {4, 0.53, 5.5}, {4, 1.0, 10.0}, {5, 0.5, 5.0},
      {5, 0.51, 5.0}, {5, 0.52, 5.25}, {5, 1.0, 10.0}, {6, 0.15, 4.5}, {6, 0.0, 0.0},  {6, 1.0, 30.0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(std::strtod(display(c.index, c.value).c_str(), nullptr), c.number) << c.index << " at " << c.value;
  // strtod would accept trailing characters, so one text is also compared whole.
  EXPECT_EQ(display(5, 0.52), "5.25");
}

// The text is 20 log10 of the value, so 0.5 reads -6.02; 0.00009 is already low enough to read as
// minus infinity.
TEST(PlainParameterTable, MeterTextIsDecibelsOrMinusInfinity) {
  EXPECT_EQ(display(13, 0.00009), "-oo");
  EXPECT_EQ(display(13, 0.0), "-oo");
  EXPECT_EQ(display(13, 0.5), "-6.02");
  EXPECT_EQ(display(13, 1.0), "0.00");
  EXPECT_EQ(display(13, 0.05), "-26.02");
  EXPECT_EQ(display(13, 2.0), "6.02");
}

// The text is emptied here, unlike the past-the-table steps above, which keep the old text.
TEST(PlainParameterTable, UnnamedAndOutOfRangeSlotsShowEmptyText) {
  for (int32_t index : {1, 8, 12, 14, 28, 29, 99, -1}) EXPECT_EQ(display(index, 0.5), "") << index;
}

TEST(PlainParameterTable, NonFiniteValuesDoNotBreakTheTexts) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(display(0, nan), "Off");
  EXPECT_EQ(display(2, nan), "unchanged");
  EXPECT_EQ(display(7, inf), "unchanged");
  EXPECT_EQ(display(4, inf), "unchanged");
  EXPECT_EQ(display(3, 1e30), "unchanged");
}
