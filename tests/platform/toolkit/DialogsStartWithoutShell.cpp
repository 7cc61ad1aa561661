/*
 * Checks the file selector from the arguments it builds for zenity to the path it hands back. The
 * first test looks at the argument list alone, and the others run a selector on a headless frame.
 * There the answer comes from a fake zenity, from the KRVTK_FILE_SELECTOR_ANSWER variable or from
 * an answer hook, so no dialog appears. Each of these ends by releasing the selector with forget()
 * and then closing the frame.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "FakeProgram.h"
#include "FileBytes.h"
#include "ToolkitTestViews.h"

using namespace tktest;

namespace {
// Opened without a parent window, so no display is needed. The caller ends its use with close().
Frame* headlessFrame() {
  auto* f = new Frame({0, 0, 10, 10});
  f->open(nullptr, PlatformType::kHeadless);
  return f;
}
}  // namespace

TEST(FileSelectorDialog, ArgumentsKeepOutsideTextInSingleArguments) {
  FileSelector::Request r;
  r.style = FileSelector::Style::kSave;
  r.title = "Save \"preset\"; rm -rf ~ $(reboot)";
  r.initialDirectory = "/home/u/My presets";
  // Begins with a dash on purpose of the case: joined to the folder inside --filename=, it cannot
  // be read as an option of its own.
  r.defaultName = "-n odd.krv";
  r.extensions.push_back({"Preset", "krv"});
  const auto args = FileSelector::dialogArguments(r);
  EXPECT_EQ(args,
            (std::vector<std::string>{"zenity", "--file-selection", "--save", "--confirm-overwrite",
                                      "--title=Save \"preset\"; rm -rf ~ $(reboot)",
                                      "--filename=/home/u/My presets/-n odd.krv", "--file-filter=Preset | *.krv"}));
}

TEST(FileSelectorDialog, RunsTheProgramAndReadsTheChosenPath) {
  const std::string log = ::testing::TempDir() + "/krvtk_zenity_args_" + std::to_string(getpid());
  // The arguments go to the log and the path to standard output, where the selector reads it. echo
  // ends the path with a newline, which must not be part of the result.
  krvtest::FakeProgram zenity("zenity", "for a in \"$@\"; do echo \"$a\"; done > '" + log + "'; echo '/tmp/a b;c.krv'");
  // A set variable would answer in place of the program.
  unsetenv("KRVTK_FILE_SELECTOR_ANSWER");
  Frame* frame = headlessFrame();
  FileSelector* s = FileSelector::create(frame, FileSelector::Style::kSave);
  s->setTitle("Save preset; echo hacked");
  ASSERT_TRUE(s->runModal());
  EXPECT_EQ(std::string(s->getSelectedFile(0)), "/tmp/a b;c.krv");
  EXPECT_NE(krvtest::readFile(log).find("--title=Save preset; echo hacked\n"), std::string::npos)
      << "the title arrives as one argument";
  s->forget();
  frame->close();
}

TEST(FileSelectorDialog, CancelAnswersFalse) {
  // Exit code 1 without output is a cancelled dialog, after which there are no files and the first
  // path is null, not an empty string.
  krvtest::FakeProgram zenity("zenity", "exit 1");
  unsetenv("KRVTK_FILE_SELECTOR_ANSWER");
  Frame* frame = headlessFrame();
  FileSelector* s = FileSelector::create(frame, FileSelector::Style::kSave);
  EXPECT_FALSE(s->runModal());
  EXPECT_EQ(s->getNumSelectedFiles(), 0u);
  EXPECT_EQ(s->getSelectedFile(0), nullptr);
  s->forget();
  frame->close();
}

TEST(FileSelectorDialog, ScriptedAnswersAndTheOutBufferLimit) {
  Frame* frame = headlessFrame();
  EXPECT_EQ(FileSelector::create(nullptr, FileSelector::Style::kSave), nullptr);
  FileSelector* s = FileSelector::create(frame, FileSelector::Style::kSave);
  setenv("KRVTK_FILE_SELECTOR_ANSWER", "/tmp/from-env.krv", 1);
  ASSERT_TRUE(s->runModal());
  EXPECT_STREQ(s->getSelectedFile(0), "/tmp/from-env.krv");
  setenv("KRVTK_FILE_SELECTOR_ANSWER", "", 1);
  EXPECT_FALSE(s->runModal()) << "empty means cancelled";
  unsetenv("KRVTK_FILE_SELECTOR_ANSWER");

  // Set after the variable is gone, so the answer can only be the hook's. It runs inside runModal
  // and therefore sees the title set below.
  FileSelector::setAnswerHook([](const FileSelector::Request& r) {
    EXPECT_EQ(r.title, "T");
    return std::vector<std::string>{"/tmp/12345678.krv"};
  });
  s->setTitle("T");
  ASSERT_TRUE(s->runModal());
  // The path has 5 + 8 + 4 = 17 characters, so 18 bytes are the exact fit with the NUL and 17 are
  // one too few.
  char exact[18];
  char small[17];
  std::memset(small, 'x', sizeof small);
  EXPECT_TRUE(s->copySelectedFile(0, exact, sizeof exact));
  EXPECT_STREQ(exact, "/tmp/12345678.krv");
  EXPECT_FALSE(s->copySelectedFile(0, small, sizeof small)) << "17 characters and the NUL do not fit in 17";
  EXPECT_EQ(small[0], 'x') << "a refused copy writes nothing";
  EXPECT_FALSE(s->copySelectedFile(1, exact, sizeof exact));
  // The hook belongs to the class and not to one selector, so it would go on answering for later
  // tests.
  FileSelector::setAnswerHook(nullptr);
  s->forget();
  frame->close();
}
