#pragma once

#include <memory>
#include <string>

#include "KRVHostArguments.h"
#include "KRVHostOpenedFiles.h"
#include "KRVHostSession.h"

// Exit codes: what failed while the command ran (a file, the plug-in, the
// machine), and what is wrong on the command line or in an automation file.
constexpr int kKRVHostFailed = 1;
constexpr int kKRVHostUsageError = 2;

// Each answers the process exit code and prints its own one-line error.
int krvHostDescribe(const KRVHostArguments& args);
int krvHostRenderCommand(const KRVHostArguments& args);
int krvHostStateSave(const KRVHostArguments& args);
int krvHostStateLoad(const KRVHostArguments& args);
int krvHostEditorCommand(const KRVHostArguments& args);

// Prints "krvhost: error: <text>" and answers `code`.
int krvHostFail(const std::string& text, int code = kKRVHostFailed);
// Prints "krvhost: <kind>: <text>" on standard error ("note", "warning").
void krvHostTell(const char* kind, const std::string& text);
// The effect's name for messages, "the plug-in" when the library names none.
std::string krvHostEffectName(KRVHostSession& session);
// The files a run opens besides its input, which no output may replace: the
// plug-in's library and the automation file.
KRVHostOpenedFiles krvHostOpenedFiles(const KRVHostArguments& args);
// Opens the session and applies --zoom, --preset and --param; null with a
// reason and the exit code (the plug-in failed, or it has no such preset or
// target).
std::unique_ptr<KRVHostSession> krvHostOpenConfigured(const KRVHostArguments& args, std::string* error, int* code);
// "3 frames", "1 frame".
std::string krvHostCount(int64_t count, const std::string& noun);
// "cannot ACTION PATH: it is a folder" when the path names one (or ends in
// '/') where a file is read or written ("read", "write"); empty otherwise.
std::string krvHostFolderProblem(const std::string& path, const std::string& action);
// Every byte of a file; false with "cannot ACTION PATH: reason".
bool krvHostReadFile(const std::string& path, const std::string& action, std::string* bytes, std::string* error);
