// Drives a mastering engine with in-memory stereo signals.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "KRVBiquad.h"
#include "QuillonHXEffect.h"
#include "QuillonHXParameterTable.h"
#include "ReferenceKernelParts.h"
#include "TestSignals.h"

namespace engine_test {

using Settings = std::vector<std::pair<int32_t, double>>;

// Normalised values of the settings the tests use most.
namespace value {
constexpr double kOff = 0.0, kClear = 0.5, kValve = 1.0;
constexpr double kModeM = 0.0, kModeL = 0.25, kModeOO = 0.5, kModeR = 0.75, kModeS = 1.0;
constexpr double kLevelUnity = 0.8;  // Dry and Wet at 0 dB
inline double ratio(int32_t step) { return step / 8.0; }
}  // namespace value

// Wet only at 0 dB, no make-up, Clear, Mode OO, automatic timing off.
inline Settings plainWet() {
  return {{kQuillonHXProcess, value::kClear}, {kQuillonHXMode, value::kModeOO},
          {kQuillonHXAutoTimes, 0.0},         {kQuillonHXMakeup, 0.0},
          {kQuillonHXDryStatus, 0.0},         {kQuillonHXWetStatus, 1.0},
          {kQuillonHXWet, value::kLevelUnity}};
}

inline Settings with(Settings base, std::initializer_list<std::pair<int32_t, double>> more) {
  for (const auto& p : more) base.push_back(p);
  return base;
}

// An engine at `rate` with the settings applied and the smoothers at their targets.
inline std::unique_ptr<QuillonHXEffect> makeEngine(const Settings& settings, double rate = 48000) {
  auto engine = std::make_unique<QuillonHXEffect>();
  engine->setSampleRate(rate);
  for (const auto& [slot, v] : settings) engine->setParameter(slot, v);
  engine->reset();
  return engine;
}

using signals::makeStereo;
using signals::program;
using signals::quadrature;
using signals::Stereo;

// Processes `in` in blocks whose sizes cycle through `blocks` (whole signal when empty).
inline Stereo run(QuillonHXEffect& engine, const Stereo& in, const std::vector<int32_t>& blocks = {}) {
  Stereo out{std::vector<float>(in.size()), std::vector<float>(in.size())};
  size_t done = 0, b = 0;
  while (done < in.size() || (done == 0 && in.size() == 0)) {
    int32_t n = blocks.empty() ? int32_t(in.size()) : blocks[b++ % blocks.size()];
    if (size_t(n) > in.size() - done) n = int32_t(in.size() - done);
    float* inputs[3] = {const_cast<float*>(in.left.data() + done), const_cast<float*>(in.right.data() + done), nullptr};
    float* outputs[3] = {out.left.data() + done, out.right.data() + done, nullptr};
    engine.processFloat(inputs, outputs, n);
    done += size_t(n);
    if (in.size() == 0) break;
  }
  return out;
}

inline bool bitIdentical(const std::vector<float>& a, const std::vector<float>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

inline double meterOf(QuillonHXEffect& engine) {
  double v = -1;
  engine.getMeterValue(17, &v);
  return v;
}

// The gain curve of ratio step `step` (0 to 8, the last beyond), for the detector level E.
inline double expectedCurveGain(int32_t step, double E) { return reference::curveGain(step < 8 ? step : 8, E); }

// Magnitude of the side-chain high-pass (corner `corner`) at `hz`, from its design.
inline double sidechainGainAt(double corner, double hz, double rate = 48000) {
  const KRVBiquad f(rate, kBiquadHighPass, corner, 0.3, 0);
  const std::complex<double> z1 = std::polar(1.0, -2 * 3.141592653589793 * hz / rate);
  const std::complex<double> z2 = z1 * z1;
  return std::abs((f.b0 + f.b1 * z1 + f.b2 * z2) / (1.0 + f.a1 * z1 + f.a2 * z2));
}

// The channel matrix of each stereo mode when its component is scaled by g:
// outL = ll L + lr R, outR = rl L + rr R.
struct ModeMix {
  double ll, lr, rl, rr;
};
inline ModeMix mixFor(double mode, double g) {
  if (mode == value::kModeM) return {(g + 1) / 2, (g - 1) / 2, (g - 1) / 2, (g + 1) / 2};
  if (mode == value::kModeL) return {g, 0, 0, 1};
  if (mode == value::kModeR) return {1, 0, 0, g};
  if (mode == value::kModeS) return {(g + 1) / 2, (1 - g) / 2, (1 - g) / 2, (g + 1) / 2};
  return {g, 0, 0, g};
}

inline double worstMixError(const Stereo& out, const Stereo& in, const ModeMix& m) {
  double worst = 0;
  for (size_t i = 0; i < in.size(); ++i) {
    const double L = in.left[i], R = in.right[i];
    worst = std::max(worst, std::fabs(out.left[i] - (m.ll * L + m.lr * R)));
    worst = std::max(worst, std::fabs(out.right[i] - (m.rl * L + m.rr * R)));
  }
  return worst;
}

constexpr double kEveryMode[] = {value::kModeM, value::kModeL, value::kModeOO, value::kModeR, value::kModeS};

// Gain at the envelope floor of 0.001: what any signal below the detector floor gets.
inline double floorGain(int32_t step) { return expectedCurveGain(step, std::sqrt(0.001)); }

}  // namespace engine_test
