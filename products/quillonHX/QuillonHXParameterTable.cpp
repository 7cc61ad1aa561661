// The mastering edition's answers to the table hooks.
#include "QuillonHXParameterTable.h"

#include <cmath>
#include <cstring>

#include "KRVFloatToText.h"
#include "KRVMeterText.h"
#include "KRVParameterModel.h"
#include "KRVProductHooks.h"

namespace {

// The number fields answer the framework's hooks straight from the table, while the display texts
// are worked out separately in getParameterDisplay, so a changed step count has to be matched
// there by hand.
struct Row {
  const char* name;
  int32_t kind;
  double defaultValue;
  int32_t steps;
  int32_t coarseSteps;
};

constexpr Row kUnnamed = {"", 0, 0.5, 0, 0};

// A row's position is its slot number, so the order must follow QuillonHXSlot. The three unnamed
// rows fill slots 14 to 16 and keep the meter at 17.
constexpr Row kRows[] = {
    {"Process", 9, 1.0, 0, 0},
    {"Mode", 9, 0.5, 0, 0},
    {"SC-HPF", 9, 0.5, 0, 0},
    {"Valve", 9, 0.5, 0, 0},
    {"AutoTimes", 9, 1.0, 1, 1},
    {"Attack", 9, 0.5, 0, 0},
    {"Release", 9, 0.5, 0, 0},
    {"Ratio", 9, 0.5, 0, 0},
    {"Compression", 9, 0.5, 100, 10},
    {"Make-up", 9, 0.15, 300, 30},
    {"DryStatus", 9, 0.0, 1, 1},
    {"Dry", 9, 0.0, 300, 30},
    {"WetStatus", 9, 1.0, 1, 1},
    {"Wet", 9, 0.8, 300, 30},
    kUnnamed,
    kUnnamed,
    kUnnamed,
    {"Gain Reduction Meter", 2, 0.0, 0, 0},
};
constexpr uint32_t kRowCount = sizeof(kRows) / sizeof(kRows[0]);
static_assert(kRowCount <= uint32_t(kKRVParameterCount));

// The cast turns a negative index into a huge one, so a single comparison rejects both ends.
const Row& rowOf(int32_t index) { return uint32_t(index) < kRowCount ? kRows[index] : kUnnamed; }

template <size_t Count>
void writeChoice(const char* const (&texts)[Count], int32_t step, const char* otherwise, char* text) {
  // The sign is tested before the cast to size_t; a step of -1, as NaN gives, therefore picks the
  // fallback text.
  const char* chosen = (step >= 0 && size_t(step) < Count) ? texts[step] : otherwise;
  std::strcpy(text, chosen);
}

constexpr const char* kProcessTexts[] = {"Off", "Clear", "Valve"};
constexpr const char* kModeTexts[] = {"M", "L", "OO", "R", "S"};
constexpr const char* kScHpfTexts[] = {"1500", "950", "600", "380", "250", "160", "100", "60", "30"};
constexpr const char* kValveTexts[] = {"High", "HiMid", "Mid", "LoMid", "Low"};
// Nine texts match steps 0 to 8, which is what 8 * v + 0.5 truncates to for v from 0 to 1.
constexpr const char* kRatioTexts[] = {"1.1:1", "1.2:1", "1.3:1", "1.5:1", "2:1", "3:1", "4:1", "6:1", "10:1"};

// The number texts always replace the buffer, even for values floatToText refuses.
void writeNumber(double x, char* text) {
  text[0] = '\0';
  floatToText(float(x), text);
}

void writeTime(double v, char* text) {
  // Rounds to halves from 0 to 6: v = 0.3 gives 4.1, cut to 4, so 2. Values below 1/24 read "Fast"
  // and those from 23/24 up read "Slow".
  const double x = std::trunc(12 * v + 0.5) * 0.5;
  // Halves of whole numbers are exact in a double, so comparing with == is reliable here.
  if (x == 0)
    std::strcpy(text, "Fast");
  else if (x == 6)
    std::strcpy(text, "Slow");
  else
    writeNumber(x, text);
}

// Rounds to tenths over a span of 30: v = 0 gives -24, the Wet default 0.8 gives 240 / 10 - 24 =
// 0, and v = 1 gives 6.
double levelDb(double v) { return std::trunc(v * 60 * 5 + 0.5) / 10 - 24; }

}  // namespace

void getParameterName(int32_t index, char* name) { std::strcpy(name, rowOf(index).name); }

// A choice with n texts is rounded to the nearest step by truncating (n - 1) * v + 0.5. For Ratio
// at 0.5 that is 4.5, so step 4 and "2:1".
void getParameterDisplay(int32_t index, double v, char* text) {
  switch (index) {
    case kQuillonHXProcess:
      return writeChoice(kProcessTexts, quillonHXTruncStep(2 * v + 0.5), "Off", text);
    case kQuillonHXMode:
      return writeChoice(kModeTexts, quillonHXTruncStep(4 * v + 0.5), "undefined", text);
    case kQuillonHXScHpf:
      return writeChoice(kScHpfTexts, quillonHXTruncStep(8 * v + 0.5), "", text);
    case kQuillonHXValve:
      return writeChoice(kValveTexts, quillonHXTruncStep(4 * v + 0.5), "", text);
    case kQuillonHXAutoTimes:
      return (void)std::strcpy(text, v >= 0.5 ? "Auto" : "Off");
    case kQuillonHXAttack:
    case kQuillonHXRelease:
      return writeTime(v, text);
    case kQuillonHXRatio:
      return writeChoice(kRatioTexts, quillonHXTruncStep(8 * v + 0.5), "", text);
    case kQuillonHXCompression:
      // One of the row's 100 steps moves the text by 0.1: v = 0.5 gives 50 / 10 = 5.
      return writeNumber(std::trunc(v * 40 * 2.5 + 0.5) / 10, text);
    case kQuillonHXMakeup:
      // Reads 0 to 30 in tenths, one per table step; the default 0.15 gives 45 / 10 = 4.5.
      return writeNumber(std::trunc(v * 60 * 5 + 0.5) / 10, text);
    case kQuillonHXDryStatus:
    case kQuillonHXWetStatus:
      return (void)std::strcpy(text, std::trunc(v + 0.5) != 0 ? "On" : "Off");
    case kQuillonHXDry:
    case kQuillonHXWet:
      return writeNumber(levelDb(v), text);
    case kQuillonHXGainReductionMeter:
      return krvWriteMeterText(v, text);
    default:
      text[0] = '\0';
  }
}

int32_t getParameterSteps(int32_t index) { return rowOf(index).steps; }

int32_t getParameterCoarseSteps(int32_t index) { return rowOf(index).coarseSteps; }

double getParameterDefault(int32_t index) { return rowOf(index).defaultValue; }

int32_t getParameterKind(int32_t index) { return rowOf(index).kind; }
