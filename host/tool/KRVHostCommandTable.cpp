// The commands krvhost knows and the options they take: a command is a row
// of the command table naming its rows of the option table.
#include <cerrno>
#include <cstdlib>

#include "KRVHostCommandLine.h"
#include "KRVHostCommands.h"

namespace {

// Reads a whole decimal number within lo..hi. On failure *out is untouched, so a default already
// in args survives. Both bounds must fit an int32_t, because the range check is what makes the
// narrowing exact.
bool toInt(const std::string& text, long lo, long hi, int32_t* out) {
  char* end = nullptr;
  // strtol reports overflow through errno but does not clear it, so an old error would otherwise
  // refuse a good number.
  errno = 0;
  const long v = std::strtol(text.c_str(), &end, 10);
  // Parsing has to reach the end of the text: "512x" stops at the x and fails. Empty text also
  // ends there, so it needs its own test.
  if (text.empty() || *end != 0 || errno != 0 || v < lo || v > hi) return false;
  *out = int32_t(v);
  return true;
}

// The field is a template argument, so each use becomes a plain function that fits the table's
// apply pointer. When an option is repeated, the last value stays.
template <std::string KRVHostArguments::*field>
bool setText(const std::string& value, KRVHostArguments* args, std::string*) {
  args->*field = value;
  return true;
}

// The text is ignored: applyOption passes an empty one and has already refused a form such as
// --mono=1.
template <bool KRVHostArguments::*field>
bool setSwitch(const std::string&, KRVHostArguments* args, std::string*) {
  args->*field = true;
  return true;
}

// "Compression=0.8" splits into the target Compression and the number 0.8; "Compression", "=0.8"
// and "Compression=" are refused. The target is only kept as text here, since it takes the opened
// plug-in to tell whether it exists.
bool setParam(const std::string& text, KRVHostArguments* args, std::string* error) {
  const size_t equals = text.find('=');
  const std::string target = text.substr(0, equals);
  const std::string number = equals == std::string::npos ? "" : text.substr(equals + 1);
  if (target.empty() || number.empty())
    return *error = "--param expects TARGET=VALUE (a slot or a name, and a value 0..1), not '" + text + "'", false;
  double value = 0.0;
  std::string reason;
  if (!krvHostNormalisedValue(number, &value, &reason)) return *error = "--param " + text + ": " + reason, false;
  // Appended rather than replaced, so repeated options keep their command-line order, even for one
  // target.
  args->params.emplace_back(target, value);
  return true;
}

bool setPreset(const std::string& text, KRVHostArguments* args, std::string* error) {
  // An empty preset means "none" in args, so "--preset=" would otherwise be dropped without a
  // word.
  if (text.empty()) return *error = "--preset expects a factory preset's number or name", false;
  args->preset = text;
  return true;
}

bool setBlock(const std::string& text, KRVHostArguments* args, std::string* error) {
  if (!toInt(text, 1, 65536, &args->block)) return *error = "--block expects 1..65536 frames", false;
  return true;
}

bool setRate(const std::string& text, KRVHostArguments* args, std::string* error) {
  // 0 in args->rate means no rate was given; the lower bound of 8000 keeps a typed value from
  // being mistaken for that.
  int32_t rate = 0;
  if (!toInt(text, 8000, 768000, &rate)) return *error = "--rate expects 8000..768000 Hz", false;
  args->rate = rate;
  return true;
}

bool setZoom(const std::string& text, KRVHostArguments* args, std::string* error) {
  // As with the rate, 0 stands for "not given" and lies outside the range, so "--zoom 0" is an
  // error and not a way to ask for the plug-in's own zoom.
  if (!toInt(text, 70, 400, &args->zoomPercent)) return *error = "--zoom expects 70..400 (percent)", false;
  return true;
}

// Ties the name shown in the usage to the field the parser fills through the member pointer. The
// command rows share these, so an operand is called the same everywhere.
const KRVHostOperand kBundle = {"BUNDLE", &KRVHostArguments::bundle};
const KRVHostOperand kChunk = {"CHUNK", &KRVHostArguments::chunkPath};

}  // namespace

const std::vector<KRVHostOption>& krvHostOptions() {
  // Built on the first call and kept until the program ends, so the pointers findOption returns
  // stay valid. A null value name makes a row a switch. A new row also has to be listed by a
  // command, or applyOption refuses it there. The ranges in the help texts repeat the numbers
  // checked in setBlock, setRate and setZoom and must be changed with them.
  static const std::vector<KRVHostOption> options = {
      {"--in", "FILE",
       "the input: any file libsndfile reads, or - for standard input (without it a 10 s program-like test signal)",
       setText<&KRVHostArguments::inPath>},
      {"--out", "FILE", "the output; its extension chooses the format", setText<&KRVHostArguments::outPath>},
      {"--preset", "PRESET", "start from a factory preset: its number or its name in any case (describe lists them)",
       setPreset},
      {"--param", "TARGET=VALUE", "set a parameter (slot, name or bypass) to a normalised value 0..1; repeatable",
       setParam},
      {"--automate", "FILE", "automation points, one \"FRAME TARGET VALUE\" a line",
       setText<&KRVHostArguments::automationPath>},
      {"--block", "FRAMES", "the host's block size, 1..65536 (512); the output does not depend on it", setBlock},
      {"--rate", "HZ", "the test signal's rate, 8000..768000 (48000); an input file keeps its own", setRate},
      {"--mono", nullptr, "render through the mono component (inputs are mixed to one channel)",
       setSwitch<&KRVHostArguments::mono>},
      {"--verbose", nullptr, "also show the data fields and meter taps the library describes",
       setSwitch<&KRVHostArguments::verbose>},
      {"--zoom", "PERCENT", "the editor's zoom, 70..400 (else the one the plug-in keeps)", setZoom},
      {"--browser", nullptr, "open the preset browser (a click on the preset name) before the picture",
       setSwitch<&KRVHostArguments::browser>},
      {"--screenshot", "FILE", "draw the editor without a window, after a short render, into a PNG picture",
       setText<&KRVHostArguments::screenshotPath>},
      {"--window", nullptr,
       "open the editor in a window while the test signal plays in a loop; closing it ends krvhost",
       setSwitch<&KRVHostArguments::window>},
  };
  return options;
}

