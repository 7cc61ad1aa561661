/*
 * Renders a whole source and gathers its peaks and largest gain reduction. run() reads a block,
 * fits its channels if needed, wakes the direct data, renders and writes; renderBlock() does the
 * rendering in stretches cut at automation points and meter readings. mFrame is the absolute start
 * of the current block and mNext the first point not yet sent. Neither is reset, so a renderer
 * serves a single run.
 */
#include "KRVHostRenderer.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>

#include "KRVHostSession.h"

namespace {

constexpr int kMeterTapGainReduction = 2;

// The gain-reduction tap carries 1 - gain.
double reductionDb(float tap) {
  // The negated test also sends a NaN tap to 0 dB. A tap of 0.5 gives about 6.02 dB, and 1 or more
  // would need the logarithm of zero or less, hence the fixed 200.
  if (!(tap > 0.0f)) return 0.0;
  if (tap >= 1.0f) return 200.0;
  return -20.0 * std::log10(1.0 - double(tap));
}

// The pointers hold only until a channel is resized, so run() takes them after its assign() calls.
std::vector<float*> pointers(std::vector<std::vector<float>>& channels) {
  std::vector<float*> list;
  for (auto& channel : channels) list.push_back(channel.data());
  return list;
}

// The largest magnitude, four samples at a time; as in a max taken sample by
// sample, a NaN sample never wins (maxps keeps its second operand then).
float peakOf(const std::vector<float*>& channels, int32_t frames) {
  // Clearing the sign bit of each float gives its magnitude.
  const __m128 magnitudeMask = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
  __m128 lanes = _mm_setzero_ps();
  float peak = 0.0f;
  for (const float* channel : channels) {
    int32_t j = 0;
    // With 10 frames, two vector steps cover samples 0 to 7 and the scalar loop takes 8 and 9.
    for (; j + 4 <= frames; j += 4) lanes = _mm_max_ps(_mm_and_ps(_mm_loadu_ps(channel + j), magnitudeMask), lanes);
    for (; j < frames; ++j) peak = std::max(peak, std::fabs(channel[j]));
  }
  float lane[4];
  _mm_storeu_ps(lane, lanes);
  for (float value : lane) peak = std::max(peak, value);
  return peak;
}

}  // namespace

KRVHostRenderer::KRVHostRenderer(KRVHostInstance& instance, int32_t block, std::vector<KRVHostTimedValue> points,
                                 bool meterAtBlockEnds)
    : mInstance(instance), mBlock(block), mPoints(std::move(points)), mMeterAtBlockEnds(meterAtBlockEnds) {
  // Stable, so points on the same frame are sent in the caller's order.
  std::stable_sort(mPoints.begin(), mPoints.end(),
                   [](const KRVHostTimedValue& a, const KRVHostTimedValue& b) { return a.frame < b.frame; });
}

bool KRVHostRenderer::run(KRVHostAudioSource& source, KRVHostAudioSink& sink, KRVHostRenderStats* stats,
                          std::string* error, const std::function<void(double)>& progress) {
  const int channels = mInstance.channels();
  mIn.assign(size_t(source.channels()), std::vector<float>(size_t(mBlock)));
  mFitted.assign(size_t(channels), std::vector<float>(size_t(mBlock)));
  mOut.assign(size_t(channels), std::vector<float>(size_t(mBlock)));
  // Blocks start at multiples of the block size, so an interval of one block cuts nothing.
  mMeterInterval = mMeterAtBlockEnds ? mBlock : std::max(1, int32_t(std::lround(source.rate() / 1000.0)));
  mInstance.setSampleRate(float(source.rate()));
  KRVHostRenderStats seen;
  seen.meterInterval = mMeterInterval;
  const std::vector<float*> in = pointers(mIn);
  const std::vector<float*> fitted = pointers(mFitted);
  const std::vector<float*> out = pointers(mOut);
  const int64_t promised = source.promisedFrames();
  // Channels that already fit go to the plug-in as they were read.
  const bool fits = source.channels() == channels;
  mRenderIn = fits ? in : fitted;
  for (int32_t got; (got = source.read(in.data(), mBlock)) > 0;) {
    if (!fits) krvHostFitBlock(in.data(), int(in.size()), fitted.data(), channels, got);
    seen.inputPeak = std::max(seen.inputPeak, peakOf(mRenderIn, got));
    mInstance.wakeDirectData();
    renderBlock(got, &seen);
    seen.outputPeak = std::max(seen.outputPeak, peakOf(out, got));
    if (!sink.write(out.data(), got, error)) return false;
    mFrame += got;
    if (progress && promised > 0) progress(std::min(1.0, double(mFrame) / double(promised)));
  }
  // The last stretch shorter than the interval is read too.
  if (mFrame % mMeterInterval != 0) readMeter(&seen);
  seen.frames = mFrame;
  // A point at or after the final frame was never sent and counts here.
  seen.pointsPastEnd = int(mPoints.size() - mNext);
  if (stats) *stats = seen;
  return true;
}

void KRVHostRenderer::renderBlock(int32_t frames, KRVHostRenderStats* stats) {
  for (int32_t at = 0; at < frames;) {
    const int64_t now = mFrame + at;
    // Sends every point due by this frame before it is rendered. The next point is then later than
    // now, so the stretch below is never empty.
    for (; mNext < mPoints.size() && mPoints[mNext].frame <= now; ++mNext)
      mInstance.automate(mPoints[mNext].id, mPoints[mNext].value);
    // The end is an offset into the block. With mFrame 480, at 0 and an interval of 48, the next
    // reading falls at frame 528, so end is 48; a point at frame 500 would bring it down to 20.
    int64_t end = std::min<int64_t>(frames, (now / mMeterInterval + 1) * mMeterInterval - mFrame);
    if (mNext < mPoints.size()) end = std::min(end, mPoints[mNext].frame - mFrame);
    // Room for mono or stereo: mRenderIn must have no more than two channels, and with one the
    // second pointer stays null.
    float* in[2] = {};
    float* out[2] = {};
    for (size_t c = 0; c < mRenderIn.size(); ++c) {
      in[c] = mRenderIn[c] + at;
      out[c] = mOut[c].data() + at;
    }
    mInstance.setMeter(0, 0.0f);
    mInstance.setMeter(1, 0.0f);
    mInstance.render(in, out, int32_t(end - at));
    if ((mFrame + end) % mMeterInterval == 0) readMeter(stats);
    at = int32_t(end);
  }
}

void KRVHostRenderer::readMeter(KRVHostRenderStats* stats) {
  stats->maxGainReductionDb = std::max(stats->maxGainReductionDb, reductionDb(mInstance.meter(kMeterTapGainReduction)));
}
