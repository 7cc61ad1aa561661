#include "KRVBiquad.h"

#include <cmath>

namespace {

constexpr double kTwoPi = 6.283185307179586;

struct QCorrection {
  double k;
  double e;
};

// Flattens the resonance as the corner approaches Nyquist.
bool qCorrectionFor(KRVBiquadType type, QCorrection* out) {
  switch (type) {
    case kBiquadHighPass: *out = {0.5001, 6.0}; return true;
    case kBiquadLowShelf: *out = {0.5001, 3.5}; return true;
    case kBiquadPeak:
    case kBiquadBandPass:
    case kBiquadNotch: *out = {0.5001, 2.8}; return true;
    case kBiquadHighShelf: *out = {0.5001, 4.0}; return true;
    case kBiquadLowPass: *out = {0.50001, 8.0}; return true;
    default: return false;
  }
}

struct Raw {
  double a0, a1, a2, b0, b1, b2;
};

Raw designSecondOrder(KRVBiquadType type, double w, double A, double alpha, double beta) {
  const double cw = std::cos(w);
  switch (type) {
    case kBiquadHighPass:
      return {1 + alpha, -2 * cw, 1 - alpha, (1 + cw) / 2, -(1 + cw), (1 + cw) / 2};
    case kBiquadLowShelf:
      return {(A + 1) + (A - 1) * cw + beta, -2 * ((A - 1) + (A + 1) * cw), (A + 1) + (A - 1) * cw - beta,
              A * ((A + 1) - (A - 1) * cw + beta), 2 * A * ((A - 1) - (A + 1) * cw),
              A * ((A + 1) - (A - 1) * cw - beta)};
    case kBiquadPeak:
      return {1 + alpha / A, -2 * cw, 1 - alpha / A, 1 + alpha * A, -2 * cw, 1 - alpha * A};
    case kBiquadBandPass:
      return {1 + alpha, -2 * cw, 1 - alpha, alpha, 0, -alpha};
    case kBiquadNotch:
      return {1 + alpha, -2 * cw, 1 - alpha, 1, -2 * cw, 1};
    case kBiquadHighShelf:
      return {(A + 1) - (A - 1) * cw + beta, 2 * ((A - 1) - (A + 1) * cw), (A + 1) - (A - 1) * cw - beta,
              A * ((A + 1) + (A - 1) * cw + beta), -2 * A * ((A - 1) + (A + 1) * cw),
              A * ((A + 1) + (A - 1) * cw - beta)};
    case kBiquadLowPass:
      return {1 + alpha, -2 * cw, 1 - alpha, (1 - cw) / 2, 1 - cw, (1 - cw) / 2};
    default:  // all-pass
      return {1 + alpha, -2 * cw, 1 - alpha, 1 - alpha, -2 * cw, 1 + alpha};
  }
}

}  // namespace

KRVBiquad::KRVBiquad(double sampleRate, KRVBiquadType type, double frequency, double q, double gainDb)
    : sampleRate(sampleRate), type(type), frequency(frequency), q(q), gainDb(gainDb) {
  computeCoefficients();
}

void KRVBiquad::setSampleRate(double rate) {
  sampleRate = rate;
  const double limitRate = (20000.0 <= rate && rate <= 200000.0) ? rate : 44100.0;
  if (frequency > 0.499 * limitRate) frequency = 0.499 * limitRate;
  computeCoefficients();
}

void KRVBiquad::computeCoefficients() {
  a1 = a2 = b0 = b1 = b2 = 1.0;
  if (frequency > 0.499 * sampleRate) frequency = 0.499 * sampleRate;
  const double f = frequency;
  const double fs = sampleRate;

  if (type == kBiquadOnePole || type == kBiquadOnePoleAveraged) {
    const double p = std::pow(0.005, f / fs);
    a0 = p;
    if (type == kBiquadOnePoleAveraged) a1 = (p + 1) * 0.5;
    return;
  }
  QCorrection corr;
  const bool corrected = qCorrectionFor(type, &corr);
  if (!corrected && type != kBiquadAllPass) {
    a0 = 1.0;
    return;
  }

  const double w = f * kTwoPi / fs;
  const double A = std::pow(10.0, gainDb / 40);
  const double qc = corrected ? (1 - std::pow(f / (fs * corr.k), corr.e)) * q : q;
  const double sw = std::sin(w);
  const double alpha = sw / (2 * qc);
  const double beta = (std::sqrt(A) / qc) * sw;
  const Raw raw = designSecondOrder(type, w, A, alpha, beta);
  a0 = raw.a0;
  a1 = raw.a1 / raw.a0;
  a2 = raw.a2 / raw.a0;
  b0 = raw.b0 / raw.a0;
  b1 = raw.b1 / raw.a0;
  b2 = raw.b2 / raw.a0;
  if (type == kBiquadLowPass) denormalOffset = 1e-12;
}

void KRVBiquad::retuneLowPass(double cutoff) {
  frequency = cutoff;
  const double cap = 0.499 * sampleRate;
  // A NaN cutoff designs at the cap rather than poisoning the coefficients.
  const double fc = cutoff < 0.001 ? 0.001 : (cutoff < cap ? cutoff : cap);
  const double w = fc * kTwoPi / sampleRate;
  const double alpha = std::sin(w) / (2 * q);
  const double cw = std::cos(w);
  a0 = 1 + alpha;
  const double n = 1 / a0;
  a2 = (1 - alpha) * n;
  a1 = -2 * cw * n;
  b1 = (1 - cw) * n;
  b0 = b2 = (1 - cw) * 0.5 * n;
}

void KRVBiquad::clearState() {
  x0 = x1 = x2 = 0.0;
  y0 = y1 = y2 = 0.0;
}

void KRVBiquad::copyStateFrom(const KRVBiquad& other) {
  x0 = other.x0;
  x1 = other.x1;
  x2 = other.x2;
  y0 = other.y0;
  y1 = other.y1;
  y2 = other.y2;
}

// One-pole smoothers: y follows x with pole a0 (the averaged kind smooths the mean
// of the last two inputs); off and unknown types pass the input through.
double KRVBiquad::stepOther(double x) {
  if (type != kBiquadOnePole && type != kBiquadOnePoleAveraged) return x;
  const double in = type == kBiquadOnePoleAveraged ? (x + x1) * 0.5 : x;
  double y = in + a0 * (y1 - in);
  y = (y + 1e-25) - 1e-25;
  x0 = x;
  x2 = x1;
  x1 = x;
  y2 = y1;
  y0 = y;
  y1 = y;
  return y;
}
