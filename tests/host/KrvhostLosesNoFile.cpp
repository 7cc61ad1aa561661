/*
 * Runs krvhost in a child process against a target that already holds known bytes, or a folder
 * that takes no new file, then inspects what is left on disk. Failed, interrupted and refused
 * commands must leave the old bytes and no extra file, while a successful one must change the
 * bytes but keep mode and owner. Folder sets up and clears the directory around a run, and its
 * listing exposes stray temporary files. The permission tests run as root or as the ordinary user,
 * and skip where that user cannot reach the tool.
 */
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <set>
#include <thread>
#include <vector>

#include "FileBytes.h"
#include "KrvhostProcess.h"

namespace {

// A fresh folder holding one file, the target, with known bytes.
struct Folder {
  // Loops reuse the same name within one process, so the path may already exist. mkdir then fails
  // harmlessly and the unlinking is what empties it.
  explicit Folder(const std::string& name) : path(scratch(name)) {
    mkdir(path.c_str(), 0755);
    for (const std::string& entry : entries()) unlink((path + "/" + entry).c_str());
  }
  // rmdir takes only an empty directory, so the files go first. This also runs when a failed
  // ASSERT returns early from a test.
  ~Folder() {
    for (const std::string& entry : entries()) unlink((path + "/" + entry).c_str());
    rmdir(path.c_str());
  }
  // The names are gathered before a caller unlinks anything, so the directory does not change
  // during readdir. A folder that cannot be opened gives an empty set, just as an empty one does.
  std::set<std::string> entries() const {
    std::set<std::string> names;
    if (DIR* dir = opendir(path.c_str())) {
      while (const dirent* entry = readdir(dir))
        if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..") names.insert(entry->d_name);
      closedir(dir);
    }
    return names;
  }
  std::string file(const std::string& name) const { return path + "/" + name; }

  std::string path;
};

const std::string kGood = "the good file that was there before";

// Gives -1 when the file has vanished between listing and stat, which then counts as not yet
// written to.
off_t sizeOf(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 ? info.st_size : -1;
}

}  // namespace

// A full disk, as far as the writer can tell: a write that fails midway.
TEST(KrvhostLosesNoFile, AWriteThatFailsLeavesTheTargetAsItWas) {
  struct Case {
    std::string target;
    std::string command;  // the target's path follows the bundle or --out
    // In bytes, and it must stay below the size of the finished output, or the write would
    // succeed.
    long long limit;
  };
  const Case cases[] = {
      {"out.wav", "render BUNDLE --out TARGET", 256 * 1024},
      {"out.flac", "render BUNDLE --out TARGET", 64 * 1024},
      {"state.chunk", "state save BUNDLE TARGET --preset 4", 1000},
  };
  for (const Case& c : cases) {
    Folder folder("krv-full");
    krvtest::writeFile(folder.file(c.target), kGood);
    std::string arguments = c.command;
    arguments.replace(arguments.find("BUNDLE"), 6, q(hxBundle()));
    arguments.replace(arguments.find("TARGET"), 6, q(folder.file(c.target)));
    // The limit is set in the child alone, so this process can still write its own files.
    // Exceeding it raises SIGXFSZ, which startTool resets to its default of ending the process:
    // code 1 instead of -1 shows that krvhost reported the failure itself.
    const ToolRun run = runTool(arguments, {"", false, c.limit});
    EXPECT_EQ(run.code, 1) << c.target;
    // Stops the test here because the next line indexes errors[0].
    ASSERT_EQ(run.errors.size(), 1u) << c.target;
    EXPECT_NE(run.errors[0].find("cannot write " + folder.file(c.target)), std::string::npos) << run.errors[0];
    EXPECT_EQ(krvtest::readFile(folder.file(c.target)), kGood) << c.target;
    EXPECT_EQ(folder.entries(), std::set<std::string>{c.target}) << "the temporary file is gone";
  }
}

