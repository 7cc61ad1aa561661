// A private Xvfb for real-window tests: started on a free display number,
// DISPLAY pointed at it for the test's life, stopped however the test ends.
// Helper programs (xdotool) run as their own processes with their output
// sent to /dev/null, so none holds the test's output open.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace xtest {

inline bool onPath(const char* program) {
  const char* path = std::getenv("PATH");
  const std::string dirs = path ? path : "/usr/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    const size_t end = std::min(dirs.find(':', start), dirs.size());
    if (access((dirs.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// Starts a program found on the path, without a shell; -1 when it cannot start.
inline pid_t spawnQuiet(std::vector<std::string> argv) {
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

// Runs a program to its end; its exit status, or -1.
inline int runToEnd(const std::vector<std::string>& argv) {
  const pid_t pid = spawnQuiet(argv);
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs step (a slice of the event loop, about 20 ms) until the condition
// holds or maxMs have passed; a busy machine may take a while.
template <typename Condition, typename Step>
bool waitFor(Condition condition, Step step, int maxMs = 5000) {
  for (int waited = 0; waited < maxMs; waited += 20) {
    if (condition()) return true;
    step();
  }
  return condition();
}

inline bool pathExists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

class PrivateXServer {
 public:
  // Why a test must skip: the programs it needs are missing; empty when all are there.
  static std::string missingPrograms(const std::vector<const char*>& also = {}) {
    std::string missing;
    std::vector<const char*> programs{"Xvfb"};
    programs.insert(programs.end(), also.begin(), also.end());
    for (const char* p : programs)
      if (!onPath(p)) missing += std::string(missing.empty() ? "" : ", ") + p;
    return missing.empty() ? missing : missing + " not installed";
  }

  PrivateXServer() {
    int display = 90 + static_cast<int>(getpid() % 400);
    while (pathExists(socketPath(display)) || pathExists("/tmp/.X" + std::to_string(display) + "-lock")) ++display;
    // Built and moved in: GCC 12's Release inlining warns wrongly (-Wrestrict) when
    // a literal is assigned to the string or concatenated with one.
    std::string displayName(1, ':');
    displayName += std::to_string(display);
    name = std::move(displayName);
    // -noreset: the server must not restart when the test's last client
    // leaves, or a reconnect races the restart.
    pid = spawnQuiet({"Xvfb", name, "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"});
    if (pid <= 0) return;
    for (int i = 0; i < 100 && !pathExists(socketPath(display)); ++i) usleep(50 * 1000);
    if (!pathExists(socketPath(display))) return;
    usleep(200 * 1000);
    if (const char* old = std::getenv("DISPLAY")) previousDisplay = old;
    hadDisplay = std::getenv("DISPLAY") != nullptr;
    setenv("DISPLAY", name.c_str(), 1);
    ready = true;
  }
  ~PrivateXServer() {
    if (ready) {
      if (hadDisplay)
        setenv("DISPLAY", previousDisplay.c_str(), 1);
      else
        unsetenv("DISPLAY");
    }
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
  PrivateXServer(const PrivateXServer&) = delete;
  PrivateXServer& operator=(const PrivateXServer&) = delete;

  // True once the server listens and DISPLAY names it.
  bool started() const { return ready; }
  // The display name, ":N".
  const std::string& displayName() const { return name; }

 private:
  static std::string socketPath(int display) { return "/tmp/.X11-unix/X" + std::to_string(display); }

  pid_t pid = -1;
  std::string name;
  bool ready = false;
  bool hadDisplay = false;
  std::string previousDisplay;
};

}  // namespace xtest
