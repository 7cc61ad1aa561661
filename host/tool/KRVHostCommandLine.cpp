/*
 * Parses argv against the command and option tables and builds the usage text from the same rows,
 * so a changed row changes both. The parser settles the command first, then walks the remaining
 * words: options go through their row's apply function, other words fill the command's operands in
 * order. Whether anything is missing is checked last. The first problem ends the parse with its
 * reason in error, and args may then be partly filled.
 */
#include "KRVHostCommandLine.h"

#include <cstring>
#include <sstream>

namespace {

constexpr int kHelpColumn = 28;

const KRVHostOption* findOption(const std::string& name) {
  for (const KRVHostOption& option : krvHostOptions())
    if (name == option.name) return &option;
  return nullptr;
}

bool takes(const KRVHostCommand& command, const std::string& option) {
  for (const char* name : command.options)
    if (option == name) return true;
  return false;
}

std::vector<std::string> wordsOf(const char* name) {
  std::vector<std::string> words;
  std::istringstream in(name);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The command whose words start the line, the longest such; `used` is how
// many arguments its name takes.
const KRVHostCommand* findCommand(int argc, char** argv, int* used) {
  const KRVHostCommand* found = nullptr;
  for (const KRVHostCommand& command : krvHostCommands()) {
    const std::vector<std::string> words = wordsOf(command.name);
    // argc counts the program name too, so "krvhost state" (argc 2) cannot match the two words of
    // "state save"; this also keeps argv[1 + w] in range below.
    bool match = int(words.size()) < argc;
    for (size_t w = 0; match && w < words.size(); ++w) match = words[w] == argv[1 + w];
    if (match && (!found || int(words.size()) > *used)) {
      found = &command;
      *used = int(words.size());
    }
  }
  return found;
}

std::string commandNames() {
  std::string names;
  for (const KRVHostCommand& command : krvHostCommands())
    names += (names.empty() ? "" : ", ") + std::string(command.name);
  return names;
}

// "unknown command", or what a first word that begins commands needs after it.
std::string noCommand(const std::string& word) {
  std::string next;
  for (const KRVHostCommand& command : krvHostCommands()) {
    const std::vector<std::string> words = wordsOf(command.name);
    // With the rows "state save" and "state load", the word state alone gives "state expects save
    // or load".
    if (words.size() > 1 && words[0] == word) next += (next.empty() ? "" : " or ") + words[1];
  }
  if (!next.empty()) return word + " expects " + next;
  return "unknown command " + word + " (commands: " + commandNames() + ")";
}

bool applyOption(const KRVHostCommand& command, const std::string& word, int argc, char** argv, int* i,
                 KRVHostArguments* args, std::string* error) {
  // Only the first '=' splits the word: --param=bypass=1 gives the name --param and the value
  // bypass=1. Without one, substr keeps the whole word.
  const size_t equals = word.find('=');
  const std::string name = word.substr(0, equals);
  const KRVHostOption* option = findOption(name);
  // The comma operator stores the reason and then yields false; the other error returns work the
  // same way.
  if (!option) return *error = "unknown option " + name, false;
  if (!takes(command, name)) return *error = std::string(command.name) + " does not take " + name, false;
  if (!option->value) {
    if (equals != std::string::npos) return *error = name + " takes no value", false;
    return option->apply("", args, error);
  }
  if (equals != std::string::npos) return option->apply(word.substr(equals + 1), args, error);
  if (*i + 1 >= argc) return *error = name + " needs a value (" + option->value + ")", false;
  // Moves the caller's index onto the value, so its loop does not read the value as a word of its
  // own. The value is taken as it stands, which lets "--in -" through.
  return option->apply(argv[++*i], args, error);
}

bool checkComplete(const KRVHostCommand& command, size_t operands, const std::vector<std::string>& given,
                   std::string* error) {
  // The count of operands filled is also the index of the first one missing: render with none
  // reports "render needs BUNDLE".
  if (operands < command.operands.size())
    return *error = std::string(command.name) + " needs " + command.operands[operands].name, false;
  for (const char* name : command.required) {
    bool found = false;
    for (const std::string& g : given) found = found || g == name;
    // The lookup is used unchecked, so a required option must have a row in the option table and a
    // value name, as --out has.
    if (!found) return *error = std::string(command.name) + " needs " + name + " " + findOption(name)->value, false;
  }
  return true;
}

void writeOptions(std::ostream& out, const std::vector<const char*>& names) {
  for (const char* name : names) {
    const KRVHostOption* option = findOption(name);
    if (!option) continue;
    std::string head = std::string("  ") + option->name + (option->value ? std::string(" ") + option->value : "");
    // A head needs at least one space before the help column: 27 characters still fit, 28 go on a
    // line of their own.
    if (head.size() + 1 > size_t(kHelpColumn)) {
      out << head << "\n";
      head.clear();
    }
    head.resize(kHelpColumn, ' ');
    out << head << option->help << "\n";
  }
}

// The notes that apply to the command, or every note without one.
void writeNotes(std::ostream& out, const KRVHostCommand* command) {
  for (const KRVHostNote& note : krvHostNotes()) {
    bool applies = !command || note.commands.empty();
    for (const char* name : note.commands) applies = applies || std::strcmp(name, command->name) == 0;
    if (applies) out << "\n" << note.text;
  }
}

std::string synopsis(const KRVHostCommand& command) {
  std::string line = std::string("krvhost ") + command.name;
  for (const KRVHostOperand& operand : command.operands) line += std::string(" ") + operand.name;
  if (!command.options.empty()) line += " [OPTIONS]";
  return line;
}

}  // namespace

KRVHostParse krvHostParseArguments(int argc, char** argv, KRVHostArguments* args, std::string* error) {
  if (argc < 2) return *error = "no command given (commands: " + commandNames() + ")", KRVHostParse::Error;
  const std::string first = argv[1];
  if (first == "--help" || first == "-h") return KRVHostParse::Help;
  if (first == "--version") return KRVHostParse::Version;
  int used = 0;
  const KRVHostCommand* command = findCommand(argc, argv, &used);
  if (!command) {
    *error = first.rfind("-", 0) == 0 ? "unknown option " + first + " before the command" : noCommand(first);
    return KRVHostParse::Error;
  }
  args->command = command;
  size_t operands = 0;
  bool optionsEnd = false;
  std::vector<std::string> given;
  // Starts behind the program name and the command's words, at index 3 for "state save".
  for (int i = 1 + used; i < argc; ++i) {
    const std::string word = argv[i];
    // Only the first -- is swallowed; every word after it is an operand, so a path may begin with
    // a dash.
    if (!optionsEnd && word == "--") {
      optionsEnd = true;
    } else if (!optionsEnd && (word == "--help" || word == "-h")) {
      // Parsing goes on, so an unknown option after --help is still an error.
      args->help = true;
    } else if (!optionsEnd && word.size() > 1 && word[0] == '-') {
      if (!applyOption(*command, word, argc, argv, &i, args, error)) return KRVHostParse::Error;
      // i may already stand on the value, but word still holds the option; checkComplete compares
      // the bare name.
      given.push_back(word.substr(0, word.find('=')));
    } else if (operands < command->operands.size()) {
      args->*(command->operands[operands++].field) = word;
    } else {
      *error = "unexpected argument " + word;
      return KRVHostParse::Error;
    }
  }
  // Help is answered before the completeness check, so "render --help" needs no bundle and no
  // --out. The caller tells it from a normal Run by args->help.
  if (args->help) return KRVHostParse::Run;
  if (!checkComplete(*command, operands, given, error)) return KRVHostParse::Error;
  return KRVHostParse::Run;
}

std::string krvHostUsage() {
  std::ostringstream out;
  out << "usage: krvhost COMMAND ... [OPTIONS]\n"
         "       krvhost COMMAND --help\n"
         "       krvhost --help | --version\n\n"
         "Loads a plug-in bundle and drives it as a DAW host does.\n\nCommands:\n";
  for (const KRVHostCommand& command : krvHostCommands()) {
    // Cuts the eight characters "krvhost " that synopsis puts in front; the number must change
    // with that prefix.
    std::string head = "  " + synopsis(command).substr(8);
    if (head.size() + 1 > size_t(kHelpColumn)) {
      out << head << "\n";
      head.clear();
    }
    head.resize(kHelpColumn, ' ');
    out << head << command.summary << "\n";
  }
  writeNotes(out, nullptr);
  return out.str();
}

std::string krvHostCommandUsage(const KRVHostCommand& command) {
  std::ostringstream out;
  out << "usage: " << synopsis(command) << "\n\n" << command.summary << ".\n";
  if (!command.options.empty()) {
    out << "\nOptions:\n";
    writeOptions(out, command.options);
  }
  writeNotes(out, &command);
  return out.str();
}
