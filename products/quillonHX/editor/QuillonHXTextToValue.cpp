#include "QuillonHXTextToValue.h"

#include <algorithm>
#include <cmath>

#include "ParseNumberText.h"
#include "QuillonHXParameterTable.h"

namespace {

// Where one ratio step ends and the next begins, with the step's value.
struct RatioStep {
  double below;
  double value;
};
constexpr RatioStep kRatioSteps[] = {{1.15, 0.0}, {1.25, 0.125}, {1.4, 0.25}, {1.7, 0.375},
                                     {2.5, 0.5},  {3.5, 0.625},  {5.0, 0.75}, {8.0, 0.875}};

double ratioValue(float number) {
  for (const RatioStep& step : kRatioSteps)
    if (double(number) < step.below) return step.value;
  return 1.0;
}

// The number is limited to the parameter's range first, so the rounding
// below never leaves the integer range whatever was typed.
double compressionValue(float number) {
  const float c = std::clamp(number, 0.0f, 10.0f) * 4.0f;
  return std::trunc(double(c * 5.0f) + 0.5) / 200.0;
}

double makeupValue(float number) {
  const float db = std::clamp(number, 0.0f, 30.0f);
  return std::trunc(2.0f * db * 5.0f + 0.5f) / 300.0;
}

double levelValue(float number) {
  const double db = std::clamp(double(number), -24.0, 6.0);
  return std::trunc((db + 24) * 2 * 5 + 0.5) / 300.0;
}

double onGrid(double v) { return std::clamp(double(float(v)), 0.0, 1.0); }

}  // namespace

bool quillonHXTextToValue(int32_t index, const char* text, double* value) {
  if (!value) return false;
  const float number = float(parseNumberText(text));
  switch (index) {
    case kQuillonHXRatio:
      *value = ratioValue(number);
      return true;
    case kQuillonHXCompression:
      *value = onGrid(compressionValue(number));
      return true;
    case kQuillonHXMakeup:
      *value = onGrid(makeupValue(number));
      return true;
    case kQuillonHXDry:
    case kQuillonHXWet:
      *value = onGrid(levelValue(number));
      return true;
    default:
      return false;
  }
}
