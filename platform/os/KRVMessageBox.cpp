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

KRVQuestionSink& questionSink() {
  static KRVQuestionSink sink;
  return sink;
}

// A dialog through zenity, started without a shell; its exit status, or -1
// when none could be shown.
int showDialog(const char* kind, const char* text, const char* title) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return -1;
  const std::vector<std::string> args{"zenity", kind, "--no-markup", std::string("--title=") + title,
                                      std::string("--text=") + text};
  return KRVProcessLauncher::run(args);
}
}  // namespace

void krvMessageBox(const char* text, const char* title) {
  text = text ? text : "";
  title = title ? title : "";
  if (messageBoxSink()) {
    messageBoxSink()(text, title);
    return;
  }
  // zenity answers 0 or 1 once the user has closed the box.
  const int status = showDialog("--error", text, title);
  if (status != 0 && status != 1) std::fprintf(stderr, "[%s] %s\n", title, text);
}

bool krvAskYesNo(const char* text, const char* title) {
  text = text ? text : "";
  title = title ? title : "";
  if (questionSink()) return questionSink()(text, title);
  // zenity answers 0 for Yes and 1 for No.
  const int status = showDialog("--question", text, title);
  if (status != 0 && status != 1)
    std::fprintf(stderr, "[%s] %s (answered No: no dialog could be shown)\n", title, text);
  return status == 0;
}

void krvSetMessageBoxSink(KRVMessageBoxSink sink) { messageBoxSink() = std::move(sink); }

void krvSetQuestionSink(KRVQuestionSink sink) { questionSink() = std::move(sink); }
