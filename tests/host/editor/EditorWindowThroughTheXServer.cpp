// `krvhost editor --window` under a private X server: the window takes the
// editor's size, a drag on the Compression knob with the server's pointer
// changes the parameter in the host (krvhost prints it), the window grows
// with the preset browser, and closing the window ends krvhost; a signal
// ends it by that signal once the plug-in has written its settings, a
// dialog it opened gone first. Without a display the command is a one-line
// error.
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "FakeProgram.h"
#include "KRVHostX11Window.h"
#include "KrvhostProcess.h"
#include "PrivateXServer.h"

namespace {

std::string fileText(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// What a program printed, or empty when it failed.
std::string outputOf(const std::vector<std::string>& argv) {
  const std::string path = ::testing::TempDir() + "xdotool-" + std::to_string(getpid());
  std::string command;
  for (const std::string& a : argv) command += q(a) + " ";
  const bool ran = std::system((command + "> " + q(path) + " 2>/dev/null").c_str()) == 0;
  const std::string text = ran ? fileText(path) : "";
  unlink(path.c_str());
  return text;
}

std::string firstWord(const std::string& text) {
  std::string word;
  std::istringstream(text) >> word;
  return word;
}

TEST(KrvhostEditorWindow, ADragChangesTheParameterTheBrowserGrowsTheWindowAndClosingItEndsKrvhost) {
  const std::string missing = xtest::PrivateXServer::missingPrograms({"xdotool"});
  if (!missing.empty()) GTEST_SKIP() << missing;
  xtest::PrivateXServer server;
  ASSERT_TRUE(server.started());
  const ToolProcess tool = startTool("editor " + q(bundleOf(KRV_TEST_PLAIN_LIBRARY)) + " --window");

  std::string window;
  auto pause = [] { usleep(20 * 1000); };
  ASSERT_TRUE(xtest::waitFor(
      [&] {
        return !(window = firstWord(outputOf({"xdotool", "search", "--name", "KRV quillon"}))).empty();
      },
      pause, 15000));
  auto geometry = [&] { return outputOf({"xdotool", "getwindowgeometry", window}); };
  EXPECT_NE(geometry().find("400x327"), std::string::npos) << geometry();

  // The Compression knob's centre: (200, 200) on the panel, 52 pixels of band above it.
  auto x = [&](const std::vector<std::string>& args) {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    return xtest::runToEnd(argv);
  };
  ASSERT_EQ(x({"mousemove", "--window", window, "200", "252"}), 0);
  usleep(300 * 1000);
  ASSERT_EQ(x({"mousedown", "1"}), 0);
  usleep(200 * 1000);
  ASSERT_EQ(x({"mousemove", "--window", window, "200", "222"}), 0);
  usleep(200 * 1000);
  ASSERT_EQ(x({"mouseup", "1"}), 0);
  EXPECT_TRUE(xtest::waitFor(
      [&] { return fileText(tool.outPath).find("5: Compression = 0.6000 (6.00)") != std::string::npos; }, pause, 10000))
      << fileText(tool.outPath);

  // The preset name in the band opens the browser; the window follows the editor's size.
  ASSERT_EQ(x({"mousemove", "--window", window, "247", "13", "click", "1"}), 0);
  EXPECT_TRUE(xtest::waitFor([&] { return geometry().find("420x467") != std::string::npos; }, pause, 10000))
      << geometry();

  ASSERT_EQ(x({"windowclose", window}), 0);
  const ToolRun run = waitTool(tool);
  EXPECT_EQ(run.code, 0) << firstError(run);
}

// Save's file dialog stands for any dialog krvhost opens: a stand-in that
// notes its pid and waits until it is ended.
TEST(KrvhostEditorWindow, EachSignalEndsItByThatSignalAfterItsCleanUpEvenWithADialogOpen) {
  const std::string missing = xtest::PrivateXServer::missingPrograms({"xdotool"});
  if (!missing.empty()) GTEST_SKIP() << missing;
  xtest::PrivateXServer server;
  ASSERT_TRUE(server.started());
  const std::string base = ::testing::TempDir() + "krv-window-end-" + std::to_string(getpid());
  const std::string started = base + ".dialog";
  krvtest::FakeProgram zenity("zenity", "echo $$ >> " + q(started) + "; exec sleep 600");
  const char* ownRegistry = std::getenv("KRV_REGISTRY_ROOT");
  const std::string savedRegistry = ownRegistry ? ownRegistry : "";
  auto pause = [] { usleep(20 * 1000); };
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    for (const bool dialog : {false, true}) {
      const std::string name = std::to_string(signal) + (dialog ? " with the dialog open" : "");
      // A registry of its own: the settings the plug-in writes as it is released.
      const std::string registry = base + "-" + std::to_string(signal) + (dialog ? "-dialog" : "");
      setenv("KRV_REGISTRY_ROOT", registry.c_str(), 1);
      unlink(started.c_str());
      const ToolProcess tool = startTool("editor " + q(bundleOf(KRV_TEST_PLAIN_LIBRARY)) + " --window");
      // The note follows the window's signal set-up.
      ASSERT_TRUE(xtest::waitFor(
          [&] { return fileText(tool.errPath).find("note: the test signal plays") != std::string::npos; }, pause,
          15000))
          << name;
      const std::string window = firstWord(outputOf({"xdotool", "search", "--name", "KRV quillon"}));
      ASSERT_FALSE(window.empty()) << name;
      pid_t dialogPid = 0;
      if (dialog) {
        ASSERT_EQ(xtest::runToEnd({"xdotool", "mousemove", "--window", window, "30", "39", "click", "1"}), 0);
        ASSERT_TRUE(xtest::waitFor([&] { return !fileText(started).empty(); }, pause, 10000)) << name;
        dialogPid = pid_t(std::stol(fileText(started)));
      }
      kill(tool.pid, signal);
      siginfo_t info = {};
      const bool ended = xtest::waitFor(
          [&] {
            info.si_pid = 0;
            return waitid(P_PID, id_t(tool.pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0;
          },
          pause, 15000);
      if (!ended) kill(tool.pid, SIGKILL);
      const ToolRun run = waitTool(tool);
      EXPECT_TRUE(ended) << name << ": krvhost did not end";
      EXPECT_EQ(run.signal, signal) << name << ": exit code " << run.code;
      EXPECT_TRUE(xtest::pathExists(registry)) << name << ": the plug-in wrote no settings";
      if (dialogPid > 0) {
        EXPECT_NE(kill(dialogPid, 0), 0) << name << ": the dialog is still open";
        kill(dialogPid, SIGKILL);
      }
      std::system(("rm -rf " + q(registry)).c_str());
    }
  }
  if (ownRegistry)
    setenv("KRV_REGISTRY_ROOT", savedRegistry.c_str(), 1);
  else
    unsetenv("KRV_REGISTRY_ROOT");
  unlink(started.c_str());
}

// A person may work in the window for as long as they like: it follows the
// view's size and keeps no record of the requests.
TEST(KrvhostEditorWindow, TheWindowKeepsNoRecordsOfALongSession) {
  const std::string missing = xtest::PrivateXServer::missingPrograms();
  if (!missing.empty()) GTEST_SKIP() << missing;
  xtest::PrivateXServer server;
  ASSERT_TRUE(server.started());
  std::string error;
  std::unique_ptr<KRVHostX11Window> window = KRVHostX11Window::open("records", 200, 100, &error);
  ASSERT_NE(window, nullptr) << error;
  for (int step = 0; step < 100; ++step) {
    AAX_Point size{float(100 + step), 300.0f};
    window->SetViewSize(size);
    window->HandleParameterMouseDown("8: Compression", 12);
  }
  EXPECT_EQ(window->height(), 199);
  EXPECT_TRUE(window->sizeRequests.empty());
  EXPECT_TRUE(window->parameterClicks.empty());
}

TEST(KrvhostEditorWindow, WithoutADisplayItIsAOneLineError) {
  const std::string bundle = bundleOf(KRV_TEST_PLAIN_LIBRARY);
  const char* own = std::getenv("DISPLAY");
  const std::string before = own ? own : "";
  // A display number no server listens on.
  int unused = 4077;
  while (xtest::pathExists("/tmp/.X11-unix/X" + std::to_string(unused))) ++unused;
  const std::string absent = ":" + std::to_string(unused);
  const std::string absentError = "krvhost: error: cannot open the display \"" + absent + "\"";
  const struct {
    const char* display;  // null: not set
    const char* error;
  } cases[] = {
      {nullptr, "krvhost: error: no display to open a window on (DISPLAY is not set)"},
      {absent.c_str(), absentError.c_str()},
  };
  for (const auto& c : cases) {
    if (c.display)
      setenv("DISPLAY", c.display, 1);
    else
      unsetenv("DISPLAY");
    const ToolRun run = runTool("editor " + q(bundle) + " --window");
    EXPECT_EQ(run.code, 1);
    ASSERT_EQ(run.errors.size(), 1u);
    EXPECT_EQ(run.errors[0], c.error);
  }
  if (own)
    setenv("DISPLAY", before.c_str(), 1);
  else
    unsetenv("DISPLAY");
}

}  // namespace
