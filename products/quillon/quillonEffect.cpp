/*
 * Turns parameter values into kernel settings, sends each block to a kernel or to the bypass, and
 * reports gain reduction. setParameter stores only step numbers, factors and targets; the smoothed
 * drive and output glide towards their targets inside the kernels, while setupFilters and
 * resetFilterStates jump them there at once. process chooses stereo or mono by whether a second
 * input exists, and the runKernel overloads choose by sample type. The constructor loads the
 * defaults before it calls reset, so the targets are already set by then.
 */
#include "quillonEffect.h"

#include <cmath>

#include "KRVEngineFilters.h"
#include "KRVMath.h"
#include "KRVParameterModel.h"
#include "KRVProductHooks.h"
#include "KRVTruncStep.h"
#include "quillonParameterTable.h"

namespace {

// setParameter ignores slots above this, although the constructor offers it every slot.
constexpr int32_t kLastEngineSlot = 22;

double asFloat(double value) { return double(float(value)); }

}  // namespace

quillonEffect::quillonEffect()
    : fastEnvelopeFilter(krvMakeFilter(kBiquadLowPass, 5.0, 0.5)),
      slowEnvelopeFilter(krvMakeFilter(kBiquadLowPass, 20.0, 0.5)),
      timeFilter(krvMakeFilter(kBiquadLowPass, 1.0, 0.1)),
      meterFilter(krvMakeFilter(kBiquadLowPass, 2.0, 0.583)),
      sidechainHighPass{krvMakeFilter(kBiquadHighPass, 40.0, 0.3), krvMakeFilter(kBiquadHighPass, 40.0, 0.3)} {
  krvPrimeMeterFilter(*meterFilter);
  for (int32_t slot = 0; slot < kKRVParameterCount; ++slot) setParameter(slot, getParameterDefault(slot));
  reset();
}

quillonEffect::~quillonEffect() = default;

// Step 0 gives 56 filter runs per sample and step 6 just one. A step outside 0 to 6 gives 10, the
// same as the middle step 3.
int32_t quillonEffect::attackStepsFor(int32_t step) {
  static constexpr int32_t kSteps[7] = {56, 33, 20, 10, 5, 3, 1};
  return step >= 0 && step <= 6 ? kSteps[step] : 10;
}

template <typename Sample>
void quillonEffect::process(Sample** inputs, Sample** outputs, int32_t frames) {
  if (processMode == kProcessOff) {
    bypass(inputs, outputs, frames);
    return;
  }
  // A missing right channel borrows the left pointer, because the kernels add the offset to both
  // pointers even in mono.
  const Sample* const in[2] = {inputs[0], inputs[1] ? inputs[1] : inputs[0]};
  Sample* const out[2] = {outputs[0], outputs[1] ? outputs[1] : outputs[0]};
  runKernel(in, out, frames, inputs[1] != nullptr);
}

void quillonEffect::runKernel(const float* const in[2], float* const out[2], int32_t frames, bool stereo) {
  if (stereo)
    compressStereoFloat(in, out, frames);
  else
    compressMonoFloat(in, out, frames);
}

void quillonEffect::runKernel(const double* const in[2], double* const out[2], int32_t frames, bool stereo) {
  if (stereo)
    compressStereoDouble(in, out, frames);
  else
    compressMonoDouble(in, out, frames);
}

