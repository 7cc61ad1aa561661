#include "KRVVectorPath.h"

#include <atomic>

namespace {

KRVVectorPath bestPath() {
  return krvVectorPathSupported(KRVVectorPath::kAvx2) ? KRVVectorPath::kAvx2 : KRVVectorPath::kPortable;
}

// Read on the audio thread, written only by tests between runs.
std::atomic<KRVVectorPath> gPath{bestPath()};

}  // namespace

KRVVectorPath krvVectorPath() { return gPath.load(std::memory_order_relaxed); }

bool krvVectorPathSupported(KRVVectorPath path) {
  __builtin_cpu_init();  // may run before the runtime's own start-up code
  return path == KRVVectorPath::kPortable || __builtin_cpu_supports("avx2");
}

bool krvUseVectorPath(KRVVectorPath path) {
  if (!krvVectorPathSupported(path)) return false;
  gPath.store(path, std::memory_order_relaxed);
  return true;
}
