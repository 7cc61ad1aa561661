// The plain engine's entry point for the benchmark program.
#include "BenchSupport.h"
#include "quillonEffect.h"

KRV_BENCH_EXPORT KRVBaseAudioProcessor* krvBenchCreateQuillon() { return new quillonEffect(); }
