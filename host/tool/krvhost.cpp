// krvhost: loads a plug-in bundle and drives it as a DAW host does.
#include <sndfile.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "KRVHostCommandLine.h"
#include "KRVHostCommands.h"

namespace {

constexpr char kVersion[] = "2.0";
constexpr int kUsageError = 2;

}  // namespace

int krvHostFail(const std::string& text) {
  std::fprintf(stderr, "krvhost: error: %s\n", text.c_str());
  return 1;
}

void krvHostTell(const char* kind, const std::string& text) {
  std::fprintf(stderr, "krvhost: %s: %s\n", kind, text.c_str());
}

std::string krvHostEffectName(KRVHostSession& session) {
  return session.plugin().effect() ? session.plugin().effect()->name : "the plug-in";
}

KRVHostOpenedFiles krvHostOpenedFiles(const KRVHostArguments& args) {
  KRVHostOpenedFiles opened;
  const std::string library = KRVHostPlugin::libraryPath(args.bundle);
  opened.add(library, "the plug-in's library " + library);
  if (!args.automationPath.empty()) opened.add(args.automationPath, "the automation file " + args.automationPath);
  return opened;
}

std::unique_ptr<KRVHostSession> krvHostOpenConfigured(const KRVHostArguments& args, std::string* error) {
  std::unique_ptr<KRVHostSession> session = KRVHostSession::open(args.bundle, args.mono, error);
  if (!session) return nullptr;
  if (args.zoomPercent > 0) {
    // The restore behind the zoom selects no preset; a fresh instance works on preset 0.
    if (!session->setZoom(args.zoomPercent, error)) return nullptr;
    if (!session->selectPreset(args.preset >= 0 ? args.preset : 0, error)) return nullptr;
  } else if (args.preset >= 0 && !session->selectPreset(args.preset, error)) {
    return nullptr;
  }
  for (const auto& [target, value] : args.params)
    if (!session->setTarget(target, value, error)) return nullptr;
  return session;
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
      std::fprintf(stderr, "krvhost: error: %s\n", error.c_str());
      std::fprintf(stderr, "%s\n",
                   args.command ? ("see: krvhost " + std::string(args.command->name) + " --help").c_str()
                                : "see: krvhost --help");
      return kUsageError;
    case KRVHostParse::Run:
      break;
  }
  if (args.help) {
    std::fputs(krvHostCommandUsage(*args.command).c_str(), stdout);
    return 0;
  }
  return args.command->run(args);
}
