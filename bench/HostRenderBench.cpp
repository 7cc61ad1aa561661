// A 60-second stereo 48 kHz render through the deliverable as the host
// stand-in drives it, against the same engine called directly: xRT of the
// hosted render and the binding's share of the cost in percent.
#include <chrono>
#include <string>

#include "BenchSupport.h"
#include "KRVHostSession.h"
#include "KRVHostTestSignal.h"

KRV_BENCH_EXPORT KRVBaseAudioProcessor* krvBenchCreate_quillonHX();

namespace {

constexpr int32_t kBlock = krv_bench::kBlockFrames;
constexpr int kRate = 48000;

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Renders whole blocks only and would drop a shorter remainder. Sixty seconds at 48 kHz are
// 2,880,000 frames, exactly 5625 blocks of 512.
double renderHosted(KRVHostInstance& instance, KRVHostAudio& in, KRVHostAudio& out) {
  const auto start = std::chrono::steady_clock::now();
  for (int64_t at = 0; at + kBlock <= in.frames(); at += kBlock) {
    float* inputs[2] = {in.channels[0].data() + at, in.channels[1].data() + at};
    float* outputs[2] = {out.channels[0].data() + at, out.channels[1].data() + at};
    // Called inside the timed loop, so its cost counts towards the hosted render.
    instance.wakeDirectData();
    instance.render(inputs, outputs, kBlock);
  }
  benchmark::DoNotOptimize(out.channels[0].data());
  return secondsSince(start);
}

// Must keep the same block size and loop as renderHosted, since the two times are subtracted from
// each other.
double renderDirect(KRVBaseAudioProcessor& engine, KRVHostAudio& in, KRVHostAudio& out) {
  const auto start = std::chrono::steady_clock::now();
  for (int64_t at = 0; at + kBlock <= in.frames(); at += kBlock) {
    float* inputs[3] = {in.channels[0].data() + at, in.channels[1].data() + at, nullptr};
    float* outputs[3] = {out.channels[0].data() + at, out.channels[1].data() + at, nullptr};
    engine.processFloat(inputs, outputs, kBlock);
  }
  benchmark::DoNotOptimize(out.channels[0].data());
  return secondsSince(start);
}

void HostRender(benchmark::State& state) {
  std::string error;
  auto session = KRVHostSession::open(KRV_BENCH_HX_LIBRARY, false, &error);
  if (!session) {
    state.SkipWithError(error.c_str());
    return;
  }
  KRVHostAudio in = krvHostTestSignal(kRate, 60.0);
  // Copying the input gives the output its full size and touches its memory before timing, so
  // neither render pays for allocation.
  KRVHostAudio out = in;
  KRVHostInstance& instance = session->instance();
  instance.setSampleRate(float(kRate));
  krv_bench::EnginePtr engine(krvBenchCreate_quillonHX());
  engine->setSampleRate(kRate);
  // The direct engine takes over the instance's current values, so both sides do the same work.
  // Slots without an id keep the engine's own default.
  for (int32_t slot = 0; slot < 16; ++slot) {
    const std::string id = session->slotId(slot);
    if (!id.empty()) engine->setParameter(slot, double(float(instance.value(id))));
  }
  double hosted = 0.0, direct = 0.0;
  // The two renders alternate within each pass, so a slow change in machine speed affects both.
  // Each is timed by its own clock because the benchmark's time covers the pair.
  for (auto _ : state) {
    direct += renderDirect(*engine, in, out);
    hosted += renderHosted(instance, in, out);
  }
  const double audio = double(state.iterations()) * double(in.frames()) / kRate;
  state.counters["xRT"] = audio / hosted;
  state.counters["engine_xRT"] = audio / direct;
  // With 0.50 s direct and 0.52 s hosted this gives 4 percent; it turns negative if the hosted
  // render happens to be faster.
  state.counters["binding_pct"] = (hosted - direct) / direct * 100.0;
}

}  // namespace

BENCHMARK(HostRender)->Name("QuillonHX/HostRender_60s_48k")->Unit(benchmark::kMillisecond)->Iterations(3);
