// The plain engine as its algorithm reads: one sample after another, the time
// filter retuned every sample, with the C library's functions. The oracle the
// reordered, vectorised kernels are held against.
#pragma once

#include <cmath>
#include <cstdint>

#include "KRVParameterModel.h"
#include "KRVProductHooks.h"
#include "ReferenceKernelParts.h"

namespace reference {

// Detector supplies the noise, sidechain, fast, slow and meter filters and the envelope; this
// class adds the time filter, the parameter mapping and the per-sample loop. Setters only move
// targets and steps, and process() glides the smoothed drive and output towards them.
class PlainEngine : public Detector {
 public:
  PlainEngine() {
    // Slots that setParameter has no case for fall through without effect, so the whole range can
    // be sent.
    for (int32_t i = 0; i < kKRVParameterCount; ++i) setParameter(i, getParameterDefault(i));
    reset();
  }

  // A rate change also restarts the time filter and snaps both smoothers, because setupFilters
  // does so.
  void setSampleRate(double rate) {
    takeRate(rate);
    setupFilters();
  }

  // Snapping the smoothers to their targets means the first block after a reset starts without a
  // glide.
  void reset() {
    driveSmoothed = driveTarget;
    outputSmoothed = outputTarget;
    clearDetector({&time});
    setupFilters();
  }

  void setParameter(int32_t index, double v) {
    // Most slots work on the value rounded to float; AttackRatio below uses the unrounded double.
    // The difference can decide which step a value near a boundary falls on.
    const double f = double(float(v));
    const auto step = [](double x) { return int32_t(std::trunc(x)); };
    // Pairs of valve input and output factors that are reciprocal or nearly so, so the level
    // setting changes how hard the valve is driven more than the loudness. Row 3, reached at 0.5,
    // is unity.
    static constexpr double kValve[7][2] = {{1.0 / 7.0, 7.0}, {1.0 / 3.0, 3.0}, {1.0 / 1.8, 1.8}, {1.0, 1.0},
                                            {1.4141, 0.7071}, {2.0, 0.5},       {2.5, 0.4}};
    switch (index) {
      case 0:
        processMode = step(2 * f + 0.5);
        break;
      case 2:
        ratioStep = step(6 * f + 0.5);
        break;
      case 3:
        attackRatioStep = step(6 * v + 0.5);
        break;
      case 4:
        // Seconds: 0 gives 0.005, 0.5 gives 0.05 and 1 gives 0.5.
        timeConstant = std::pow(100.0, f) * 0.005;
        break;
      case 5:
        // Forty steps from 0.125 to 128. For 0.19 the power is about 0.309, times 40 plus 0.5
        // truncates to 12, and 1024^0.3 x 0.125 is 1.
        driveTarget = std::pow(1024.0, std::trunc(std::pow(f, 0.7071) * 40 + 0.5) / 40) * 0.125;
        break;
      case 6:
        // 31.62 is 30 dB, split into sixty steps of 0.5 dB; 0.15 lands on step 9, or 4.5 dB.
        outputTarget = std::pow(31.622776601683793, std::trunc(f * 60 + 0.5) / 60);
        break;
      case 7: {
        const int32_t k = step(double(float(f) * 6.0f) + 0.5);
        valveDrive = kValve[k][0];
        valveOutput = kValve[k][1];
        break;
      }
      default:
        break;
    }
  }

