#include "KRVDebugOutput.h"

#include <cstdio>
#include <cstdlib>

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

// Debugger output has no listener by default; KRV_DEBUG_OUTPUT=1 sends it to
// standard error, where a developer can watch it.
bool debugOutputWanted() {
  static const bool wanted = [] {
    const char* value = std::getenv("KRV_DEBUG_OUTPUT");
    return value && *value && *value != '0';
  }();
  return wanted;
}
}  // namespace

void krvDebugOutput(const char* text) {
  if (debugSink() || debugOutputWanted()) deliver(debugSink(), text);
}
void krvErrorOutput(const char* text) { deliver(errorSink(), text); }
void krvSetDebugOutputSink(KRVTextSink sink) { debugSink() = std::move(sink); }
void krvSetErrorOutputSink(KRVTextSink sink) { errorSink() = std::move(sink); }