TEST(KrvhostLosesNoFile, AnInterruptWhileWritingLeavesTheTargetAsItWas) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    Folder folder("krv-interrupt");
    const std::string target = folder.file("out.wav");
    krvtest::writeFile(target, kGood);
    // Block 1 at a high rate keeps the render busy long enough to be caught writing.
    const ToolProcess process = startTool("render " + q(hxBundle()) + " --rate 192000 --block 1 --out " + q(target));
    bool writing = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // WNOHANG returns 0 while the child runs. Once writing is true the loop ends before another
    // waitpid, so the child is still unreaped and waitTool can collect its status.
    while (!writing && std::chrono::steady_clock::now() < deadline && waitpid(process.pid, nullptr, WNOHANG) == 0) {
      // Any name besides the target is taken for the temporary file, and more than 1000 bytes in
      // it shows that writing is under way.
      for (const std::string& entry : folder.entries())
        writing = writing || (entry != "out.wav" && sizeOf(folder.file(entry)) > 1000);
      if (!writing) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(writing) << "the render ended before it could be interrupted";
    // The shell replaces itself with krvhost through exec, so this pid is krvhost and not a shell
    // in front of it.
    kill(process.pid, signal);
    const ToolRun run = waitTool(process);
    // waitTool sets this only for a death by signal. A handler that cleaned up and then called
    // exit would leave it 0.
    EXPECT_EQ(run.signal, signal) << "it ends by the signal, as tools do";
    EXPECT_EQ(krvtest::readFile(target), kGood);
    EXPECT_EQ(folder.entries(), std::set<std::string>{"out.wav"}) << "the temporary file is gone";
  }
}

TEST(KrvhostLosesNoFile, AnOutputThatCannotBeCreatedFailsBeforeRendering) {
  if (!ordinaryUserTool().unreachable.empty()) GTEST_SKIP() << ordinaryUserTool().unreachable;
  Folder readOnly("krv-read-only");
  chmod(readOnly.path.c_str(), 0555);
  // scratch only builds the path, so this folder does not exist.
  const std::string missing = scratch("krv-no-such-folder");
  struct Case {
    std::string folder;
    bool ordinaryUser;  // as root every folder is writable
    std::string reason;
  };
  const Case cases[] = {{missing, false, "No such file or directory"}, {readOnly.path, true, "Permission denied"}};
  for (const Case& c : cases) {
    // The ordinary user may need the copied bundle, and runTool picks the matching tool from the
    // same option.
    const std::string bundle = q(c.ordinaryUser ? ordinaryUserTool().bundle : hxBundle());
    for (const std::string& command : {"render " + bundle + " --out " + q(c.folder + "/out.wav"),
                                       "state save " + bundle + " " + q(c.folder + "/state.chunk")}) {
      const ToolRun run = runTool(command, {"", c.ordinaryUser, -1});
      EXPECT_EQ(run.code, 1) << command;
      ASSERT_EQ(run.errors.size(), 1u) << command;
      EXPECT_NE(run.errors[0].find("cannot create a file in " + c.folder + ": " + c.reason), std::string::npos)
          << run.errors[0];
      EXPECT_TRUE(run.out.empty()) << "nothing rendered or saved:\n" << run.out;
    }
  }
  EXPECT_TRUE(readOnly.entries().empty());
  // Gives back write permission so the destructor can unlink a file that was created after all.
  chmod(readOnly.path.c_str(), 0755);
}

namespace {

struct OutputCommand {
  std::string arguments;
  std::string target;
};

// Each command that writes a file, with its target in `folder`.
std::vector<OutputCommand> outputCommands(const std::string& bundle, const Folder& folder) {
  // The command holds the path quoted for the shell, while target holds it bare for file calls.
  return {{"render " + q(bundle) + " --out " + q(folder.file("out.wav")), folder.file("out.wav")},
          {"state save " + q(bundle) + " " + q(folder.file("state.chunk")), folder.file("state.chunk")},
          {"editor " + q(bundle) + " --screenshot " + q(folder.file("editor.png")), folder.file("editor.png")}};
}

}  // namespace

