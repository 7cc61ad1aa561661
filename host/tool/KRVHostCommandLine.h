#pragma once

#include <string>
#include <vector>

#include "KRVHostArguments.h"

// An option as the command line takes it: "--name VALUE", "--name=VALUE",
// or "--name" alone for a switch (no value name).
struct KRVHostOption {
  const char* name;
  const char* value;  // what the value is called in the usage, null for a switch
  const char* help;
  // Stores the value; false with a one-line reason.
  bool (*apply)(const std::string& value, KRVHostArguments* args, std::string* error);
};

// A word the command takes after its name, in order.
struct KRVHostOperand {
  const char* name;
  std::string KRVHostArguments::*field;
};

// A command: its words ("state save"), operands, options and what runs it.
struct KRVHostCommand {
  const char* name;
  const char* summary;
  std::vector<KRVHostOperand> operands;
  std::vector<const char*> options;   // names in the option table
  std::vector<const char*> required;  // options it cannot do without
  int (*run)(const KRVHostArguments& args);
};

// A paragraph of the usage text on values, files and exit codes.
struct KRVHostNote {
  std::vector<const char*> commands;  // the commands it applies to; empty: every command
  const char* text;
};

// The tables (KRVHostCommandTable.cpp).
const std::vector<KRVHostCommand>& krvHostCommands();
const std::vector<KRVHostOption>& krvHostOptions();
const std::vector<KRVHostNote>& krvHostNotes();

enum class KRVHostParse { Run, Help, Version, Error };

// Reads argv against the tables; Error with a one-line reason.
KRVHostParse krvHostParseArguments(int argc, char** argv, KRVHostArguments* args, std::string* error);
// The whole tool's usage, and one command's.
std::string krvHostUsage();
std::string krvHostCommandUsage(const KRVHostCommand& command);
