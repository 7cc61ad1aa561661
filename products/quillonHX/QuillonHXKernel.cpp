// The per-sample compressor of QuillonHXEffect. Each block is cut into chunks
// that run in passes, each doing for the whole chunk what the per-sample order
// would do, so the output is the same bits while only the envelope stays serial:
//   detect:  smoothing, then noise, drive, side-chain filter, power and the
//            fast/slow envelopes sample by sample
//   speed:   program-dependent cutoffs and output scale, element-wise
//   follow:  attack/release envelope, and the meter smoother one chunk late
//   gain:    ratio curve
//   write:   gain, valve, output scaling and the stereo-mode matrix
// Mode, curve, valve and automatic timing are fixed per block, so each pass is a
// specialised loop. Every filter here is a high-pass or low-pass design, stepped
// without type tests.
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
#include "QuillonHXEffect.h"
#include "QuillonHXKernelCurves.h"

namespace {

// Which signals the detector hears, as the Mode knob names them: mid, left,
// both channels linked (each detected on its own side, "OO"), right, side.
enum StereoMode : int32_t { kModeM = 0, kModeL = 1, kModeLinked = 2, kModeR = 3, kModeS = 4 };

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
    case kModeLinked:
      return f.template operator()<kModeLinked>();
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
  const double scale = kQuillonHXRatioDrive[ratioStep];
  const double inverseScale = 1 / scale;
  block.valveDrive = inverseScale * valveDriveFactor;
  block.valveOutput = scale * valveOutputFactor;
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

template <typename Sample>
void QuillonHXEffect::compressStereo(const Sample* const in[2], Sample* const out[2], int32_t frames) {
  const BlockSettings block = prepareBlock();
  if (frames < 1) return;
  const int32_t mode = stereoMode;
  const bool valve = processMode == kProcessValve;
  // The meter smoother steps through a chunk's gains one chunk late, inside
  // the next chunk's envelope loop, where its chain runs beside the envelope's.
  int32_t unmetered = 0;
  for (int32_t offset = 0; offset < frames; offset += kQuillonHXChunkFrames) {
    const int32_t count = frames - offset < kQuillonHXChunkFrames ? frames - offset : kQuillonHXChunkFrames;
    withMode(mode, [&]<int32_t Mode>() { detectChunk<Sample, Mode>(in, offset, count); });
    const bool meterRides = unmetered == count;
    if (!meterRides) meterChunk(unmetered);
    withBool(block.autoTimes, [&]<bool Auto>() {
      speedAndScaleChunk<Auto>(count);
      withBool(meterRides, [&]<bool Meter>() { followEnvelopeChunk<Auto, Meter>(count); });
    });
    withStep<kQuillonHXRatioSteps>(block.ratioStep, [&]<int32_t Curve>() { gainChunk<Curve>(count); });
    withMode(mode, [&]<int32_t Mode>() {
      withBool(valve, [&]<bool Valve>() { writeChunk<Sample, Mode, Valve>(out, offset, count, block); });
    });
    unmetered = count;
  }
  meterChunk(unmetered);
}

// The smoothers of the chunk. Once one step moves none of them they stay put
// for good, and the chunk takes their values as they are.
void QuillonHXEffect::glideChunk(int32_t count) {
  QuillonHXKernelScratch& s = scratch;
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
  // Settled values fill every entry, so a chunk after one finds the same bits in place.
  using krvmath::sameBits;
  const bool inPlace = s.smoothersSettled && settled && sameBits(s.drive[0], gains[0]) &&
                       sameBits(s.makeup[0], gains[1]) && sameBits(s.dry[0], levels[0]) &&
                       sameBits(s.wet[0], levels[1]);
  s.smoothersSettled = settled;
  s.settledInPlace = inPlace;
  store(0);
  if (settled) {
    if (!inPlace)
      for (int32_t i = 1; i < kQuillonHXChunkFrames; ++i) store(i);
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
  } else if constexpr (Mode == kModeLinked) {
    return Double2{L, R};
  } else if constexpr (Mode == kModeR) {
    return Double2{R, R};
  } else {
    const double side = L - R;
    return Double2{side, side};
  }
}

// The detector's serial loop: the driven inputs with their noise, the
// side-chain filters, the power and the fast/slow envelopes, sample by sample.
// The side-chain pair and the envelope pair are two independent chains in one
// loop, so they overlap; the noise values were drawn ahead.
template <int32_t Mode>
KRV_INLINE void detectLoop(QuillonHXKernelScratch& s, int32_t count, const double* noise, KRVBiquad* const filters[4]) {
  KRVBiquadPair highPass(*filters[0], *filters[1]);
  KRVBiquadPair envelopes(*filters[2], *filters[3]);
  const Double2 zero{0.0, 0.0};
  for (int32_t i = 0; i < count; ++i) {
    // Two noise values per sample: a, then b.
    const Double2 driven = load2(noise + 2 * i) + s.drive[i] * detectorInputs<Mode>(s.left[i], s.right[i]);
    store2(s.drivenAB + 2 * i, driven);
    const Double2 h = highPass.tick(driven);
    const Double2 squares = h * h;
    const double p = (squares[1] + squares[0]) * 0.7071;
    s.power[i] = p;
    Double2 fastSlow = envelopes.tick(Double2{p, p});
    fastSlow = fastSlow == fastSlow ? fastSlow : zero;  // NaN counts as 0
    s.fast[i] = fastSlow[0];
    s.slow[i] = fastSlow[1];
  }
  highPass.storeState(*filters[0], *filters[1]);
  envelopes.storeState(*filters[2], *filters[3]);
}

}  // namespace

