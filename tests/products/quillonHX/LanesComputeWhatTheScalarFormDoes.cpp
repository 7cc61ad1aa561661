// Every lane-generic routine of the engines with 2, 4 and 8 lanes, built as
// the kernels build them (4 lanes for AVX2, 8 for AVX-512), against its scalar
// form, lane by lane and bit for bit. The lanes of one vector hold values that
// take different branches: both signs, every reduction range, both sides of
// each threshold, tiny values that the flushes touch, zeros, infinities, NaN.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "KRVBiquad.h"
#include "KRVBiquadPair.h"
#include "KRVGlide.h"
#include "KRVLanes.h"
#include "KRVLowPassDesign.h"
#include "KRVMath.h"
#include "KRVProgramDependentCutoff.h"
#include "KRVRatioCurves.h"
#include "KRVValveShape.h"
#include "KRVVectorPath.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

enum class Op { kSinCos, kAtan, kTanh, kTanhParts, kExp, kSqrt, kValve, kCurves, kLowPass, kCutoff, kGlide };

// Results per lane: row k holds output k of every lane.
constexpr int kMaxLanes = 8, kMaxOutputs = 9;
using Outputs = double[kMaxOutputs][kMaxLanes];

// One operation on the lanes of V at a and b into out[k][lane]. V = double is
// the scalar form, called once per lane.
template <typename V>
KRV_INLINE void evaluate(Op op, const double* a, const double* b, Outputs& out, int lane) {
  const V x = krvLoad<V>(a + lane), y = krvLoad<V>(b + lane);
#define put(k, v) krvStore(&out[k][lane], v)
  switch (op) {
    case Op::kSinCos: {
      V s, c;
      krvSinCos(x, &s, &c);
      put(0, s);
      put(1, c);
      break;
    }
    case Op::kAtan:
      put(0, krvAtan(x));
      break;
    case Op::kTanh:
      put(0, krvTanh(x));
      break;
    case Op::kTanhParts:
      put(0, krvTanhNear(x));
      put(1, krvTanhFar(x));
      break;
    case Op::kExp:
      put(0, krvExpOfNonPositive(x));
      break;
    case Op::kSqrt:  // the scalar form is the library's, correctly rounded
      if constexpr (sizeof(V) == sizeof(double))
        put(0, std::sqrt(x));
      else
        put(0, krvSqrt(x));
      break;
    case Op::kValve:
      // The hardest and the softest valve pairs with the strongest and the weakest ratio.
      put(0, valveShape(x, (1 / 2.8) * 4, 2.8 * 0.25));
      put(1, valveShape(x, (1 / 22.4) * 0.25, 22.4 * 4));
      break;
    case Op::kCurves:
      put(0, ratioCurveGain<0>(x));
      put(1, ratioCurveGain<1>(x));
      put(2, ratioCurveGain<2>(x));
      put(3, ratioCurveGain<3>(x));
      put(4, ratioCurveGain<4>(x));
      put(5, ratioCurveGain<5>(x));
      put(6, ratioCurveGain<6>(x));
      put(7, ratioCurveGain<7>(x));
      put(8, ratioCurveGain<8>(x));
      break;
    case Op::kLowPass: {
      const KRVLowPassCoefficients<V> c = krvLowPassFor(x, 22050, 0.1);
      put(0, c.a0);
      put(1, c.a1);
      put(2, c.a2);
      put(3, c.b0);
      put(4, c.b1);
      const KRVLowPassCoefficients<V> d = krvLowPassFor(x, 192000, 0.5);
      put(5, d.a1);
      put(6, d.b0);
      break;
    }
    case Op::kCutoff:
      put(0, programDependentCutoff<true>(x, y));
      break;
    case Op::kGlide:
      put(0, krvGlide(x, y, 1e-16));
      put(1, krvGlide(x, y, 1e-14));
      break;
  }
#undef put
}

void scalar(Op op, const double* a, const double* b, Outputs& out, int lanes) {
  for (int lane = 0; lane < lanes; ++lane) evaluate<double>(op, a, b, out, lane);
}

void twoLanes(Op op, const double* a, const double* b, Outputs& out) { evaluate<KRVDouble2>(op, a, b, out, 0); }

