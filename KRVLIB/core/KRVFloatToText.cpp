#include "KRVFloatToText.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int kBudget = 8;

// Writes the integer digits of x (x >= 0) into out, most significant first;
// at most maxDigits are kept, dropping from the front. Returns the count.
int integerDigits(double x, int maxDigits, char* out) {
  char reversed[16];
  int count = 0;
  reversed[count++] = char('0' + int(std::fmod(x, 10.0)));
  x = x / 10.0;
  while (x >= 1.0 && count < maxDigits) {
    reversed[count++] = char('0' + int(std::fmod(x, 10.0)));
    x = x / 10.0;
  }
  for (int i = 0; i < count; ++i) out[i] = reversed[count - 1 - i];
  return count;
}

// Fraction digits of v, written from the last one backwards as the display hooks expect.
void fractionDigits(double v, int count, char* out) {
  double y = std::pow(10.0, count) * std::fmod(v, 1.0);
  for (int i = count - 1; i >= 0; --i) {
    out[i] = y <= 0.0 ? '0' : char('0' + int(std::trunc(std::fmod(y, 10.0))));
    y = y / 10.0;
  }
}

}  // namespace

void floatToText(float value, char* text) {
  double v = double(value);
  if (!std::isfinite(v)) return;
  const double t = 100.0 * v;
  const double f = t - std::trunc(t);
  const double hundredth = 0.1 * 0.1;
  if (f >= 0.49999)
    v = (t + 1.0) * hundredth;
  else if (f <= -0.49999)
    v = (t - 1.0) * hundredth;

  const bool negative = v < 0.0;
  if (negative) v = -v;
  if ((negative && v > 9999999.0) || (!negative && v > 99999999.0)) return;

  char out[kBudget + 1];
  int used = 0;
  if (negative) out[used++] = '-';
  const double whole = std::floor(v);

  // Magnitudes whose digits and the point would not fit are shown as a bare integer.
  const int roomWithPoint = kBudget - used - 1;
  char digits[16];
  const int fullCount = integerDigits(whole, 15, digits);
  if (fullCount > roomWithPoint) {
    std::memcpy(out + used, digits, size_t(fullCount));
    used += fullCount;
    out[used] = '\0';
    std::memcpy(text, out, size_t(used) + 1);
    return;
  }

  std::memcpy(out + used, digits, size_t(fullCount));
  used += fullCount;
  out[used++] = '.';
  const int pointAt = used - 1;
  const int fraction = kBudget - used;
  if (fraction > 0) fractionDigits(v, fraction, out + used);
  used += fraction;
  // Two decimals at most.
  int end = pointAt + 3;
  if (end > used) end = used;
  out[end] = '\0';
  std::memcpy(text, out, size_t(end) + 1);
}
