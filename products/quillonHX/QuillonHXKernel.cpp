// The per-sample compressor of QuillonHXEffect. Each block is cut into chunks
// that run in passes, each doing for the whole chunk what the per-sample order
// would do, so the output is the same bits while only the envelope stays serial:
//   detect:  smoothing, then noise, drive, side-chain filter, power and the
//            fast/slow envelopes sample by sample
//   speed:   program-dependent cutoffs and output scale, element-wise
//   follow:  attack/release envelope, with the meter smoother one chunk late
//            and the detector's loop one chunk ahead
//   gain:    ratio curve
//   write:   gain, valve, output scaling and the stereo-mode matrix
// Mode, curve, valve and automatic timing are fixed per block, so each pass is a
// specialised loop. Every filter here is a high-pass or low-pass design, stepped
// without type tests.
#include <algorithm>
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
#include "QuillonHXEffect.h"
#include "QuillonHXKernelCurves.h"

namespace {

enum StereoMode : int32_t { kModeM = 0, kModeL = 1, kModeOO = 2, kModeR = 3, kModeS = 4 };

// The element-wise passes cover a chunk's frames rounded up to whole vectors;
// the entries past a short chunk hold finite leftovers.
int32_t spanOf(int32_t count) { return (count + 3) & ~3; }

using Double2 = KRVDouble2;
using Mask2 = KRVMask2;
constexpr auto load2 = krvLoad2;
constexpr auto store2 = krvStore2;

template <typename F>
void withMode(int32_t mode, F&& f) {
  switch (mode) {
    case kModeM:
      return f.template operator()<kModeM>();
    case kModeL:
      return f.template operator()<kModeL>();
    case kModeOO:
      return f.template operator()<kModeOO>();
    case kModeR:
      return f.template operator()<kModeR>();
    default:
      return f.template operator()<kModeS>();
  }
}

}  // namespace

void QuillonHXEffect::compressStereoFloat(const float* const in[2], float* const out[2], int32_t frames) {
  compressStereo(in, out, frames);
}

void QuillonHXEffect::compressStereoDouble(const double* const in[2], double* const out[2], int32_t frames) {
  compressStereo(in, out, frames);
}

QuillonHXEffect::BlockSettings QuillonHXEffect::prepareBlock() {
  BlockSettings block;
  block.autoTimes = std::trunc(autoTimesValue + 0.5) != 0;
  if (ratioStep < 0) ratioStep = 0;
  if (ratioStep > 8) ratioStep = 8;
  block.ratioStep = ratioStep;
  const double K = kQuillonHXRatioDrive[ratioStep];
  const double J = 1 / K;
  block.valveDrive = J * valveDriveFactor;
  block.valveOutput = K * valveOutputFactor;
  // The design depends only on the corner and the rate: an unchanged corner
  // keeps the coefficients of the last block.
  if (scHpfFrequency != sidechainDesignedFor) {
    for (auto& filter : sidechainHighPass) {
      filter->frequency = scHpfFrequency;
      filter->computeCoefficients();
    }
    sidechainDesignedFor = scHpfFrequency;
  }
  return block;
}

namespace {

// The detector's serial loop, a sample at a time: the driven inputs with
// their noise, the side-chain filters, the power and the fast/slow envelopes.
// The noise updates, the side-chain pair and the envelope pair are independent
// chains, so they overlap.
template <int32_t Mode>
class DetectorSteps {
 public:
  DetectorSteps(KRVNoiseState& noise, KRVBiquad* const filters[4], QuillonHXDetected& d, double* fast, double* slow)
      : noise(noise),
        floor(noise),
        filters(filters),
        highPass(*filters[0], *filters[1]),
        envelopes(*filters[2], *filters[3]),
        d(d),
        fast(fast),
        slow(slow) {}

  KRV_INLINE void step(int32_t i);

  void finish() {
    noise = floor;
    highPass.storeState(*filters[0], *filters[1]);
    envelopes.storeState(*filters[2], *filters[3]);
  }

