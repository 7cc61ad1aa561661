// The four compressor kernels: stereo and mono, for 32-bit and 64-bit samples.
// Each block is cut into chunks; a chunk runs in three passes so that only the
// envelope is serial work:
//   detect:  smoothing, noise, drive, side-chain filter, detector, speed
//   follow:  time filter, ratio curve, meter smoother
//   write:   gain, valve and output scaling
#include <cmath>

#include "KRVCleanSample.h"
#include "KRVGlide.h"
#include "KRVProgramDependentCutoff.h"
#include "KRVRatioCurves.h"
#include "KRVStepDispatch.h"
#include "KRVValveShape.h"
#include "quillonEffect.h"

namespace {

constexpr int32_t kRatioSteps = 7;

// Valve output scale K of each ratio step; the valve drive is 1 / K.
constexpr double kRatioScale[kRatioSteps] = {22.4, 15.839039999999997, 8.0, 5.6568, 4.0, 2.82, 2.8};

// The mastering kernel's curve that each plain ratio step uses.
constexpr int32_t kRatioCurve[kRatioSteps] = {1, 3, 4, 5, 6, 7, 8};

}  // namespace

quillonEffect::BlockSettings quillonEffect::prepareBlock() {
  if (ratioStep < 0) ratioStep = 0;
  if (ratioStep > 6) ratioStep = 6;
  const double k = kRatioScale[ratioStep];
  const double j = 1.0 / k;
  return {ratioStep, j * valveDriveFactor, k * valveOutputFactor};
}

template <typename Sample, bool Stereo>
void quillonEffect::compress(const Sample* const in[2], Sample* const out[2], int32_t frames) {
  const BlockSettings block = prepareBlock();
  const bool valve = processMode == 2;
  for (int32_t offset = 0; offset < frames; offset += kQuillonChunkFrames) {
    const int32_t count = frames - offset < kQuillonChunkFrames ? frames - offset : kQuillonChunkFrames;
    detectChunk<Sample, Stereo>(in, offset, count);
    withStep<kRatioSteps>(block.ratioStep,
                          [&]<int32_t Step>() { followEnvelopeChunk<kRatioCurve[Step]>(count); });
    withBool(valve, [&]<bool Valve>() {
      writeChunk<Sample, Stereo, Valve>(out, offset, count, block.valveDrive, block.valveOutput);
    });
  }
}

// The stereo detector is the scaled power sum of both channels, the mono one
// the magnitude of the one channel.
template <typename Sample, bool Stereo>
void quillonEffect::detectChunk(const Sample* const in[2], int32_t offset, int32_t count) {
  quillonKernelScratch& s = scratch;
  KRVBiquad highPassL = *sidechainHighPass[0];
  KRVBiquad highPassR = *sidechainHighPass[1];
  KRVBiquad fastFilter = *fastEnvelopeFilter;
  KRVBiquad slowFilter = *slowEnvelopeFilter;
  KRVNoiseState n = noise;
  double drive = driveSmoothed, inverse = inverseDrive, output = outputSmoothed;
  const Sample* const inL = in[0] + offset;
  const Sample* const inR = in[1] + offset;

  for (int32_t i = 0; i < count; ++i) {
    drive = krvGlide(driveTarget, drive, 1e-14);
    inverse = 1.0 / drive;
    output = krvGlide(outputTarget, output, 1e-14);
    s.inverseDrive[i] = inverse;
    s.output[i] = output;

    double d;
    if constexpr (Stereo) {
      const double left = krvCleanSample(inL[i]);
      const double right = krvCleanSample(inR[i]);
      const double noiseA = n.next();
      const double noiseB = n.next();
      const double xL = noiseA + drive * left;
      const double xR = noiseB + drive * right;
      s.drivenL[i] = xL;
      s.drivenR[i] = xR;
      const double hL = highPassL.tick(xL);
      const double hR = highPassR.tick(xR);
      d = (hR * hR + hL * hL) * 0.7071;
    } else {
      const double x = n.next() + drive * krvCleanSample(inL[i]);
      s.drivenL[i] = x;
      d = std::fabs(highPassL.tick(x));
    }
    s.detector[i] = d;
    const double fast = fastFilter.tick(d);
    const double slow = slowFilter.tick(d);
    s.speed[i] = programDependentCutoff<true>(fast, slow);
  }

  driveSmoothed = drive;
  inverseDrive = inverse;
  outputSmoothed = output;
  noise = n;
  *sidechainHighPass[0] = highPassL;
  if constexpr (Stereo) *sidechainHighPass[1] = highPassR;
  *fastEnvelopeFilter = fastFilter;
  *slowEnvelopeFilter = slowFilter;
}

// A rising detector runs the time filter several times per sample. Single
// steps: the four-step block would feed back the low-pass denormal offset.
template <int32_t Curve>
void quillonEffect::followEnvelopeChunk(int32_t count) {
  quillonKernelScratch& s = scratch;
  KRVBiquad filter = *timeFilter;
  KRVBiquad meter = *meterFilter;
  double env = envelope;
  double meterOut = meterValue;
  const int32_t attackSteps = attackStepsFor(attackRatioStep);

  for (int32_t i = 0; i < count; ++i) {
    const double d = s.detector[i];
    filter.retuneLowPass(s.speed[i] / timeConstant);
    const int32_t steps = d > env ? attackSteps : 1;
    double level = 0.0;
    for (int32_t step = 0; step < steps; ++step) level = filter.tick(d);
    if (std::isnan(level)) level = 0.0;
    env = level < 0.001 ? 0.001 : level;

    double gain = ratioCurveGain<Curve>(std::sqrt(env));
    if (std::isnan(gain)) gain = 0.0;
    meterOut = meter.tick(gain);
    s.gain[i] = gain;
  }

  envelope = env;
  meterValue = meterOut;
  *timeFilter = filter;
  *meterFilter = meter;
}

template <typename Sample, bool Stereo, bool Valve>
void quillonEffect::writeChunk(Sample* const out[2], int32_t offset, int32_t count, double valveDrive,
                               double valveOutput) {
  const quillonKernelScratch& s = scratch;
  Sample* const outL = out[0] + offset;
  Sample* const outR = out[1] + offset;
  for (int32_t i = 0; i < count; ++i) {
    double wL = s.gain[i] * s.drivenL[i];
    if constexpr (Valve) wL = valveShape(wL, valveDrive, valveOutput);
    const double resultL = (s.inverseDrive[i] * wL) * s.output[i];
    if constexpr (Stereo) {
      double wR = s.gain[i] * s.drivenR[i];
      if constexpr (Valve) wR = valveShape(wR, valveDrive, valveOutput);
      outL[i] = Sample(resultL);
      outR[i] = Sample((s.inverseDrive[i] * wR) * s.output[i]);
    } else {
      outL[i] = Sample(resultL);
      outR[i] = Sample(resultL);
    }
  }
}

void quillonEffect::compressStereoFloat(const float* const in[2], float* const out[2], int32_t frames) {
  compress<float, true>(in, out, frames);
}

void quillonEffect::compressStereoDouble(const double* const in[2], double* const out[2], int32_t frames) {
  compress<double, true>(in, out, frames);
}

void quillonEffect::compressMonoFloat(const float* const in[2], float* const out[2], int32_t frames) {
  compress<float, false>(in, out, frames);
}

void quillonEffect::compressMonoDouble(const double* const in[2], double* const out[2], int32_t frames) {
  compress<double, false>(in, out, frames);
}
