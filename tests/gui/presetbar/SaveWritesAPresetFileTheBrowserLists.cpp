// The bar's Save with the toolkit's save dialog replaced by a recorder: what
// the dialog is asked, the one ".krv" the file ends in, the file the browser
// lists and loads back, the existing preset it asks about or keeps whole,
// and the paths, names and writes that fail, each with its message.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BarWrapper.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "KRVCategoryColumn.h"
#include "KRVPresetColumns.h"
#include "KRVPresetDatabase.h"
#include "KRVPresetFileWriter.h"
#include "KRVPresetMenuGroupSwitch.h"
#include "OrdinaryUser.h"
#include "PresetBarPresetMenu.h"
#include "PresetBlobBytes.h"

namespace fs = std::filesystem;

namespace {

// The tests choose what the dialog will answer, click Save, and compare what came out: dialog
// requests in asked, yes-or-no prompts in questions, errors in messages, and the files on disk. An
// answer is reduced to one ".krv", checked for length and for an existing file under a name the
// dialog did not see, and then written. A failed save must leave the folders as they were; a
// successful one rescans the user bank, which the tests read back.
class SavePreset : public BarFixture {
 protected:
  void SetUp() override {
    BarFixture::SetUp();
    open();
  }
  void save(const std::string& answer) {
    // The answer has to be in place before the click, because the dialog is asked while the click
    // is handled.
    dialogAnswer = {answer};
    clickBand(wrapper.getLayout().save);
  }
  void saveCancelled() {
    dialogAnswer = {};
    clickBand(wrapper.getLayout().save);
  }
  // Every entry below the folder, hidden ones (a temporary file) included.
  std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    // Paths are relative, as in "Mixing/Warm.krv", and folders are left out, so a root that holds
    // just empty folders counts as empty. The iterator's order is unspecified; the exact
    // comparisons below involve at most one file.
    for (const auto& item : fs::recursive_directory_iterator(folder))
      if (!item.is_directory()) names.push_back(fs::relative(item.path(), folder).string());
    return names;
  }
  static std::vector<uint8_t> bytesOf(const fs::path& path) {
    const std::string bytes = krvtest::readFile(path);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
  }
  // A preset of another sound, as a user saved it before.
  std::vector<uint8_t> keptPreset() {
    // Overwrites the name and the values of a copy of the active record, so a later call gives the
    // same bytes to compare with as long as the record's other fields are unchanged.
    KRVPresetRecord kept = *state->activeWorking;
    setPresetRecordName(&kept, "Keep");
    for (float& v : kept.values) v = 0.125f;
    return blobbytes::presetBlob(*state, kept);
  }
  // The preset folders as in a user's own home: an ordinary user may enter
  // them (the temporary base is the superuser's own otherwise).
  bool reachableAsOrdinaryUser() {
    fs::permissions(base, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    // The switch of user lasts until the return value has been computed; the destructor then ends
    // it.
    krvtest::OrdinaryUser user;
    return krvtest::OrdinaryUser::canEnter(presetRoot().string());
  }
  // The message names the file (its path is the title) and the reason.
  static std::string saveFailure(const std::string& name, int error) {
    return "Could not save the preset file \"" + name + "\": " + std::strerror(error);
  }
};

}  // namespace

TEST_F(SavePreset, TheDialogIsAskedWithTheActiveNameAndACancelWritesNothing) {
  saveCancelled();
  saveCancelled();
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
  const struct {
    const char* chosen;
    // Repeated endings are reduced to one, so x.krv.krv becomes x.krv. The match is
    // case-sensitive: z.KRV keeps its ending as part of the name and gets .krv after it.
    const char* written;
  } cases[] = {{"x.krv.krv", "x.krv"}, {"y", "y.krv"}, {"z.KRV", "z.KRV.krv"}, {"w.krv", "w.krv"}};
  for (const auto& c : cases) {
    save((presetRoot() / c.chosen).string());
    EXPECT_TRUE(fs::exists(presetRoot() / c.written)) << c.chosen;
  }
  EXPECT_EQ(filesIn(presetRoot()).size(), std::size(cases)) << "no x.krv.krv";

  std::strcpy(state->activeWorking->name, "Kept.krv.krv");
  saveCancelled();
  EXPECT_EQ(asked.back().defaultName, "Kept.krv") << "the offered name too";
}

