/*
 * Maps normalised control values to the settings the compressor kernel reads, and prepares its
 * filters and running state. setParameter only stores: the kernel glides drive, makeup, dry and
 * wet towards their targets and takes the other settings as they stand. process chooses between
 * bypass and the kernel for its sample type, and getMeterValue reports from the smoothed gain the
 * kernel leaves behind.
 */
#include "QuillonHXEffect.h"

#include <cmath>
#include <limits>

#include "KRVEngineFilters.h"
#include "KRVMath.h"
#include "KRVParameterModel.h"
#include "KRVProductHooks.h"
#include "KRVTruncStep.h"
#include "QuillonHXParameterTable.h"

namespace {

constexpr int32_t kLastEngineSlot = 30;

// Descending, so a higher control value lowers the corner: 0.5 gives trunc(8 * 0.5 + 0.5) = 4,
// which is 100.
constexpr double kScHpfCorners[] = {1500, 665, 300, 150, 100, 64, 40, 24, 12};
struct ValvePair {
  double drive, output;
};
// Drive times output is 1 in each pair, so the output factor undoes the level change of the drive.
constexpr ValvePair kValvePairs[] = {{4, 0.25}, {2, 0.5}, {1, 1}, {0.5, 2}, {0.25, 4}};

template <typename T, size_t Count>
bool inTable(int32_t step, const T (&)[Count]) {
  return step >= 0 && size_t(step) < Count;
}

// Rounds to 300 steps of about 0.1 dB, from 0.0625 at 0 to 2 at 1; 0.8 is step 240, 32^0.8 *
// 0.0625 = 1.
double levelFor(double f) { return krvPow(32.0, std::trunc(f * 60 * 5 + 0.5) / 300) * 0.0625; }

}  // namespace

QuillonHXEffect::QuillonHXEffect()
    : fastEnvelopeFilter(krvMakeFilter(kBiquadLowPass, 5, 0.5)),
      slowEnvelopeFilter(krvMakeFilter(kBiquadLowPass, 20, 0.5)),
      attackFilter(krvMakeFilter(kBiquadLowPass, 1, 0.1)),
      releaseFilter(krvMakeFilter(kBiquadLowPass, 1, 0.1)),
      meterFilter(krvMakeFilter(kBiquadLowPass, 2, 0.583)),
      sidechainHighPass{krvMakeFilter(kBiquadHighPass, 40, 0.3), krvMakeFilter(kBiquadHighPass, 40, 0.3)} {
  // The meter smoother starts at rest at 1.0: no reduction shown.
  meterValue = 1.0;
  krvPrimeMeterFilter(*meterFilter);
  for (int32_t i = 0; i < kKRVParameterCount; ++i) setParameter(i, getParameterDefault(i));
  reset();
}

QuillonHXEffect::~QuillonHXEffect() = default;

template <typename Sample>
void QuillonHXEffect::process(Sample** inputs, Sample** outputs, int32_t frames) {
  if (processMode == kProcessOff) return bypass(inputs, outputs, frames);
  // A missing second channel repeats the first. Both outputs may then be one buffer, where the
  // kernel's later write for a sample is the one that stays.
  const Sample* const in[2] = {inputs[0], inputs[1] ? inputs[1] : inputs[0]};
  Sample* const out[2] = {outputs[0], outputs[1] ? outputs[1] : outputs[0]};
  if constexpr (sizeof(Sample) == sizeof(float))
    compressStereoFloat(in, out, frames);
  else
    compressStereoDouble(in, out, frames);
}

