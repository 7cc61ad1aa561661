// Per-chunk working buffers of the plain kernels, kept inside the engine so
// the audio thread never allocates. Vector passes may read up to three entries
// past a short chunk; the leftovers there are finite.
#pragma once

#include <cstdint>

#include "KRVLowPassDesign.h"

constexpr int32_t kQuillonChunkFrames = kKRVDesignBatch;

struct quillonKernelScratch {
  // Envelope leftovers are divided by in the curves, so they start at 1 rather than 0.
  quillonKernelScratch() {
    for (double& e : envelope) e = 1.0;
  }

  double drivenLR[2 * kQuillonChunkFrames] = {};  // driven input with noise, L and R interleaved (mono: L only)
  double detector[kQuillonChunkFrames] = {};
  double fast[kQuillonChunkFrames] = {};  // fast and slow detector envelopes
  double slow[kQuillonChunkFrames] = {};
  double cutoff[kQuillonChunkFrames] = {};  // time-filter cutoff g / time constant
  KRVLowPassDesigns design;                 // the time filter retuned to it
  double inverseDrive[kQuillonChunkFrames] = {};
  double output[kQuillonChunkFrames] = {};  // smoothed output gain
  bool scaleInPlace = false;                // the last chunk was settled: both arrays hold its values throughout
  double envelope[kQuillonChunkFrames] = {};
  double gain[kQuillonChunkFrames] = {};
  double meterForward[kQuillonChunkFrames] = {};  // the meter smoother's feed-forward sums of the gains
  double shapedL[kQuillonChunkFrames] = {};       // gain x driven input, then the valve
  double shapedR[kQuillonChunkFrames] = {};
};
