// The pieces both engines share, written out the literal per-sample way with
// the C library's functions: the filter (high-pass and low-pass designs, step,
// four steps, per-sample low-pass redesign), the noise source, the smoothers,
// the ratio curves and the valve. The tests hold the engines against them.
#pragma once

#include <cmath>
#include <initializer_list>

namespace reference {

struct Biquad {
  enum Kind { kHighPass, kLowPass };

  Biquad(double rate, Kind kind, double frequency, double q)
      : sampleRate(rate), kind(kind), frequency(frequency), q(q) {
    design();
  }

  void setSampleRate(double rate) {
    sampleRate = rate;
    const double limit = (20000.0 <= rate && rate <= 200000.0) ? rate : 44100.0;
    if (frequency > 0.499 * limit) frequency = 0.499 * limit;
    design();
  }

  void design() {
    if (frequency > 0.499 * sampleRate) frequency = 0.499 * sampleRate;
    const double f = frequency, fs = sampleRate;
    const double w = f * 6.283185307179586 / fs;
    const double k = kind == kHighPass ? 0.5001 : 0.50001, e = kind == kHighPass ? 6.0 : 8.0;
    const double qc = (1 - std::pow(f / (fs * k), e)) * q;
    const double alpha = std::sin(w) / (2 * qc);
    const double cw = std::cos(w);
    const double ra0 = 1 + alpha, ra1 = -2 * cw, ra2 = 1 - alpha;
    const double rb0 = kind == kHighPass ? (1 + cw) / 2 : (1 - cw) / 2;
    const double rb1 = kind == kHighPass ? -(1 + cw) : 1 - cw;
    a0 = ra0;
    a1 = ra1 / ra0;
    a2 = ra2 / ra0;
    b0 = rb0 / ra0;
    b1 = rb1 / ra0;
    b2 = rb0 / ra0;
    if (kind == kLowPass) offset = 1e-12;
  }

  void retuneLowPass(double cutoff) {
    frequency = cutoff;
    const double fc = cutoff < 0.001 ? 0.001 : std::fmin(0.499 * sampleRate, cutoff);
    const double w = fc * 6.283185307179586 / sampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double cw = std::cos(w);
    a0 = 1 + alpha;
    const double n = 1 / a0;
    a2 = (1 - alpha) * n;
    a1 = -2 * cw * n;
    b1 = (1 - cw) * n;
    b0 = b2 = (1 - cw) * 0.5 * n;
  }

  void clearState() { x0 = x1 = x2 = y0 = y1 = y2 = 0; }

  double tick(double x) {
    double y = ((b0 * x + b1 * x1) + b2 * x2) - a1 * y1 - a2 * y2;
    y = (y + 1e-25) - 1e-25;
    x0 = x;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y0 = y1 = y;
    return y;
  }

  double tick4(double x) {
    const double c = 1e-25, o = offset;
    double s1 = ((b0 * x + b1 * x1) + b2 * x2) - a1 * y1 - a2 * y2;
    s1 = ((s1 + c) - c) + o;
    double s2 = ((b0 * x + b1 * x) + b2 * x1) - a1 * s1 - a2 * y1;
    s2 = ((s2 + c) - c) + o;
    double s3 = ((b0 * x + b1 * x) + b2 * x) - a1 * s2 - a2 * s1;
    s3 = ((s3 + c) - c) + o;
    double s4 = ((b0 * x + b1 * x) + b2 * x) - a1 * s3 - a2 * s2;
    s4 = (s4 + c) - c;
    x0 = x1 = x2 = x;
    y2 = s3;
    y0 = s4;
    y1 = s4 + o;
    return s4;
  }

  void copyStateFrom(const Biquad& other) {
    x0 = other.x0;
    x1 = other.x1;
    x2 = other.x2;
    y0 = other.y0;
    y1 = other.y1;
    y2 = other.y2;
  }

