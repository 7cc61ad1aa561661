// The four compressor kernels: stereo and mono, for 32-bit and 64-bit samples.
// Each block is cut into chunks; a chunk runs in passes, each doing for the
// whole chunk what the per-sample order would do, so that the output is the
// same bits while the serial work is kept apart from the element-wise work:
//   detect:  smoothing, noise, drive, side-chain filter, detector, envelopes
//   cutoff:  program-dependent cutoff of the time filter
//   follow:  time filter (the only long serial chain), and the meter
//            smoother one chunk late
//   gain:    ratio curve
//   write:   gain, valve and output scaling
#include <cmath>

#include "KRVBiquadPair.h"
#include "KRVCleanSample.h"
#include "KRVFeedbackRun.h"
#include "KRVGlide.h"
#include "KRVLanes.h"
#include "KRVMath.h"
#include "KRVProgramDependentCutoff.h"
#include "KRVRatioCurves.h"
#include "KRVStepDispatch.h"
#include "KRVValveShape.h"
#include "KRVVectorPath.h"
#include "quillonEffect.h"

namespace {

constexpr int32_t kRatioSteps = 7;

// Each ratio step scales the valve's output by this and its drive by the inverse,
// so the valve stays at unity gain for small signals.
constexpr double kRatioScale[kRatioSteps] = {22.4, 15.839039999999997, 8.0, 5.6568, 4.0, 2.82, 2.8};

// The mastering kernel's curve that each plain ratio step uses.
constexpr int32_t kRatioCurve[kRatioSteps] = {1, 3, 4, 5, 6, 7, 8};

constexpr double kEnvelopeFloor = 0.001;

}  // namespace

quillonEffect::BlockSettings quillonEffect::prepareBlock() {
  if (ratioStep < 0) ratioStep = 0;
  if (ratioStep > 6) ratioStep = 6;
  const double scale = kRatioScale[ratioStep];
  const double inverseScale = 1.0 / scale;
  return {ratioStep, inverseScale * valveDriveFactor, scale * valveOutputFactor};
}

template <typename Sample, bool Stereo>
void quillonEffect::compress(const Sample* const in[2], Sample* const out[2], int32_t frames) {
  const BlockSettings block = prepareBlock();
  const bool valve = processMode == kProcessValve;
  // The meter smoother steps through a chunk's gains one chunk late, inside
  // the next chunk's envelope loop, where its chain runs beside the envelope's.
  int32_t unmetered = 0;
  for (int32_t offset = 0; offset < frames; offset += kQuillonChunkFrames) {
    const int32_t count = frames - offset < kQuillonChunkFrames ? frames - offset : kQuillonChunkFrames;
    withBool(smoothersSettled(), [&]<bool Settled>() { detectChunk<Sample, Stereo, Settled>(in, offset, count); });
    cutoffChunk(count);
    const bool meterRides = unmetered == count;
    if (!meterRides) meterChunk(unmetered);
    withBool(meterRides, [&]<bool Meter>() { followEnvelopeChunk<Meter>(count); });
    withStep<kRatioSteps>(block.ratioStep, [&]<int32_t Step>() { gainChunk<kRatioCurve[Step]>(count); });
    withBool(valve, [&]<bool Valve>() {
      writeChunk<Sample, Stereo, Valve>(out, offset, count, block.valveDrive, block.valveOutput);
    });
    unmetered = count;
  }
  meterChunk(unmetered);
}

// A smoother one step cannot move stays where it is for good, so a chunk that
// starts there needs neither the steps nor a division per sample.
bool quillonEffect::smoothersSettled() const {
  return krvGlide(driveTarget, driveSmoothed, 1e-14) == driveSmoothed &&
         krvGlide(outputTarget, outputSmoothed, 1e-14) == outputSmoothed;
}

// The detector loop is built twice: the build for AVX2 processors has
// three-operand vector instructions, so it needs fewer register copies.
template <typename Sample, bool Stereo, bool Settled>
void quillonEffect::detectChunk(const Sample* const in[2], int32_t offset, int32_t count) {
  if (krvVectorPath() != KRVVectorPath::kPortable)
    detectLoopAvx2<Sample, Stereo, Settled>(in, offset, count);
  else
    detectLoop<Sample, Stereo, Settled>(in, offset, count);
}

