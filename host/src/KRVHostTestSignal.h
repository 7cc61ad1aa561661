#pragma once

#include "KRVHostAudioStream.h"

// A program-like stereo signal made in code: drum-like transients, a bass
// line and chords, so a compressor has something to work on.
class KRVHostTestSignal : public KRVHostAudioSource {
 public:
  KRVHostTestSignal(int rate, double seconds);
  int rate() const override { return mRate; }
  int channels() const override { return 2; }
  int64_t promisedFrames() const override { return mFrames; }
  int32_t read(float* const* channels, int32_t frames) override;

 private:
  // A small deterministic noise source for the snare and hats.
  double nextNoise();

  int mRate;
  int64_t mFrames;
  int64_t mAt = 0;
  uint32_t mNoise = 0x12345678u;
};

// The whole signal in memory.
KRVHostAudio krvHostTestSignal(int rate, double seconds);