  double sampleRate;
  Kind kind;
  double frequency, q;
  double offset = 1e-25;
  double a0 = 1, a1 = 1, a2 = 1, b0 = 1, b1 = 1, b2 = 1;
  double x0 = 0, x1 = 0, x2 = 0, y0 = 0, y1 = 0, y2 = 0;
};

// Three 32-bit shift-register generators, one update per call.
struct Noise {
  unsigned s1 = 592, s2 = 153768, s3 = 1526;
  double next() {
    s1 = ((((s1 >> 9) ^ s1) >> 6) & 0x1fff) ^ (s1 << 13);
    s2 = ((((s2 >> 2) ^ s2) >> 7) & 0xfffff) ^ (s2 << 20);
    s3 = ((((s3 >> 6) ^ s3) >> 8) & 0x1ffff) ^ (s3 << 17);
    return ((double(s1 ^ s2 ^ s3) * 2.3283064365e-10) * 2 - 1) * 1e-10;
  }
};

// The smoothers' one-pole glide, flushing what is too small with `offset`.
inline double glide(double target, double current, double offset) {
  return ((target - current) * 0.001 + current + offset) - offset;
}

// Non-finite samples count as silence.
inline double clean(double x) { return std::isfinite(x) ? x : 0.0; }

// The ratio curves by number, for the detector level E.
inline double curveGain(int curve, double E) {
  switch (curve) {
    case 0:
      return 0.45 / (E * 0.4 + 1) + 0.55;
    case 1:
      return 0.6 / (E * 0.4 + 1) + 0.4;
    case 2:
      return 0.715 / (E * 0.4 + 1) + 0.285;
    case 3:
      return 0.8 / (E * 0.4 + 1) + 0.2;
    case 4:
      return ((std::atan(E * 1.2) * 0.92 / 1.2 + E * 0.08) * 0.3 + (E * 0.9 / (E * 0.35 + 1) + E * 0.1) * 0.7) / E;
    case 5:
      return ((std::atan(E * 1.2) * 0.95 / 1.2 + E * 0.05) * 0.65 + (E * 0.95 / (E * 0.35 + 1) + E * 0.05) * 0.35) / E;
    case 6:
      return (std::atan(E * 1.2) * 0.97 / 1.2 + E * 0.03) / E;
    case 7:
      return ((std::atan(E * 1.2) * 0.982 / 1.2 + E * 0.018) * 0.5 + (std::tanh(E) * 0.982 + E * 0.018) * 0.5) / E;
    case 8:
      return (std::tanh(E) * 0.99 + E * 0.01) / E;
    default:
      return 1;
  }
}

inline double valve(double w, double drive, double output) {
  return w >= 0 ? std::atan(w * drive) * output : (-std::tanh((-drive) * w * 0.64)) * output / 0.64;
}

// The meter smoother at rest at 1.0, as both engines build it.
inline Biquad primedMeter() {
  Biquad meter(44100, Biquad::kLowPass, 2, 0.583);
  meter.clearState();
  meter.design();
  for (int i = 0; i < 44100; ++i) meter.tick(1.0);
  return meter;
}

// What both engines' detectors hold alike: the side-chain pair, the fast and
// slow envelope filters, the noise, the envelope and the meter smoother.
struct Detector {
  // The host's rate, within what the engines take.
  void takeRate(double rate) { sampleRate = rate < 22050 ? 22050 : (rate > 192000 ? 192000 : rate); }

  // Clears the detector's filters, the engine's own time filters `more` with them.
  void clearDetector(std::initializer_list<Biquad*> more) {
    const auto clear = [](Biquad* f) {
      f->design();
      f->clearState();
    };
    for (Biquad* f : {&sidechain[0], &sidechain[1], &fast, &slow}) clear(f);
    for (Biquad* f : more) clear(f);
    meterValue = 1.0;
    envelope = 0.0001;
  }

  // Process Off: both inputs to their outputs unchanged while the meter
  // smoother glides to rest. A null second input carries the first.
  template <typename Sample>
  void passThrough(const Sample* in0, const Sample* in1, Sample* out0, Sample* out1, int frames) {
    if (!in1) in1 = in0;
    for (int i = 0; i < frames; ++i) {
      const Sample l = in0[i], r = in1[i];
      out0[i] = l;
      out1[i] = r;
      meterValue = meter.tick(1.0);
    }
  }

  // Sets the meter, envelope and side-chain filters up for the rate; returns the
  // rate the time filters run at.
  double setUpDetector() {
    meter.setSampleRate(sampleRate);
    meter.frequency = 2.3333333333333335;
    meter.design();
    const double rate = (20000.0 <= sampleRate && sampleRate <= 200000.0) ? sampleRate : 44100.0;
    const double corners[2] = {5, 2};
    Biquad* envelopes[2] = {&fast, &slow};
    for (int k = 0; k < 2; ++k) {
      envelopes[k]->setSampleRate(rate);
      envelopes[k]->frequency = corners[k];
      envelopes[k]->q = 0.5;
      envelopes[k]->design();
      envelopes[k]->clearState();
    }
    for (Biquad& f : sidechain) {
      f.setSampleRate(rate);
      f.clearState();
    }
    return rate;
  }

  // The gain-reduction meter as the host reads it.
  double meterReading() const {
    const double reduction = 1 - meterValue;
    return reduction > 1 ? 1 : (reduction > 0 ? reduction : 0);
  }

  double meterValue = 1.0;
  double sampleRate = 44100;
  double envelope = 0.0001;
  Noise noise;
  Biquad fast{44100, Biquad::kLowPass, 5, 0.5}, slow{44100, Biquad::kLowPass, 20, 0.5};
  Biquad meter = primedMeter();
  Biquad sidechain[2] = {{44100, Biquad::kHighPass, 40, 0.3}, {44100, Biquad::kHighPass, 40, 0.3}};
};

}  // namespace reference