  // A null second input runs the mono kernel, whose one result goes to both outputs.
  template <typename Sample>
  void process(const Sample* in0, const Sample* in1, Sample* out0, Sample* out1, int32_t frames) {
    // Returns before any smoother, filter or noise source advances, so bypass freezes the running
    // state.
    if (processMode == 0) return passThrough(in0, in1, out0, out1, frames);
    const bool stereo = in1 != nullptr;
    if (!in1) in1 = in0;
    // The clamp is written back to the member, so ratioStep is a valid index for the tables below.
    if (ratioStep < 0) ratioStep = 0;
    if (ratioStep > 6) ratioStep = 6;
    static constexpr double kScale[] = {22.4, 15.839039999999997, 8.0, 5.6568, 4.0, 2.82, 2.8};
    static constexpr int kCurve[] = {1, 3, 4, 5, 6, 7, 8};
    static constexpr int kAttackSteps[] = {56, 33, 20, 10, 5, 3, 1};
    const double K = kScale[ratioStep], J = 1 / K;
    const double driveJ = J * valveDrive, outputK = K * valveOutput;
    // An attack step outside the table runs ten filter steps, the same as step 3.
    const int steps = attackRatioStep >= 0 && attackRatioStep <= 6 ? kAttackSteps[attackRatioStep] : 10;
    for (int32_t i = 0; i < frames; ++i) {
      driveSmoothed = glide(driveTarget, driveSmoothed, 1e-14);
      const double inverseDrive = 1 / driveSmoothed;
      outputSmoothed = glide(outputTarget, outputSmoothed, 1e-14);
      double d, xL, xR = 0;
      if (stereo) {
        const double L = clean(in0[i]), R = clean(in1[i]);
        // Left draws its noise before right, and mono draws once per frame; the sequence has to
        // match for the outputs to be comparable.
        const double nA = noise.next(), nB = noise.next();
        xL = nA + driveSmoothed * L;
        xR = nB + driveSmoothed * R;
        const double hL = sidechain[0].tick(xL), hR = sidechain[1].tick(xR);
        // Stereo detects a weighted sum of squares, mono the plain magnitude; both go through the
        // same square root later.
        d = (hR * hR + hL * hL) * 0.7071;
      } else {
        xL = noise.next() + driveSmoothed * clean(in0[i]);
        d = std::fabs(sidechain[0].tick(xL));
      }
      const double fastLevel = fast.tick(d), slowLevel = slow.tick(d);
      // The floors keep the division finite in silence. With equal levels r is 0.2, so g is (0.8 /
      // 1.2 + 0.1) x 0.7, about 0.537; a fast level ahead of the slow one raises g and shortens
      // the timing.
      const double r = std::fmax(fastLevel, 1e-6) * 0.2 / std::fmax(slowLevel, 1e-6);
      const double g = (r * 4 / (r + 1) + 0.1) * 0.7;
      time.retuneLowPass(g / timeConstant);
      // A rising level ticks the filter several times on the same input, which makes the attack
      // faster than the release.
      const int runs = d > envelope ? steps : 1;
      for (int k = 0; k < runs; ++k) envelope = time.tick(d);
      // NaN must be replaced first, since the comparison with the floor is false for NaN and would
      // let it through.
      if (std::isnan(envelope)) envelope = 0;
      if (envelope < 0.001) envelope = 0.001;
      double gain = curveGain(kCurve[ratioStep], std::sqrt(envelope));
      if (std::isnan(gain)) gain = 0;
      // The meter follows the control gain, before the valve stage and the output level.
      meterValue = meter.tick(gain);
      double wL = gain * xL, wR = gain * xR;
      if (processMode == 2) {
        wL = valve(wL, driveJ, outputK);
        wR = valve(wR, driveJ, outputK);
      }
      // Dividing the drive back out leaves it to set how hard the detector and valve are hit, not
      // the plain gain.
      const double outL = (inverseDrive * wL) * outputSmoothed;
      out0[i] = Sample(outL);
      out1[i] = stereo ? Sample((inverseDrive * wR) * outputSmoothed) : Sample(outL);
    }
  }

 private:
  void setupFilters() {
    const double rate = setUpDetector();
    time.setSampleRate(rate);
    time.design();
    time.clearState();
    driveSmoothed = driveTarget;
    outputSmoothed = outputTarget;
  }

  int32_t processMode = 0, ratioStep = 0, attackRatioStep = 3;
  double driveTarget = 1, driveSmoothed = 1, outputTarget = 1, outputSmoothed = 1;
  double valveDrive = 1, valveOutput = 1, timeConstant = 0.05;
  // Its initial tuning is never heard: process() retunes it before each sample's first tick.
  Biquad time{44100, Biquad::kLowPass, 1, 0.1};
};

}  // namespace reference
