#include "KRVVectorPath.h"

#include <atomic>

namespace {

KRVVectorPath bestPath() {
  for (KRVVectorPath path : {KRVVectorPath::kAvx512, KRVVectorPath::kAvx2})
    if (krvVectorPathSupported(path)) return path;
  return KRVVectorPath::kPortable;
}

// Read on the audio thread, written only by tests between runs.
std::atomic<KRVVectorPath> gPath{bestPath()};

}  // namespace

KRVVectorPath krvVectorPath() { return gPath.load(std::memory_order_relaxed); }

bool krvVectorPathSupported(KRVVectorPath path) {
  __builtin_cpu_init();  // may run before the runtime's own start-up code
  switch (path) {
    case KRVVectorPath::kPortable:
      return true;
    case KRVVectorPath::kAvx2:
      return __builtin_cpu_supports("avx2");
    case KRVVectorPath::kAvx512:
      return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq");
  }
  return false;
}

bool krvUseVectorPath(KRVVectorPath path) {
  if (!krvVectorPathSupported(path)) return false;
  gPath.store(path, std::memory_order_relaxed);
  return true;
}
