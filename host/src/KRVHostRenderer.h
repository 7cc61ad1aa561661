#pragma once

#include <functional>
#include <string>
#include <vector>

#include "KRVHostAudioStream.h"
#include "KRVHostInstance.h"

struct KRVHostRenderStats;

// A value the host posts at a frame of the render.
struct KRVHostTimedValue {
  int64_t frame;
  std::string id;
  double value;
};

// Streams a source through an instance into a sink, a host block at a time.
// Each block is cut where an automation value falls due and where the
// gain-reduction meter is read (every millisecond of audio, or at block ends
// when asked), so neither depends on the block size; the output does not
// either, since the engines give the same samples however a stretch is cut.
class KRVHostRenderer {
 public:
  KRVHostRenderer(KRVHostInstance& instance, int32_t block, std::vector<KRVHostTimedValue> points,
                  bool meterAtBlockEnds = false);

  bool run(KRVHostAudioSource& source, KRVHostAudioSink& sink, KRVHostRenderStats* stats, std::string* error,
           const std::function<void(double)>& progress);

 private:
  void renderBlock(int32_t frames, KRVHostRenderStats* stats);
  void readMeter(KRVHostRenderStats* stats);

  KRVHostInstance& mInstance;
  int32_t mBlock;
  std::vector<KRVHostTimedValue> mPoints;  // by frame
  size_t mNext = 0;
  int64_t mFrame = 0;
  bool mMeterAtBlockEnds;
  int32_t mMeterInterval = 1;
  std::vector<std::vector<float>> mIn, mFitted, mOut;
  std::vector<float*> mRenderIn;  // the channels the plug-in reads: mIn's when they fit, else mFitted's
};