TEST_F(SavePreset, TheSavedFileIsListedAndLoadsBackToTheSameValues) {
  fs::create_directories(presetRoot() / "Mixing");
  controller.setParameter(8, 0.33);
  controller.setParameter(9, 0.77);
  const KRVPresetRecord saved = *state->activeWorking;
  const KRVPresetSelection selection = state->selection;
  save((presetRoot() / "Mixing" / "Warm").string());
  ASSERT_EQ(filesIn(presetRoot()), (std::vector<std::string>{"Mixing/Warm.krv"}));
  EXPECT_TRUE(state->selection == selection) << "saving selects nothing";
  // Saving writes the sound out but does not make it the loaded preset, so the edits still count
  // as changes.
  EXPECT_EQ(*state->activeModified, 1);
  // Group 0 counts the file although it lies in the subfolder Mixing. Taking item 0 from the
  // browser below depends on this size being 1.
  ASSERT_EQ(getGroupSize(kKRVUserBank, 0), 1) << "the user bank was rescanned";

  // Through the browser: "My presets", then its one preset.
  clickBand(wrapper.getLayout().nameField);
  PresetBarPresetMenu* browser = wrapper.getBrowser();
  clickPopup(browser->getBankTabs()->getTabRect(2));
  const KRVRect& cell = browser->getPresetColumns()->getItem(0).rect;
  clickPopup(cell);
  EXPECT_STREQ(state->activeWorking->name, "Warm");
  for (int32_t i = 0; i < kKRVStoredParameterCount; ++i) {
    if (getParameterKind(i) & kKRVKindStored) {
      EXPECT_EQ(state->activeWorking->values[i], saved.values[i]) << i;
    }
  }
  EXPECT_EQ(*state->activeModified, 0);
}

TEST_F(SavePreset, APathThatDoesNotFitIsRefusedWithAMessage) {
  const fs::path deep = presetRoot() / std::string(150, 'a') / std::string(150, 'b');
  fs::create_directories(deep);
  // The root, a separator and 1021 minus the root's length make 1022 characters, and .krv brings
  // them to 1026. The name alone is also over 63 bytes, so the message expected here shows that
  // the path's length is reported ahead of the name's.
  const std::string tooLongWithTheExtension =
      (presetRoot() / std::string(1021 - presetRoot().string().size(), 'c')).string();
  for (const std::string& chosen : {tooLongWithTheExtension, (deep / "x.krv").string()}) {
    SCOPED_TRACE(chosen.size());
    messages.clear();
    save(chosen);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, kKRVPresetPathTooLong);
    EXPECT_TRUE(filesIn(presetRoot()).empty());
  }
}

TEST_F(SavePreset, AFileThatCannotBeCreatedSaysWhyAndKeepsWhatWasThere) {
  if (!reachableAsOrdinaryUser())
    GTEST_SKIP() << "an ordinary user cannot enter " << base << ", so permissions cannot be tried";
  const fs::path readOnly = presetRoot() / "Locked";
  fs::create_directories(readOnly);
  krvtest::OrdinaryUser::give(readOnly.string());
  // The mode is narrowed last, once the folder belongs to the ordinary user, so it is the owner
  // who is refused.
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
  const fs::path own = presetRoot() / "Own";
  fs::create_directories(own);
  krvtest::OrdinaryUser::give(own.string());
  writeFile(own / "Keep.krv", keptPreset());
  krvtest::OrdinaryUser::give((own / "Keep.krv").string());
  // Own stays writable, so the folder would permit a rename over Keep.krv. The file's own mode has
  // to be what stops the save.
  fs::permissions(own / "Keep.krv", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::vector<std::string> before = filesIn(presetRoot());
  const struct {
    const char* what;
    fs::path chosen;
    bool ordinaryUser;  // the superuser may write anywhere
    int reason;
  } cases[] = {{"a missing folder", presetRoot() / "missing" / "x", false, ENOENT},
               {"a read-only folder", readOnly / "x", true, EACCES},
               {"a read-only file", own / "Keep.krv", true, EACCES}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    messages.clear();
    {
      // The switch covers the save alone; the checks below run as the original user again.
      std::unique_ptr<krvtest::OrdinaryUser> user(c.ordinaryUser ? new krvtest::OrdinaryUser : nullptr);
      save(c.chosen.string());
    }
    ASSERT_EQ(messages.size(), 1u);
    const fs::path file = fs::path(c.chosen).replace_extension(".krv");
    EXPECT_EQ(messages[0].text, saveFailure(file.filename().string(), c.reason));
    EXPECT_EQ(messages[0].title, file.string());
    EXPECT_EQ(filesIn(presetRoot()), before);
  }
  EXPECT_EQ(bytesOf(own / "Keep.krv"), keptPreset());
}

TEST_F(SavePreset, AFailedWriteOfANewFileLeavesNothingAndSaysSo) {
  const fs::path target = presetRoot() / "Big.krv";
  {
    // The block lifts the limit before the results are checked.
    krvtest::FileSizeLimit limit(100);  // the blob is 657 bytes
    save(target.string());
  }
  EXPECT_TRUE(filesIn(presetRoot()).empty()) << "no file that lists and then fails to load, no temporary file";
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, saveFailure("Big.krv", EFBIG));
  EXPECT_EQ(messages[0].title, target.string());
  EXPECT_EQ(getGroupSize(kKRVUserBank, 0), 0);
}

