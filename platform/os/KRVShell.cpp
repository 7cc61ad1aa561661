#include "KRVShell.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace {

constexpr int32_t kHandedOver = 42;
constexpr int32_t kNotFound = 2;

std::function<int32_t(const char*)>& shellSink() {
  static std::function<int32_t(const char*)> sink;
  return sink;
}

// No shell in between: the target is one argument and cannot become a command.
int32_t launch(const char* target) {
  char program[] = "xdg-open";
  char* argv[] = {program, const_cast<char*>(target), nullptr};
  pid_t child = 0;
  if (::posix_spawnp(&child, program, nullptr, nullptr, argv, environ) != 0) return kNotFound;
  std::thread([child] {
    int status = 0;
    ::waitpid(child, &status, 0);
  }).detach();
  return kHandedOver;
}

}  // namespace

int32_t krvShellOpen(const char* target) {
  // A leading dash would be read as an option.
  if (!target || !*target || *target == '-') return kNotFound;
  if (shellSink()) return shellSink()(target);
  return launch(target);
}

void krvSetShellOpenSink(std::function<int32_t(const char*)> sink) { shellSink() = std::move(sink); }
