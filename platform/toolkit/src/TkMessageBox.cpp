/*
 * Shows an error through the installed hook if there is one, else through zenity when DISPLAY is
 * set and not empty, else as one line on stderr, which is also the fallback when zenity gives
 * another status.
 */
#include "TkMessageBox.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ProcessLauncher.h"

namespace krvtk {

namespace {
MessageBox::Hook& hook() {
  static MessageBox::Hook h;
  return h;
}
}  // namespace

void MessageBox::setHook(Hook h) { hook() = std::move(h); }

void MessageBox::show(std::string_view title, std::string_view text) {
  if (hook()) {
    hook()(title, text);
    return;
  }
  const char* display = std::getenv("DISPLAY");
  if (display && *display) {
    const std::vector<std::string> args{"zenity", "--error", "--no-markup", "--title=" + std::string(title),
                                        "--text=" + std::string(text)};
    // zenity answers 0 or 1 once the user has closed the box.
    const int status = ProcessLauncher::run(args);
    if (status == 0 || status == 1) return;
  }
  // A string_view need not end in a null byte, so each length is passed as the precision.
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(title.size()), title.data(), static_cast<int>(text.size()),
               text.data());
}

}  // namespace krvtk
