#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "KRVHostAudioStream.h"
#include "KRVHostInstance.h"

// Plays a source through an instance in a loop on an audio thread of its
// own, a block at a time at the source's real pace, as a host plays a
// track: the caller's thread stays the main thread.
class KRVHostRealTimeRunner {
 public:
  using SourceMaker = std::function<std::unique_ptr<KRVHostAudioSource>()>;

  // The source is made again each time it ends; its channels must be the instance's.
  KRVHostRealTimeRunner(KRVHostInstance& instance, SourceMaker makeSource, int32_t block);
  ~KRVHostRealTimeRunner();
  KRVHostRealTimeRunner(const KRVHostRealTimeRunner&) = delete;
  KRVHostRealTimeRunner& operator=(const KRVHostRealTimeRunner&) = delete;

  void start();
  void stop();

 private:
  void audioLoop();

  KRVHostInstance& mInstance;
  SourceMaker mMakeSource;
  int32_t mBlock;
  std::atomic<bool> mRunning{false};
  std::thread mAudio;
};
