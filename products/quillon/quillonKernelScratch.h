// Per-chunk working buffers of the plain kernels, kept inside the engine so
// the audio thread never allocates. Passes in pairs may read one entry past a
// short chunk; the leftovers there are finite.
#pragma once

#include <cstdint>

constexpr int32_t kQuillonChunkFrames = 64;

struct quillonKernelScratch {
  double drivenLR[2 * kQuillonChunkFrames] = {};  // driven input with noise, L and R interleaved (mono: L only)
  double detector[kQuillonChunkFrames] = {};
  double fast[kQuillonChunkFrames] = {};  // fast and slow detector envelopes
  double slow[kQuillonChunkFrames] = {};
  double cutoff[kQuillonChunkFrames] = {};  // time-filter cutoff g / time constant
  double inverseDrive[kQuillonChunkFrames] = {};
  double output[kQuillonChunkFrames] = {};  // smoothed output gain
  double envelope[kQuillonChunkFrames] = {};
  double gain[kQuillonChunkFrames] = {};
  double shaped[2 * kQuillonChunkFrames] = {};  // gain x driven input, then the valve (layout of drivenLR)
};