template <typename Sample, bool Stereo, bool Settled>
void quillonEffect::detectLoopAvx2(const Sample* const in[2], int32_t offset, int32_t count) {
  detectLoop<Sample, Stereo, Settled>(in, offset, count);
}

// The stereo detector is the scaled power sum of both channels, the mono one
// the magnitude of the one channel. Paired filters share a vector: the two
// side-chain filters and the fast and slow envelopes.
template <typename Sample, bool Stereo, bool Settled>
KRV_INLINE void quillonEffect::detectLoop(const Sample* const in[2], int32_t offset, int32_t count) {
  quillonKernelScratch& s = scratch;
  KRVBiquad highPassMono = *sidechainHighPass[0];
  KRVBiquadPair highPassStereo(*sidechainHighPass[0], *sidechainHighPass[1]);
  KRVBiquadPair envelopes(*fastEnvelopeFilter, *slowEnvelopeFilter);
  // The noise updates are a chain of their own beside the filters' chains.
  KRVNoiseState floor = noise;
  double drive = driveSmoothed, inverse = Settled ? 1.0 / drive : inverseDrive, output = outputSmoothed;
  // Settled values fill every entry, so a settled chunk after one finds the same bits in place.
  if constexpr (Settled) {
    if (!(s.scaleInPlace && krvmath::sameBits(s.inverseDrive[0], inverse) && krvmath::sameBits(s.output[0], output))) {
      for (double& v : s.inverseDrive) v = inverse;
      for (double& v : s.output) v = output;
    }
  }
  s.scaleInPlace = Settled;
  const Sample* const inL = in[0] + offset;
  const Sample* const inR = in[1] + offset;

  for (int32_t i = 0; i < count; ++i) {
    if constexpr (!Settled) {
      drive = krvGlide(driveTarget, drive, 1e-14);
      inverse = 1.0 / drive;
      output = krvGlide(outputTarget, output, 1e-14);
      s.inverseDrive[i] = inverse;
      s.output[i] = output;
    }

    double d;
    if constexpr (Stereo) {
      const KRVDouble2 input{krvCleanSample(inL[i]), krvCleanSample(inR[i])};
      const KRVDouble2 driven = floor.nextPair() + drive * input;  // two updates: L, then R
      krvStore2(s.drivenLR + 2 * i, driven);
      const KRVDouble2 h = highPassStereo.tick(driven);
      const KRVDouble2 squares = h * h;
      d = (squares[1] + squares[0]) * 0.7071;
    } else {
      const double x = floor.next() + drive * krvCleanSample(inL[i]);
      s.drivenLR[i] = x;
      d = std::fabs(highPassMono.tickSecondOrder(x));
    }
    s.detector[i] = d;
    const KRVDouble2 fastSlow = envelopes.tick(KRVDouble2{d, d});
    s.fast[i] = fastSlow[0];
    s.slow[i] = fastSlow[1];
  }

  noise = floor;
  driveSmoothed = drive;
  inverseDrive = inverse;
  outputSmoothed = output;
  if constexpr (Stereo)
    highPassStereo.storeState(*sidechainHighPass[0], *sidechainHighPass[1]);
  else
    *sidechainHighPass[0] = highPassMono;
  envelopes.storeState(*fastEnvelopeFilter, *slowEnvelopeFilter);
}

// The program-dependent cutoff of every sample and the time filter's design for each.
void quillonEffect::cutoffChunk(int32_t count) {
  quillonKernelScratch& s = scratch;
  krvProgramDependentCutoffs(s.fast, s.slow, count, timeConstant, s.cutoff, 0.0, nullptr);
  krvDesignLowPasses(s.cutoff, count, timeFilter->sampleRate, timeFilter->q, &s.design);
}

