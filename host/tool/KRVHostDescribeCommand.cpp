/*
 * Prints the description of a plug-in opened without --preset or --param, then one line for each
 * assert its services recorded; those asserts leave the exit code at 0.
 */
#include <cstdio>

#include "KRVHostCommands.h"
#include "KRVHostParameterText.h"

int krvHostDescribe(const KRVHostArguments& args) {
  std::string error;
  std::unique_ptr<KRVHostSession> session = KRVHostSession::open(args.bundle, false, &error);
  if (!session) return krvHostFail(error);
  std::fputs(krvHostDescribeText(*session, args.verbose).c_str(), stdout);
  for (const KRVHostAssert& a : session->plugin().services().asserts)
    std::printf("assert %s:%d %s\n", a.file.c_str(), int(a.line), a.condition.c_str());
  return 0;
}
