#pragma once

#include <atomic>
#include <thread>
#include <vector>

#include "KRVHostInstance.h"

// Runs an instance as a host does with threads: render calls on an audio
// thread, the direct-data wake-up on a timer thread; the caller's thread is
// the main thread. The instance never grants private-data access while it renders.
class KRVHostThreadedRunner {
 public:
  KRVHostThreadedRunner(KRVHostInstance& instance, int32_t block);
  ~KRVHostThreadedRunner();

  void start();
  void stop();

  int blocksRendered() const { return mBlocks; }
  int wakeUps() const { return mWakeUps; }

 private:
  void audioLoop();
  void timerLoop();

  KRVHostInstance& mInstance;
  int32_t mBlock;
  std::vector<std::vector<float>> mIn;
  std::vector<std::vector<float>> mOut;
  std::atomic<bool> mRunning{false};
  std::atomic<int> mBlocks{0};
  std::atomic<int> mWakeUps{0};
  std::thread mAudio;
  std::thread mTimer;
};
