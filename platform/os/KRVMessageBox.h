// A message box with an OK button. There is no desktop to ask here, so the
// default writes to standard error; the editor side may install a real one.
#pragma once

#include <functional>

using KRVMessageBoxSink = std::function<void(const char* text, const char* title)>;

void krvMessageBox(const char* text, const char* title);

// An empty sink restores the default.
void krvSetMessageBoxSink(KRVMessageBoxSink sink);