[[gnu::target("avx2")]] void fourLanes(Op op, const double* a, const double* b, Outputs& out) {
  evaluate<KRVDouble4>(op, a, b, out, 0);
}

[[gnu::target("avx512f,avx512dq")]] void eightLanes(Op op, const double* a, const double* b, Outputs& out) {
  evaluate<KRVDouble8>(op, a, b, out, 0);
}

struct Width {
  int lanes;
  void (*run)(Op, const double*, const double*, Outputs&);
  KRVVectorPath path;  // what the processor must have
};
const Width kWidths[] = {{2, twoLanes, KRVVectorPath::kPortable},
                         {4, fourLanes, KRVVectorPath::kAvx2},
                         {8, eightLanes, KRVVectorPath::kAvx512}};

double below(double x) { return std::nextafter(x, -kInf); }
double above(double x) { return std::nextafter(x, kInf); }

// Both sides of a threshold, a few steps out, so that the rounding of a
// product before the comparison cannot hide one side.
void around(std::vector<double>& values, double threshold) {
  double down = threshold, up = threshold;
  for (int i = 0; i < 3; ++i) values.insert(values.end(), {down = below(down), up = above(up)});
  values.push_back(threshold);
}

// Each value with its negation; the tiny and special ones each operation has.
std::vector<double> bothSignsAndSpecials(std::vector<double> magnitudes) {
  std::vector<double> all = magnitudes;
  for (double m : magnitudes) all.push_back(-m);
  all.insert(all.end(), {0.0, -0.0, 5e-324, -5e-324, 1e-300, kNaN, -kNaN, kInf, -kInf});
  return all;
}

struct Case {
  const char* name;
  Op op;
  std::vector<double> values;
  int outputs;
};

std::vector<Case> cases() {
  using namespace krvmath;
  std::vector<double> sinCos = {1e-9, 0.1, 0.5, 1, 1.5, 2, 3, 4, 5, 6.5, 10, 100, 1e4, 1e5};
  around(sinCos, kNoReductionBelow);
  for (int k = 1; k <= 8; ++k) around(sinCos, k * kHalfPi);  // quadrant edges
  for (int k = 1; k <= 8; k += 2) around(sinCos, k * kQuarterPi);

  std::vector<double> atan = {1e-9, 0.1, 0.3, 0.5, 1, 2, 10, 1e10, 1e300};
  around(atan, kTanEighthPi);
  around(atan, kTanThreeEighthsPi);

  std::vector<double> tanh = {1e-9, 0.1, 0.3, 0.6, 1, 3, 19.5, 25, 1e300};
  around(tanh, kKRVTanhNearLimit);
  around(tanh, 20);

  std::vector<double> exp = {-1e-300, -1e-9, -0.1, -1, -10, -100, -700, -744};
  around(exp, -0.5 * 0.6931471805599453);  // where the reduction steps
  for (double& v : exp) v = -std::fabs(v);
  exp.insert(exp.end(), {0.0, -0.0});

  // Detector levels E from the envelope floor up: the atan reduction ranges at
  // 1.2 E, the tanh parts and cap at E.
  std::vector<double> levels = {0.0316227766, 0.1, 0.3, 0.4, 1, 2, 3, 5, 19.5, 25, 100, 1e3};
  around(levels, kTanEighthPi / 1.2);
  around(levels, kTanThreeEighthsPi / 1.2);
  around(levels, kKRVTanhNearLimit);
  around(levels, 20);

  std::vector<double> cutoffs = {-1, 0, 0.0005, 0.01, 1, 100, 5000, 30000, 1e9, kInf, -kInf, kNaN};
  around(cutoffs, 0.001);
  around(cutoffs, 0.499 * 22050);
  around(cutoffs, 0.499 * 192000);

  // Envelope levels about the 1e-6 floor, and smoother values where the
  // flushing offset swallows a step or not.
  std::vector<double> envelopes = {0, 1e-9, 1e-3, 0.2, 1, 40, -1, kNaN};
  around(envelopes, 1e-6);
  const std::vector<double> smoothed = {0,     -0.0,  1e-30, 1e-18, 1e-17, 1e-16, 5e-16, 1e-15,
                                        1e-14, 1e-13, 0.125, 1,     2,     128,   -1e-20};

  return {
      {"sin and cos", Op::kSinCos, bothSignsAndSpecials(sinCos), 2},
      {"atan", Op::kAtan, bothSignsAndSpecials(atan), 1},
      {"tanh", Op::kTanh, bothSignsAndSpecials(tanh), 1},
      {"tanh's parts", Op::kTanhParts, bothSignsAndSpecials(tanh), 2},
      {"exp of non-positive", Op::kExp, exp, 1},
      {"sqrt", Op::kSqrt, bothSignsAndSpecials({1e-300, 0.001, 2, 1e300}), 1},
      {"valve", Op::kValve, bothSignsAndSpecials({1e-9, 1e-3, 0.3, 1, 10, 1e5}), 2},
      {"ratio curves", Op::kCurves, levels, 9},
      {"low-pass design", Op::kLowPass, cutoffs, 7},
      {"program-dependent cutoff", Op::kCutoff, envelopes, 1},
      {"glide", Op::kGlide, smoothed, 2},
  };
}

