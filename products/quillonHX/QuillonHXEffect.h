// The mastering edition's audio engine.
#pragma once

#include <cstdint>
#include <memory>

#include "KRVBiquad.h"
#include "KRVEngineBase.h"
#include "KRVNoiseState.h"
#include "KRVProcessMode.h"
#include "QuillonHXKernelScratch.h"

// Runs a stereo compressor whose control settings, smoothers and filter histories live in the
// members, so that they carry over from block to block. prepareBlock fixes the settings of a
// block, then compressStereo takes each chunk through detection, speed, envelope, gain and
// writing. These passes hand their arrays on through scratch, so their order matters: each reads
// what an earlier one stored.
class QuillonHXEffect : public KRVEngineBase<QuillonHXEffect> {
 public:
  QuillonHXEffect();
  ~QuillonHXEffect() override;

  void setParameter(int32_t index, double value) override;
  bool getMeterValue(int32_t index, double* out) override;

 private:
  // The base needs this to reach the private process and filter hooks.
  friend class KRVEngineBase<QuillonHXEffect>;

  struct BlockSettings {
    bool autoTimes;
    int32_t ratioStep;
    // With valveOutput the ratio scale cancels, leaving the Valve pair's own product.
    double valveDrive;   // the Valve step's drive over the ratio step's scale
    double valveOutput;  // the Valve step's output times the ratio step's scale
  };

  // These two plain functions let process call the kernel from another source file without seeing
  // the compressStereo template.
  void compressStereoFloat(const float* const in[2], float* const out[2], int32_t frames);
  void compressStereoDouble(const double* const in[2], double* const out[2], int32_t frames);

  template <typename Sample>
  void process(Sample** inputs, Sample** outputs, int32_t frames);
  template <typename Sample>
  void compressStereo(const Sample* const in[2], Sample* const out[2], int32_t frames);
  // Also clamps ratioStep in place, and redesigns the side-chain filters only if their corner
  // changed.
  BlockSettings prepareBlock();
  void glideChunk(int32_t count);
  template <typename Sample, int32_t Mode>
  void detectChunk(const Sample* const in[2], int32_t offset, int32_t count);
  template <typename Sample, int32_t Mode>
  void detect(const Sample* const in[2], int32_t offset, int32_t count);
  // Call the AVX2 builds only after the krvVectorPath check: other processors cannot execute their
  // instructions.
  template <typename Sample, int32_t Mode>
  [[gnu::target("avx2")]] void detectAvx2(const Sample* const in[2], int32_t offset, int32_t count);
  template <bool AutoTimes>
  void speedAndScaleChunk(int32_t count);
  // Meter may be true only when the previous chunk had the same count, because the loop steps
  // through that chunk's gains index by index.
  template <bool AutoTimes, bool Meter>
  void followEnvelopeChunk(int32_t count);
  template <bool AutoTimes, bool Meter>
  void followEnvelope(int32_t count);
  template <bool AutoTimes, bool Meter>
  [[gnu::target("avx2")]] void followEnvelopeAvx2(int32_t count);
  // Catches up on gains not yet metered, at the end of a block or when chunk sizes differ; a count
  // of 0 does nothing.
  void meterChunk(int32_t count);
  template <int32_t Curve>
  void gainChunk(int32_t count);
  template <typename Sample, int32_t Mode, bool Valve>
  void writeChunk(Sample* const out[2], int32_t offset, int32_t count, const BlockSettings& block);
  template <typename Sample, int32_t Mode, bool Valve>
  void write(Sample* const out[2], int32_t offset, int32_t count, const BlockSettings& block);
  template <typename Sample, int32_t Mode, bool Valve>
  [[gnu::target("avx2")]] void writeAvx2(Sample* const out[2], int32_t offset, int32_t count,
                                         const BlockSettings& block);

  void setupFilters();
  void resetFilterStates();

  double sampleRate = 44100.0;
  // Smoothed gain, not reduction: 1.0 means none.
  double meterValue = 1.0;
  float autoTimesValue = 1.0f;
  int32_t stereoMode = 2;
  int32_t processMode = kProcessValve;
  double driveTarget = 1.0;
  double driveSmoothed = 1.0;
  double inverseDrive = 1.0;
  int32_t ratioStep = 4;
  double dryTarget = 0.0625;
  double drySmoothed = 0.0625;
  double wetTarget = 1.0;
  double wetSmoothed = 1.0;
  int32_t dryOn = 0;
  int32_t wetOn = 1;
  // Drawn ahead, two values per sample; the envelope loop refills what the detector used.
  KRVNoiseAhead noise;
  std::unique_ptr<KRVBiquad> fastEnvelopeFilter;
  std::unique_ptr<KRVBiquad> slowEnvelopeFilter;
  // Shares one history with releaseFilter: the envelope loop runs a single filter and copies its
  // state into both.
  std::unique_ptr<KRVBiquad> attackFilter;
  std::unique_ptr<KRVBiquad> releaseFilter;
  std::unique_ptr<KRVBiquad> meterFilter;
  std::unique_ptr<KRVBiquad> sidechainHighPass[2];
  double attackTime = 0.05;
  // Carried between chunks; the envelope loop keeps it at 0.001 or above.
  double envelope = 0.0001;
  double releaseTime = 0.05;
  double valveDriveFactor = 1.0;
  double valveOutputFactor = 1.0;
  double scHpfFrequency = 100.0;
  double makeupTarget = 1.0;
  double makeupSmoothed = 1.0;
  // The side-chain corner the block preparation last designed for; NaN after
  // any other design (a new rate, a reset).
  double sidechainDesignedFor = 0.0;

  QuillonHXKernelScratch scratch;
};
