#include <cstdio>

#include "KRVHostCommands.h"
#include "KRVHostDescriptionText.h"

int krvHostDescribe(const KRVHostArguments& args) {
  std::string error;
  std::unique_ptr<KRVHostSession> session = KRVHostSession::open(args.bundle, args.mono, &error);
  if (!session) return krvHostFail(error);
  std::fputs(krvHostDescriptionText(session->plugin().package()).c_str(), stdout);
  std::fputs(krvHostParametersText(session->instance()).c_str(), stdout);
  for (const KRVHostAssert& a : session->plugin().services().asserts)
    std::printf("assert %s:%d %s\n", a.file.c_str(), int(a.line), a.condition.c_str());
  return 0;
}