 private:
  KRVNoiseState& noise;
  KRVNoiseState floor;
  KRVBiquad* const* filters;
  KRVBiquadPair highPass, envelopes;
  QuillonHXDetected& d;
  double* fast;
  double* slow;
};

// For an envelope loop with no detector beside it.
struct NoDetector {
  KRV_INLINE void step(int32_t) {}
  void finish() {}
};

}  // namespace

template <typename Sample>
void QuillonHXEffect::compressStereo(const Sample* const in[2], Sample* const out[2], int32_t frames) {
  const BlockSettings block = prepareBlock();
  if (frames < 1) return;
  QuillonHXKernelScratch& s = scratch;
  const int32_t mode = stereoMode;
  const bool valve = processMode == 2;
  const auto countAt = [&](int32_t offset) { return std::min(frames - offset, kQuillonHXChunkFrames); };
  KRVBiquad* const detectorFilters[4] = {sidechainHighPass[0].get(), sidechainHighPass[1].get(),
                                         fastEnvelopeFilter.get(), slowEnvelopeFilter.get()};
  // The envelope loop waits on its long chain. The detector runs a chunk
  // ahead, its loop for the next chunk inside the envelope loop of this one,
  // and the meter smoother steps through a chunk's gains one chunk late, in the
  // envelope loop of the next: both fill the waits.
  int32_t unmetered = 0;
  prepareDetector(in, 0, countAt(0), s.detected[0]);
  withMode(mode, [&]<int32_t Mode>() { detectChunk<Mode>(countAt(0), s.detected[0]); });
  withBool(block.autoTimes, [&]<bool Auto>() { speedAndScaleChunk<Auto>(countAt(0), s.detected[0]); });
  for (int32_t offset = 0, k = 0; offset < frames; offset += kQuillonHXChunkFrames, ++k) {
    const int32_t count = countAt(offset);
    const QuillonHXDetected& now = s.detected[k & 1];
    QuillonHXDetected& ahead = s.detected[(k + 1) & 1];
    const int32_t aheadOffset = offset + kQuillonHXChunkFrames;
    const int32_t aheadCount = aheadOffset < frames ? countAt(aheadOffset) : 0;
    if (aheadCount > 0) prepareDetector(in, aheadOffset, aheadCount, ahead);
    const bool meterRides = unmetered == count;
    if (!meterRides) meterChunk(unmetered);
    const bool together = aheadCount == count;
    withBool(block.autoTimes, [&]<bool Auto>() {
      withBool(meterRides, [&]<bool Meter>() {
        if (together) {
          withMode(mode, [&]<int32_t Mode>() {
            DetectorSteps<Mode> detector(noise, detectorFilters, ahead, s.fast, s.slow);
            followEnvelopeChunk<Auto, Meter>(count, now, detector);
          });
        } else {
          NoDetector none;
          followEnvelopeChunk<Auto, Meter>(count, now, none);
        }
      });
    });
    if (aheadCount > 0 && !together) withMode(mode, [&]<int32_t Mode>() { detectChunk<Mode>(aheadCount, ahead); });
    withStep<kQuillonHXRatioSteps>(block.ratioStep, [&]<int32_t Curve>() { gainChunk<Curve>(count); });
    withMode(mode, [&]<int32_t Mode>() {
      withBool(valve, [&]<bool Valve>() { writeChunk<Sample, Mode, Valve>(out, offset, count, block, now); });
    });
    if (aheadCount > 0) withBool(block.autoTimes, [&]<bool Auto>() { speedAndScaleChunk<Auto>(aheadCount, ahead); });
    unmetered = count;
  }
  meterChunk(unmetered);
}

