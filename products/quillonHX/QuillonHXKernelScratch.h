// Per-chunk working buffers of the mastering kernel, kept inside the engine so
// the audio thread never allocates. Entries past a short chunk hold finite
// leftovers, so whole-chunk passes over them are harmless.
#pragma once

#include <cstdint>

#include "KRVLowPassDesign.h"

constexpr int32_t kQuillonHXChunkFrames = kKRVDesignBatch;

// What the detector leaves for a chunk's later passes. The detector runs a
// chunk ahead of the envelope, so there are two of these.
struct QuillonHXDetected {
  // Drive leftovers are divided by, so they start at 1 rather than 0.
  QuillonHXDetected() {
    for (double& d : drive) d = 1.0;
  }

  double left[kQuillonHXChunkFrames] = {};  // raw input, NaN and Inf as 0
  double right[kQuillonHXChunkFrames] = {};
  double drivenAB[2 * kQuillonHXChunkFrames] = {};  // xa, xb interleaved: driven input with noise
  double power[kQuillonHXChunkFrames] = {};         // detector power p
  double drive[kQuillonHXChunkFrames] = {};
  double makeup[kQuillonHXChunkFrames] = {};
  double dry[kQuillonHXChunkFrames] = {};
  double wet[kQuillonHXChunkFrames] = {};
  bool smoothersSettled = false;  // drive, make-up, dry and wet the same all chunk
};

struct QuillonHXKernelScratch {
  // Envelope leftovers are divided by, so they start at 1 rather than 0.
  QuillonHXKernelScratch() {
    for (double& e : envelope) e = 1.0;
  }

  QuillonHXDetected detected[2];
  double fast[kQuillonHXChunkFrames] = {};
  double slow[kQuillonHXChunkFrames] = {};
  double attackCutoff[kQuillonHXChunkFrames] = {};   // g / attack time
  double releaseCutoff[kQuillonHXChunkFrames] = {};  // g / release time
  KRVLowPassDesigns attackDesign, releaseDesign;     // the two filters retuned to those cutoffs
  bool releaseSharesAttack = false;                  // equal times: the attack cutoffs and designs serve both
  double outputScale[kQuillonHXChunkFrames] = {};    // inverse drive x make-up
  double envelope[kQuillonHXChunkFrames] = {};
  double gain[kQuillonHXChunkFrames] = {};
  double meterForward[kQuillonHXChunkFrames] = {};  // the meter smoother's feed-forward sums of the gains
  double shapedAB[2 * kQuillonHXChunkFrames] = {};  // wa, wb interleaved: gain x driven input, then the valve
  double shapedOne[kQuillonHXChunkFrames] = {};     // the one of them a single-component mode shapes
};
