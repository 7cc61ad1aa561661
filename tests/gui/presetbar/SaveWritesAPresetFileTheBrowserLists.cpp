// The bar's Save with the toolkit's save dialog replaced by a recorder: what
// the dialog is asked, the one ".krv" the file ends in, the file the browser
// lists and loads back, and the paths and writes that fail.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "BarWrapper.h"
#include "KRVCategoryColumn.h"
#include "KRVPresetColumns.h"
#include "KRVPresetDatabase.h"
#include "KRVPresetFileWriter.h"
#include "KRVPresetMenuGroupSwitch.h"
#include "PresetBarPresetMenu.h"

namespace fs = std::filesystem;

namespace {

// Drives the bar's Save from the click to the file on disk and back into the active preset. The
// helpers set dialogAnswer before they click, since the click is what asks for a path; the tests
// then look at the recorded request, the messages and the files under presetRoot(). The tests
// count files from an empty preset folder. FileSizeLimit adds the case of a file that opens but
// cannot be written in full.
class SavePreset : public BarFixture {
 protected:
  void SetUp() override {
    BarFixture::SetUp();
    open();
  }
  void save(const std::string& answer) {
    dialogAnswer = {answer};
    clickBand(wrapper.getLayout().save);
  }
  void saveCancelled() {
    // An empty answer list stands for a dialog closed without a choice.
    dialogAnswer = {};
    clickBand(wrapper.getLayout().save);
  }
  // Paths come back relative to the folder, subfolders included. Directories are left out, so a
  // tree without files gives an empty list. The iteration order is unspecified, which is why the
  // tests compare a count or a single name.
  std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& item : fs::recursive_directory_iterator(folder))
      if (item.is_regular_file()) names.push_back(fs::relative(item.path(), folder).string());
    return names;
  }
};

// An instance's file size limit for the length of a scope; writes beyond it fail.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &kept);
    // Crossing the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write return an error instead.
    previous = signal(SIGXFSZ, SIG_IGN);
    // Starting from the current limits keeps the hard limit as it was, so the destructor may raise
    // the soft one again without privileges.
    rlimit limit = kept;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &kept);
    signal(SIGXFSZ, previous);
  }
  // A copy would put the old limit and handler back a second time, at the end of its own scope.
  // Both settings belong to the whole process.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit kept{};
  sighandler_t previous;
};

}  // namespace

TEST_F(SavePreset, TheDialogIsAskedWithTheActiveNameAndACancelWritesNothing) {
  saveCancelled();
  saveCancelled();
  // Two cancelled saves give two requests, so a cancel does not stop the next click from asking
  // again.
  ASSERT_EQ(asked.size(), 2u);
  const krvtk::FileSelector::Request& r = asked.back();
  EXPECT_EQ(r.style, krvtk::FileSelector::Style::kSave);
  EXPECT_EQ(r.title, "Save preset");
  EXPECT_EQ(r.initialDirectory, presetRoot().string());
  EXPECT_EQ(r.defaultName, "Default.krv");
  ASSERT_EQ(r.extensions.size(), 1u);
  EXPECT_EQ(r.extensions[0].description, "KRV Preset");
  EXPECT_EQ(r.extensions[0].extension, "krv");
  EXPECT_TRUE(filesIn(presetRoot()).empty());
  EXPECT_TRUE(messages.empty());
}

TEST_F(SavePreset, TheFileEndsInExactlyOneKrv) {
  // Repeated extensions shrink to one and a missing one is added. The comparison is case
  // sensitive: "z.KRV" does not count as having the extension and becomes "z.KRV.krv".
  const struct {
    const char* chosen;
    const char* written;
  } cases[] = {{"x.krv.krv", "x.krv"}, {"y", "y.krv"}, {"z.KRV", "z.KRV.krv"}, {"w.krv", "w.krv"}};
  for (const auto& c : cases) {
    save((presetRoot() / c.chosen).string());
    EXPECT_TRUE(fs::exists(presetRoot() / c.written)) << c.chosen;
  }
  EXPECT_EQ(filesIn(presetRoot()).size(), std::size(cases)) << "no x.krv.krv";

  // The name is written straight into the active record, because a preset may already carry the
  // extension in its name.
  std::strcpy(state->activeWorking->name, "Kept.krv.krv");
  saveCancelled();
  EXPECT_EQ(asked.back().defaultName, "Kept.krv") << "the offered name too";
}

