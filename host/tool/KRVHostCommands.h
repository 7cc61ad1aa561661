#pragma once

#include "KRVHostArguments.h"

// Each answers the process exit code and prints its own one-line error.
int krvHostDescribe(const KRVHostArguments& args);
int krvHostRenderCommand(const KRVHostArguments& args);
int krvHostStateCommand(const KRVHostArguments& args);

// Prints "krvhost: error: <text>" and answers 1.
int krvHostFail(const std::string& text);
// Opens the session and applies --preset and --param.
std::unique_ptr<KRVHostSession> krvHostOpenConfigured(const KRVHostArguments& args, std::string* error);
