#include "KRVBiquad.h"

#include <cmath>

#include "KRVMath.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;

struct QCorrection {
  double k;
  double e;
};

// Flattens the resonance as the corner approaches Nyquist.
bool qCorrectionFor(KRVBiquadType type, QCorrection* out) {
  switch (type) {
    case kBiquadHighPass:
      *out = {0.5001, 6.0};
      return true;
    case kBiquadLowShelf:
      *out = {0.5001, 3.5};
      return true;
    case kBiquadPeak:
    case kBiquadBandPass:
    case kBiquadNotch:
      *out = {0.5001, 2.8};
      return true;
    case kBiquadHighShelf:
      *out = {0.5001, 4.0};
      return true;
    case kBiquadLowPass:
      *out = {0.50001, 8.0};
      return true;
    default:
      return false;
  }
}

struct Raw {
  double a0, a1, a2, b0, b1, b2;
};

// The shelves take their width from beta, the other types from alpha; A matters only to the
// shelves and the peak.
Raw designSecondOrder(KRVBiquadType type, double cw, double A, double alpha, double beta) {
  switch (type) {
    case kBiquadHighPass:
      return {1 + alpha, -2 * cw, 1 - alpha, (1 + cw) / 2, -(1 + cw), (1 + cw) / 2};
    case kBiquadLowShelf:
      return {(A + 1) + (A - 1) * cw + beta,    -2 * ((A - 1) + (A + 1) * cw),
              (A + 1) + (A - 1) * cw - beta,    A * ((A + 1) - (A - 1) * cw + beta),
              2 * A * ((A - 1) - (A + 1) * cw), A * ((A + 1) - (A - 1) * cw - beta)};
    case kBiquadPeak:
      return {1 + alpha / A, -2 * cw, 1 - alpha / A, 1 + alpha * A, -2 * cw, 1 - alpha * A};
    case kBiquadBandPass:
      return {1 + alpha, -2 * cw, 1 - alpha, alpha, 0, -alpha};
    case kBiquadNotch:
      return {1 + alpha, -2 * cw, 1 - alpha, 1, -2 * cw, 1};
    case kBiquadHighShelf:
      return {(A + 1) - (A - 1) * cw + beta,     2 * ((A - 1) - (A + 1) * cw),
              (A + 1) - (A - 1) * cw - beta,     A * ((A + 1) + (A - 1) * cw + beta),
              -2 * A * ((A - 1) + (A + 1) * cw), A * ((A + 1) + (A - 1) * cw - beta)};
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
    const double p = krvPow(0.005, f / fs);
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
  const double A = krvPow(10.0, gainDb / 40);
  const double qc = corrected ? (1 - krvPow(f / (fs * corr.k), corr.e)) * q : q;
  double sw, cw;
  krvSinCos(w, &sw, &cw);
  const double alpha = sw / (2 * qc);
  const double beta = (std::sqrt(A) / qc) * sw;
  const Raw raw = designSecondOrder(type, cw, A, alpha, beta);
  a0 = raw.a0;
  a1 = raw.a1 / raw.a0;
  a2 = raw.a2 / raw.a0;
  b0 = raw.b0 / raw.a0;
  b1 = raw.b1 / raw.a0;
  b2 = raw.b2 / raw.a0;
  if (type == kBiquadLowPass) denormalOffset = 1e-12;
}

void KRVBiquad::clearState() {
  x0 = x1 = x2 = 0.0;
  y0 = y1 = y2 = 0.0;
}
