// A message box with an OK button: a dialog when a display is there, else a
// line on standard error.
#pragma once

#include <functional>

using KRVMessageBoxSink = std::function<void(const char* text, const char* title)>;

void krvMessageBox(const char* text, const char* title);

// An empty sink restores the default.
void krvSetMessageBoxSink(KRVMessageBoxSink sink);