// The smoothers of the chunk. Once one step moves none of them they stay put
// for good, and the chunk takes their values as they are.
void QuillonHXEffect::glideChunk(int32_t count, QuillonHXDetected& s) {
  const Double2 gainTargets{driveTarget, makeupTarget}, levelTargets{dryTarget, wetTarget};
  // A level switched off is stored as 0 every sample.
  const Mask2 levelsOn{dryOn != 0 ? -1 : 0, wetOn != 0 ? -1 : 0};
  const Double2 zero{0.0, 0.0};
  Double2 gains{driveSmoothed, makeupSmoothed}, levels{drySmoothed, wetSmoothed};
  const auto step = [&] {
    gains = krvGlide(gainTargets, gains, 1e-16);
    levels = krvGlide(levelTargets, levels, 1e-16);
    levels = levelsOn ? levels : zero;
  };
  const Double2 gainsBefore = gains, levelsBefore = levels;
  step();
  const bool settled = krvmath::allLanes(gains == gainsBefore) && krvmath::allLanes(levels == levelsBefore);
  const auto store = [&](int32_t i) {
    s.drive[i] = gains[0];
    s.makeup[i] = gains[1];
    s.dry[i] = levels[0];
    s.wet[i] = levels[1];
  };
  store(0);
  s.smoothersSettled = settled;
  if (settled) {
    for (int32_t i = 1; i < count; ++i) store(i);
  } else {
    for (int32_t i = 1; i < count; ++i) {
      step();
      store(i);
    }
  }
  driveSmoothed = gains[0];
  inverseDrive = 1 / gains[0];
  makeupSmoothed = gains[1];
  drySmoothed = levels[0];
  wetSmoothed = levels[1];
}

namespace {

// What the detector and the gain act on in each stereo mode: (a, b).
template <int32_t Mode>
KRV_INLINE Double2 detectorInputs(double L, double R) {
  if constexpr (Mode == kModeM) {
    const double m = (R + L) * 0.5;
    return Double2{m, m};
  } else if constexpr (Mode == kModeL) {
    return Double2{L, L};
  } else if constexpr (Mode == kModeOO) {
    return Double2{L, R};
  } else if constexpr (Mode == kModeR) {
    return Double2{R, R};
  } else {
    const double side = L - R;
    return Double2{side, side};
  }
}

template <int32_t Mode>
KRV_INLINE void DetectorSteps<Mode>::step(int32_t i) {
  // Two noise updates per sample: a, then b.
  const Double2 driven = floor.nextPair() + d.drive[i] * detectorInputs<Mode>(d.left[i], d.right[i]);
  store2(d.drivenAB + 2 * i, driven);
  const Double2 h = highPass.tick(driven);
  const Double2 squares = h * h;
  const double p = (squares[1] + squares[0]) * 0.7071;
  d.power[i] = p;
  Double2 fastSlow = envelopes.tick(Double2{p, p});
  fastSlow = fastSlow == fastSlow ? fastSlow : Double2{0.0, 0.0};  // NaN counts as 0
  fast[i] = fastSlow[0];
  slow[i] = fastSlow[1];
}

}  // namespace

// The detector's element-wise work: the smoothers and the clean input.
template <typename Sample>
void QuillonHXEffect::prepareDetector(const Sample* const in[2], int32_t offset, int32_t count, QuillonHXDetected& d) {
  glideChunk(count, d);
  krvCleanSamples(in[0] + offset, d.left, count);
  krvCleanSamples(in[1] + offset, d.right, count);
}

// The detector's loop on its own, where no envelope loop of the same length
// goes with it.
template <int32_t Mode>
void QuillonHXEffect::detectChunk(int32_t count, QuillonHXDetected& d) {
  KRVBiquad* const filters[4] = {sidechainHighPass[0].get(), sidechainHighPass[1].get(), fastEnvelopeFilter.get(),
                                 slowEnvelopeFilter.get()};
  DetectorSteps<Mode> detector(noise, filters, d, scratch.fast, scratch.slow);
  for (int32_t i = 0; i < count; ++i) detector.step(i);
  detector.finish();
}

