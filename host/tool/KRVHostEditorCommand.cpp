// krvhost editor: the plug-in's editor on the host's GUI road, drawn
// without a window into a picture, or used in a window of krvhost's own
// while the test signal plays.
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <thread>

#include "KRVHostCommands.h"
#include "KRVHostHeadlessView.h"
#include "KRVHostOutputFile.h"
#include "KRVHostOutputFormat.h"
#include "KRVHostRealTimeRunner.h"
#include "KRVHostTestSignal.h"
#include "KRVHostX11Window.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kRate = 48000;
// Enough of the test signal for the meter to show gain reduction.
constexpr double kRenderSeconds = 2.0;
// The host's GUI timer, and how long the picture is given to settle (the
// editor's idle ticks every 33 ms; the needle replays one interval late).
constexpr int kWakeMs = 15;
constexpr int kSettleMs = 500;
// The preset name in the band above the panel (unzoomed pixels): a click on
// it opens the preset browser, as a user opens it.
constexpr float kPresetNameX = 247;
constexpr float kPresetNameY = 13;

volatile sig_atomic_t gStopRequested = 0;

void requestStop(int) { gStopRequested = 1; }

void wakeFor(KRVHostInstance& instance, int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < end) {
    instance.wakeDirectData();
    instance.wakeGui();
    std::this_thread::sleep_for(std::chrono::milliseconds(kWakeMs));
  }
}

// Prints each published parameter whose value changed since the last look.
class ParameterWatch {
 public:
  explicit ParameterWatch(KRVHostInstance& instance) : mInstance(instance) {
    for (const std::string& id : instance.parameterIds()) mLast[id] = instance.value(id);
  }
  void printChanges() {
    for (auto& [id, last] : mLast) {
      const double now = mInstance.value(id);
      if (now == last) continue;
      last = now;
      AAX_CString text;
      mInstance.parameters()->GetParameterStringFromValue(id.c_str(), now, &text, 32);
      std::printf("%s = %.4f (%s)\n", id.c_str(), now, text.Get());
      std::fflush(stdout);
    }
  }

 private:
  KRVHostInstance& mInstance;
  std::map<std::string, double> mLast;
};

int takeScreenshot(KRVHostSession& session, const KRVHostArguments& args) {
  std::string error;
  if (!krvHostPictureName(args.screenshotPath, &error)) return krvHostFail(error);
  std::unique_ptr<KRVHostOutputFile> file =
      KRVHostOutputFile::create(args.screenshotPath, krvHostOpenedFiles(args), &error);
  if (!file) return krvHostFail(error);
  KRVHostRenderStats stats;
  session.render(krvHostTestSignal(kRate, kRenderSeconds), 512, {}, &stats);
  KRVHostInstance& instance = session.instance();
  KRVHostHeadlessView view;
  // Before the view opens, the editor answers its unzoomed size.
  const float unzoomedHeight = instance.viewSize().vert;
  if (instance.attachView(&view) != AAX_SUCCESS) return krvHostFail(krvHostEffectName(session) + " opened no editor");
  wakeFor(instance, kWakeMs);
  if (args.browser) {
    const float zoom = unzoomedHeight > 0 ? view.height() / unzoomedHeight : 1.0f;
    view.click(kPresetNameX * zoom, kPresetNameY * zoom);
  }
  wakeFor(instance, kSettleMs);
  std::vector<uint8_t> png;
  const bool drawn = view.png(&png, &error);
  instance.detachView();
  if (!drawn) return krvHostFail(error);
  if (!file->write(png.data(), png.size(), &error) || !file->commit(&error)) return krvHostFail(error);
  std::printf(
      "wrote %s: the editor of %s, %d x %d pixels%s, after %.0f s of the test signal (gain reduction up to "
      "%.1f dB)\n",
      args.screenshotPath.c_str(), krvHostEffectName(session).c_str(), view.width(), view.height(),
      args.browser ? ", the preset browser open" : "", kRenderSeconds, stats.maxGainReductionDb);
  return 0;
}

int useWindow(KRVHostSession& session) {
  KRVHostInstance& instance = session.instance();
  const AAX_Point size = instance.viewSize();
  std::string error;
  std::unique_ptr<KRVHostX11Window> window =
      KRVHostX11Window::open(krvHostEffectName(session), int32_t(size.horz), int32_t(size.vert), &error);
  if (!window) return krvHostFail(error);
  if (instance.attachView(window.get()) != AAX_SUCCESS)
    return krvHostFail(krvHostEffectName(session) + " opened no editor");
  struct sigaction stop = {};
  stop.sa_handler = requestStop;
  sigaction(SIGINT, &stop, nullptr);
  sigaction(SIGTERM, &stop, nullptr);
  KRVHostRealTimeRunner audio(
      instance, [] { return std::make_unique<KRVHostTestSignal>(kRate, 10.0); }, 256);
  audio.start();
  krvHostTell("note", "the test signal plays through " + krvHostEffectName(session) +
                          " in a loop; parameter changes are printed; close the window to stop");
  ParameterWatch watch(instance);
  while (!gStopRequested && window->handleEvents()) {
    instance.wakeDirectData();
    instance.wakeGui();
    watch.printChanges();
    window->waitForEvents(kWakeMs);
  }
  audio.stop();
  instance.detachView();
  return 0;
}

}  // namespace

int krvHostEditorCommand(const KRVHostArguments& args) {
  if (args.screenshotPath.empty() == !args.window) {
    std::fprintf(stderr, "krvhost: error: editor takes either --screenshot FILE or --window\n");
    return kUsageError;
  }
  if (args.window && args.browser) {
    std::fprintf(stderr, "krvhost: error: --browser is for --screenshot; in the window, click the preset name\n");
    return kUsageError;
  }
  std::string error;
  std::unique_ptr<KRVHostSession> session = krvHostOpenConfigured(args, &error);
  if (!session) return krvHostFail(error);
  if (!session->instance().gui()) return krvHostFail(krvHostEffectName(*session) + " has no editor");
  return args.window ? useWindow(*session) : takeScreenshot(*session, args);
}
