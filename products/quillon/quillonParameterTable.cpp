// The plain edition's parameter table hooks.
#include "quillonParameterTable.h"

#include <cmath>
#include <cstring>

#include "KRVFloatToText.h"
#include "KRVMeterText.h"
#include "KRVParameterModel.h"
#include "KRVProductHooks.h"
#include "KRVTruncStep.h"

namespace {

// The getters below each read one field of a row, so what is known about a slot stays in one
// place.
struct SlotInfo {
  const char* name;
  int32_t kind;
  double defaultValue;
  int32_t fineSteps;
};

// Answers for an index beyond kNamed and equals the blank rows inside it, so both kinds of unused
// slot read alike.
constexpr SlotInfo kUnnamed = {" ", 0, 0.5, 0};

// Rows are found by position and must follow the quillonSlot values; the blank rows keep Gain
// Reduction at 13.
constexpr SlotInfo kNamed[] = {
    {"Process", 9, 1.0, 0},   {" ", 0, 0.5, 0},
    {"Ratio", 9, 0.5, 0},     {"AttackRatio", 9, 0.5, 0},
    {"Time", 9, 0.5, 100},    {"Compression", 9, 0.5, 100},
    {"Output", 9, 0.15, 300}, {"ValveLevel", 9, 0.5, 0},
    {" ", 0, 0.5, 0},         {" ", 0, 0.5, 0},
    {" ", 0, 0.5, 0},         {" ", 0, 0.5, 0},
    {" ", 0, 0.5, 0},         {"Gain Reduction", 2, 0.0, 0},
};

// Rows exist for slots 0 to 13 only; 14 to 28 fall back to kUnnamed.
constexpr int32_t kSlotCount = 29;
static_assert(kSlotCount == kKRVParameterCount, "the table is the plain edition's");

const SlotInfo& slot(int32_t index) {
  // A negative index turns into a huge unsigned one, so the single upper test rejects it too.
  const uint32_t i = uint32_t(index);
  return i < sizeof kNamed / sizeof kNamed[0] ? kNamed[i] : kUnnamed;
}

const char* const kRatioTexts[] = {"1.2:1", "1.5:1", "2:1", "3:1", "4:1", "6:1", "10:1"};
const char* const kAttackRatioTexts[] = {"x0.25", "x0.4", "x0.6", "x1", "x1.6", "x2.5", "x4"};
const char* const kValveLevelTexts[] = {"-3", "-2", "-1", "0", "+1", "+2", "+3"};

// Seven-step switches: a step outside the table leaves the text as it was.
void writeSevenStep(const char* const (&texts)[7], double value, char* text) {
  // Adding 0.5 before truncating rounds to the nearest step: a value of 0.5 gives 3.5, so step 3,
  // the middle text.
  const int32_t k = krvTruncStep(6.0 * value + 0.5);
  if (k >= 0 && k <= 6) std::strcpy(text, texts[k]);
}

// Unlike the seven-step switches this writes a text for every value: 0.5 gives step 1, 1.0 gives
// step 2, and other steps read Off.
void writeProcess(double value, char* text) {
  const int32_t k = krvTruncStep(2.0 * value + 0.5);
  std::strcpy(text, k == 2 ? "Valve" : k == 1 ? "Clear" : "Off");
}

// The text can be coarser than the control: Output has 300 fine steps but 60 text steps. Its
// default 0.15 gives 9.5, truncated to 9, and 9 times 0.5 shows 4.5.
void writeStepped(double value, double stepsPerUnit, double stepSize, char* text) {
  floatToText(float(std::trunc(stepsPerUnit * value + 0.5) * stepSize), text);
}

}  // namespace

// The buffer must hold the longest name, Gain Reduction, 15 bytes with its terminator.
void getParameterName(int32_t index, char* name) { std::strcpy(name, slot(index).name); }

void getParameterDisplay(int32_t index, double value, char* text) {
  switch (index) {
    case kQuillonProcess:
      writeProcess(value, text);
      return;
    case kQuillonRatio:
      writeSevenStep(kRatioTexts, value, text);
      return;
    case kQuillonAttackRatio:
      writeSevenStep(kAttackRatioTexts, value, text);
      return;
    case kQuillonTime:
      writeStepped(value, 20.0, 0.5, text);
      return;
    case kQuillonCompression:
      writeStepped(value, 40.0, 0.25, text);
      return;
    case kQuillonOutput:
      writeStepped(value, 60.0, 0.5, text);
      return;
    case kQuillonValveLevel:
      writeSevenStep(kValveLevelTexts, value, text);
      return;
    case kQuillonGainReductionMeter:
      krvWriteMeterText(value, text);
      return;
    default:
      text[0] = '\0';
      return;
  }
}

int32_t getParameterSteps(int32_t index) { return slot(index).fineSteps; }

int32_t getParameterCoarseSteps(int32_t index) {
  const int32_t fine = slot(index).fineSteps;
  // Relies on Time, Compression and Output being neighbours, 4 to 6. Their 100 or 300 fine steps
  // become 10 or 30.
  const bool continuous = index >= kQuillonTime && index <= kQuillonOutput;
  return continuous ? int32_t(fine * 0.1) : fine;
}

double getParameterDefault(int32_t index) { return slot(index).defaultValue; }

int32_t getParameterKind(int32_t index) { return slot(index).kind; }
