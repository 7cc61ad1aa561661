// krvhost: loads a plug-in bundle and drives it as a DAW host does.
#include <sndfile.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "KRVHostCommandLine.h"
#include "KRVHostCommands.h"

namespace {

constexpr char kVersion[] = "2.0";

}  // namespace

void krvHostTell(const char* kind, const std::string& text) {
  std::fprintf(stderr, "krvhost: %s: %s\n", kind, text.c_str());
}

// Returning the code lets a command report and leave in one statement.
int krvHostFail(const std::string& text, int code) {
  krvHostTell("error", text);
  return code;
}

std::string krvHostEffectName(KRVHostSession& session) {
  // A plug-in without an effect still gets a usable wording for messages.
  return session.plugin().effect() ? session.plugin().effect()->name : "the plug-in";
}

// These are the files an output must not overwrite. The audio input is not among them; the render
// command adds it from its open reader.
KRVHostOpenedFiles krvHostOpenedFiles(const KRVHostArguments& args) {
  KRVHostOpenedFiles opened;
  const std::string library = KRVHostPlugin::libraryPath(args.bundle);
  opened.add(library, "the plug-in's library " + library);
  if (!args.automationPath.empty()) opened.add(args.automationPath, "the automation file " + args.automationPath);
  return opened;
}

// The exit code has meaning only with a null return: a successful call leaves it at the usage
// error. Loading and zoom problems count as failures, a bad preset or parameter as wrong usage.
std::unique_ptr<KRVHostSession> krvHostOpenConfigured(const KRVHostArguments& args, std::string* error, int* code) {
  *code = kKRVHostFailed;
  std::unique_ptr<KRVHostSession> session = KRVHostSession::open(args.bundle, args.mono, error);
  if (!session) return nullptr;
  if (args.zoomPercent > 0 && !session->setZoom(args.zoomPercent, error)) return nullptr;
  *code = kKRVHostUsageError;
  // The restore behind the zoom selects no preset; a fresh instance works on preset 0.
  const std::string preset = args.preset.empty() && args.zoomPercent > 0 ? "0" : args.preset;
  if (!preset.empty() && session->selectFactoryPreset(preset, error) < 0) return nullptr;
  // Parameters follow the preset because selecting one would overwrite them; if a target is given
  // twice, the later value stands.
  for (const auto& [target, value] : args.params)
    if (!session->setTarget(target, value, error)) return nullptr;
  return session;
}

std::string krvHostCount(int64_t count, const std::string& noun) {
  // Only 1 takes the singular, so 0 gives "0 frames". The noun must form its plural with a plain
  // s.
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::string krvHostFolderProblem(const std::string& path, const std::string& action) {
  struct stat info;
  // A trailing slash means a folder even when nothing exists there. A path that stat cannot find
  // passes, leaving the later open to report it.
  const bool folder =
      (!path.empty() && path.back() == '/') || (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode));
  return folder ? "cannot " + action + " " + path + ": it is a folder" : "";
}

bool krvHostReadFile(const std::string& path, const std::string& action, std::string* bytes, std::string* error) {
  *error = krvHostFolderProblem(path, action);
  if (!error->empty()) return false;
  std::ifstream file(path, std::ios::binary);
  if (!file) return *error = "cannot " + action + " " + path + ": " + std::strerror(errno), false;
  // The last read usually comes up short and fails, yet still delivers bytes, hence the test of
  // gcount. A file of 5000 bytes arrives as 4096 and then 904; the next read gets 0 and ends the
  // loop.
  char buffer[4096];
  while (file.read(buffer, sizeof buffer) || file.gcount() > 0) bytes->append(buffer, size_t(file.gcount()));
  // Reaching the end sets the fail and end flags as a matter of course, so only bad tells a real
  // read error.
  if (file.bad()) return *error = "cannot " + action + " " + path, false;
  return true;
}

int main(int argc, char** argv) {
  // A file-size limit then fails a write, which removes the partial file,
  // instead of ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
  KRVHostArguments args;
  std::string error;
  switch (krvHostParseArguments(argc, argv, &args, &error)) {
    case KRVHostParse::Help:
      std::fputs(krvHostUsage().c_str(), stdout);
      return 0;
    case KRVHostParse::Version:
      std::printf("krvhost %s (%s)\n", kVersion, sf_version_string());
      return 0;
    case KRVHostParse::Error:
      krvHostTell("error", error);
      // Once a command was recognised, the hint leads to that command's help, otherwise to the
      // general one.
      std::fprintf(stderr, "%s\n",
                   args.command ? ("see: krvhost " + std::string(args.command->name) + " --help").c_str()
                                : "see: krvhost --help");
      return kKRVHostUsageError;
    case KRVHostParse::Run:
      break;
  }
  // Help for a single command arrives as a normal run, so it has to be answered before the command
  // starts. A run result must come with a command set, as it is used unchecked from here on.
  if (args.help) {
    std::fputs(krvHostCommandUsage(*args.command).c_str(), stdout);
    return 0;
  }
  return args.command->run(args);
}
