/*
 * Parses the command line in two steps: the loop stores options as it meets them and sets the
 * other words aside, then those words are assigned by position. Options may therefore stand
 * anywhere, even before the command. The first failure writes a one-line reason to *error and
 * returns false, leaving the fields filled so far as they are.
 */
#include "KRVHostArguments.h"

#include <cerrno>
#include <cstdlib>

namespace {

// Accepts the text only if all of it is a number within lo..hi: "12x" stops at the x and fails. On
// failure *out keeps its value.
bool toInt(const std::string& text, long lo, long hi, int32_t* out) {
  char* end = nullptr;
  // strtol reports overflow through errno but does not clear it on success, so an older error
  // would reject a good number.
  errno = 0;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != 0 || errno != 0 || v < lo || v > hi) return false;
  *out = int32_t(v);
  return true;
}

// Has no range check: "nan", "inf" and "1e999" pass here, and parseParam turns them down.
bool toDouble(const std::string& text, double* out) {
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != 0) return false;
  *out = v;
  return true;
}

bool parseParam(const std::string& text, KRVHostArguments* args, std::string* error) {
  const size_t equals = text.find('=');
  int32_t slot = 0;
  double value = 0.0;
  // The order matters: the npos test comes first, so the text is split only where there is an '='.
  // "3=0.5" gives slot 3 and value 0.5.
  if (equals == std::string::npos || !toInt(text.substr(0, equals), 0, 100000, &slot) ||
      !toDouble(text.substr(equals + 1), &value)) {
    *error = "--param expects SLOT=VALUE, not '" + text + "'";
    return false;
  }
  // Written as a negation so that NaN, which fails both comparisons, is rejected.
  if (!(value >= 0.0 && value <= 1.0)) {
    *error = "value for slot " + std::to_string(slot) + " outside 0..1";
    return false;
  }
  args->params.emplace_back(slot, value);
  return true;
}

bool parseOption(const std::string& option, const std::string& value, KRVHostArguments* args, std::string* error) {
  if (option == "--in")
    args->inPath = value;
  else if (option == "--out")
    args->outPath = value;
  else if (option == "--automate")
    args->automationPath = value;
  else if (option == "--param")
    return parseParam(value, args, error);
  else if (option == "--preset") {
    // The comma expression stores the message and then returns false.
    if (!toInt(value, 0, 1000000, &args->preset)) return *error = "--preset expects a number", false;
  } else if (option == "--block") {
    if (!toInt(value, 1, 65536, &args->block)) return *error = "--block expects 1..65536 frames", false;
  } else if (option == "--rate") {
    int32_t rate = 0;
    if (!toInt(value, 8000, 768000, &rate)) return *error = "--rate expects 8000..768000 Hz", false;
    args->rate = rate;
  } else {
    *error = "unknown option " + option;
    return false;
  }
  return true;
}

}  // namespace

const char* krvHostUsage() {
  return "usage: krvhost describe BUNDLE\n"
         "       krvhost render BUNDLE [--in IN.wav] --out OUT.wav [--preset K] [--param SLOT=VALUE]...\n"
         "                      [--automate FILE] [--block FRAMES] [--rate HZ] [--mono]\n"
         "       krvhost state save BUNDLE OUT.chunk [--preset K] [--param SLOT=VALUE]...\n"
         "       krvhost state load BUNDLE IN.chunk\n";
}

bool krvHostParseArguments(int argc, char** argv, KRVHostArguments* args, std::string* error) {
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--mono") {
      args->mono = true;
    } else if (word.rfind("--", 0) == 0) {
      if (i + 1 >= argc) return *error = word + " needs a value", false;
      // Stepping i past the value keeps it from being read again as a positional word.
      if (!parseOption(word, argv[++i], args, error)) return false;
    } else {
      positional.push_back(word);
    }
  }
  if (positional.empty()) return *error = "no command given", false;
  args->command = positional[0];
  // Index of the first positional word not yet used. For "state save B C" the action is 1, the
  // bundle 2 and the chunk 3; for "render B" the bundle is 1.
  size_t next = 1;
  if (args->command == "state") {
    if (positional.size() < 2 || (positional[1] != "save" && positional[1] != "load"))
      return *error = "state expects save or load", false;
    args->action = positional[next++];
  } else if (args->command != "describe" && args->command != "render") {
    return *error = "unknown command " + args->command, false;
  }
  if (positional.size() <= next) return *error = "no plug-in bundle given", false;
  args->bundle = positional[next++];
  if (args->command == "state") {
    if (positional.size() <= next) return *error = "no chunk file given", false;
    args->chunkPath = positional[next++];
  }
  if (positional.size() > next) return *error = "unexpected argument " + positional[next], false;
  // Options are complete by now, so --out counts wherever it stood on the line.
  if (args->command == "render" && args->outPath.empty()) return *error = "render needs --out FILE", false;
  return true;
}
