#pragma once

#include <cstdint>

// Host transport as the engine sees it; refreshed by the binding every block.
struct KRVTimeInfo {
  double samplePos;
  double sampleRate;
  double nanoSeconds;
  double ppqPos;
  double tempo;
  double barStartPos;
  double cycleStartPos;
  double cycleEndPos;
  int32_t timeSigNumerator;
  int32_t timeSigDenominator;
  int32_t smpteOffset;
  int32_t smpteFrameRate;
  int32_t samplesToNextClock;
  int32_t flags;
};

enum KRVTimeInfoFlags : int32_t {
  kKRVTransportChanged = 1,
  kKRVTransportPlaying = 2,
  kKRVPpqPosValid = 0x200,
  kKRVTempoValid = 0x400,
};
