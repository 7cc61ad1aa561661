// An edition's engine for the benchmark program: compiled into one module per
// edition, whose only export is krvBenchCreate_<edition id>.
#include "BenchSupport.h"
#include "KRVEditionConfig.h"
#include KRV_EDITION_ENGINE_HEADER

KRV_BENCH_EXPORT KRVBaseAudioProcessor* KRV_BENCH_FACTORY() { return new KRV_EDITION_ENGINE_CLASS(); }
