#pragma once
// Starts helper programs with an argument vector: never through a shell.
#include <sys/types.h>

#include <string>
#include <vector>

class KRVProcessLauncher {
 public:
  static constexpr int kNotStarted = -1;     // e.g. the program is not installed
  static constexpr int kEndedBySignal = -3;  // or could not be waited for

  // Runs the program (found on PATH) to its end; its stdin is /dev/null.
  // Returns its exit status, kNotStarted or kEndedBySignal.
  // With out set, its standard output is collected there. A SIGINT,
  // SIGTERM, SIGHUP or SIGQUIT meanwhile ends the program first and then
  // reaches the process; after one, no program is run (kEndedBySignal).
  static int run(const std::vector<std::string>& argv, std::string* out = nullptr);
  // Starts it and returns its pid (-1 on failure) without waiting.
  static pid_t start(const std::vector<std::string>& argv);
  // Waits up to ms for a started process; its exit status, kEndedBySignal,
  // or -2 while it still runs.
  static int waitFor(pid_t pid, int ms);
  // Collects started processes that have ended.
  static void reapFinished();
};
