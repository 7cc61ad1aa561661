// The plain edition's engine: linked stereo or mono opto-style compression.
#pragma once

#include <cstdint>
#include <memory>

#include "KRVBiquad.h"
#include "KRVEngineBase.h"
#include "KRVNoiseState.h"
#include "KRVProcessMode.h"
#include "quillonKernelScratch.h"

// Parameters become step numbers and targets, which the kernels read as they run. For each chunk,
// compress runs the passes in a fixed order, detect, cutoff, follow, gain and write, because each
// reads scratch arrays that an earlier one filled. What must last from chunk to chunk, such as
// filter states, noise and envelope, lives in the members; the long loops work on local copies and
// store them back when they finish.
class quillonEffect : public KRVEngineBase<quillonEffect> {
 public:
  quillonEffect();
  ~quillonEffect() override;

  void setParameter(int32_t index, double value) override;
  bool getMeterValue(int32_t index, double* out) override;

  // Time-filter steps per sample while the detector rises, by AttackRatio step.
  static int32_t attackStepsFor(int32_t attackRatioStep);

 private:
  friend class KRVEngineBase<quillonEffect>;

  void compressStereoFloat(const float* const in[2], float* const out[2], int32_t frames);
  void compressStereoDouble(const double* const in[2], double* const out[2], int32_t frames);
  void compressMonoFloat(const float* const in[2], float* const out[2], int32_t frames);
  void compressMonoDouble(const double* const in[2], double* const out[2], int32_t frames);

  void runKernel(const float* const in[2], float* const out[2], int32_t frames, bool stereo);
  void runKernel(const double* const in[2], double* const out[2], int32_t frames, bool stereo);
  template <typename Sample>
  void process(Sample** inputs, Sample** outputs, int32_t frames);
  template <typename Sample, bool Stereo>
  void compress(const Sample* const in[2], Sample* const out[2], int32_t frames);
  bool smoothersSettled() const;
  template <typename Sample, bool Stereo, bool Settled>
  void detectChunk(const Sample* const in[2], int32_t offset, int32_t count);
  template <typename Sample, bool Stereo, bool Settled>
  void detectLoop(const Sample* const in[2], int32_t offset, int32_t count);
  template <typename Sample, bool Stereo, bool Settled>
  [[gnu::target("avx2")]] void detectLoopAvx2(const Sample* const in[2], int32_t offset, int32_t count);
  void cutoffChunk(int32_t count);
  // With Meter, the loop also meters the previous chunk's gains, which needs equal counts in both
  // chunks. Otherwise compress calls meterChunk beforehand; either way it happens before gainChunk
  // overwrites those gains.
  template <bool Meter>
  void followEnvelopeChunk(int32_t count);
  void meterChunk(int32_t count);
  template <int32_t Curve>
  void gainChunk(int32_t count);
  template <typename Sample, bool Stereo, bool Valve>
  void writeChunk(Sample* const out[2], int32_t offset, int32_t count, double valveDrive, double valveOutput);
  template <typename Sample, bool Stereo, bool Valve>
  void write(Sample* const out[2], int32_t offset, int32_t count, double valveDrive, double valveOutput);
  template <typename Sample, bool Stereo, bool Valve>
  [[gnu::target("avx2")]] void writeAvx2(Sample* const out[2], int32_t offset, int32_t count, double valveDrive,
                                         double valveOutput);

  struct BlockSettings {
    int32_t ratioStep;   // clamped to the table
    double valveDrive;   // the Valve step's drive over the ratio step's scale
    double valveOutput;  // the Valve step's output times the ratio step's scale
  };
  // Also writes the clamped ratio step back to the member. For step 2, scale 8, and a valve pair
  // of 2 and 0.5, the drive is 2 / 8 = 0.25 and the output 8 * 0.5 = 4, so their product stays 1.
  BlockSettings prepareBlock();

  void setupFilters();
  void resetFilterStates();
  void setValveLevel(double f);

  double sampleRate = 44100.0;
  int32_t processMode = kProcessOff;
  double driveTarget = 1.0;
  double driveSmoothed = 1.0;
  // Undoes the drive when samples are written, so more drive means more compression rather than
  // plain gain.
  double inverseDrive = 1.0;
  int32_t ratioStep = 0;
  double outputTarget = 1.0;
  double outputSmoothed = 1.0;
  double valveDriveFactor = 1.0;
  double valveOutputFactor = 1.0;
  KRVNoiseState noise;
  std::unique_ptr<KRVBiquad> fastEnvelopeFilter;
  std::unique_ptr<KRVBiquad> slowEnvelopeFilter;
  std::unique_ptr<KRVBiquad> timeFilter;
  std::unique_ptr<KRVBiquad> meterFilter;
  // The mono kernels use only the first.
  std::unique_ptr<KRVBiquad> sidechainHighPass[2];
  int32_t attackRatioStep = 3;
  // Held at 0.001 or more once a sample has run, since the curves divide by it.
  double envelope = 0.0001;
  // Smoothed gain, where 1 means no reduction. It lags a chunk behind inside a block and catches
  // up at the block's end.
  double meterValue = 1.0;
  double timeConstant = 0.05;
  quillonKernelScratch scratch;
};
