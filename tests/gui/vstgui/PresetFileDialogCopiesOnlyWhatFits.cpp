/*
 * Checks what a preset file dialog asks for and how it hands back the chosen path. The fixture
 * installs an answer hook in the toolkit's file selector, so save and open receive prepared paths
 * in place of a user's choice. The hook also stores the request it was given, which the tests
 * compare afterwards. answer() therefore has to run before the save or open it serves.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "CKRVPresetFileDialog.h"
#include "GuiProbes.h"
#include "TkFileSelector.h"

namespace {

using Halcyra::CKRVPresetFileDialog;

const CKRVPresetFileDialog::Request kRequest{"Save preset", "/home/u/presets", "My Preset", "Preset", "krv"};

class PresetFileDialog : public ::testing::Test {
 protected:
  void answer(std::vector<std::string> paths) {
    krvtk::FileSelector::setAnswerHook([this, paths](const krvtk::FileSelector::Request& r) {
      asked = r;
      return paths;
    });
  }
  // The hook captures a pointer to this fixture and is set through a static call, so it must be
  // cleared before the fixture is destroyed.
  void TearDown() override { krvtk::FileSelector::setAnswerHook(nullptr); }

  HeadlessFrame frame;
  krvtk::FileSelector::Request asked;
};

TEST_F(PresetFileDialog, SaveAsksWithTheRequestAndCopiesThePath) {
  answer({"/home/u/presets/a.krv"});
  char out[64] = "untouched";
  EXPECT_TRUE(CKRVPresetFileDialog::save(frame.get(), kRequest, out, sizeof out));
  EXPECT_STREQ(out, "/home/u/presets/a.krv");
  EXPECT_EQ(asked.style, krvtk::FileSelector::Style::kSave);
  EXPECT_EQ(asked.title, "Save preset");
  EXPECT_EQ(asked.initialDirectory, "/home/u/presets");
  EXPECT_EQ(asked.defaultName, "My Preset");
  ASSERT_EQ(asked.extensions.size(), 1u);
  EXPECT_EQ(asked.extensions[0].extension, "krv");
}

TEST_F(PresetFileDialog, PathThatDoesNotFitIsRefused) {
  const std::string path = "/home/u/presets/" + std::string(40, 'x') + ".krv";
  struct Case {
    size_t size;
    bool fits;
  };
  // The path has 16 + 40 + 4 = 60 characters. Size 61 leaves room for the terminating zero; 60 is
  // already one too small.
  for (const Case& c : {Case{path.size() + 1, true}, Case{path.size(), false}, Case{8, false}, Case{0, false}}) {
    answer({path});
    char out[128];
    std::strcpy(out, "untouched");
    EXPECT_EQ(CKRVPresetFileDialog::save(frame.get(), kRequest, out, c.size), c.fits) << c.size;
    // A refused path leaves the buffer as it was, with no shortened copy in it.
    EXPECT_STREQ(out, c.fits ? path.c_str() : "untouched") << c.size;
  }
}

TEST_F(PresetFileDialog, NothingChosenOrNowhereToPutItAnswersFalse) {
  char out[64] = "untouched";
  answer({});
  EXPECT_FALSE(CKRVPresetFileDialog::save(frame.get(), kRequest, out, sizeof out));
  answer({"/a.krv"});
  EXPECT_FALSE(CKRVPresetFileDialog::save(nullptr, kRequest, out, sizeof out));
  EXPECT_FALSE(CKRVPresetFileDialog::save(frame.get(), kRequest, nullptr, 64));
  EXPECT_STREQ(out, "untouched");
}

TEST_F(PresetFileDialog, OpenAsksForOneFileOfTheType) {
  answer({"/home/u/presets/b.krv"});
  char out[64];
  EXPECT_TRUE(CKRVPresetFileDialog::open(frame.get(), kRequest, out, sizeof out));
  EXPECT_STREQ(out, "/home/u/presets/b.krv");
  EXPECT_EQ(asked.style, krvtk::FileSelector::Style::kOpen);
  EXPECT_FALSE(asked.multiple);
}

}  // namespace