// In a folder the user may write to, a file the user may not is as safe as
// it is from any other tool: refused with the reason, before any rendering.
TEST(KrvhostLosesNoFile, AFileTheUserMayNotWriteIsRefusedBeforeRendering) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user takes root";
  if (!ordinaryUserTool().unreachable.empty()) GTEST_SKIP() << ordinaryUserTool().unreachable;
  for (const uid_t owner : {uid_t(0), kOrdinaryUser}) {
    Folder folder("krv-protected");
    // With mode 0777 the folder itself would let a rename replace the target, whatever the
    // target's own mode, so the refusal has to come from the file's permissions.
    chmod(folder.path.c_str(), 0777);
    for (const auto& [command, target] : outputCommands(ordinaryUserTool().bundle, folder)) {
      krvtest::writeFile(target, kGood);
      ASSERT_EQ(chown(target.c_str(), owner, owner), 0);
      chmod(target.c_str(), 0444);
      const ToolRun run = runTool(command, {"", true, -1});
      EXPECT_EQ(run.code, 1) << command;
      ASSERT_EQ(run.errors.size(), 1u) << command;
      EXPECT_NE(run.errors[0].find("cannot write " + target + ": Permission denied"), std::string::npos)
          << run.errors[0];
      EXPECT_TRUE(run.out.empty()) << "nothing rendered or saved:\n" << run.out;
      EXPECT_EQ(krvtest::readFile(target), kGood);
      struct stat after;
      ASSERT_EQ(stat(target.c_str(), &after), 0);
      EXPECT_EQ(after.st_uid, owner) << command;
      // The mask drops the file type bits that stat returns along with the permissions.
      EXPECT_EQ(after.st_mode & 07777, 0444u) << command;
    }
    // The three targets pile up in one folder, so a temporary file left by any of the commands
    // would show here.
    EXPECT_EQ(folder.entries(), (std::set<std::string>{"editor.png", "out.wav", "state.chunk"}));
  }
}

TEST(KrvhostLosesNoFile, AReplacedFileKeepsItsModeAndOwner) {
  if (!ordinaryUserTool().unreachable.empty()) GTEST_SKIP() << ordinaryUserTool().unreachable;
  struct Case {
    bool ordinaryUser;
    mode_t mode;
  };
  // Root keeps another user's file that user's; the ordinary user keeps its own.
  for (const Case& c : {Case{false, 0640}, Case{true, 0604}}) {
    Folder folder("krv-kept");
    chmod(folder.path.c_str(), 0777);
    // Only root can give a file away, so otherwise the file stays with the user running the test.
    const uid_t owner = geteuid() == 0 ? kOrdinaryUser : geteuid();
    const std::string bundle = c.ordinaryUser ? ordinaryUserTool().bundle : hxBundle();
    for (const auto& [command, target] : outputCommands(bundle, folder)) {
      krvtest::writeFile(target, kGood);
      ASSERT_EQ(chown(target.c_str(), owner, owner), 0);
      chmod(target.c_str(), c.mode);
      const ToolRun run = runTool(command, {"", c.ordinaryUser, -1});
      EXPECT_EQ(run.code, 0) << command << ": " << (run.errors.empty() ? "" : run.errors[0]);
      // Without changed bytes, the mode and owner checks below would pass on an untouched file.
      EXPECT_NE(krvtest::readFile(target), kGood) << command;
      struct stat after;
      ASSERT_EQ(stat(target.c_str(), &after), 0);
      EXPECT_EQ(after.st_uid, owner) << command;
      EXPECT_EQ(after.st_gid, owner) << command;
      EXPECT_EQ(after.st_mode & 07777, c.mode) << command;
    }
  }
}
