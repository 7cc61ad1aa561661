// A message box with an OK button: a dialog when a display is there, else a
// line on standard error. A question with Yes and No buttons the same way.
#pragma once

#include <functional>

using KRVMessageBoxSink = std::function<void(const char* text, const char* title)>;
using KRVQuestionSink = std::function<bool(const char* text, const char* title)>;

void krvMessageBox(const char* text, const char* title);

// True only when the user answered Yes; a question that cannot be shown is
// answered No (and written to standard error), so nothing is done unasked.
bool krvAskYesNo(const char* text, const char* title);

// An empty sink restores the default.
void krvSetMessageBoxSink(KRVMessageBoxSink sink);
void krvSetQuestionSink(KRVQuestionSink sink);
