// Cost of the mastering engine per stereo frame.
#include "BenchSupport.h"

KRV_BENCH_EXPORT KRVBaseAudioProcessor* krvBenchCreate_quillonHX();

namespace {

// Holds just the two values that differ between the cases; they go to slots 0 and 4.
struct Setting {
  double process;  // 0.5 Clear, 1.0 Valve
  double autoTimes;
};

// Each run builds a new engine, so no signal state carries over from another case. Slots 1, 7, 8
// and 9 stay fixed to keep the cases comparable.
void QuillonHX(benchmark::State& state, Setting setting, double rate) {
  krv_bench::EnginePtr engine(krvBenchCreate_quillonHX());
  krv_bench::runEngine(state, *engine, rate,
                       {{0, setting.process}, {1, 0.5}, {4, setting.autoTimes}, {7, 0.5}, {8, 0.7}, {9, 0.2}});
}

constexpr Setting kClearAuto{0.5, 1.0}, kClearManual{0.5, 0.0}, kValveAuto{1.0, 1.0}, kValveManual{1.0, 0.0};

}  // namespace

BENCHMARK_CAPTURE(QuillonHX, Clear_Auto_48k, kClearAuto, 48000.0);
BENCHMARK_CAPTURE(QuillonHX, Clear_Manual_48k, kClearManual, 48000.0);
BENCHMARK_CAPTURE(QuillonHX, Valve_Auto_48k, kValveAuto, 48000.0);
BENCHMARK_CAPTURE(QuillonHX, Valve_Manual_48k, kValveManual, 48000.0);
// At an equal cost per frame xRT halves against 48 kHz: 100 ns per frame gives about 208 at 48 kHz
// and 104 at 96 kHz.
BENCHMARK_CAPTURE(QuillonHX, Clear_Auto_96k, kClearAuto, 96000.0);
BENCHMARK_CAPTURE(QuillonHX, Clear_Manual_96k, kClearManual, 96000.0);
BENCHMARK_CAPTURE(QuillonHX, Valve_Auto_96k, kValveAuto, 96000.0);
BENCHMARK_CAPTURE(QuillonHX, Valve_Manual_96k, kValveManual, 96000.0);
