#pragma once

#include <memory>
#include <string>

#include "KRVHostArguments.h"
#include "KRVHostOpenedFiles.h"
#include "KRVHostSession.h"

// Each answers the process exit code and prints its own one-line error.
int krvHostDescribe(const KRVHostArguments& args);
int krvHostRenderCommand(const KRVHostArguments& args);
int krvHostStateSave(const KRVHostArguments& args);
int krvHostStateLoad(const KRVHostArguments& args);
int krvHostEditorCommand(const KRVHostArguments& args);

// Prints "krvhost: error: <text>" and answers 1.
int krvHostFail(const std::string& text);
// Prints "krvhost: <kind>: <text>" on standard error ("note", "warning").
void krvHostTell(const char* kind, const std::string& text);
// The effect's name for messages, "the plug-in" when the library names none.
std::string krvHostEffectName(KRVHostSession& session);
// The files a run opens besides its input, which no output may replace: the
// plug-in's library and the automation file.
KRVHostOpenedFiles krvHostOpenedFiles(const KRVHostArguments& args);
// Opens the session and applies --preset and --param.
std::unique_ptr<KRVHostSession> krvHostOpenConfigured(const KRVHostArguments& args, std::string* error);
