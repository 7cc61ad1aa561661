// The mastering engine as its algorithm reads: one sample after another, every
// filter retuned every sample, with the C library's functions. The oracle the
// reordered, vectorised kernel is held against.
#pragma once

#include <cmath>
#include <cstdint>

#include "KRVParameterModel.h"
#include "KRVProductHooks.h"
#include "ReferenceKernelParts.h"

namespace reference {

// Computes the compressor one sample at a time. setParameter turns normalised values into targets
// and steps, and process glides towards those targets. Each sample's selected component is driven,
// high-passed and squared into a power, which the attack or release filter turns into an envelope.
// The curve gain from that envelope scales the driven signal, which then passes the optional
// valve, make-up and the dry/wet mix. Smoothers, filter histories and the noise sequence persist
// between calls, so results depend on call order; reset and setSampleRate make the smoothers jump
// to their targets.
class MasteringEngine : public Detector {
 public:
  MasteringEngine() {
    for (int32_t i = 0; i < kKRVParameterCount; ++i) setParameter(i, getParameterDefault(i));
    reset();
  }

  void setSampleRate(double rate) {
    takeRate(rate);
    setupFilters();
  }

  void reset() {
    clearDetector({&release});
    setupFilters();
  }

  void setParameter(int32_t index, double v) {
    // Some settings use this float-rounded value and others v itself. Swapping them can move a
    // value across a step edge and break exact agreement.
    const double f = double(float(v));
    const auto step = [](double x) { return int32_t(std::trunc(x)); };
    static constexpr double kCorners[] = {1500, 665, 300, 150, 100, 64, 40, 24, 12};
    // Each pair multiplies to 1, so extra drive into the valve is matched by less output.
    static constexpr double kValve[][2] = {{4, 0.25}, {2, 0.5}, {1, 1}, {0.5, 2}, {0.25, 4}};
    const auto level = [&](double x) { return std::pow(32.0, std::trunc(x * 60 * 5 + 0.5) / 300) * 0.0625; };
    switch (index) {
      case 0:
        processMode = step(2 * f + 0.5);
        break;
      case 1:
        stereoMode = step(4 * f + 0.5);
        break;
      case 2:
        scHpfFrequency = kCorners[step(8 * v + 0.5)];
        break;
      case 3:
        valveDrive = kValve[step(4 * v + 0.5)][0];
        valveOutput = kValve[step(4 * v + 0.5)][1];
        break;
      case 4:
        autoTimes = float(f);
        break;
      case 5:
        // Runs from 0.005 at 0 through 0.05 at 0.5 to 0.5 at 1.
        attackTime = std::pow(100.0, v) * 0.005;
        break;
      case 6:
        releaseTime = std::pow(100.0, f) * 0.005;
        break;
      case 7:
        ratioStep = step(8 * f + 0.5);
        break;
      case 8:
        // Forty steps span a factor of 1024: step 0 gives 0.125, step 20 gives 4 and step 40 gives
        // 128.
        driveTarget = std::pow(1024.0, step(std::pow(f, 0.7071) * 40 + 0.5) / 40.0) * 0.125;
        break;
      case 9:
        makeupTarget = std::pow(32.0, std::trunc(v * 60 * 5 + 0.5) / 300);
        break;
      case 10:
        dryOn = step(f + 0.5);
        break;
      case 11:
        dryTarget = level(f);
        break;
      case 12:
        wetOn = step(f + 0.5);
        break;
      case 13:
        wetTarget = level(f);
        break;
      default:
        break;
    }
  }

