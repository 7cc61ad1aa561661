// The test signals of the engine tests, in one place. Each generator is
// deterministic; programSignal uses integer arithmetic only, so the recorded
// fingerprints never depend on the maths library.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace signals {

// Uniform noise in -1..1 from a linear congruential generator. Frozen, as
// programSignal draws from it.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state(seed) {}
  double next() {
    state = state * 1664525u + 1013904223u;
    return double(state >> 8) / double(1u << 24) * 2 - 1;
  }

 private:
  uint32_t state;
};

// Noise under a stepped, ramped envelope from near silence to over full scale,
// different per channel, with a few non-finite samples. Frozen: the
// fingerprints depend on every bit of it.
template <typename Sample>
std::vector<Sample> programSignal(int32_t frames, uint32_t seed) {
  std::vector<Sample> out(static_cast<size_t>(frames));
  Noise noise(seed * 2654435761u + 12345u);
  const double levels[] = {0.002, 0.3, 1.4, 0.05, 0.8, 0.0, 0.6};
  for (int32_t i = 0; i < frames; ++i) {
    const double uniform = noise.next();
    const int32_t segment = i / 1500;
    const double from = levels[segment % 7], to = levels[(segment + 1) % 7];
    const double t = double(i % 1500) / 1500.0;
    out[size_t(i)] = Sample((from + (to - from) * t) * uniform);
  }
  if (frames > 4000) {
    out[1234] = std::numeric_limits<Sample>::quiet_NaN();
    out[2345] = std::numeric_limits<Sample>::infinity();
    out[3456] = -std::numeric_limits<Sample>::infinity();
  }
  return out;
}

struct Stereo {
  std::vector<float> left, right;
  size_t size() const { return left.size(); }
};

inline Stereo makeStereo(size_t frames, const std::function<std::pair<double, double>(size_t)>& sample) {
  Stereo s{std::vector<float>(frames), std::vector<float>(frames)};
  for (size_t i = 0; i < frames; ++i) {
    const auto [l, r] = sample(i);
    s.left[i] = float(l);
    s.right[i] = float(r);
  }
  return s;
}

// +a, -a, +a, ...: the side-chain high-pass passes the Nyquist tone at unity,
// so the detector sees a constant level.
template <typename Sample = float>
std::vector<Sample> nyquistTone(double amplitude, int frames) {
  std::vector<Sample> out(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) out[size_t(i)] = Sample(i % 2 ? -amplitude : amplitude);
  return out;
}

// Tone bursts over a quiet bed: attack and release paths both run.
template <typename Sample = float>
std::vector<Sample> burstSignal(int frames, double phaseOffset = 0.0) {
  std::vector<Sample> out(static_cast<size_t>(frames));
  uint32_t seed = 12345;
  for (int i = 0; i < frames; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const double bed = (double(seed >> 8) / 16777216.0 - 0.5) * 0.01;
    const bool loud = (i / 2000) % 2 == 1;
    const double tone = std::sin(i * 0.07 + phaseOffset) * (loud ? 0.8 : 0.05);
    out[size_t(i)] = Sample(tone + bed);
  }
  return out;
}

// L = A sin, R = A cos: a constant detector power in a two-channel detector.
inline Stereo quadrature(size_t frames, double amplitude, double hz, double rate = 48000) {
  const double w = 2 * 3.141592653589793 * hz / rate;
  return makeStereo(frames, [=](size_t i) {
    return std::pair{amplitude * std::sin(w * double(i)), amplitude * std::cos(w * double(i))};
  });
}

// Program-like material: noise bursts under a moving envelope, different per channel.
inline Stereo program(size_t frames, uint32_t seed = 1) {
  Noise noise(seed * 2654435761u + 1);
  return makeStereo(frames, [&](size_t i) {
    const double env = 0.05 + 0.9 * std::fabs(std::sin(double(i) * 0.0007)) * (i % 9000 < 4000 ? 1.0 : 0.1);
    const double l = env * noise.next();
    const double r = env * (0.6 * noise.next() + 0.3 * std::sin(double(i) * 0.05));
    return std::pair{l, r};
  });
}

// A sine sweeping up from 20 Hz to 0.45 x rate over the whole length, at -6 dBFS,
// a quarter turn apart between the channels.
inline Stereo sweep(size_t frames, double rate) {
  const double from = 20, to = 0.45 * rate, growth = std::log(to / from) / double(frames);
  double phase = 0;
  return makeStereo(frames, [&](size_t i) {
    phase += 2 * 3.141592653589793 * from * std::exp(growth * double(i)) / rate;
    return std::pair{0.5 * std::sin(phase), 0.5 * std::cos(phase)};
  });
}

// Drum-like hits: a sharp attack decaying over about 60 ms, four a second, a
// loud low thump on the left and a bright crack on the right.
inline Stereo drumHits(size_t frames, double rate) {
  Noise noise(77);
  const size_t every = size_t(rate / 4);
  return makeStereo(frames, [&](size_t i) {
    const double t = double(i % every) / rate;
    const double decay = std::exp(-t / 0.06);
    const double thump = 0.95 * decay * std::sin(2 * 3.141592653589793 * 60 * t);
    const double crack = 0.8 * decay * decay * noise.next();
    return std::pair{thump + 0.1 * crack, crack};
  });
}

// Noise at about -50 dBFS with stretches of digital silence between.
inline Stereo quietWithGaps(size_t frames, double rate) {
  Noise noise(5);
  const size_t stretch = size_t(rate / 10);
  return makeStereo(frames, [&](size_t i) {
    const bool gap = (i / stretch) % 3 == 2;
    const double l = noise.next() * 0.003, r = noise.next() * 0.003;
    return gap ? std::pair{0.0, 0.0} : std::pair{l, r};
  });
}

// Program material with NaN and infinities scattered through both channels.
inline Stereo withNonFinite(Stereo s) {
  const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity()};
  for (size_t i = 101, k = 0; i + 1 < s.size(); i += 997, ++k) {
    s.left[i] = bad[k % 3];
    s.right[i + (k % 2)] = bad[(k + 1) % 3];
  }
  return s;
}

}  // namespace signals
