// Debugger output and the standard error stream, both replaceable by tests.
#pragma once

#include <functional>

using KRVTextSink = std::function<void(const char* text)>;

void krvDebugOutput(const char* text);
void krvErrorOutput(const char* text);

// An empty sink restores the default: standard error for errors, and for
// debug output only when KRV_DEBUG_OUTPUT is set.
void krvSetDebugOutputSink(KRVTextSink sink);
void krvSetErrorOutputSink(KRVTextSink sink);
