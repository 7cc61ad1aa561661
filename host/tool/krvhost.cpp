// krvhost: loads a plug-in bundle and drives it as a DAW host does.
#include <cstdio>
#include <string>

#include "KRVHostCommands.h"

int krvHostFail(const std::string& text) {
  std::fprintf(stderr, "krvhost: error: %s\n", text.c_str());
  return 1;
}

std::unique_ptr<KRVHostSession> krvHostOpenConfigured(const KRVHostArguments& args, std::string* error) {
  std::unique_ptr<KRVHostSession> session = KRVHostSession::open(args.bundle, args.mono, error);
  if (!session) return nullptr;
  if (args.preset >= 0 && !session->selectPreset(args.preset, error)) return nullptr;
  for (const auto& [slot, value] : args.params)
    if (!session->setSlot(slot, value, error)) return nullptr;
  return session;
}

int main(int argc, char** argv) {
  KRVHostArguments args;
  std::string error;
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::fputs(krvHostUsage(), stdout);
    return 0;
  }
  if (argc < 2) {
    std::fputs(krvHostUsage(), stderr);
    return 2;
  }
  if (!krvHostParseArguments(argc, argv, &args, &error)) {
    std::fprintf(stderr, "krvhost: error: %s\n", error.c_str());
    return 2;
  }
  if (args.command == "describe") return krvHostDescribe(args);
  if (args.command == "render") return krvHostRenderCommand(args);
  return krvHostStateCommand(args);
}
