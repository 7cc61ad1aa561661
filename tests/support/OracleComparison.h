// How far an engine's output and meter stray from the reference algorithm's,
// and the bounds they must keep: a number of float ulps of the reference where
// that is at or above -60 dBFS, an absolute error where it is quieter.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "EngineBlockRunner.h"
#include "TestSignals.h"

namespace oracle {

constexpr double kLoudFrom = 1e-3;  // -60 dBFS

// The largest deviation allowed: in float ulps of the reference where loud,
// as an absolute error where quiet.
struct Bound {
  double loudUlps;
  double quietError;
};

// 32-bit samples: rounding the output to a float may flip its last bit where
// the engine's own functions differ from the C library's in the last place.
constexpr Bound kFloatSampleBound = {2, 1e-7};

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
  bool within(const Bound& bound) const {
    return finite && loudUlps <= bound.loudUlps && quietError <= bound.quietError;
  }
  std::string describe() const {
    char text[200];
    std::snprintf(text, sizeof text, "worst %.3g float ulps above -60 dBFS, %.1f dBFS below; %ld of %ld values differ",
                  loudUlps, quietError > 0 ? 20 * std::log10(quietError) : -INFINITY, differing, samples);
    return text;
  }
};

struct Comparison {
  Deviation audio;  // every output sample
  Deviation meter;  // the gain-reduction reading after every block
};

// The engine and the reference in the same uneven blocks, both channels, the
// meter read after each block as the host reads it.
template <typename Sample, typename Engine, typename Reference>
Comparison compare(Engine& engine, Reference& reference, const signals::Stereo& in, bool stereo, int32_t meterSlot) {
  const std::vector<Sample> left(in.left.begin(), in.left.end()), right(in.right.begin(), in.right.end());
  std::vector<Sample> outL, outR, refL(left.size()), refR(left.size());
  Comparison c;
  const auto alongside = [&](int done, int frames) {
    reference.process(left.data() + done, stereo ? right.data() + done : nullptr, refL.data() + done,
                      refR.data() + done, frames);
    double reading = -1;
    engine.getMeterValue(meterSlot, &reading);
    c.meter.add(reading, reference.meterReading());
  };
  enginetest::runBlocks(engine, left, stereo ? &right : nullptr, outL, outR, {512, 100, 1, 7, 64}, alongside);
  for (size_t i = 0; i < left.size(); ++i) {
    c.audio.add(outL[i], refL[i]);
    c.audio.add(outR[i], refR[i]);
  }
  return c;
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
