// The engines' own sin/cos, atan and tanh against the C library over the
// ranges the kernels use and beyond, lane by lane the same as the scalar form.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "KRVMath.h"

namespace {

// Distance in representable doubles.
int64_t ulpsBetween(double a, double b) {
  // Maps the bit pattern to an integer that rises with the value, so subtracting two of them
  // counts the doubles between. Negative doubles read as negative integers that grow with
  // magnitude, hence the flip: -0.0 is the minimum and becomes 0, the same as 0.0, and -5e-324
  // becomes -1.
  auto ordered = [](double v) {
    int64_t i;
    std::memcpy(&i, &v, sizeof i);
    return i < 0 ? std::numeric_limits<int64_t>::min() - i : i;
  };
  const int64_t d = ordered(a) - ordered(b);
  return d < 0 ? -d : d;
}

// Stricter than ==, which takes 0.0 and -0.0 as equal; here the sign of a zero counts.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

double ownSin(double x) {
  double s, c;
  krvSinCos(x, &s, &c);
  return s;
}
double ownCos(double x) {
  double s, c;
  krvSinCos(x, &s, &c);
  return c;
}

struct Function {
  const char* name;
  std::function<double(double)> own;
  // A plain pointer type picks the double overload of std::sin and the others; a std::function
  // could not choose from the overloaded name.
  double (*library)(double);
  std::function<KRVDouble2(KRVDouble2)> lanes2;
  std::vector<std::pair<double, double>> ranges;  // sampled densely, both signs
  int64_t allowedUlps;
};

template <typename T>
T sinLanes(T x) {
  T s, c;
  krvSinCos(x, &s, &c);
  return s;
}
template <typename T>
T cosLanes(T x) {
  T s, c;
  krvSinCos(x, &s, &c);
  return c;
}

// Each range gets the same number of samples, so a narrow one such as 0.5 to 0.6 is covered far
// more densely than its neighbours.
std::vector<Function> functions() {
  return {
      {"sin", ownSin, std::sin, sinLanes<KRVDouble2>, {{1e-9, 1e-3}, {1e-3, 3.2}, {3.2, 100}}, 1},
      {"cos", ownCos, std::cos, cosLanes<KRVDouble2>, {{1e-9, 1e-3}, {1e-3, 3.2}, {3.2, 100}}, 1},
      {"atan",
       krvAtan<double>,
       std::atan,
       krvAtan<KRVDouble2>,
       {{1e-12, 1e-3}, {1e-3, 0.5}, {0.5, 3}, {3, 1e3}, {1e3, 1e300}},
       2},
      {"tanh",
       krvTanh<double>,
       std::tanh,
       krvTanh<KRVDouble2>,
       {{1e-12, 1e-3}, {1e-3, 0.5}, {0.5, 0.6}, {0.6, 3}, {3, 25}, {25, 1e300}},
       3},
  };
}

// Log-spaced points with a little irregularity, so no pattern is favoured.
std::vector<double> samples(double from, double to, int count) {
  std::vector<double> out;
  // The count-th root, so that count multiplications lead from one end to the other. From 1e-3 to
  // 3.2 in 100000 steps the ratio is about 1.00008.
  const double ratio = std::pow(to / from, 1.0 / count);
  uint32_t jitter = 1;
  double x = from;
  for (int i = 0; i < count; ++i, x *= ratio) {
    // Unsigned wrap-around is well defined and the seed is fixed, so every run tests the same
    // points. The top 24 bits give a fraction in [0, 1) that moves a point less than one step up.
    jitter = jitter * 1664525u + 1013904223u;
    out.push_back(x * (1 + double(jitter >> 8) / double(1u << 24) * (ratio - 1)));
  }
  return out;
}

// The C library's own tanh is not correctly rounded in about a third of its
// results, so the two differ most there.
TEST(OwnTranscendentals, WithinOneUlpForSinCosTwoForAtanThreeForTanhLaneByLane) {
  for (const Function& f : functions()) {
    int64_t worst = 0;
    double worstAt = 0;
    int64_t differing = 0, total = 0;
    for (const auto& [from, to] : f.ranges)
      for (const double m : samples(from, to, 100000))
        for (const double x : {m, -m}) {
          const double own = f.own(x);
          const int64_t d = ulpsBetween(own, f.library(x));
          differing += d != 0;
          ++total;
          if (d > worst) {
            worst = d;
            worstAt = x;
          }
          // The lanes hold opposite signs, so swapped lanes or a result copied from one to the
          // other would show for the odd functions.
          const KRVDouble2 two = f.lanes2(KRVDouble2{x, -x});
          ASSERT_TRUE(sameBits(two[0], own)) << f.name << " lane at " << x;
          ASSERT_TRUE(sameBits(two[1], f.own(-x))) << f.name << " lane at " << -x;
        }
    EXPECT_LE(worst, f.allowedUlps) << f.name << " at " << worstAt;
    RecordProperty(std::string(f.name) + "_worst_ulps", std::to_string(worst));
    std::printf("%s: worst %lld ulps at %.17g, %.3f %% of %lld results differ from the C library\n", f.name,
                (long long)worst, worstAt, 100.0 * double(differing) / double(total), (long long)total);
  }
}

TEST(OwnTranscendentals, SpecialValuesAsTheCLibraryGivesThem) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  for (const Function& f : functions())
    for (const double x : {0.0, -0.0, 1e-300, -1e-300, 5e-324}) {
      // Compared by bits so that an odd function must return -0.0 for -0.0.
      EXPECT_TRUE(sameBits(f.own(x), f.library(x))) << f.name << "(" << x << ")";
    }
  EXPECT_TRUE(std::isnan(ownSin(nan)) && std::isnan(ownCos(nan)));
  EXPECT_TRUE(std::isnan(krvAtan(nan)) && std::isnan(krvTanh(nan)));
  EXPECT_EQ(krvAtan(inf), std::atan(inf));
  EXPECT_EQ(krvAtan(-inf), std::atan(-inf));
  EXPECT_EQ(krvTanh(inf), 1.0);
  EXPECT_EQ(krvTanh(-inf), -1.0);
  // 1 - tanh(19.5) is about 2.3e-17, under half the spacing of doubles just below 1 (5.5e-17), so
  // the rounded result is exactly 1.
  EXPECT_EQ(krvTanh(19.5), 1.0);
}

}  // namespace
