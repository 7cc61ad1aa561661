/*
 * Plays a source through an instance in real time on one thread. start() and stop() signal that
 * thread through mRunning, whose exchange turns a repeated call into a no-op; the loop looks at it
 * once per block.
 */
#include "KRVHostRealTimeRunner.h"

#include <chrono>

KRVHostRealTimeRunner::KRVHostRealTimeRunner(KRVHostInstance& instance, SourceMaker makeSource, int32_t block)
    : mInstance(instance), mMakeSource(std::move(makeSource)), mBlock(block) {}

KRVHostRealTimeRunner::~KRVHostRealTimeRunner() { stop(); }

void KRVHostRealTimeRunner::start() {
  if (mRunning.exchange(true)) return;
  mAudio = std::thread([this] { audioLoop(); });
}

void KRVHostRealTimeRunner::stop() {
  // A loop that ended by itself leaves mRunning true, so its thread is still joined here.
  if (!mRunning.exchange(false)) return;
  mAudio.join();
}

void KRVHostRealTimeRunner::audioLoop() {
  std::unique_ptr<KRVHostAudioSource> source = mMakeSource();
  const int channels = mInstance.channels();
  const std::vector<float> silence(static_cast<size_t>(mBlock));
  std::vector<std::vector<float>> in(static_cast<size_t>(channels), silence);
  std::vector<std::vector<float>> out(static_cast<size_t>(channels), silence);
  std::vector<float*> inputs, outputs;
  for (int c = 0; c < channels; ++c) {
    inputs.push_back(in[size_t(c)].data());
    outputs.push_back(out[size_t(c)].data());
  }
  const int rate = source->rate();
  // Deadlines count from this one moment, so a late wake-up does not add to later ones.
  const auto begin = std::chrono::steady_clock::now();
  int64_t frames = 0;
  while (mRunning) {
    int32_t read = source->read(inputs.data(), mBlock);
    // A short block is still rendered and the new source begins with the next one; two empty reads
    // in a row end the thread.
    if (read < mBlock) {
      source = mMakeSource();  // the loop starts again
      if (read <= 0) read = source->read(inputs.data(), mBlock);
      if (read <= 0) break;
    }
    mInstance.render(inputs.data(), outputs.data(), read);
    frames += read;
    // The next block is due when this one would have played.
    std::this_thread::sleep_until(begin + std::chrono::microseconds(frames * 1000000 / rate));
  }
}