  // A null second input is a mono call: both channels carry the first.
  template <typename Sample>
  void process(const Sample* in0, const Sample* in1, Sample* out0, Sample* out1, int32_t frames) {
    // Off returns before the loop, so the smoothers and envelope are not advanced by it.
    if (processMode == 0) return passThrough(in0, in1, out0, out1, frames);
    if (!in1) in1 = in0;
    const bool automatic = std::trunc(autoTimes + 0.5) != 0;
    // The limited step is stored back. A ratio of 1.5 arrives as step 12 and becomes 8.
    if (ratioStep < 0) ratioStep = 0;
    if (ratioStep > 8) ratioStep = 8;
    static constexpr double kDrive[] = {22.4, 22.4, 22.4, 5.6568 * 2.8, 8, 5.6568, 4, 2.82, 2.8};
    const double K = kDrive[ratioStep], J = 1 / K;
    const double driveJ = J * valveDrive, outputK = K * valveOutput;
    for (Biquad& f : sidechain) {
      f.frequency = scHpfFrequency;
      f.design();
    }
    for (int32_t i = 0; i < frames; ++i) {
      driveSmoothed = glide(driveTarget, driveSmoothed, 1e-16);
      const double inverseDrive = 1 / driveSmoothed;
      makeupSmoothed = glide(makeupTarget, makeupSmoothed, 1e-16);
      drySmoothed = glide(dryTarget, drySmoothed, 1e-16);
      wetSmoothed = glide(wetTarget, wetSmoothed, 1e-16);
      // Zeroing after the glide silences the path at once and makes it fade in from zero when
      // switched on again.
      if (dryOn == 0) drySmoothed = 0;
      if (wetOn == 0) wetSmoothed = 0;

      const double L = clean(in0[i]), R = clean(in1[i]);
      const double M = R + L, S = L - R;
      double a = L, b = R;
      // Mode 2 matches none of these tests and keeps left and right apart; the other modes feed
      // one component to both detector inputs.
      if (stereoMode == 0) a = b = M * 0.5;
      if (stereoMode == 1) a = b = L;
      if (stereoMode == 3) a = b = R;
      if (stereoMode == 4) a = b = S;
      // The draw order is fixed, A before B on each sample; changing it would shift the noise
      // sequence.
      const double nA = noise.next(), nB = noise.next();
      const double xa = nA + driveSmoothed * a, xb = nB + driveSmoothed * b;
      const double hA = sidechain[0].tick(xa), hB = sidechain[1].tick(xb);
      const double p = (hB * hB + hA * hA) * 0.7071;
      double fastLevel = fast.tick(p), slowLevel = slow.tick(p);
      if (std::isnan(fastLevel)) fastLevel = 0;
      if (std::isnan(slowLevel)) slowLevel = 0;
      double g = 0.7;
      if (automatic) {
        const double r = std::fmax(fastLevel, 1e-6) * 0.2 / std::fmax(slowLevel, 1e-6);
        // Equal fast and slow levels give r = 0.2 and g of about 0.537. A faster rise raises g
        // towards 2.87, a fall lowers it towards 0.07.
        g = (r * 4 / (r + 1) + 0.1) * 0.7;
      }
      attack.retuneLowPass(g / attackTime);
      release.retuneLowPass(g / releaseTime);
      // A rising power takes ten attack steps per sample, counting tick4 as four; a falling one
      // takes a single release step.
      if (p > envelope) {
        attack.tick4(p);
        attack.tick4(p);
        attack.tick(p);
        envelope = attack.tick(p);
        // Handing over the history lets the other filter continue from the same envelope when the
        // direction changes.
        release.copyStateFrom(attack);
      } else {
        envelope = release.tick(p);
        attack.copyStateFrom(release);
      }
      // NaN must be caught first, because it compares false with the floor and would pass through.
      if (std::isnan(envelope)) envelope = 0;
      if (envelope < 0.001) envelope = 0.001;
      const double gain = curveGain(ratioStep, std::sqrt(envelope));
      meterValue = meter.tick(gain);
      double wa = gain * xa, wb = gain * xb;
      if (processMode == 2) {
        wa = valve(wa, driveJ, outputK);
        wb = valve(wb, driveJ, outputK);
      }
      // Divides out the smoothed drive applied to xa and xb: drive 4 with make-up 1 gives 0.25.
      const double c = inverseDrive * makeupSmoothed;
      wb = wb * c;
      wa = c * wa;
      const double d = drySmoothed, t = wetSmoothed;
      // Modes 1 and 3 overwrite one output only, so the other channel passes unchanged.
      double outL = L, outR = R;
      if (stereoMode == 0) {
        // The detector input was M * 0.5, hence the doubling. With unity gain and no dry signal Mo
        // equals M, and (S + Mo) * 0.5 returns L.
        const double Mo = (wa + wa) * t + M * d;
        outL = (S + Mo) * 0.5;
        outR = (Mo - S) * 0.5;
      } else if (stereoMode == 1) {
        outL = wa * t + L * d;
      } else if (stereoMode == 2) {
        outL = wa * t + L * d;
        outR = wb * t + R * d;
      } else if (stereoMode == 3) {
        outR = wb * t + R * d;
      } else {
        // S was fed in unhalved, so there is no doubling here.
        const double So = wa * t + S * d;
        outL = (So + M) * 0.5;
        outR = (M - So) * 0.5;
      }
      out0[i] = Sample(outL);
      out1[i] = Sample(outR);
    }
  }

 private:
  void setupFilters() {
    const double rate = setUpDetector();
    for (Biquad* f : {&attack, &release}) {
      f->setSampleRate(rate);
      f->clearState();
    }
    // Starting at the targets avoids a fade after a reset or rate change.
    makeupSmoothed = makeupTarget;
    drySmoothed = dryTarget;
    wetSmoothed = wetTarget;
    driveSmoothed = driveTarget;
  }

  float autoTimes = 1;
  int32_t stereoMode = 2, processMode = 2, ratioStep = 4, dryOn = 0, wetOn = 1;
  double driveTarget = 1, driveSmoothed = 1, dryTarget = 0.0625, drySmoothed = 0.0625, wetTarget = 1, wetSmoothed = 1,
         makeupTarget = 1, makeupSmoothed = 1;
  double attackTime = 0.05, releaseTime = 0.05, valveDrive = 1, valveOutput = 1, scHpfFrequency = 100;
  Biquad attack{44100, Biquad::kLowPass, 1, 0.1}, release{44100, Biquad::kLowPass, 1, 0.1};
};

}  // namespace reference
