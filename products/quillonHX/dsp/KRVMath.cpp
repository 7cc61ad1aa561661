// krvPow in double-double arithmetic: every value is an unevaluated sum hi + lo
// of two doubles (about 106 bits), built from +, -, x and / alone, so the
// result is the same on every machine. Logarithm and exponential carry an
// error near 2^-100, far below the last place, so the result is the correctly
// rounded one except where the exact power lies within about 2^-45 of an ulp
// of a rounding boundary.
#include "KRVMath.h"

#include <limits>

namespace {

struct Wide {
  double hi, lo;  // |lo| <= half an ulp of hi
};

// a + b exactly, given |a| >= |b| or a = 0.
constexpr Wide quickTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// a + b exactly.
constexpr Wide twoSum(double a, double b) {
  const double s = a + b;
  const double v = s - a;
  return {s, (a - (s - v)) + (b - v)};
}

// a as two halves of 26 bits, whose products are exact.
constexpr Wide split(double a) {
  const double c = 134217729.0 * a;  // 2^27 + 1
  const double hi = c - (c - a);
  return {hi, a - hi};
}

// a x b exactly, without a fused multiply-add.
constexpr Wide twoProduct(double a, double b) {
  const double p = a * b;
  const Wide x = split(a), y = split(b);
  return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

constexpr Wide operator+(Wide a, Wide b) {
  Wide s = twoSum(a.hi, b.hi);
  const Wide t = twoSum(a.lo, b.lo);
  s = quickTwoSum(s.hi, s.lo + t.hi);
  return quickTwoSum(s.hi, s.lo + t.lo);
}

constexpr Wide operator-(Wide a) { return {-a.hi, -a.lo}; }

constexpr Wide operator*(Wide a, Wide b) {
  const Wide p = twoProduct(a.hi, b.hi);
  return quickTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

constexpr Wide operator/(Wide a, Wide b) {
  const double q1 = a.hi / b.hi;
  const Wide r1 = a + -(b * Wide{q1, 0});
  const double q2 = r1.hi / b.hi;
  const Wide r2 = r1 + -(b * Wide{q2, 0});
  return quickTwoSum(q1, q2) + Wide{r2.hi / b.hi, 0};
}

constexpr Wide kLn2 = {0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};
constexpr double kSqrtTwo = 0x1.6a09e667f3bcdp+0;

// A power series' coefficients: the first `WideCount` are large enough to
// need both halves, the smaller rest are summed in plain doubles.
template <int WideCount, int Count>
struct SeriesTable {
  Wide wide[WideCount];
  double rest[Count - WideCount];
};

template <int WideCount, int Count, typename Coefficient>
constexpr SeriesTable<WideCount, Count> seriesTable(Coefficient coefficient) {
  SeriesTable<WideCount, Count> t{};
  for (int k = 0; k < Count; ++k) {
    const Wide c = coefficient(k);
    if (k < WideCount)
      t.wide[k] = c;
    else
      t.rest[k - WideCount] = c.hi;
  }
  return t;
}

// 1 / (2k + 1), for the series of atanh.
constexpr auto kOddReciprocals = seriesTable<11, 21>([](int k) { return Wide{1, 0} / Wide{2.0 * k + 1, 0}; });

// 1 / (k + 1)!, for e^r - 1 = r (1 + r/2! + r^2/3! + ...).
constexpr auto kInverseFactorials = seriesTable<14, 23>([](int k) {
  Wide c = {1, 0};
  for (int i = 2; i <= k + 1; ++i) c = c / Wide{double(i), 0};
  return c;
});

// Horner's scheme over z: the small terms in doubles, then the large ones wide.
template <int WideCount, int Count>
Wide series(const SeriesTable<WideCount, Count>& table, Wide z) {
  double rest = table.rest[Count - WideCount - 1];
  for (int k = Count - WideCount - 2; k >= 0; --k) rest = rest * z.hi + table.rest[k];
  Wide sum = {rest, 0};
  for (int k = WideCount - 1; k >= 0; --k) sum = sum * z + table.wide[k];
  return sum;
}

// ln x for finite x > 0: x = 2^e m with m in [sqrt(1/2), sqrt 2], and
// ln m = 2 atanh s with s = (m - 1) / (m + 1), so |s| < 0.172.
Wide logOf(double x) {
  using namespace krvmath;
  int exponent = 0;
  if (x < 0x1p-1022) {  // subnormal
    x *= 0x1p54;
    exponent = -54;
  }
  const uint64_t bits = bitsOf(x);
  exponent += int((bits >> 52) & 0x7ff) - 1023;
  double m = fromBits<double>((bits & ((uint64_t(1) << 52) - 1)) | (uint64_t(1023) << 52));
  if (m > kSqrtTwo) {
    m *= 0.5;
    ++exponent;
  }
  const Wide s = Wide{m - 1, 0} / twoSum(m, 1);  // m - 1 is exact
  const Wide half = s * series(kOddReciprocals, s * s);
  const double e = exponent;
  return twoProduct(e, kLn2.hi) + Wide{e * kLn2.lo, 0} + Wide{2 * half.hi, 2 * half.lo};
}

// x 2^n for a normal x near 1, as one rounding where the result is subnormal.
double scaled(double x, int n) {
  using krvmath::fromBits;
  const auto power = [](int k) { return fromBits<double>(uint64_t(k + 1023) << 52); };
  if (n > 1023) return x * power(n - 1) * 2.0;
  if (n < -1021) return x * power(n + 600) * 0x1p-600;
  return x * power(n);
}

// e^t for |t| below about 746: t = n ln 2 + r with |r| <= ln 2 / 2.
double expOf(Wide t) {
  using namespace krvmath;
  const double n = (t.hi * kInvLn2 + kRoundMagic) - kRoundMagic;
  const Wide r = t + -twoProduct(n, kLn2.hi) + Wide{-n * kLn2.lo, 0};
  const Wide e = Wide{1, 0} + r * series(kInverseFactorials, r);
  return scaled(e.hi, int(n));
}

}  // namespace

double krvPow(double x, double y) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  if (y == 0 || x == 1) return 1;
  if (x != x || y != y) return x + y;
  if (x < 0) return std::numeric_limits<double>::quiet_NaN();
  if (x == 0) return y > 0 ? 0.0 : inf;
  if (x == inf) return y > 0 ? inf : 0.0;
  if (y == inf || y == -inf) return (x < 1) == (y > 0) ? 0.0 : inf;
  const Wide lnX = logOf(x);
  // Past these the result overflows or rounds to zero; inside, y fits the split.
  const double rough = y * lnX.hi;
  if (rough > 710) return inf;
  if (rough < -746) return 0;
  return expOf(twoProduct(y, lnX.hi) + Wide{y * lnX.lo, 0});
}
