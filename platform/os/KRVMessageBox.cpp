#include "KRVMessageBox.h"

#include <cstdio>

namespace {
KRVMessageBoxSink& messageBoxSink() {
  static KRVMessageBoxSink sink;
  return sink;
}
}  // namespace

void krvMessageBox(const char* text, const char* title) {
  if (messageBoxSink()) {
    messageBoxSink()(text ? text : "", title ? title : "");
    return;
  }
  std::fprintf(stderr, "[%s] %s\n", title ? title : "", text ? text : "");
}

void krvSetMessageBoxSink(KRVMessageBoxSink sink) { messageBoxSink() = std::move(sink); }
