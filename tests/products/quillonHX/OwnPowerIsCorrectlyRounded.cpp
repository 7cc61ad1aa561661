// The engines' own power function against the correctly rounded power, taken
// from the C library's 64-bit-mantissa powl (within an ulp of its own width,
// so 11 bits finer than a double), over every use the engines make of it and
// far beyond.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "KRVMath.h"

namespace {

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct Rounded {
  double value;
  bool certain;  // false: the exact power lies too close to a rounding boundary for powl to tell
};

Rounded correctlyRounded(double x, double y) {
  const long double exact = powl((long double)x, (long double)y);
  const double nearest = double(exact);
  const long double below = std::nextafter(nearest, -INFINITY), above = std::nextafter(nearest, INFINITY);
  const long double toBoundary =
      std::fmin(std::fabs(exact - (nearest + below) / 2), std::fabs(exact - (nearest + above) / 2));
  return {nearest, toBoundary > 4 * std::ldexp(std::fabs(exact), -63)};
}

struct Family {
  std::string name;
  std::vector<std::pair<double, double>> arguments;  // (x, y)
};

// A uniform draw in [0, 1), and one spread evenly over the binades 2^from to
// 2^to, by bit operations alone, so that every machine draws the same values.
class Draws {
 public:
  double uniform() {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return double(state >> 11) * 0x1p-53;
  }
  double binades(int from, int to) { return std::ldexp(1 + uniform(), from + int(uniform() * (to - from))); }

 private:
  uint64_t state = 0x853c49e6748fea9bull;
};

std::vector<Family> families() {
  Draws draw;
  std::vector<Family> out;
  const auto add = [&](const std::string& name, int count, auto&& argument) {
    Family f{name, {}};
    for (int i = 0; i < count; ++i) f.arguments.push_back(argument(i));
    out.push_back(f);
  };
  // Attack and Release: 100^v for the host's doubles and for their float roundings.
  add("100^v", 200000, [&](int i) {
    const double v = draw.uniform();
    return std::pair{100.0, i % 2 ? v : double(float(v))};
  });
  add("Compression f^0.7071", 200000, [&](int i) {
    const double f = i % 2 ? draw.uniform() : draw.binades(-150, 0);
    return std::pair{double(float(f)), 0.7071};
  });
  // The stepped levels, every step and a table's width past the last.
  add("drive 1024^(k/40)", 81, [](int k) { return std::pair{1024.0, k / 40.0}; });
  add("levels 32^(k/300)", 601, [](int k) { return std::pair{32.0, k / 300.0}; });
  add("output 31.62^(k/60)", 121, [](int k) { return std::pair{31.622776601683793, k / 60.0}; });
  // The filter design: shelf gains, the Q correction's powers for any rate, one-pole poles.
  add("10^(gain/40)", 20000, [&](int) { return std::pair{10.0, (draw.uniform() * 80 - 40) / 40}; });
  const double corrections[][2] = {{0.5001, 6}, {0.5001, 3.5}, {0.5001, 2.8}, {0.5001, 4}, {0.50001, 8}};
  add("Q correction (f/(fs k))^e", 100000, [&](int i) {
    const double fs = 22050 + draw.uniform() * (192000 - 22050), f = 1 + draw.uniform() * (0.499 * fs - 1);
    const double* c = corrections[i % 5];
    return std::pair{f / (fs * c[0]), c[1]};
  });
  add("0.005^(f/fs)", 20000, [&](int) { return std::pair{0.005, draw.uniform() * 0.499}; });
  add("any x^y", 200000, [&](int) {
    const int binade = -1000 + int(draw.uniform() * 2000);
    const double x = std::ldexp(1 + draw.uniform(), binade);
    // |y ln x| up to about 700: results over the whole range of doubles.
    return std::pair{x, (draw.uniform() * 2 - 1) * 1000 / (std::abs(binade) + 1)};
  });
  add("near 1", 20000, [&](int i) {
    const double x = 1 + (draw.uniform() - 0.5) * std::ldexp(1.0, -(i % 50)), y = draw.binades(-10, 10);
    return std::pair{x, i % 3 ? y : -y};
  });
  return out;
}

TEST(OwnPower, CorrectlyRoundedOverEveryUseAndBeyond) {
  for (const Family& f : families()) {
    long uncertain = 0, libraryOff = 0;
    for (const auto& [x, y] : f.arguments) {
      const double own = krvPow(x, y);
      const Rounded expected = correctlyRounded(x, y);
      if (expected.certain) {
        ASSERT_TRUE(sameBits(own, expected.value))
            << f.name << ": " << std::hexfloat << x << " ^ " << y << " gives " << own << ", not " << expected.value;
        libraryOff += !sameBits(std::pow(x, y), expected.value);
      } else {
        // Either neighbour of the boundary is as good as the reference can tell.
        ++uncertain;
        EXPECT_TRUE(sameBits(own, expected.value) || sameBits(own, std::nextafter(expected.value, -INFINITY)) ||
                    sameBits(own, std::nextafter(expected.value, INFINITY)))
            << f.name << ": " << x << " ^ " << y;
      }
    }
    std::printf(
        "%s: %zu values, %ld too close to a rounding boundary for the reference; of the others the C "
        "library's pow rounds %ld otherwise\n",
        f.name.c_str(), f.arguments.size(), uncertain, libraryOff);
  }
}

// Where the C library's two variants round apart the exact power lies too
// close to a boundary for powl to tell; these results were worked out to 80
// digits: Attack and Release at 0.781329095 as the host's float holds it and
// at the fingerprints' fast time (6.3 ms), the Dry, Wet and Make-up step 235;
// beside them 0.781329095 itself, which Attack takes unrounded from a caller
// that passes the double.
TEST(OwnPower, CorrectlyRoundedWhereTheLibraryVariantsDisagree) {
  const struct {
    double x, y, expected;
  } cases[] = {{100, 0x1.900a5ep-1, 0x1.243ee84eae36dp+5},
               {100, 0x1.a0e05ep-5, 0x1.439b1ca03a134p+0},
               {32, 235.0 / 300, 0x1.e3437e7101343p+3},
               {100, 0.781329095, 0x1.243ee84678621p+5}};
  for (const auto& c : cases)
    EXPECT_TRUE(sameBits(krvPow(c.x, c.y), c.expected)) << std::hexfloat << c.x << " ^ " << c.y;
}

TEST(OwnPower, SpecialValuesAsTheCLibraryGivesThem) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  const std::pair<double, double> cases[] = {
      {0, 0.7071}, {-0.0, 0.7071}, {0, -1},       {0, 0},     {nan, 0},      {1, nan},   {1, inf},
      {2, 0},      {inf, 2},       {inf, -2},     {0.5, inf}, {0.5, -inf},   {2, inf},   {2, -inf},
      {10, 400},   {10, -400},     {1e-300, 1.1}, {2, -1074}, {2, -1075.5},  {2, 1023},  {2, 1024},
      {100, 1},    {100, 0.5},     {1024, 0.1},   {4, -0.5},  {5e-324, 0.5}, {5e-324, 1}};
  for (const auto& [x, y] : cases)
    EXPECT_TRUE(sameBits(krvPow(x, y), std::pow(x, y))) << x << " ^ " << y << ": " << krvPow(x, y);
  EXPECT_TRUE(std::isnan(krvPow(nan, 1)) && std::isnan(krvPow(2, nan)));
  EXPECT_TRUE(std::isnan(krvPow(-0.5, 0.7071)));  // a negative Compression value has no step
}

}  // namespace