void QuillonHXEffect::setParameter(int32_t index, double v) {
  if (index < 0 || index > kLastEngineSlot) return;
  // Some cases use this float-rounded value and others the full v. Near a step edge the two can
  // round to different steps, so they are not interchangeable.
  const double f = double(float(v));
  // A non-finite value (or one a 32-bit float cannot hold) would poison the smoothers for good.
  if (!std::isfinite(f)) return;
  switch (index) {
    case kQuillonHXProcess:
      processMode = krvTruncStep(2 * f + 0.5);  // off, clear, valve
      break;
    case kQuillonHXMode: {
      const int32_t k = krvTruncStep(4 * f + 0.5);
      // The kernel treats an unlisted mode as side, so a step outside 0 to 4 is dropped here and
      // the last mode stays.
      if (k >= 0 && k <= 4) stereoMode = k;
      break;
    }
    case kQuillonHXScHpf: {
      const int32_t k = krvTruncStep(8 * v + 0.5);
      if (inTable(k, kScHpfCorners)) scHpfFrequency = kScHpfCorners[k];
      break;
    }
    case kQuillonHXValve: {
      const int32_t k = krvTruncStep(4 * v + 0.5);
      if (inTable(k, kValvePairs)) {
        valveDriveFactor = kValvePairs[k].drive;
        valveOutputFactor = kValvePairs[k].output;
      }
      break;
    }
    case kQuillonHXAutoTimes:
      autoTimesValue = float(f);
      break;
    case kQuillonHXAttack:
      // Runs from 0.005 through 0.05 at the midpoint to 0.5; the kernel divides by it to get a
      // cutoff.
      attackTime = krvPow(100.0, v) * 0.005;
      break;
    case kQuillonHXRelease:
      releaseTime = krvPow(100.0, f) * 0.005;
      break;
    case kQuillonHXRatio:
      // Stored without a range check, because prepareBlock clamps it to 0..8 before it indexes a
      // table.
      ratioStep = krvTruncStep(8 * f + 0.5);
      break;
    case kQuillonHXCompression: {
      const double steps = krvPow(f, 0.7071) * 40 + 0.5;
      if (std::isnan(steps)) break;  // a negative value has no step
      const int32_t k = krvTruncStep(steps);
      // Forty steps of a quarter octave span 0.125 to 128; step 12 is unity, 2^3 * 0.125.
      driveTarget = krvPow(1024.0, k / 40.0) * 0.125;
      break;
    }
    case kQuillonHXMakeup:
      makeupTarget = krvPow(32.0, std::trunc(v * 60 * 5 + 0.5) / 300);
      break;
    case kQuillonHXDryStatus:
      // Off forces the smoothed level to 0 at once, while switching on glides up from there.
      dryOn = krvTruncStep(f + 0.5);
      break;
    case kQuillonHXDry:
      dryTarget = levelFor(f);
      break;
    case kQuillonHXWetStatus:
      wetOn = krvTruncStep(f + 0.5);
      break;
    case kQuillonHXWet:
      wetTarget = levelFor(f);
      break;
    default:
      break;
  }
}

bool QuillonHXEffect::getMeterValue(int32_t index, double* out) {
  if (index != kQuillonHXGainReductionMeter || out == nullptr) return false;
  // The meter holds a gain, so 0.25 reads as 0.75 reduction. A NaN fails both comparisons below
  // and reads as 0.
  const double reduction = 1 - meterValue;
  *out = reduction > 1 ? 1 : (reduction > 0 ? reduction : 0);
  return true;
}

void QuillonHXEffect::setupFilters() {
  krvSetupEngineFilters(
      sampleRate, *meterFilter, *fastEnvelopeFilter, *slowEnvelopeFilter,
      {attackFilter.get(), releaseFilter.get(), sidechainHighPass[0].get(), sidechainHighPass[1].get()});
  // The smoothers jump to their targets, so the next block does not start with a glide from old
  // values.
  makeupSmoothed = makeupTarget;
  drySmoothed = dryTarget;
  wetSmoothed = wetTarget;
  driveSmoothed = driveTarget;
  // NaN compares unequal to every corner, which makes prepareBlock redesign the side-chain
  // filters.
  sidechainDesignedFor = std::numeric_limits<double>::quiet_NaN();
}

void QuillonHXEffect::resetFilterStates() {
  for (KRVBiquad* filter : {sidechainHighPass[0].get(), sidechainHighPass[1].get(), releaseFilter.get(),
                            fastEnvelopeFilter.get(), slowEnvelopeFilter.get()}) {
    filter->computeCoefficients();
    filter->clearState();
  }
  meterValue = 1.0;
  // Below the kernel's floor, so the first audible sample takes the attack path.
  envelope = 0.0001;
  sidechainDesignedFor = std::numeric_limits<double>::quiet_NaN();
}

// The entry points in KRVEngineBase reach process from every unit that sees them.
template void QuillonHXEffect::process<float>(float**, float**, int32_t);
template void QuillonHXEffect::process<double>(double**, double**, int32_t);
