#include "TkShellOpen.h"

#include <string>

#include "ProcessLauncher.h"

namespace krvtk {

namespace {
ShellOpen::Hook& hook() {
  static ShellOpen::Hook h;
  return h;
}
constexpr int kWaitMs = 3000;
}  // namespace

void ShellOpen::setHook(Hook h) { hook() = std::move(h); }

OpenResult ShellOpen::open(std::string_view target) {
  // A leading '-' would be read as an option by the opener.
  if (target.empty() || target.front() == '-' || target.find('\0') != std::string_view::npos)
    return OpenResult::kRefused;
  if (hook()) return hook()(target);
  ProcessLauncher::reapFinished();
  const pid_t pid = ProcessLauncher::start({"xdg-open", std::string(target)});
  if (pid < 0) return OpenResult::kNoApplication;
  // xdg-open normally returns at once; one that keeps running is reaped later.
  switch (ProcessLauncher::waitFor(pid, kWaitMs)) {
    case 0:
    case -2: return OpenResult::kOpened;
    case 3:
    case 4: return OpenResult::kNoApplication;  // no tool or no handler for that kind of file
    default: return OpenResult::kFailed;
  }
}

}  // namespace krvtk
