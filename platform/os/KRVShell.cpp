#include "KRVShell.h"

#include <string>

#include "KRVProcessLauncher.h"

namespace {

// The shell's answers: above 32 handed over, 31 no application for the type.
constexpr int32_t kHandedOver = 42;
constexpr int32_t kNoAssociation = 31;
constexpr int32_t kNotFound = 2;
constexpr int kWaitMs = 3000;

std::function<int32_t(const char*)>& shellSink() {
  static std::function<int32_t(const char*)> sink;
  return sink;
}

// No shell in between: the target is one argument and cannot become a command.
int32_t launch(const char* target) {
  KRVProcessLauncher::reapFinished();
  const pid_t pid = KRVProcessLauncher::start({"xdg-open", std::string(target)});
  if (pid < 0) return kNoAssociation;
  // xdg-open normally returns at once; one that keeps running is reaped later.
  switch (KRVProcessLauncher::waitFor(pid, kWaitMs)) {
    case 0:
    case -2:
      return kHandedOver;
    case 3:
    case 4:
      return kNoAssociation;  // no opener, or nothing handles that kind of file
    default:
      return kNotFound;
  }
}

}  // namespace

int32_t krvShellOpen(const char* target) {
  // A leading dash would be read as an option.
  if (!target || !*target || *target == '-') return kNotFound;
  if (shellSink()) return shellSink()(target);
  return launch(target);
}

void krvSetShellOpenSink(std::function<int32_t(const char*)> sink) { shellSink() = std::move(sink); }
