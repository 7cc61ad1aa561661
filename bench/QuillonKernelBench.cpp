// Cost of the plain engine per frame.
#include "BenchSupport.h"

KRV_BENCH_EXPORT KRVBaseAudioProcessor* krvBenchCreate_quillon();

namespace {

using Settings = std::vector<std::pair<int32_t, double>>;

void quillon(benchmark::State& state, Settings settings, double rate) {
  krv_bench::EnginePtr engine(krvBenchCreate_quillon());
  krv_bench::runEngine(state, *engine, rate, settings);
}

// Construction leaves every slot at its default (Valve, 3:1, x1, Time 5, Compression 5).
const Settings kDefaults{};
// AttackRatio x0.25 runs 56 time-filter steps per rising sample; 6:1 has the
// dearest curve (arctangent and tanh); Valve shapes both channels.
const Settings kWorstCase{{0, 1.0}, {2, 5.0 / 6.0}, {3, 0.0}, {5, 0.7}};

}  // namespace

BENCHMARK_CAPTURE(quillon, Defaults_48k, kDefaults, 48000.0);
BENCHMARK_CAPTURE(quillon, Defaults_96k, kDefaults, 96000.0);
BENCHMARK_CAPTURE(quillon, WorstCase_48k, kWorstCase, 48000.0);
BENCHMARK_CAPTURE(quillon, WorstCase_192k, kWorstCase, 192000.0);