// A rising detector runs the time filter several times per sample. Single
// steps: the four-step block would feed back the low-pass denormal offset.
// With Meter, the meter smoother steps through the previous chunk's gains (as
// many) alongside.
template <bool Meter>
void quillonEffect::followEnvelopeChunk(int32_t count) {
  quillonKernelScratch& s = scratch;
  KRVBiquad filter = *timeFilter;
  double env = envelope;
  const int32_t attackSteps = attackStepsFor(attackRatioStep);
  KRVFeedbackRun meter(*meterFilter);

  for (int32_t i = 0; i < count; ++i) {
    if constexpr (Meter) meter.step(s.meterForward[i]);
    const double d = s.detector[i];
    filter.a1 = s.design.a1[i];
    filter.a2 = s.design.a2[i];
    filter.b0 = filter.b2 = s.design.b0[i];
    filter.b1 = s.design.b1[i];
    const int32_t steps = d > env ? attackSteps : 1;
    double level = 0.0;
    for (int32_t step = 0; step < steps; ++step) level = filter.tickSecondOrder(d);
    if (std::isnan(level)) level = 0.0;
    env = level < kEnvelopeFloor ? kEnvelopeFloor : level;
    s.envelope[i] = env;
  }

  envelope = env;
  // As the per-sample algorithm leaves it: retuned to the chunk's last cutoff.
  s.design.applyTo(*timeFilter, count - 1, s.cutoff[count - 1]);
  timeFilter->copyStateFrom(filter);
  if constexpr (Meter) {
    meter.storeTo(*meterFilter, s.gain, count);
    meterValue = meter.output();
  }
}

// The meter smoother through the gains of the chunk written last.
void quillonEffect::meterChunk(int32_t count) {
  if (count > 0) meterValue = krvFeedbackThrough(*meterFilter, scratch.meterForward, scratch.gain, count);
}

// The curve needs only the envelope, so it runs over the chunk apart from it;
// then the meter smoother's feed-forward sums of the gains.
template <int32_t Curve>
void quillonEffect::gainChunk(int32_t count) {
  quillonKernelScratch& s = scratch;
  krvCurveGains(Curve, s.envelope, s.gain, count);
  for (int32_t i = 0; i < count; ++i) s.gain[i] = std::isnan(s.gain[i]) ? 0.0 : s.gain[i];
  krvFeedForward(*meterFilter, s.gain, count, s.meterForward);
}

template <typename Sample, bool Stereo, bool Valve>
void quillonEffect::writeChunk(Sample* const out[2], int32_t offset, int32_t count, double valveDrive,
                               double valveOutput) {
  if (krvVectorPath() != KRVVectorPath::kPortable)
    writeAvx2<Sample, Stereo, Valve>(out, offset, count, valveDrive, valveOutput);
  else
    write<Sample, Stereo, Valve>(out, offset, count, valveDrive, valveOutput);
}

// Built twice: the element-wise loops take four lanes with AVX2.
template <typename Sample, bool Stereo, bool Valve>
void quillonEffect::writeAvx2(Sample* const out[2], int32_t offset, int32_t count, double valveDrive,
                              double valveOutput) {
  write<Sample, Stereo, Valve>(out, offset, count, valveDrive, valveOutput);
}

template <typename Sample, bool Stereo, bool Valve>
KRV_INLINE void quillonEffect::write(Sample* const out[2], int32_t offset, int32_t count, double valveDrive,
                                     double valveOutput) {
  quillonKernelScratch& s = scratch;
  constexpr int32_t kChannels = Stereo ? 2 : 1;
  // Each channel in an array of its own, so that a vector's lanes hold
  // neighbouring samples, which mostly share their sign and so need one valve branch.
  const int32_t span = krvFourLaneSpan(count);
  const auto shape = [&](int32_t channel, double* shaped) {
    for (int32_t i = 0; i < span; ++i) shaped[i] = s.gain[i] * s.drivenLR[kChannels * i + channel];
    if constexpr (Valve) krvShapeValve(shaped, count, valveDrive, valveOutput);
  };
  shape(0, s.shapedL);
  if constexpr (Stereo) shape(1, s.shapedR);

  Sample* const outL = out[0] + offset;
  Sample* const outR = out[1] + offset;
  for (int32_t i = 0; i < count; ++i) {
    const double resultL = (s.inverseDrive[i] * s.shapedL[i]) * s.output[i];
    outL[i] = Sample(resultL);
    if constexpr (Stereo)
      outR[i] = Sample((s.inverseDrive[i] * s.shapedR[i]) * s.output[i]);
    else
      outR[i] = Sample(resultL);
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