// Element-wise work over the chunk. With automatic timing the cutoffs move
// every sample, and so do the two designs the envelope loop picks from;
// without it they stay put. Equal attack and release times give equal
// cutoffs and designs, and then the attack set serves both paths.
template <bool AutoTimes>
void QuillonHXEffect::speedAndScaleChunk(int32_t count, const QuillonHXDetected& d) {
  QuillonHXKernelScratch& s = scratch;
  const int32_t span = spanOf(count);
  if (d.smoothersSettled) {
    const double scale = (1 / d.drive[0]) * d.makeup[0];
    for (int32_t i = 0; i < span; ++i) s.outputScale[i] = scale;
  } else {
    for (int32_t i = 0; i < span; i += 2) store2(s.outputScale + i, (1 / load2(d.drive + i)) * load2(d.makeup + i));
  }
  if constexpr (AutoTimes) {
    const KRVBiquad &attack = *attackFilter, &release = *releaseFilter;
    const bool shared = attackTime == releaseTime && attack.sampleRate == release.sampleRate && attack.q == release.q;
    s.releaseSharesAttack = shared;
    krvProgramDependentCutoffs(s.fast, s.slow, count, attackTime, s.attackCutoff, releaseTime,
                               shared ? nullptr : s.releaseCutoff);
    krvDesignLowPasses(s.attackCutoff, count, attack.sampleRate, attack.q, &s.attackDesign);
    if (!shared) krvDesignLowPasses(s.releaseCutoff, count, release.sampleRate, release.q, &s.releaseDesign);
  } else {
    const double g = programDependentCutoff<false>(0.0, 0.0);
    s.attackCutoff[0] = g / attackTime;
    s.releaseCutoff[0] = g / releaseTime;
    for (int32_t i = 1; i < count; ++i) {
      s.attackCutoff[i] = s.attackCutoff[0];
      s.releaseCutoff[i] = s.releaseCutoff[0];
    }
  }
}

namespace {

// The design the envelope loop steps with at sample i.
struct DesignAt {
  const KRVLowPassDesigns* perSample;  // null: `fixed` for every sample
  KRVLowPassCoefficients<double> fixed;

  void applyTo(KRVBiquad& filter, int32_t i) const {
    if (perSample) {
      filter.a1 = perSample->a1[i];
      filter.a2 = perSample->a2[i];
      filter.b0 = filter.b2 = perSample->b0[i];
      filter.b1 = perSample->b1[i];
    } else {
      filter.a1 = fixed.a1;
      filter.a2 = fixed.a2;
      filter.b0 = filter.b2 = fixed.b0;
      filter.b1 = fixed.b1;
    }
  }
};

}  // namespace

// The only truly serial part. The attack and release filters are retuned
// every sample and share one history, so one filter state serves both, with
// the coefficients of the path the sample takes. With Meter, the meter
// smoother steps through the previous chunk's gains (as many) alongside; the
// detector steps through the next chunk (as many) alongside.
template <bool AutoTimes, bool Meter, typename Detector>
void QuillonHXEffect::followEnvelopeChunk(int32_t count, const QuillonHXDetected& now, Detector& detector) {
  QuillonHXKernelScratch& s = scratch;
  const auto designFor = [&](const KRVLowPassDesigns& perSample, const double* cutoff, const KRVBiquad& filter) {
    return AutoTimes ? DesignAt{&perSample, {}}
                     : DesignAt{nullptr, krvLowPassFor(cutoff[0], filter.sampleRate, filter.q)};
  };
  const bool shared = AutoTimes && s.releaseSharesAttack;
  const KRVLowPassDesigns& releaseDesign = shared ? s.attackDesign : s.releaseDesign;
  const double* const releaseCutoff = shared ? s.attackCutoff : s.releaseCutoff;
  const DesignAt attackAt = designFor(s.attackDesign, s.attackCutoff, *attackFilter);
  const DesignAt releaseAt = designFor(releaseDesign, releaseCutoff, *releaseFilter);
  KRVBiquad filter = *attackFilter;
  double env = envelope;
  KRVFeedbackRun meter(*meterFilter);

  for (int32_t i = 0; i < count; ++i) {
    detector.step(i);
    if constexpr (Meter) meter.step(s.meterForward[i]);
    const double p = now.power[i];
    if (p > env) {
      attackAt.applyTo(filter, i);
      filter.tick4SecondOrder(p);
      filter.tick4SecondOrder(p);
      filter.tickSecondOrder(p);
      env = filter.tickSecondOrder(p);
    } else {
      releaseAt.applyTo(filter, i);
      env = filter.tickSecondOrder(p);
    }
    if (std::isnan(env)) env = 0;
    if (env < 0.001) env = 0.001;
    s.envelope[i] = env;
  }

  envelope = env;
  // Both filters end as the per-sample algorithm leaves them: retuned to this
  // chunk's last cutoffs, with the shared history.
  const int32_t last = count - 1;
  if constexpr (AutoTimes) {
    s.attackDesign.applyTo(*attackFilter, last, s.attackCutoff[last]);
    releaseDesign.applyTo(*releaseFilter, last, releaseCutoff[last]);
  } else {
    attackFilter->retuneLowPass(s.attackCutoff[last]);
    releaseFilter->retuneLowPass(s.releaseCutoff[last]);
  }
  attackFilter->copyStateFrom(filter);
  releaseFilter->copyStateFrom(filter);
  detector.finish();
  if constexpr (Meter) {
    meter.storeTo(*meterFilter, s.gain, count);
    meterValue = meter.output();
  }
}

