#include "KRVMessageBox.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "KRVProcessLauncher.h"

namespace {
KRVMessageBoxSink& messageBoxSink() {
  static KRVMessageBoxSink sink;
  return sink;
}

// A dialog through zenity, started without a shell; false when none could be shown.
bool showDialog(const char* text, const char* title) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return false;
  const std::vector<std::string> args{"zenity", "--error", "--no-markup", std::string("--title=") + title,
                                      std::string("--text=") + text};
  // zenity answers 0 or 1 once the user has closed the box.
  const int status = KRVProcessLauncher::run(args);
  return status == 0 || status == 1;
}
}  // namespace

void krvMessageBox(const char* text, const char* title) {
  text = text ? text : "";
  title = title ? title : "";
  if (messageBoxSink()) {
    messageBoxSink()(text, title);
    return;
  }
  if (!showDialog(text, title)) std::fprintf(stderr, "[%s] %s\n", title, text);
}

void krvSetMessageBoxSink(KRVMessageBoxSink sink) { messageBoxSink() = std::move(sink); }
