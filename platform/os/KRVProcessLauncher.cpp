#include "KRVProcessLauncher.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

extern char** environ;

namespace {
std::vector<pid_t> gRunning;

pid_t spawn(const std::vector<std::string>& argv, int stdoutFd) {
  if (argv.empty()) return -1;
  std::vector<char*> args;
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

int waitBlocking(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return KRVProcessLauncher::kEndedBySignal;
  return statusOf(status);
}
}  // namespace

int KRVProcessLauncher::run(const std::vector<std::string>& argv, std::string* out) {
  int fds[2] = {-1, -1};
  if (out && pipe2(fds, O_CLOEXEC) != 0) return kNotStarted;
  const pid_t pid = spawn(argv, out ? fds[1] : -1);
  if (out) close(fds[1]);
  if (pid < 0) {
    if (out) close(fds[0]);
    return kNotStarted;
  }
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
    if (r < 0 && errno != EINTR) return -1;
    if (std::chrono::steady_clock::now() >= end) return -2;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void KRVProcessLauncher::reapFinished() {
  for (auto it = gRunning.begin(); it != gRunning.end();) {
    int status = 0;
    if (waitpid(*it, &status, WNOHANG) != 0)
      it = gRunning.erase(it);
    else
      ++it;
  }
}
