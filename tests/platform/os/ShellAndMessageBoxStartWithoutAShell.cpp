/*
 * Checks how a file is opened, a message shown and a yes or no question asked through outside
 * programs, with text from outside passed as single arguments. A test either sets a sink, which
 * receives the call in the process, or puts a FakeProgram in place of xdg-open or zenity that
 * writes its arguments to a log. DISPLAY decides between a zenity dialog and plain text on
 * standard error. Sinks outlast the call that sets them, so the tests reset them to null when
 * done. The signal test forks a child that holds a dialog open and watches from outside how both
 * end.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <string>
#include <utility>

#include "FakeProgram.h"
#include "FileBytes.h"
#include "KRVMessageBox.h"
#include "KRVShell.h"

namespace {

// DISPLAY as a test needs it (null: not set), put back as it was afterwards.
class DisplayFor {
 public:
  explicit DisplayFor(const char* value) : mHad(std::getenv("DISPLAY") != nullptr) {
    // Copied before the change below, because setenv and unsetenv may invalidate the pointer that
    // getenv returned. mHad keeps an unset variable apart from an empty one.
    if (mHad) mSaved = std::getenv("DISPLAY");
    if (value)
      setenv("DISPLAY", value, 1);
    else
      unsetenv("DISPLAY");
  }
  ~DisplayFor() {
    if (mHad)
      setenv("DISPLAY", mSaved.c_str(), 1);
    else
      unsetenv("DISPLAY");
  }

 private:
  bool mHad;
  std::string mSaved;
};

// Written by the signal handler in a forked child, hence the type that a handler may write. The
// parent's copy stays 0, so every child starts from 0.
volatile sig_atomic_t gNoted = 0;

}  // namespace

TEST(ShellOpenTarget, RefusesTargetsThatWouldReadAsOptions) {
  int calls = 0;
  // The counter shows that the refused targets never get as far as the sink, and the accepted one
  // returns the answer of the sink.
  krvSetShellOpenSink([&](const char*) {
    ++calls;
    return 42;
  });
  EXPECT_EQ(krvShellOpen("-e rm"), 2);
  EXPECT_EQ(krvShellOpen(""), 2);
  EXPECT_EQ(krvShellOpen(nullptr), 2);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(krvShellOpen("/usr/share/doc/manual.pdf"), 42);
  krvSetShellOpenSink(nullptr);
}

TEST(ShellOpenTarget, PassesThePathAsOneArgumentAndMapsTheAnswer) {
  // The process id keeps test processes that run at the same time from writing to the same log.
  const std::string log = ::testing::TempDir() + "/krv_xdg_args_" + std::to_string(getpid());
  struct Case {
    int exitCode;
    int32_t result;
  };
  // xdg-open: 0 done, 3 no opener tool, 4 nothing handles the type, 2 the file is missing.
  for (const Case c : {Case{0, 42}, Case{3, 31}, Case{4, 31}, Case{2, 2}}) {
    // The script logs the number of arguments and the first one. Had a shell split the path, the
    // count would not be 1 and the text would stop at the space.
    krvtest::FakeProgram xdg("xdg-open", "echo \"$#:$1\" > '" + log + "'; exit " + std::to_string(c.exitCode));
    EXPECT_EQ(krvShellOpen("/tmp/my manual; rm x.pdf"), c.result) << c.exitCode;
    EXPECT_EQ(krvtest::readFile(log), "1:/tmp/my manual; rm x.pdf\n");
  }
}

TEST(MessageBoxOutput, SinkSeesTextAndTitleAndNoDisplayWritesToStderr) {
  std::string seen;
  // Title and text are joined in the opposite order to the parameters, so a mix-up of the two
  // would show in seen.
  krvSetMessageBoxSink([&](const char* text, const char* title) { seen = std::string(title) + "|" + text; });
  krvMessageBox("Make sure Acrobat Reader is installed", "Could not open manual file");
  EXPECT_EQ(seen, "Could not open manual file|Make sure Acrobat Reader is installed");
  krvSetMessageBoxSink(nullptr);

  const DisplayFor none(nullptr);
  ::testing::internal::CaptureStderr();
  krvMessageBox("Could not open user manual", "");
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("Could not open user manual"), std::string::npos);
}

TEST(MessageBoxOutput, ADisplayShowsADialogWithTheTextAsOneArgument) {
  const std::string log = ::testing::TempDir() + "/krv_zenity_box_" + std::to_string(getpid());
  // One line per argument: a title or text that was split would add lines, and an expanded $(...)
  // would change its line.
  krvtest::FakeProgram zenity("zenity", "for a in \"$@\"; do echo \"$a\"; done > '" + log + "'");
  const DisplayFor display(":99");
  krvMessageBox("Could not open user's preset folder", "/home/u/$(rm -rf x)");
  EXPECT_EQ(krvtest::readFile(log),
            "--error\n--no-markup\n--title=/home/u/$(rm -rf x)\n--text=Could not open user's preset folder\n");
}

// A dialog open when the process is asked to end goes first; the process
// then gets the signal as it would have without the dialog (its default
// action, or its own handler, as krvhost's window has), and opens no
// further dialog.
TEST(MessageBoxOutput, ASignalToEndClosesTheOpenDialogFirstAndThenReachesTheProcess) {
  const std::string started = ::testing::TempDir() + "/krv_zenity_started_" + std::to_string(getpid());
  // exec keeps the process id that was just written, so the logged number is that of the open
  // dialog. Appending leaves one line for every dialog started.
  krvtest::FakeProgram zenity("zenity", "echo $$ >> '" + started + "'; exec sleep 600");
  const DisplayFor display(":99");
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    for (const bool handled : {false, true}) {
      const std::string name = std::to_string(signal) + (handled ? " handled" : " by default");
      // The id left by the previous round would end the wait below before the new dialog is up.
      unlink(started.c_str());
      const pid_t child = fork();
      if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        struct sigaction action = {};
        // The action is set even for the default case, because a child inherits ignored signals
        // from whatever started the tests.
        action.sa_handler = SIG_DFL;
        if (handled) action.sa_handler = [](int s) { gNoted = s; };
        sigaction(signal, &action, nullptr);
        krvMessageBox("Could not open user's preset folder", "");
        // By default the signal has to end the child inside krvMessageBox, so status 10 means it
        // survived. With a handler the child goes on, the second box must return without a dialog,
        // and 0 is reported only if the handler saw this very signal. _exit leaves out the exit
        // handlers inherited from the test process.
        if (!handled) _exit(10);
        krvMessageBox("A second box", "");
        _exit(gNoted == signal ? 0 : 11);
      }
      // Polls every 10 ms for up to 10 seconds, since the signal must not be sent before the
      // dialog is open.
      for (int waited = 0; waited < 10000 && krvtest::readFile(started).empty(); waited += 10) usleep(10 * 1000);
      ASSERT_FALSE(krvtest::readFile(started).empty()) << name << ": no dialog";
      const pid_t dialog = pid_t(std::stol(krvtest::readFile(started)));
      kill(child, signal);
      int status = 0;
      pid_t ended = 0;
      // With WNOHANG, waitpid returns 0 while the child still runs, so ended stays 0 if the 10
      // seconds pass.
      for (int waited = 0; waited < 10000 && (ended = waitpid(child, &status, WNOHANG)) == 0; waited += 10)
        usleep(10 * 1000);
      if (ended == 0) {
        // A child that hangs is killed and reaped so that it does not outlive the test, while
        // ended keeps its 0 for the check below.
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
      }
      EXPECT_NE(ended, 0) << name << ": the process waits for the dialog";
      if (handled)
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name << ": status " << status;
      else
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << name << ": status " << status;
      // Signal 0 sends nothing and only asks whether the process exists.
      EXPECT_NE(kill(dialog, 0), 0) << name << ": the dialog is still open";
      const std::string dialogs = krvtest::readFile(started);
      EXPECT_EQ(std::count(dialogs.begin(), dialogs.end(), '\n'), 1) << name << ": one dialog only";
      // Ends a dialog that failed the check above, which would otherwise sleep on for up to 600
      // seconds.
      kill(dialog, SIGKILL);
    }
  }
  unlink(started.c_str());
}

TEST(QuestionBox, AsksWithYesAndNoAndAnswersNoWhenItCannotAsk) {
  const std::string log = ::testing::TempDir() + "/krv_zenity_question_" + std::to_string(getpid());
  {
    const DisplayFor display(":99");
    // zenity answers 0 for Yes, 1 for No; anything else means no answer was given.
    for (const auto& [exitCode, yes] : {std::pair{0, true}, std::pair{1, false}, std::pair{5, false}}) {
      krvtest::FakeProgram zenity(
          "zenity", "for a in \"$@\"; do echo \"$a\"; done > '" + log + "'; exit " + std::to_string(exitCode));
      // Exit code 5 is neither answer and has to count as No, so that a dialog that failed never
      // replaces a file.
      EXPECT_EQ(krvAskYesNo("\"a.krv\" already exists. Do you want to replace it?", "Save preset"), yes) << exitCode;
      EXPECT_EQ(krvtest::readFile(log),
                "--question\n--no-markup\n--title=Save preset\n--text=\"a.krv\" already exists. Do you want to "
                "replace it?\n");
    }
  }
  {
    const DisplayFor none(nullptr);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(krvAskYesNo("Replace it?", "Save preset")) << "nothing is done unasked";
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Replace it?"), std::string::npos);
  }

  std::string seen;
  // The sink says yes, which cannot be mistaken for the No given when nobody can be asked.
  krvSetQuestionSink([&](const char* text, const char* title) {
    seen = std::string(title) + "|" + text;
    return true;
  });
  EXPECT_TRUE(krvAskYesNo("Replace it?", "Save preset"));
  EXPECT_EQ(seen, "Save preset|Replace it?");
  krvSetQuestionSink(nullptr);
}
