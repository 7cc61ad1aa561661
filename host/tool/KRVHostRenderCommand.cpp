#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "KRVHostCommands.h"
#include "KRVHostTestSignal.h"

namespace {

double dbfs(float peak) { return peak > 0.0f ? 20.0 * std::log10(double(peak)) : -INFINITY; }

bool loadInput(const KRVHostArguments& args, KRVHostAudio* input, std::string* error) {
  if (args.inPath.empty()) {
    *input = krvHostTestSignal(args.rate > 0 ? args.rate : 48000, 10.0);
    return true;
  }
  if (!krvHostReadAudio(args.inPath, input, error)) return false;
  // A file plays at its own rate; relabelling it would change its pitch.
  if (args.rate > 0 && args.rate != input->rate) {
    *error = "--rate " + std::to_string(args.rate) + " differs from the rate of " + args.inPath + " (" +
             std::to_string(input->rate) + " Hz); krvhost does not resample";
    return false;
  }
  return true;
}

}  // namespace

int krvHostRenderCommand(const KRVHostArguments& args) {
  std::string error;
  KRVHostAudio input;
  if (!loadInput(args, &input, &error)) return krvHostFail(error);
  std::vector<KRVHostAutomationPoint> automation;
  if (!args.automationPath.empty() && !krvHostReadAutomation(args.automationPath, &automation, &error))
    return krvHostFail(error);
  std::unique_ptr<KRVHostSession> session = krvHostOpenConfigured(args, &error);
  if (!session) return krvHostFail(error);
  if (!session->checkAutomation(automation, &error)) return krvHostFail(error);

  // Progress only for a person watching, and only when it takes a while.
  const bool showProgress = isatty(STDERR_FILENO) && input.frames() > int64_t(input.rate) * 20;
  int lastPercent = -1;
  auto progress = [&](double done) {
    const int percent = int(done * 100.0);
    if (!showProgress || percent == lastPercent) return;
    lastPercent = percent;
    std::fprintf(stderr, "\rrendering %3d%%", percent);
    if (percent == 100) std::fputc('\n', stderr);
  };
  KRVHostRenderStats stats;
  const KRVHostAudio output = session->render(input, args.block, automation, &stats, progress);
  if (!krvHostWriteAudio(args.outPath, output, &error)) return krvHostFail(error);
  std::printf("input peak: %.2f dBFS\n", dbfs(stats.inputPeak));
  std::printf("output peak: %.2f dBFS\n", dbfs(stats.outputPeak));
  std::printf("largest gain reduction: %.2f dB\n", stats.maxGainReductionDb);
  return 0;
}