const std::vector<KRVHostCommand>& krvHostCommands() {
  // The lists hold, in order, operands, accepted options and required options. Option names must
  // match the option table to the letter: the parser refuses a name without a row, and the usage
  // leaves it out. A required option must stand in both lists, as --out does for render, or it
  // could be demanded but not given. Operands are filled in the order written here, so "state save
  // B C" puts B in bundle and C in chunkPath. Row order is also the order of the usage text.
  static const std::vector<KRVHostCommand> commands = {
      {"describe",
       "list the parameters, what their values mean, and the factory presets",
       {kBundle},
       {"--verbose"},
       {},
       krvHostDescribe},
      {"render",
       "render audio through the plug-in; print the settings it used and the meters",
       {kBundle},
       {"--in", "--out", "--preset", "--param", "--automate", "--block", "--rate", "--mono"},
       {"--out"},
       krvHostRenderCommand},
      {"state save",
       "save the plug-in's state after --preset and --param",
       {kBundle, kChunk},
       {"--preset", "--param"},
       {},
       krvHostStateSave},
      {"state load", "restore a saved state; list its preset and values", {kBundle, kChunk}, {}, {}, krvHostStateLoad},
      {"editor",
       "open the plug-in's editor: take a picture of it (--screenshot) or use it in a window (--window)",
       {kBundle},
       {"--preset", "--param", "--zoom", "--browser", "--screenshot", "--window"},
       {},
       krvHostEditorCommand},
  };
  return commands;
}

const std::vector<KRVHostNote>& krvHostNotes() {
  // Commands are compared by full name, so a note for "state save" does not show for "state load".
  // An empty list applies everywhere: describe prints just the first and last notes, editor prints
  // five of the seven. Each text brings its own final newline; writeNotes adds only the blank line
  // before it.
  static const std::vector<KRVHostNote> notes = {
      {{}, "BUNDLE is a plug-in bundle folder (\"KRV quillonHX.aaxplugin\") or the library inside it.\n"},
      {{"render", "state save", "editor"},
       "Values are normalised: every parameter takes a value from 0 to 1, whatever it shows. 'krvhost describe\n"
       "BUNDLE' lists each parameter's slot and name, what it shows at 0, at its default and at 1, and the value\n"
       "of each step of a stepped one. A TARGET is a slot number, a parameter's name (in any case) or 'bypass',\n"
       "the host's master bypass (0 off; 1 on: the input passes through). A PRESET is a factory preset's number\n"
       "or its name (in any case), as describe lists them.\n"},
      {{"render"},
       "An automation file holds one point a line, \"FRAME TARGET VALUE\", for example \"48000 Compression 0.8\":\n"
       "the value takes effect at that frame of the input (counted from 0), whatever the block size; '#' starts\n"
       "a comment. Points at or past the end of the input are not applied; a warning counts them.\n"},
      {{"render"},
       "The output's extension chooses its format (wav, flac, aiff, ogg, caf, ...): 32-bit float where the format\n"
       "has it, else the input's sample format.\n"},
      {{"render", "state save", "editor"},
       "A file krvhost writes (an output, a state, a picture) is written under a temporary name in its folder\n"
       "and replaces an existing file only once it is complete.\n"},
      {{"editor"},
       "The editor: --screenshot renders two seconds of the test signal (so the meter shows gain reduction),\n"
       "draws the editor without a window and writes the picture; --window opens it in a window of krvhost's\n"
       "own on the X display while the test signal plays in a loop at its real pace, and prints every change of\n"
       "a parameter; closing the window (or Ctrl-C) ends krvhost.\n"},
      {{},
       "Exit codes: 0 done; 1 the command failed while it ran (a file it cannot read or write, the plug-in, the\n"
       "machine); 2 the command line or an automation file is wrong (an unknown command, option, target or\n"
       "preset, a missing argument, a value that is not a number or out of its range; a line of an automation\n"
       "file is named as FILE:LINE). SIGINT, SIGTERM and SIGHUP end every command by that signal (a shell shows\n"
       "130, 143, 129) once it has cleaned up: a partial file is removed, a dialog krvhost opened is closed, the\n"
       "editor's window is closed and the plug-in writes its settings.\n"},
  };
  return notes;
}