TEST_F(SavePreset, AFailedOverwriteKeepsTheOldPresetByteForByte) {
  const fs::path target = presetRoot() / "Keep.krv";
  writeFile(target, keptPreset());
  ::chmod(target.c_str(), 0640);
  // The first answer names the file in full. The second reaches the same file through the added
  // ending and so raises the question, which answerYes lets through. Both must arrive at the
  // failing write.
  for (const std::string& answer : {target.string(), (presetRoot() / "Keep").string()}) {
    SCOPED_TRACE(answer);
    messages.clear();
    answerYes = true;
    {
      // 600 is below the blob's 657, so the new bytes cannot all be written; writing them straight
      // into Keep.krv would have destroyed the old preset.
      krvtest::FileSizeLimit limit(600);
      save(answer);
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, saveFailure("Keep.krv", EFBIG));
    EXPECT_EQ(bytesOf(target), keptPreset());
    EXPECT_EQ(filesIn(presetRoot()), std::vector<std::string>{"Keep.krv"}) << "the temporary file is gone";
  }
  save(target.string());
  EXPECT_EQ(bytesOf(target).size(), 657u) << "without the limit it is replaced";
  // This is the 0640 set above: a replacement has to take over the old file's mode instead of the
  // default for new files.
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
      << "and keeps its permissions";
  EXPECT_EQ(filesIn(presetRoot()), std::vector<std::string>{"Keep.krv"});
}

TEST_F(SavePreset, ANameTypedWithoutKrvAsksBeforeReplacingAnExistingPreset) {
  const fs::path target = presetRoot() / "first1.krv";
  writeFile(target, keptPreset());
  save((presetRoot() / "first1").string());
  ASSERT_EQ(questions.size(), 1u) << "the dialog asked about first1, which does not exist";
  EXPECT_EQ(questions[0].text, "\"first1.krv\" already exists. Do you want to replace it?");
  EXPECT_EQ(questions[0].title, "Save preset");
  EXPECT_EQ(bytesOf(target), keptPreset()) << "answered No";
  EXPECT_TRUE(messages.empty());

  answerYes = true;
  // Reduced to first1.krv, again an existing file under a name the dialog did not see, so a second
  // question is counted.
  save((presetRoot() / "first1.krv.krv").string());
  EXPECT_EQ(questions.size(), 2u);
  EXPECT_EQ(bytesOf(target).size(), 657u) << "answered Yes";

  questions.clear();
  // With the old file gone, finding it again at the end proves that the save wrote it.
  std::remove(target.c_str());
  save(target.string());                     // the dialog itself asked about this path
  save((presetRoot() / "second").string());  // a new file
  EXPECT_TRUE(questions.empty());
  EXPECT_TRUE(fs::exists(target));
  EXPECT_TRUE(fs::exists(presetRoot() / "second.krv"));
}

TEST_F(SavePreset, ANameTheBrowserCannotListIsRefused) {
  // A name of 63 bytes is still accepted and one of 64 is refused, so the single message belongs
  // to the second save.
  const std::string longest(63, 'n');
  save((presetRoot() / longest).string());
  save((presetRoot() / (longest + "x")).string());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "The chosen name is too long for a preset file (at most 63 bytes before \".krv\")");
  EXPECT_EQ(filesIn(presetRoot()), std::vector<std::string>{longest + ".krv"});
  ASSERT_EQ(getGroupSize(kKRVUserBank, 0), 1);
  EXPECT_EQ(gUserBank->groups[0]->entries[0]->fileName, longest);
}

TEST_F(SavePreset, AFreshHomeGetsThePresetRootBeforeTheDialogAndTheSavedPresetIsListed) {
  fs::remove_all(base / "profile" / "Documents");
  bool folderWasThere = false;
  // Takes the recorder's place to look at the disk at the moment the dialog would open, then
  // answers with a path inside the folder it was offered.
  krvtk::FileSelector::setAnswerHook([&](const krvtk::FileSelector::Request& request) {
    folderWasThere = fs::is_directory(request.initialDirectory);
    return std::vector<std::string>{request.initialDirectory + "/Fresh"};
  });
  clickBand(wrapper.getLayout().save);
  EXPECT_TRUE(folderWasThere) << "the dialog starts in the folder the browser lists";
  EXPECT_TRUE(messages.empty());
  ASSERT_EQ(getGroupSize(kKRVUserBank, 0), 1);
  EXPECT_STREQ(gUserBank->groups[0]->entries[0]->fileName, "Fresh");
}

TEST_F(SavePreset, WithoutTheDialogProgramSaveSaysTheDialogCouldNotOpen) {
  // With neither the hook nor the environment's answer, Save has to try the real dialog program.
  krvtk::FileSelector::setAnswerHook(nullptr);
  ::unsetenv("KRVTK_FILE_SELECTOR_ANSWER");
  // Copied into a string, since the pointer from getenv may not survive the setenv below.
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  const fs::path empty = base / "no-programs";
  fs::create_directories(empty);
  ::setenv("PATH", empty.c_str(), 1);
  // PATH is put back right after this click, before a failing ASSERT could leave the test with the
  // empty one.
  clickBand(wrapper.getLayout().save);
  ::setenv("PATH", path.c_str(), 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Could not open the file dialog: zenity could not be started");
  EXPECT_EQ(messages[0].title, "Save preset");
  EXPECT_TRUE(filesIn(presetRoot()).empty());
}
