// The mastering engine's entry point for the benchmark program.
#include "BenchSupport.h"
#include "QuillonHXEffect.h"

KRV_BENCH_EXPORT KRVBaseAudioProcessor* krvBenchCreateQuillonHX() { return new QuillonHXEffect(); }
