// How far an engine's output strays from the reference algorithm's, and the
// bound it must keep: at most 2 float ulps of the reference where that is above
// -60 dBFS, and an error below -140 dBFS of full scale where it is quieter.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "EngineBlockRunner.h"
#include "TestSignals.h"

namespace oracle {

constexpr double kLoudFrom = 1e-3;    // -60 dBFS
constexpr double kUlpBound = 2;       // float ulps, where loud
constexpr double kQuietBound = 1e-7;  // -140 dBFS, where quiet

// The spacing of floats at |x|.
inline double floatUlp(double x) {
  int exponent;
  std::frexp(std::fabs(x), &exponent);
  return std::ldexp(1.0, exponent - 24);
}

struct Deviation {
  double loudUlps = 0;
  double quietError = 0;
  long samples = 0, differing = 0;
  bool finite = true;

  void add(double engine, double reference) {
    ++samples;
    if (!std::isfinite(engine) || !std::isfinite(reference)) {
      finite = false;
      return;
    }
    const double error = std::fabs(engine - reference);
    differing += error != 0;
    if (std::fabs(reference) >= kLoudFrom)
      loudUlps = std::max(loudUlps, error / floatUlp(reference));
    else
      quietError = std::max(quietError, error);
  }
  void merge(const Deviation& other) {
    loudUlps = std::max(loudUlps, other.loudUlps);
    quietError = std::max(quietError, other.quietError);
    samples += other.samples;
    differing += other.differing;
    finite = finite && other.finite;
  }
  bool withinBound() const { return finite && loudUlps <= kUlpBound && quietError < kQuietBound; }
  std::string describe() const {
    char text[200];
    std::snprintf(text, sizeof text, "worst %.3g float ulps above -60 dBFS, %.1f dBFS below; %ld of %ld samples differ",
                  loudUlps, quietError > 0 ? 20 * std::log10(quietError) : -INFINITY, differing, samples);
    return text;
  }
};

// The engine in uneven blocks against the reference in one go, both channels.
template <typename Sample, typename Engine, typename Reference>
Deviation compare(Engine& engine, Reference& reference, const signals::Stereo& in, bool stereo) {
  const std::vector<Sample> left(in.left.begin(), in.left.end()), right(in.right.begin(), in.right.end());
  std::vector<Sample> outL, outR;
  enginetest::runBlocks(engine, left, stereo ? &right : nullptr, outL, outR, {512, 100, 1, 7, 64});
  std::vector<Sample> refL(left.size()), refR(left.size());
  reference.process(left.data(), stereo ? right.data() : nullptr, refL.data(), refR.data(), int32_t(left.size()));
  Deviation d;
  for (size_t i = 0; i < left.size(); ++i) {
    d.add(outL[i], refL[i]);
    d.add(outR[i], refR[i]);
  }
  return d;
}

// The signals of the comparison, `seconds` long at `rate`.
inline std::vector<std::pair<const char*, signals::Stereo>> signalsAt(double rate, double seconds) {
  const size_t frames = size_t(rate * seconds);
  return {{"program", signals::program(frames, 3)},
          {"sweep", signals::sweep(frames, rate)},
          {"drums", signals::drumHits(frames, rate)},
          {"quiet with gaps", signals::quietWithGaps(frames, rate)},
          {"non-finite", signals::withNonFinite(signals::program(frames, 4))}};
}

}  // namespace oracle