// The detector: smoothing and clean input element-wise, then the serial loop.
// Built twice: the build for AVX2 processors has three-operand vector
// instructions, so it needs fewer register copies and memory operands stand in
// for spilled coefficients.
template <typename Sample, int32_t Mode>
void QuillonHXEffect::detectChunk(const Sample* const in[2], int32_t offset, int32_t count) {
  if (krvVectorPath() != KRVVectorPath::kPortable)
    detectAvx2<Sample, Mode>(in, offset, count);
  else
    detect<Sample, Mode>(in, offset, count);
}

template <typename Sample, int32_t Mode>
void QuillonHXEffect::detectAvx2(const Sample* const in[2], int32_t offset, int32_t count) {
  detect<Sample, Mode>(in, offset, count);
}

template <typename Sample, int32_t Mode>
KRV_INLINE void QuillonHXEffect::detect(const Sample* const in[2], int32_t offset, int32_t count) {
  QuillonHXKernelScratch& s = scratch;
  glideChunk(count);
  krvCleanSamples(in[0] + offset, s.left, count);
  krvCleanSamples(in[1] + offset, s.right, count);
  KRVBiquad* const filters[4] = {sidechainHighPass[0].get(), sidechainHighPass[1].get(), fastEnvelopeFilter.get(),
                                 slowEnvelopeFilter.get()};
  detectLoop<Mode>(s, count, noise.next, filters);
  noise.use(2 * count);
}