// Bit for bit, except that a NaN may come out with either sign: IEEE leaves
// the sign of a NaN to the implementation, and the compiler moves negations
// across products, which flips it; the kernels replace NaN before it counts.
bool sameResult(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (a != a && b != b); }
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Every lane of every vector, against the scalar form. The vectors walk the
// values with every stride, so each value meets every other in some vector;
// the second operand takes another walk.
TEST(Lanes, EachLaneGivesTheScalarBitsWhateverBranchItsNeighboursTake) {
  for (const Width& width : kWidths) {
    if (!krvVectorPathSupported(width.path)) {
      std::printf("%d lanes: not on this processor\n", width.lanes);
      continue;
    }
    long vectors = 0;
    for (const Case& c : cases()) {
      const size_t n = c.values.size();
      for (size_t start = 0; start < n; ++start)
        for (size_t stride = 1; stride < n; ++stride) {
          double a[kMaxLanes], b[kMaxLanes];
          for (int lane = 0; lane < width.lanes; ++lane) {
            a[lane] = c.values[(start + lane * stride) % n];
            b[lane] = c.values[(start * 7 + lane * (stride + 1) + 3) % n];
          }
          Outputs lanes{}, expected{};
          width.run(c.op, a, b, lanes);
          scalar(c.op, a, b, expected, width.lanes);
          ++vectors;
          for (int k = 0; k < c.outputs; ++k)
            for (int lane = 0; lane < width.lanes; ++lane)
              ASSERT_TRUE(sameResult(lanes[k][lane], expected[k][lane]))
                  << width.lanes << " lanes, " << c.name << " output " << k << ", lane " << lane << " of "
                  << testing::PrintToString(std::vector<double>(a, a + width.lanes)) << std::hexfloat << ": "
                  << lanes[k][lane] << ", scalar " << expected[k][lane];
        }
    }
    std::printf("%d lanes: %ld vectors, every lane as the scalar form\n", width.lanes, vectors);
  }
}

// The paired filter step flushes both lanes when either result is tiny; the
// lane that is not tiny must keep the bits a filter of its own gives it.
TEST(Lanes, ThePairedFilterStepFlushesLikeTwoFiltersOfTheirOwn) {
  KRVBiquad first(48000, kBiquadLowPass, 5, 0.5, 0), second(48000, kBiquadHighPass, 40, 0.3, 0);
  KRVBiquadPair pair(first, second);
  // One lane dies away into the tiny range while the other stays loud, then
  // they swap; a lane that rings near zero sits around the flush's edge.
  for (int i = 0; i < 40000; ++i) {
    const double loud = std::sin(i * 0.01), tiny = i < 100 ? 1e-20 : 0.0;
    const double x0 = i < 20000 ? tiny : loud, x1 = i < 20000 ? loud : tiny;
    const KRVDouble2 y = pair.tick(KRVDouble2{x0, x1});
    const double y0 = first.tick(x0), y1 = second.tick(x1);
    ASSERT_TRUE(sameBits(y[0], y0) && sameBits(y[1], y1))
        << "step " << i << std::hexfloat << ": " << y[0] << " " << y[1] << ", alone " << y0 << " " << y1;
  }
}

}  // namespace
