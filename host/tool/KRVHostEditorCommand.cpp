// krvhost editor: the plug-in's editor on the host's GUI road, drawn
// without a window into a picture, or used in a window of krvhost's own
// while the test signal plays.
#include <signal.h>
#include <unistd.h>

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

// In the window, SIGINT, SIGTERM and SIGHUP end the session as closing the
// window does; once the plug-in has been released (it writes its settings
// then), krvhost ends by the signal. A signal the caller ignores stays so.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};
volatile sig_atomic_t gEndingSignal = 0;

void noteEndingSignal(int signal) {
  if (gEndingSignal == 0) gEndingSignal = signal;
}

void deferEndingSignals() {
  for (int s : kEndingSignals) {
    struct sigaction old = {};
    if (sigaction(s, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    struct sigaction note = {};
    note.sa_handler = noteEndingSignal;
    sigemptyset(&note.sa_mask);
    sigaction(s, &note, nullptr);
  }
}

[[noreturn]] void endBySignal(int s) {
  std::fflush(stdout);
  signal(s, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, s);
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
  raise(s);
  _exit(128 + s);
}

// The GUI timer keeps its period on average: a wake-up is due a period after
// the previous one was; one more than a period late starts again from now.
std::chrono::steady_clock::time_point nextWakeAfter(std::chrono::steady_clock::time_point due,
                                                    std::chrono::steady_clock::time_point now) {
  const auto period = std::chrono::milliseconds(kWakeMs);
  return (now - due > period ? now : due) + period;
}

int32_t msUntil(std::chrono::steady_clock::time_point due) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - std::chrono::steady_clock::now()).count();
  return int32_t(left < 0 ? 0 : left);
}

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
  std::string error = krvHostFolderProblem(args.screenshotPath, "write");
  if (!error.empty()) return krvHostFail(error);
  if (!krvHostPictureName(args.screenshotPath, &error)) return krvHostFail(error, kKRVHostUsageError);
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
  // Nobody reads the host's records of a session a person drives.
  instance.automation.recordLimit = 0;
  deferEndingSignals();
  KRVHostRealTimeRunner audio(
      instance, [] { return std::make_unique<KRVHostTestSignal>(kRate, 10.0); }, 256);
  audio.start();
  krvHostTell("note", "the test signal plays through " + krvHostEffectName(session) +
                          " in a loop; parameter changes are printed; close the window to stop");
  ParameterWatch watch(instance);
  auto nextWake = std::chrono::steady_clock::now();
  while (gEndingSignal == 0 && window->handleEvents()) {
    if (std::chrono::steady_clock::now() >= nextWake) {
      instance.wakeDirectData();
      instance.wakeGui();
      watch.printChanges();
      nextWake = nextWakeAfter(nextWake, std::chrono::steady_clock::now());
    }
    window->waitForEvents(msUntil(nextWake));
  }
  audio.stop();
  instance.detachView();
  return 0;
}

}  // namespace

int krvHostEditorCommand(const KRVHostArguments& args) {
  if (args.screenshotPath.empty() == !args.window)
    return krvHostFail("editor takes either --screenshot FILE or --window", kKRVHostUsageError);
  if (args.window && args.browser)
    return krvHostFail("--browser is for --screenshot; in the window, click the preset name", kKRVHostUsageError);
  std::string error;
  int code = 0;
  std::unique_ptr<KRVHostSession> session = krvHostOpenConfigured(args, &error, &code);
  if (!session) return krvHostFail(error, code);
  if (!session->instance().gui()) return krvHostFail(krvHostEffectName(*session) + " has no editor");
  code = args.window ? useWindow(*session) : takeScreenshot(*session, args);
  // The plug-in writes its settings as its instance goes.
  session.reset();
  if (gEndingSignal != 0) endBySignal(gEndingSignal);
  return code;
}
