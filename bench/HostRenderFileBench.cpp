// Each deliverable rendering the WAV file named by KRV_BENCH_INPUT through the
// host stand-in, as krvhost renders it, at the edition's defaults: the input is
// read before and the output allocated before timing starts, so only the
// render loop is measured. Counters: ns_per_frame (per stereo frame) and xRT.
// Without KRV_BENCH_INPUT the cases are skipped.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "KRVHostAudio.h"
#include "KRVHostSession.h"

namespace {

constexpr int32_t kBlock = 512;

// The block loop of krvhost's render: the direct-data timer, then the render
// call with the peak taps cleared, block by block.
// Kept out of line so that a profiler can count this loop alone.
[[gnu::noinline]] void renderFile(KRVHostInstance& instance, const KRVHostAudio& in, KRVHostAudio& out) {
  const int channels = int(in.channels.size());
  const int64_t frames = in.frames();
  for (int64_t start = 0; start < frames; start += kBlock) {
    const int32_t count = int32_t(frames - start < kBlock ? frames - start : kBlock);
    instance.wakeDirectData();
    float* inputs[2] = {};
    float* outputs[2] = {};
    for (int c = 0; c < channels; ++c) {
      inputs[c] = const_cast<float*>(in.channels[size_t(c)].data()) + start;
      outputs[c] = out.channels[size_t(c)].data() + start;
    }
    instance.setMeter(0, 0.0f);
    instance.setMeter(1, 0.0f);
    instance.render(inputs, outputs, count);
  }
}

void HostRenderFile(benchmark::State& state, const char* bundle) {
  const char* path = std::getenv("KRV_BENCH_INPUT");
  if (!path || !*path) {
    state.SkipWithError("KRV_BENCH_INPUT names no input file");
    return;
  }
  std::string error;
  KRVHostAudio input;
  if (!krvHostReadAudio(path, &input, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto session = KRVHostSession::open(bundle, false, &error);
  if (!session) {
    state.SkipWithError(error.c_str());
    return;
  }
  KRVHostInstance& instance = session->instance();
  const KRVHostAudio in = krvHostFitChannels(input, instance.channels());
  KRVHostAudio out = in;
  instance.setSampleRate(float(in.rate));

  double seconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    renderFile(instance, in, out);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(out.channels[0].data());
    benchmark::ClobberMemory();
  }
  const double frames = double(state.iterations()) * double(in.frames());
  state.counters["ns_per_frame"] = seconds * 1e9 / frames;
  state.counters["xRT"] = frames / double(in.rate) / seconds;
}

}  // namespace

BENCHMARK_CAPTURE(HostRenderFile, QuillonHX, KRV_BENCH_HX_LIBRARY)
    ->Name("QuillonHX/HostRenderFile")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HostRenderFile, quillon, KRV_BENCH_PLAIN_LIBRARY)
    ->Name("quillon/HostRenderFile")
    ->Unit(benchmark::kMillisecond);