// The meter smoother through the gains of the chunk written last.
void QuillonHXEffect::meterChunk(int32_t count) {
  const QuillonHXKernelScratch& s = scratch;
  if (count < 1) return;
  KRVFeedbackRun meter(*meterFilter);
  for (int32_t i = 0; i < count; ++i) meter.step(s.meterForward[i]);
  meter.storeTo(*meterFilter, s.gain, count);
  meterValue = meter.output();
}

// The curve over the whole chunk, several samples at a time, and the meter
// smoother's feed-forward sums of it.
template <int32_t Curve>
void QuillonHXEffect::gainChunk(int32_t count) {
  QuillonHXKernelScratch& s = scratch;
  krvCurveGains(Curve, s.envelope, s.gain, count);
  krvFeedForward(*meterFilter, s.gain, count, s.meterForward);
}

template <typename Sample, int32_t Mode, bool Valve>
void QuillonHXEffect::writeChunk(Sample* const out[2], int32_t offset, int32_t count, const BlockSettings& block,
                                 const QuillonHXDetected& detected) {
  QuillonHXKernelScratch& s = scratch;
  const int32_t span = spanOf(count);
  Sample* const outL = out[0] + offset;
  Sample* const outR = out[1] + offset;
  constexpr bool usesA = Mode != kModeR;
  constexpr bool usesB = Mode == kModeOO || Mode == kModeR;

  // The valve shapes only the components the mode outputs: both lanes of
  // (xa, xb) in Mode OO, else the one lane, gathered.
  double* const shaped = s.shapedAB;
  if constexpr (usesA && usesB) {
    for (int32_t i = 0; i < span; ++i) store2(shaped + 2 * i, s.gain[i] * load2(detected.drivenAB + 2 * i));
    if constexpr (Valve) krvShapeValvePairs(shaped, count, block.valveDrive, block.valveOutput);
  } else {
    constexpr int32_t lane = usesA ? 0 : 1;
    double* const one = s.shapedOne;
    for (int32_t i = 0; i < span; ++i) one[i] = s.gain[i] * detected.drivenAB[2 * i + lane];
    if constexpr (Valve) krvShapeValve(one, count, block.valveDrive, block.valveOutput);
    for (int32_t i = 0; i < span; ++i) shaped[2 * i + lane] = one[i];
  }

  for (int32_t i = 0; i < count; ++i) {
    const double c = s.outputScale[i];
    const double d = detected.dry[i];
    const double t = detected.wet[i];
    const double L = detected.left[i];
    const double R = detected.right[i];
    const double wb = shaped[2 * i + 1] * c;
    const double wa = c * shaped[2 * i];

    if constexpr (Mode == kModeM) {
      const double M = R + L, S = L - R;
      const double Mo = (wa + wa) * t + M * d;
      outL[i] = Sample((S + Mo) * 0.5);
      outR[i] = Sample((Mo - S) * 0.5);
    } else if constexpr (Mode == kModeL) {
      // Right first: a mono component shares one buffer and must keep the processed side.
      outR[i] = Sample(R);
      outL[i] = Sample(wa * t + L * d);
    } else if constexpr (Mode == kModeOO) {
      outL[i] = Sample(wa * t + L * d);
      outR[i] = Sample(wb * t + R * d);
    } else if constexpr (Mode == kModeR) {
      outL[i] = Sample(L);
      outR[i] = Sample(wb * t + R * d);
    } else {
      const double M = R + L, S = L - R;
      const double So = wa * t + S * d;
      outL[i] = Sample((So + M) * 0.5);
      outR[i] = Sample((M - So) * 0.5);
    }
  }
}