// Element-wise work over the chunk. With automatic timing the cutoffs move
// every sample, and so do the two designs the envelope loop picks from;
// without it they stay put. Equal attack and release times give equal
// cutoffs and designs, and then the attack set serves both paths.
template <bool AutoTimes>
void QuillonHXEffect::speedAndScaleChunk(int32_t count) {
  QuillonHXKernelScratch& s = scratch;
  const int32_t span = krvFourLaneSpan(count);
  if (s.settledInPlace) {
    // The scale of the chunk before is still in place.
  } else if (s.smoothersSettled) {
    const double scale = (1 / s.drive[0]) * s.makeup[0];
    for (double& c : s.outputScale) c = scale;
  } else {
    for (int32_t i = 0; i < span; i += 2) store2(s.outputScale + i, (1 / load2(s.drive + i)) * load2(s.makeup + i));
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
    // One cutoff each serves the whole chunk: the envelope loop reads entry 0 only.
    const double g = programDependentCutoff<false>(0.0, 0.0);
    s.attackCutoff[0] = g / attackTime;
    s.releaseCutoff[0] = g / releaseTime;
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
// smoother steps through the previous chunk's gains (as many) alongside, and
// the noise values the detector used are drawn again for the next chunks.
template <bool AutoTimes, bool Meter>
void QuillonHXEffect::followEnvelopeChunk(int32_t count) {
  if (krvVectorPath() != KRVVectorPath::kPortable)
    followEnvelopeAvx2<AutoTimes, Meter>(count);
  else
    followEnvelope<AutoTimes, Meter>(count);
}

// Built twice, like the detector loop: the work beside the chain needs fewer
// instructions with three operands.
template <bool AutoTimes, bool Meter>
void QuillonHXEffect::followEnvelopeAvx2(int32_t count) {
  followEnvelope<AutoTimes, Meter>(count);
}

template <bool AutoTimes, bool Meter>
KRV_INLINE void QuillonHXEffect::followEnvelope(int32_t count) {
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
  KRVNoiseRefill refill(noise);

  for (int32_t i = 0; i < count; ++i) {
    if constexpr (Meter) meter.step(s.meterForward[i]);
    refill.pairAt(noise, i);
    const double p = s.power[i];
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

  refill.finish(noise, count);
  envelope = env;
  // Both filters end as the per-sample algorithm leaves them: retuned to this
  // chunk's last cutoffs (without automatic timing, its one pair and their
  // designs), with the shared history.
  const int32_t last = count - 1;
  if constexpr (AutoTimes) {
    s.attackDesign.applyTo(*attackFilter, last, s.attackCutoff[last]);
    releaseDesign.applyTo(*releaseFilter, last, releaseCutoff[last]);
  } else {
    attackFilter->useLowPass(s.attackCutoff[0], attackAt.fixed);
    releaseFilter->useLowPass(s.releaseCutoff[0], releaseAt.fixed);
  }
  attackFilter->copyStateFrom(filter);
  releaseFilter->copyStateFrom(filter);
  if constexpr (Meter) {
    meter.storeTo(*meterFilter, s.gain, count);
    meterValue = meter.output();
  }
}

// The meter smoother through the gains of the chunk written last.
void QuillonHXEffect::meterChunk(int32_t count) {
  if (count > 0) meterValue = krvFeedbackThrough(*meterFilter, scratch.meterForward, scratch.gain, count);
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
void QuillonHXEffect::writeChunk(Sample* const out[2], int32_t offset, int32_t count, const BlockSettings& block) {
  if (krvVectorPath() != KRVVectorPath::kPortable)
    writeAvx2<Sample, Mode, Valve>(out, offset, count, block);
  else
    write<Sample, Mode, Valve>(out, offset, count, block);
}

// Built twice: the element-wise loops take four lanes with AVX2.
template <typename Sample, int32_t Mode, bool Valve>
void QuillonHXEffect::writeAvx2(Sample* const out[2], int32_t offset, int32_t count, const BlockSettings& block) {
  write<Sample, Mode, Valve>(out, offset, count, block);
}

template <typename Sample, int32_t Mode, bool Valve>
KRV_INLINE void QuillonHXEffect::write(Sample* const out[2], int32_t offset, int32_t count,
                                       const BlockSettings& block) {
  QuillonHXKernelScratch& s = scratch;
  const int32_t span = krvFourLaneSpan(count);
  Sample* const outL = out[0] + offset;
  Sample* const outR = out[1] + offset;
  constexpr bool usesA = Mode != kModeR;
  constexpr bool usesB = Mode == kModeLinked || Mode == kModeR;

  // The valve shapes only the components the mode outputs, each in an array
  // of its own, so that a vector's lanes hold neighbouring samples, which
  // mostly share their sign and so need one branch.
  const auto shape = [&](int32_t lane, double* shaped) {
    for (int32_t i = 0; i < span; ++i) shaped[i] = s.gain[i] * s.drivenAB[2 * i + lane];
    if constexpr (Valve) krvShapeValve(shaped, count, block.valveDrive, block.valveOutput);
  };
  if constexpr (usesA) shape(0, s.shapedA);
  if constexpr (usesB) shape(1, s.shapedB);

  for (int32_t i = 0; i < count; ++i) {
    const double c = s.outputScale[i];
    const double d = s.dry[i];
    const double t = s.wet[i];
    const double L = s.left[i];
    const double R = s.right[i];
    const double wb = usesB ? s.shapedB[i] * c : 0.0;
    const double wa = usesA ? c * s.shapedA[i] : 0.0;

    if constexpr (Mode == kModeM) {
      const double M = R + L, S = L - R;
      const double Mo = (wa + wa) * t + M * d;
      outL[i] = Sample((S + Mo) * 0.5);
      outR[i] = Sample((Mo - S) * 0.5);
    } else if constexpr (Mode == kModeL) {
      // Right first: a mono component shares one buffer and must keep the processed side.
      outR[i] = Sample(R);
      outL[i] = Sample(wa * t + L * d);
    } else if constexpr (Mode == kModeLinked) {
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
