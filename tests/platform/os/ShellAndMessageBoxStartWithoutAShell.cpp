#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "FakeProgram.h"
#include "KRVMessageBox.h"
#include "KRVShell.h"

TEST(ShellOpenTarget, RefusesTargetsThatWouldReadAsOptions) {
  int calls = 0;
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
  const std::string log = ::testing::TempDir() + "/krv_xdg_args_" + std::to_string(getpid());
  struct Case {
    int exitCode;
    int32_t result;
  };
  // xdg-open: 0 done, 3 no opener tool, 4 nothing handles the type, 2 the file is missing.
  for (const Case c : {Case{0, 42}, Case{3, 31}, Case{4, 31}, Case{2, 2}}) {
    krvtest::FakeProgram xdg("xdg-open", "echo \"$#:$1\" > '" + log + "'; exit " + std::to_string(c.exitCode));
    EXPECT_EQ(krvShellOpen("/tmp/my manual; rm x.pdf"), c.result) << c.exitCode;
    EXPECT_EQ(krvtest::readFile(log), "1:/tmp/my manual; rm x.pdf\n");
  }
}

TEST(MessageBoxOutput, SinkSeesTextAndTitleAndNoDisplayWritesToStderr) {
  std::string seen;
  krvSetMessageBoxSink([&](const char* text, const char* title) { seen = std::string(title) + "|" + text; });
  krvMessageBox("Make sure Acrobat Reader is installed", "Could not open manual file");
  EXPECT_EQ(seen, "Could not open manual file|Make sure Acrobat Reader is installed");
  krvSetMessageBoxSink(nullptr);

  const char* display = std::getenv("DISPLAY");
  const std::string saved = display ? display : "";
  unsetenv("DISPLAY");
  ::testing::internal::CaptureStderr();
  krvMessageBox("Could not open user manual", "");
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("Could not open user manual"), std::string::npos);
  if (display) setenv("DISPLAY", saved.c_str(), 1);
}

TEST(MessageBoxOutput, ADisplayShowsADialogWithTheTextAsOneArgument) {
  const std::string log = ::testing::TempDir() + "/krv_zenity_box_" + std::to_string(getpid());
  krvtest::FakeProgram zenity("zenity", "for a in \"$@\"; do echo \"$a\"; done > '" + log + "'");
  const char* display = std::getenv("DISPLAY");
  const std::string saved = display ? display : "";
  setenv("DISPLAY", ":99", 1);
  krvMessageBox("Could not open user's preset folder", "/home/u/$(rm -rf x)");
  EXPECT_EQ(krvtest::readFile(log),
            "--error\n--no-markup\n--title=/home/u/$(rm -rf x)\n--text=Could not open user's preset folder\n");
  if (display)
    setenv("DISPLAY", saved.c_str(), 1);
  else
    unsetenv("DISPLAY");
}

TEST(QuestionBox, AsksWithYesAndNoAndAnswersNoWhenItCannotAsk) {
  const std::string log = ::testing::TempDir() + "/krv_zenity_question_" + std::to_string(getpid());
  const char* display = std::getenv("DISPLAY");
  const std::string saved = display ? display : "";
  setenv("DISPLAY", ":99", 1);
  // zenity answers 0 for Yes, 1 for No; anything else means no answer was given.
  for (const auto& [exitCode, yes] : {std::pair{0, true}, std::pair{1, false}, std::pair{5, false}}) {
    krvtest::FakeProgram zenity(
        "zenity", "for a in \"$@\"; do echo \"$a\"; done > '" + log + "'; exit " + std::to_string(exitCode));
    EXPECT_EQ(krvAskYesNo("\"a.krv\" already exists. Do you want to replace it?", "Save preset"), yes) << exitCode;
    EXPECT_EQ(krvtest::readFile(log),
              "--question\n--no-markup\n--title=Save preset\n--text=\"a.krv\" already exists. Do you want to replace "
              "it?\n");
  }
  unsetenv("DISPLAY");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(krvAskYesNo("Replace it?", "Save preset")) << "nothing is done unasked";
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("Replace it?"), std::string::npos);
  if (display) setenv("DISPLAY", saved.c_str(), 1);

  std::string seen;
  krvSetQuestionSink([&](const char* text, const char* title) {
    seen = std::string(title) + "|" + text;
    return true;
  });
  EXPECT_TRUE(krvAskYesNo("Replace it?", "Save preset"));
  EXPECT_EQ(seen, "Save preset|Replace it?");
  krvSetQuestionSink(nullptr);
}
