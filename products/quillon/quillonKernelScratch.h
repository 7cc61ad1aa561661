// Per-chunk working buffers of the plain kernels, kept inside the engine so
// the audio thread never allocates.
#pragma once

#include <cstdint>

constexpr int32_t kQuillonChunkFrames = 64;

struct quillonKernelScratch {
  double drivenL[kQuillonChunkFrames];  // driven input with noise (mono: drivenL only)
  double drivenR[kQuillonChunkFrames];
  double detector[kQuillonChunkFrames];
  double speed[kQuillonChunkFrames];  // program-dependent cutoff factor g
  double inverseDrive[kQuillonChunkFrames];
  double output[kQuillonChunkFrames];  // smoothed output gain
  double gain[kQuillonChunkFrames];
};
