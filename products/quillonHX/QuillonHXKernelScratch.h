// Per-chunk working buffers of the mastering kernel, kept inside the engine so
// the audio thread never allocates. Entries past a short chunk hold finite
// leftovers, so whole-chunk passes over them are harmless.
#pragma once

#include <cstdint>

#include "KRVLowPassDesign.h"

constexpr int32_t kQuillonHXChunkFrames = kKRVDesignBatch;

struct QuillonHXKernelScratch {
  // Drive and envelope leftovers are divided by, so they start at 1 rather than 0.
  QuillonHXKernelScratch() {
    for (double& d : drive) d = 1.0;
    for (double& e : envelope) e = 1.0;
  }

  double left[kQuillonHXChunkFrames] = {};  // raw input, NaN and Inf as 0
  double right[kQuillonHXChunkFrames] = {};
  double drivenAB[2 * kQuillonHXChunkFrames] = {};  // xa, xb interleaved: driven input with noise
  double power[kQuillonHXChunkFrames] = {};         // detector power p
  double fast[kQuillonHXChunkFrames] = {};
  double slow[kQuillonHXChunkFrames] = {};
  double attackCutoff[kQuillonHXChunkFrames] = {};   // g / attack time
  double releaseCutoff[kQuillonHXChunkFrames] = {};  // g / release time
  KRVLowPassDesigns attackDesign, releaseDesign;     // the two filters retuned to those cutoffs
  bool releaseSharesAttack = false;                  // equal times: the attack cutoffs and designs serve both
  bool smoothersSettled = false;                     // drive, make-up, dry and wet the same all chunk
  bool settledInPlace = false;                       // ... with the arrays and the output scale as they were
  double drive[kQuillonHXChunkFrames] = {};
  double makeup[kQuillonHXChunkFrames] = {};
  double outputScale[kQuillonHXChunkFrames] = {};  // inverse drive x make-up
  double dry[kQuillonHXChunkFrames] = {};
  double wet[kQuillonHXChunkFrames] = {};
  double envelope[kQuillonHXChunkFrames] = {};
  double gain[kQuillonHXChunkFrames] = {};
  double meterForward[kQuillonHXChunkFrames] = {};  // the meter smoother's feed-forward sums of the gains
  double shapedA[kQuillonHXChunkFrames] = {};       // wa: gain x xa, then the valve
  double shapedB[kQuillonHXChunkFrames] = {};       // wb: gain x xb, then the valve
};
