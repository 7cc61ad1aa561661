/*
 * Synthesises a repeatable stereo tune of drums, bass and chords at 120 beats per minute. read()
 * derives each sample from its absolute frame and a noise state that advances once per frame, so
 * the block size does not change the signal.
 */
#include "KRVHostTestSignal.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTempo = 120.0;

double kick(double t) {
  if (t < 0.0 || t > 0.4) return 0.0;
  // The pitch term falls from 140 towards 50, and the hit is cut at 0.4 s, before the next beat at
  // 0.5 s.
  const double pitch = 50.0 + 90.0 * std::exp(-t * 30.0);
  return 0.9 * std::exp(-t * 9.0) * std::sin(2.0 * kPi * pitch * t);
}

double envelope(double t, double decay) { return t < 0.0 ? 0.0 : std::exp(-t * decay); }

double bass(double t, double beat) {
  static const double notes[4] = {55.0, 55.0, 65.41, 49.0};
  // Each note lasts four beats and the pattern repeats after 16: beat 9 picks index 2, 65.41.
  const double f = notes[int(beat / 4.0) % 4];
  // Time since the beat in seconds: beat 9.5 gives 0.25.
  const double phase = std::fmod(beat, 1.0) * 60.0 / kTempo;
  return 0.35 * envelope(phase, 3.0) * std::tanh(2.0 * std::sin(2.0 * kPi * f * t));
}

double chord(double t, double beat) {
  static const double roots[4] = {220.0, 220.0, 261.63, 196.0};
  const double root = roots[int(beat / 4.0) % 4];
  // The equal-tempered major third and fifth above the root.
  const double ratios[3] = {1.0, 1.2599, 1.4983};
  double sum = 0.0;
  for (double r : ratios) sum += std::sin(2.0 * kPi * root * r * t);
  const double phase = std::fmod(beat, 4.0) * 60.0 / kTempo;
  return 0.08 * sum * (0.6 + 0.4 * envelope(phase, 1.5));
}

}  // namespace

KRVHostTestSignal::KRVHostTestSignal(int rate, double seconds) : mRate(rate), mFrames(int64_t(seconds * rate)) {}

int32_t KRVHostTestSignal::read(float* const* channels, int32_t frames) {
  // Clipped to the frames left, so a read at the end returns 0.
  const int32_t count = int32_t(std::min<int64_t>(frames, mFrames - mAt));
  const double beatLength = 60.0 / kTempo;
  for (int32_t k = 0; k < count; ++k, ++mAt) {
    const double t = double(mAt) / mRate;
    const double beat = t / beatLength;
    const double inBeat = std::fmod(t, beatLength);
    const double inHalf = std::fmod(t, beatLength / 2.0);
    const int beatNumber = int(beat) % 4;
    const double n = nextNoise();
    // The louder noise sounds on beats 1 and 3, counted from 0, and the short burst every half
    // beat.
    const double drums = kick(inBeat) + (beatNumber % 2 == 1 ? 0.5 * n * envelope(inBeat, 18.0) : 0.0) +
                         0.12 * n * envelope(inHalf, 60.0);
    const double pad = chord(t, beat);
    const double low = bass(t, beat);
    // The channels differ in pad level and in a little extra noise on the right.
    channels[0][k] = float(0.6 * (0.7 * (drums + low) + pad * 1.1));
    channels[1][k] = float(0.6 * (0.7 * (drums + low) + pad * 0.9 + 0.03 * n * envelope(inHalf, 60.0)));
  }
  return count;
}

double KRVHostTestSignal::nextNoise() {
  mNoise = mNoise * 1664525u + 1013904223u;
  // Scales the shifted state to -1 up to just below 1; 2^23 becomes 0.
  return double(mNoise >> 8) / double(1u << 24) * 2.0 - 1.0;
}

KRVHostAudio krvHostTestSignal(int rate, double seconds) {
  KRVHostTestSignal signal(rate, seconds);
  KRVHostAudio audio;
  audio.rate = rate;
  audio.channels.assign(2, std::vector<float>(size_t(signal.promisedFrames())));
  float* channels[2] = {audio.channels[0].data(), audio.channels[1].data()};
  signal.read(channels, int32_t(signal.promisedFrames()));
  return audio;
}
