/*
 * Drives one instance from two threads that both poll mRunning: audioLoop() renders blocks back to
 * back while timerLoop() keeps calling wakeDirectData(), and stop() clears the flag and joins, so
 * each loop finishes its current pass first.
 */
#include "KRVHostThreadedRunner.h"

#include <chrono>
#include <cmath>

KRVHostThreadedRunner::KRVHostThreadedRunner(KRVHostInstance& instance, int32_t block)
    : mInstance(instance), mBlock(block) {
  mIn.assign(2, std::vector<float>(size_t(block)));
  mOut.assign(2, std::vector<float>(size_t(block)));
  for (int32_t j = 0; j < block; ++j) mIn[0][size_t(j)] = mIn[1][size_t(j)] = 0.5f * std::sin(0.05f * float(j));
}

KRVHostThreadedRunner::~KRVHostThreadedRunner() { stop(); }

void KRVHostThreadedRunner::start() {
  // The exchange makes a second start() do nothing; assigning to a thread that is still joinable
  // would terminate the program.
  if (mRunning.exchange(true)) return;
  mAudio = std::thread([this] { audioLoop(); });
  mTimer = std::thread([this] { timerLoop(); });
}

void KRVHostThreadedRunner::stop() {
  if (!mRunning.exchange(false)) return;
  mAudio.join();
  mTimer.join();
}

void KRVHostThreadedRunner::audioLoop() {
  float* in[2] = {mIn[0].data(), mIn[1].data()};
  float* out[2] = {mOut[0].data(), mOut[1].data()};
  while (mRunning) {
    mInstance.render(in, out, mBlock);
    ++mBlocks;
    std::this_thread::yield();
  }
}

void KRVHostThreadedRunner::timerLoop() {
  while (mRunning) {
    mInstance.wakeDirectData();
    ++mWakeUps;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}
