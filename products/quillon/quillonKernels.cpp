// The four compressor kernels: stereo and mono, for 32-bit and 64-bit samples.
#include <cmath>

#include "quillonCurves.h"
#include "quillonEffect.h"

namespace {

struct RatioStep {
  double k;  // valve output scale; its reciprocal is the valve drive
  int32_t curve;
};

constexpr RatioStep kRatioSteps[7] = {{22.4, 1}, {15.839039999999997, 3}, {8.0, 4}, {5.6568, 5},
                                      {4.0, 6},  {2.82, 7},               {2.8, 8}};

// Non-finite input counts as silence so that no filter state is ever poisoned.
inline double cleanSample(double x) { return std::isfinite(x) ? x : 0.0; }

inline double glide(double target, double current) {
  return ((target - current) * 0.001 + current + 1e-14) - 1e-14;
}

}  // namespace

quillonEffect::BlockSettings quillonEffect::prepareBlock() {
  if (ratioStep < 0) ratioStep = 0;
  if (ratioStep > 6) ratioStep = 6;
  const RatioStep& step = kRatioSteps[ratioStep];
  const double j = 1.0 / step.k;
  return {step.curve, j * valveDriveFactor, step.k * valveOutputFactor};
}

void quillonEffect::smoothTargets() {
  driveSmoothed = glide(driveTarget, driveSmoothed);
  inverseDrive = 1.0 / driveSmoothed;
  outputSmoothed = glide(outputTarget, outputSmoothed);
}

// Program-dependent time filter on the detector, then the curve's gain.
// Rising input runs the filter several times per sample; the single steps keep
// the low-pass denormal offset of the four-step block out of the envelope.
double quillonEffect::envelopeGain(double detector, int32_t curve) {
  const double fast = fastEnvelopeFilter->tick(detector);
  const double slow = slowEnvelopeFilter->tick(detector);
  const double r = (fast > 1e-6 ? fast : 1e-6) * 0.2 / (slow > 1e-6 ? slow : 1e-6);
  const double g = (r * 4.0 / (r + 1.0) + 0.1) * 0.7;
  timeFilter->retuneLowPass(g / timeConstant);

  const int32_t steps = detector > envelope ? attackStepsFor(attackRatioStep) : 1;
  double level = 0.0;
  for (int32_t s = 0; s < steps; ++s) level = timeFilter->tick(detector);
  if (std::isnan(level)) level = 0.0;
  if (level < 0.001) level = 0.001;
  envelope = level;

  double gain = quillonCurves::ratioCurveGain(curve, std::sqrt(envelope));
  if (std::isnan(gain)) gain = 0.0;
  meterValue = meterFilter->tick(gain);
  return gain;
}

template <typename Sample>
void quillonEffect::compressStereo(const Sample* const in[2], Sample* const out[2], int32_t frames) {
  const BlockSettings block = prepareBlock();
  for (int32_t i = 0; i < frames; ++i) {
    smoothTargets();
    const double left = cleanSample(double(in[0][i]));
    const double right = cleanSample(double(in[1][i]));
    const double noiseA = noise.next();
    const double noiseB = noise.next();
    const double xL = noiseA + driveSmoothed * left;
    const double xR = noiseB + driveSmoothed * right;
    const double hL = sidechainHighPass[0]->tick(xL);
    const double hR = sidechainHighPass[1]->tick(xR);
    const double gain = envelopeGain((hR * hR + hL * hL) * 0.7071, block.curve);
    double wL = gain * xL;
    double wR = gain * xR;
    if (processMode == 2) {
      wL = quillonCurves::valveShape(wL, block.valveDrive, block.valveOutput);
      wR = quillonCurves::valveShape(wR, block.valveDrive, block.valveOutput);
    }
    out[0][i] = Sample((inverseDrive * wL) * outputSmoothed);
    out[1][i] = Sample((inverseDrive * wR) * outputSmoothed);
  }
}

template <typename Sample>
void quillonEffect::compressMono(const Sample* const in[2], Sample* const out[2], int32_t frames) {
  const BlockSettings block = prepareBlock();
  for (int32_t i = 0; i < frames; ++i) {
    smoothTargets();
    const double x = noise.next() + driveSmoothed * cleanSample(double(in[0][i]));
    const double h = sidechainHighPass[0]->tick(x);
    const double gain = envelopeGain(std::fabs(h), block.curve);
    double w = gain * x;
    if (processMode == 2) w = quillonCurves::valveShape(w, block.valveDrive, block.valveOutput);
    const Sample result = Sample((inverseDrive * w) * outputSmoothed);
    out[0][i] = result;
    out[1][i] = result;
  }
}

void quillonEffect::compressStereoFloat(const float* const in[2], float* const out[2], int32_t frames) {
  compressStereo(in, out, frames);
}

void quillonEffect::compressStereoDouble(const double* const in[2], double* const out[2], int32_t frames) {
  compressStereo(in, out, frames);
}

void quillonEffect::compressMonoFloat(const float* const in[2], float* const out[2], int32_t frames) {
  compressMono(in, out, frames);
}

void quillonEffect::compressMonoDouble(const double* const in[2], double* const out[2], int32_t frames) {
  compressMono(in, out, frames);
}