TEST_F(SavePreset, TheSavedFileIsListedAndLoadsBackToTheSameValues) {
  // The folder has to exist before the save; a path into a missing folder writes nothing.
  fs::create_directories(presetRoot() / "Mixing");
  controller.setParameter(8, 0.33);
  controller.setParameter(9, 0.77);
  // A copy, not a reference: loading the preset later overwrites activeWorking, and the comparison
  // needs the values from before the save.
  const KRVPresetRecord saved = *state->activeWorking;
  const KRVPresetSelection selection = state->selection;
  save((presetRoot() / "Mixing" / "Warm").string());
  ASSERT_EQ(filesIn(presetRoot()), (std::vector<std::string>{"Mixing/Warm.krv"}));
  EXPECT_TRUE(state->selection == selection) << "saving selects nothing";
  // Saving leaves the modified mark set. It is the load at the end that clears it.
  EXPECT_EQ(*state->activeModified, 1);
  ASSERT_EQ(getGroupSize(kKRVUserBank, 0), 1) << "the user bank was rescanned";

  // Through the browser: "My presets", then its one preset.
  clickBand(wrapper.getLayout().nameField);
  PresetBarPresetMenu* browser = wrapper.getBrowser();
  clickPopup(browser->getBankTabs()->getTabRect(2));
  const KRVRect& cell = browser->getPresetColumns()->getItem(0).rect;
  clickPopup(cell);
  EXPECT_STREQ(state->activeWorking->name, "Warm");
  for (int32_t i = 0; i < kKRVStoredParameterCount; ++i) {
    // Parameters whose kind lacks the stored flag are left out of the comparison. The others must
    // match exactly, without a tolerance.
    if (getParameterKind(i) & kKRVKindStored) {
      EXPECT_EQ(state->activeWorking->values[i], saved.values[i]) << i;
    }
  }
  EXPECT_EQ(*state->activeModified, 0);
}

TEST_F(SavePreset, APathThatDoesNotFitIsRefusedWithAMessage) {
  // Each folder name has 150 characters, which common file systems accept, so the folders can be
  // created. The path to x.krv is still 308 characters longer than the root.
  const fs::path deep = presetRoot() / std::string(150, 'a') / std::string(150, 'b');
  fs::create_directories(deep);
  // Root, one slash and 1021 minus the root's length in c's make 1022 characters whatever the root
  // is, and 1026 with ".krv". The root itself must not be longer than 1021.
  const std::string tooLongWithTheExtension =
      (presetRoot() / std::string(1021 - presetRoot().string().size(), 'c')).string();
  for (const std::string& chosen : {tooLongWithTheExtension, (deep / "x.krv").string()}) {
    SCOPED_TRACE(chosen.size());
    // The messages pile up over both cases, and each case expects exactly one.
    messages.clear();
    save(chosen);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, kKRVPresetPathTooLong);
    EXPECT_TRUE(filesIn(presetRoot()).empty());
  }
}

TEST_F(SavePreset, AFileThatCannotBeOpenedWritesNothing) {
  save((presetRoot() / "missing" / "x").string());
  EXPECT_TRUE(filesIn(presetRoot()).empty());
  // A file that cannot be opened gives no message, unlike a path that is too long or a write that
  // fails.
  EXPECT_TRUE(messages.empty());
}

TEST_F(SavePreset, AFailedWriteDeletesThePartialFileAndSaysSo) {
  const fs::path target = presetRoot() / "Big.krv";
  {
    // The limit lies above zero and below the blob's size, so the file can be created but not
    // completed. The inner scope lifts it before the checks run.
    FileSizeLimit limit(100);  // the blob is 657 bytes
    save(target.string());
  }
  EXPECT_FALSE(fs::exists(target)) << "no file that lists and then fails to load";
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, target.string());
  EXPECT_EQ(getGroupSize(kKRVUserBank, 0), 0);
}
