// Each deliverable rendering the WAV file named by KRV_BENCH_INPUT through the
// host stand-in's render loop at the edition's defaults in 512-frame blocks,
// called whole as a DAW calls them (the meters read at block ends, where
// krvhost cuts every millisecond): the input is read and the output allocated
// before timing starts, so no file I/O or allocation is measured. Counters:
// ns_per_frame (per stereo frame) and xRT. Without KRV_BENCH_INPUT the cases
// are skipped.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "KRVHostAudio.h"
#include "KRVHostAudioFileReader.h"
#include "KRVHostAudioStream.h"
#include "KRVHostSession.h"

namespace {

constexpr int32_t kBlock = krv_bench::kBlockFrames;

// The whole file in memory, through the host stand-in's own reader.
bool readWhole(const char* path, KRVHostAudio* audio, std::string* error) {
  auto reader = KRVHostAudioFileReader::open(path, error);
  if (!reader) return false;
  audio->rate = reader->rate();
  audio->channels.assign(size_t(reader->channels()), {});
  KRVHostAudioBufferSink sink(*audio);
  std::vector<std::vector<float>> block(size_t(reader->channels()), std::vector<float>(kBlock));
  std::vector<float*> pointers;
  for (auto& channel : block) pointers.push_back(channel.data());
  for (int32_t got; (got = reader->read(pointers.data(), kBlock)) > 0;) sink.write(pointers.data(), got, error);
  if (audio->frames() > 0) return true;
  *error = std::string(path) + " holds no audio";
  return false;
}

void HostRenderFile(benchmark::State& state, const char* bundle) {
  const char* path = std::getenv("KRV_BENCH_INPUT");
  if (!path || !*path) {
    state.SkipWithError("KRV_BENCH_INPUT names no input file");
    return;
  }
  std::string error;
  KRVHostAudio in;
  if (!readWhole(path, &in, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto session = KRVHostSession::open(bundle, false, &error);
  if (!session) {
    state.SkipWithError(error.c_str());
    return;
  }
  session->setMeterReadAtBlockEnds(true);
  // The output keeps its capacity from one pass to the next, so writing it never allocates;
  // it is written once before timing, so that no pass pays for the first touch of its pages.
  KRVHostAudio out;
  out.rate = in.rate;
  out.channels.assign(size_t(session->instance().channels()), std::vector<float>(size_t(in.frames())));

  double seconds = 0.0;
  for (auto _ : state) {
    for (auto& channel : out.channels) channel.clear();
    KRVHostAudioBufferSource source(in);
    KRVHostAudioBufferSink sink(out);
    const auto start = std::chrono::steady_clock::now();
    session->render(source, sink, kBlock, {}, nullptr, &error);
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
