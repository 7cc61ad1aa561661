#include "KRVDebugOutput.h"

#include <cstdio>

namespace {
KRVTextSink& debugSink() {
  static KRVTextSink sink;
  return sink;
}
KRVTextSink& errorSink() {
  static KRVTextSink sink;
  return sink;
}
void deliver(const KRVTextSink& sink, const char* text) {
  if (!text) return;
  if (sink) {
    sink(text);
  } else {
    std::fputs(text, stderr);
  }
}
}  // namespace

void krvDebugOutput(const char* text) { deliver(debugSink(), text); }
void krvErrorOutput(const char* text) { deliver(errorSink(), text); }
void krvSetDebugOutputSink(KRVTextSink sink) { debugSink() = std::move(sink); }
void krvSetErrorOutputSink(KRVTextSink sink) { errorSink() = std::move(sink); }