void quillonEffect::setParameter(int32_t index, double value) {
  if (index < 0 || index > kLastEngineSlot || !std::isfinite(value)) return;
  const double f = asFloat(value);
  // A finite double beyond float's range, such as 1e300, can become infinite when narrowed, so the
  // result is tested again.
  if (!std::isfinite(f)) return;
  switch (index) {
    case kQuillonProcess:
      processMode = krvTruncStep(2.0 * f + 0.5);
      break;
    case kQuillonRatio:
      ratioStep = krvTruncStep(6.0 * f + 0.5);
      break;
    case kQuillonAttackRatio:
      attackRatioStep = krvTruncStep(6.0 * value + 0.5);
      break;
    case kQuillonTime: {
      // Runs from 0.005 to 0.5 in equal ratios: 0.5 gives 10 * 0.005 = 0.05.
      const double t = krvPow(100.0, f) * 0.005;
      if (std::isfinite(t)) timeConstant = t;
      break;
    }
    case kQuillonCompression: {
      // Snaps to 41 positions: 0 gives k = 0 and a drive of 0.125, 1 gives k = 40 and 1024 * 0.125
      // = 128. A result that is not finite leaves the former target in place.
      const double k = std::trunc(krvPow(f, 0.7071) * 40.0 + 0.5);
      const double drive = krvPow(1024.0, k / 40.0) * 0.125;
      if (std::isfinite(drive)) driveTarget = drive;
      break;
    }
    case kQuillonOutput: {
      // The base is 30 dB as a gain, so each of the 60 steps adds 0.5 dB, and 0 is unity.
      const double gain = krvPow(31.622776601683793, std::trunc(f * 60.0 + 0.5) / 60.0);
      if (std::isfinite(gain)) outputTarget = gain;
      break;
    }
    case kQuillonValveLevel:
      setValveLevel(f);
      break;
    default:
      break;
  }
}

void quillonEffect::setValveLevel(double f) {
  struct Pair {
    double drive, output;
  };
  // Drive times output is about 1 in each pair, which keeps small signals at their level. For f =
  // 0.5, 3.0 + 0.5 truncates to 3, the neutral pair.
  static constexpr Pair kPairs[7] = {{1.0 / 7.0, 7.0}, {1.0 / 3.0, 3.0}, {1.0 / 1.8, 1.8}, {1.0, 1.0},
                                     {1.4141, 0.7071}, {2.0, 0.5},       {2.5, 0.4}};
  const float product = float(f) * 6.0f;
  const int32_t k = krvTruncStep(double(product) + 0.5);
  // Set first, so that a step outside the table leaves the valve neutral.
  valveDriveFactor = 1.0;
  valveOutputFactor = 1.0;
  if (k < 0 || k > 6) return;
  valveDriveFactor = kPairs[k].drive;
  valveOutputFactor = kPairs[k].output;
}

bool quillonEffect::getMeterValue(int32_t index, double* out) {
  if (index != kQuillonGainReductionMeter) return false;
  // meterValue is a smoothed gain, so 0.75 reads as a reduction of 0.25.
  const double reduction = 1.0 - meterValue;
  *out = reduction < 0.0 ? 0.0 : reduction > 1.0 ? 1.0 : reduction;
  return true;
}

void quillonEffect::setupFilters() {
  krvSetupEngineFilters(sampleRate, *meterFilter, *fastEnvelopeFilter, *slowEnvelopeFilter,
                        {timeFilter.get(), sidechainHighPass[0].get(), sidechainHighPass[1].get()});
  // Without this jump the next block would glide from the old values.
  driveSmoothed = driveTarget;
  outputSmoothed = outputTarget;
}

void quillonEffect::resetFilterStates() {
  driveSmoothed = driveTarget;
  outputSmoothed = outputTarget;
  KRVBiquad* filters[5] = {sidechainHighPass[0].get(), sidechainHighPass[1].get(), timeFilter.get(),
                           fastEnvelopeFilter.get(), slowEnvelopeFilter.get()};
  for (KRVBiquad* filter : filters) {
    filter->computeCoefficients();
    filter->clearState();
  }
  meterValue = 1.0;
  // Only compared with the first detector value, to choose the number of filter runs; from then on
  // the kernel stores at least 0.001.
  envelope = 0.0001;
}

// The entry points in KRVEngineBase reach process from every unit that sees them.
template void quillonEffect::process<float>(float**, float**, int32_t);
template void quillonEffect::process<double>(double**, double**, int32_t);
