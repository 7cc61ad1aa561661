#include "KRVProcessLauncher.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <iterator>
#include <thread>

extern char** environ;

namespace {
std::vector<pid_t> gRunning;

// While a program runs to its end (a dialog the user answers), a signal
// that asks the process to end is passed to the program first; once it has
// gone, the process gets the signal as it would have without the dialog. A
// process asked to end starts no further dialog.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
volatile sig_atomic_t gModalChild = 0;
volatile sig_atomic_t gEndingSignal = 0;

void passToModalChild(int signal) {
  if (gEndingSignal == 0) gEndingSignal = signal;
  const pid_t child = gModalChild;
  if (child > 0) kill(child, signal);
}

class EndingSignalsGoToTheChild {
 public:
  EndingSignalsGoToTheChild() {
    for (size_t s = 0; s < std::size(kEndingSignals); ++s) {
      struct sigaction pass = {};
      pass.sa_handler = passToModalChild;
      sigemptyset(&pass.sa_mask);
      mInstalled[s] = sigaction(kEndingSignals[s], nullptr, &mOld[s]) == 0 && mOld[s].sa_handler != SIG_IGN &&
                      sigaction(kEndingSignals[s], &pass, nullptr) == 0;
    }
  }
  ~EndingSignalsGoToTheChild() {
    gModalChild = 0;
    for (size_t s = 0; s < std::size(kEndingSignals); ++s)
      if (mInstalled[s]) sigaction(kEndingSignals[s], &mOld[s], nullptr);
    if (gEndingSignal != 0) raise(gEndingSignal);
  }
  EndingSignalsGoToTheChild(const EndingSignalsGoToTheChild&) = delete;
  EndingSignalsGoToTheChild& operator=(const EndingSignalsGoToTheChild&) = delete;

  void follow(pid_t child) {
    gModalChild = child;
    if (gEndingSignal != 0) kill(child, gEndingSignal);
  }

 private:
  struct sigaction mOld[std::size(kEndingSignals)] = {};
  bool mInstalled[std::size(kEndingSignals)] = {};
};

pid_t spawn(const std::vector<std::string>& argv, int stdoutFd) {
  if (argv.empty()) return -1;
  std::vector<char*> args;
  // The pointers borrow argv's strings, which outlive the spawn call.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (stdoutFd >= 0) posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

int statusOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : KRVProcessLauncher::kEndedBySignal; }

// Waits for the end without reaping first, so that a late signal never
// reaches another process that takes the pid.
int waitBlocking(pid_t pid) {
  siginfo_t info = {};
  while (waitid(P_PID, id_t(pid), &info, WEXITED | WNOWAIT) < 0)
    if (errno != EINTR) break;
  gModalChild = 0;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return KRVProcessLauncher::kEndedBySignal;
  return statusOf(status);
}
}  // namespace

int KRVProcessLauncher::run(const std::vector<std::string>& argv, std::string* out) {
  if (gEndingSignal != 0) return kEndedBySignal;
  EndingSignalsGoToTheChild passing;
  int fds[2] = {-1, -1};
  if (out && pipe2(fds, O_CLOEXEC) != 0) return kNotStarted;
  const pid_t pid = spawn(argv, out ? fds[1] : -1);
  if (out) close(fds[1]);
  if (pid < 0) {
    if (out) close(fds[0]);
    return kNotStarted;
  }
  passing.follow(pid);
  if (out) {
    char buffer[4096];
    for (;;) {
      const ssize_t n = read(fds[0], buffer, sizeof buffer);
      if (n > 0) {
        out->append(buffer, static_cast<size_t>(n));
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      break;
    }
    close(fds[0]);
  }
  return waitBlocking(pid);
}

pid_t KRVProcessLauncher::start(const std::vector<std::string>& argv) {
  const pid_t pid = spawn(argv, -1);
  if (pid > 0) gRunning.push_back(pid);
  return pid;
}

int KRVProcessLauncher::waitFor(pid_t pid, int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) {
      gRunning.erase(std::remove(gRunning.begin(), gRunning.end(), pid), gRunning.end());
      return statusOf(status);
    }
    if (r < 0 && errno != EINTR) return kEndedBySignal;
    if (std::chrono::steady_clock::now() >= end) return -2;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void KRVProcessLauncher::reapFinished() {
  for (auto it = gRunning.begin(); it != gRunning.end();) {
    int status = 0;
    // Nonzero means collected or an error; either way the pid is dropped.
    if (waitpid(*it, &status, WNOHANG) != 0)
      it = gRunning.erase(it);
    else
      ++it;
  }
}
