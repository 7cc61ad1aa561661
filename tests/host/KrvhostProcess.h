// Runs the built krvhost in a child process, as a person at a shell would,
// optionally as an ordinary user, in a folder, under a file-size limit or
// with its input piped in.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DeliverableSupport.h"

struct ToolRun {
  int code = -1;                    // the exit code; -1 when a signal ended the process
  int signal = 0;                   // the signal that ended it
  std::string out;                  // standard output
  std::vector<std::string> errors;  // our own lines on standard error (the library's debug text aside)
};

struct ToolOptions {
  std::string folder;            // the working folder
  bool ordinaryUser = false;     // root drops to "nobody", so permissions bind
  long long fileSizeLimit = -1;  // bytes any file may grow to
  std::string feed = {};         // shell words before krvhost, e.g. "cat in.wav |" for a piped input
};

constexpr uid_t kOrdinaryUser = 65534;  // "nobody"

// A path in a folder of this test process's own under the temporary folder,
// removed when the process ends: suites running at once on one machine never
// share a file.
inline std::string scratch(const std::string& name) {
  static const struct Scratch {
    std::filesystem::path path =
        std::filesystem::path(::testing::TempDir()) / ("krvhost-test-" + std::to_string(getpid()));
    Scratch() {
      std::filesystem::remove_all(path);
      std::filesystem::create_directories(path);
      chmod(path.c_str(), 0755);  // the ordinary user passes through it
    }
    ~Scratch() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  } folder;
  return (folder.path / name).string();
}

// krvhost and the mastering bundle where the ordinary user reaches them: the
// build tree's own, or, where a folder on the way is closed to others (a
// checkout in a home folder of mode 0700), a copy in a temporary folder.
struct OrdinaryUserTool {
  std::string tool;
  std::string bundle;
  std::string unreachable;  // why neither can be reached, for a skip
};

// Whether the ordinary user may run `tool` and read the bundle's library.
inline bool reachableByOrdinaryUser(const std::string& tool, const std::string& library) {
  const pid_t child = fork();
  if (child == 0) {
    const bool dropped = setgroups(0, nullptr) == 0 && setgid(kOrdinaryUser) == 0 && setuid(kOrdinaryUser) == 0;
    _exit(dropped && access(tool.c_str(), X_OK) == 0 && access(library.c_str(), R_OK) == 0 ? 0 : 1);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

inline const OrdinaryUserTool& ordinaryUserTool() {
  static const OrdinaryUserTool found = [] {
    namespace fs = std::filesystem;
    OrdinaryUserTool tool{krvhostTool(), hxBundle(), ""};
    if (geteuid() != 0 || reachableByOrdinaryUser(tool.tool, hxLibrary())) return tool;
    const fs::path folder = scratch("reachable");
    const fs::path library = folder / fs::relative(hxLibrary(), fs::path(hxBundle()).parent_path());
    std::error_code failed;
    fs::create_directories(library.parent_path(), failed);
    fs::copy_file(krvhostTool(), folder / "krvhost", fs::copy_options::overwrite_existing, failed);
    fs::copy_file(hxLibrary(), library, fs::copy_options::overwrite_existing, failed);
    for (fs::path at = library.parent_path(); at != folder.parent_path(); at = at.parent_path())
      chmod(at.c_str(), 0755);
    chmod((folder / "krvhost").c_str(), 0755);
    chmod(library.c_str(), 0644);
    tool = {(folder / "krvhost").string(), (folder / fs::path(hxBundle()).filename()).string(), ""};
    if (!reachableByOrdinaryUser(tool.tool, library.string()))
      tool.unreachable = "neither the build tree nor a copy in " + ::testing::TempDir() + " is reachable by uid " +
                         std::to_string(kOrdinaryUser);
    return tool;
  }();
  return found;
}

struct ToolProcess {
  pid_t pid = -1;
  std::string outPath;
  std::string errPath;
};

inline std::string q(const std::string& s) { return "\"" + s + "\""; }

// `arguments` are shell words after "krvhost".
inline ToolProcess startTool(const std::string& arguments, const ToolOptions& options = {}) {
  static int count = 0;
  const std::string base = scratch("krvhost-" + std::to_string(++count));
  ToolProcess process{-1, base + ".out", base + ".err"};
  const std::string tool = options.ordinaryUser ? ordinaryUserTool().tool : krvhostTool();
  const std::string command = options.feed + " exec " + q(tool) + " " + arguments;
  const int out = open(process.outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int err = open(process.errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  process.pid = fork();
  if (process.pid == 0) {
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    if (!options.folder.empty() && chdir(options.folder.c_str()) != 0) _exit(126);
    if (options.fileSizeLimit >= 0) {
      const rlimit limit = {rlim_t(options.fileSizeLimit), rlim_t(options.fileSizeLimit)};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (options.ordinaryUser && geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(kOrdinaryUser) != 0 || setuid(kOrdinaryUser) != 0))
      _exit(125);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGXFSZ}) signal(s, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out);
  close(err);
  return process;
}

inline ToolRun waitTool(const ToolProcess& process) {
  ToolRun run;
  int status = 0;
  if (process.pid < 0 || waitpid(process.pid, &status, 0) != process.pid) return run;
  if (WIFEXITED(status)) run.code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  std::ifstream out(process.outPath);
  std::stringstream text;
  text << out.rdbuf();
  run.out = text.str();
  std::ifstream err(process.errPath);
  for (std::string line; std::getline(err, line);)
    if (line.find("krvhost: ") != std::string::npos) run.errors.push_back(line.substr(line.find("krvhost: ")));
  unlink(process.outPath.c_str());
  unlink(process.errPath.c_str());
  return run;
}

inline ToolRun runTool(const std::string& arguments, const ToolOptions& options = {}) {
  return waitTool(startTool(arguments, options));
}

inline std::string firstError(const ToolRun& run) { return run.errors.empty() ? "" : run.errors[0]; }
