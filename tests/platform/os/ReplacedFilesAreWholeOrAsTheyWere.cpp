// A file replaced through a temporary file beside it: the new bytes whole, or
// the old file byte for byte and no temporary file left, with the reason.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "KRVReplaceFile.h"
#include "OrdinaryUser.h"

namespace fs = std::filesystem;

namespace {

// Gives every test an empty folder and a umask of 022, so that the mode of a new file is known:
// 0666 without the bits of 022 is 0644.
class ReplaceFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "krv-replace-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    base = pattern;
    // The umask belongs to the whole process, so the previous one is kept for TearDown to put back
    // before other tests run.
    keptMask = ::umask(022);
  }
  void TearDown() override {
    ::umask(keptMask);
    fs::remove_all(base);
  }
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(base)) names.push_back(item.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // The mask with perms::all drops the set-id and sticky bits. fs::status follows links, so for a
  // link this is the mode of its target.
  static fs::perms permissionsOf(const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; }
  KRVFileReplacement replace(const fs::path& path, const std::string& bytes) {
    return krvReplaceFile(path.c_str(), bytes.data(), bytes.size(), 0666);
  }

  fs::path base;
  mode_t keptMask = 022;
};

}  // namespace

TEST_F(ReplaceFile, ANewFileTakesTheModeAndAnOldOneKeepsItsOwn) {
  const KRVFileReplacement made = replace(base / "new", "fresh");
  EXPECT_TRUE(made.replaced);
  EXPECT_EQ(krvtest::readFile(base / "new"), "fresh");
  EXPECT_EQ(permissionsOf(base / "new"), fs::perms(0644)) << "the umask applies";

  krvtest::writeFile(base / "old", "old bytes");
  // 0640 differs from the 0644 that a new file gets here, so an old file that was given the mode
  // of a new one would be noticed.
  fs::permissions(base / "old", fs::perms(0640));
  EXPECT_TRUE(replace(base / "old", "new bytes").replaced);
  EXPECT_EQ(krvtest::readFile(base / "old"), "new bytes");
  EXPECT_EQ(permissionsOf(base / "old"), fs::perms(0640));
  EXPECT_EQ(entries(), (std::vector<std::string>{"new", "old"})) << "no temporary file stays";
}

// Renaming a temporary file onto the path of the link would turn the link into a plain file and
// leave the target old, so both ends are looked at.
TEST_F(ReplaceFile, ALinkIsFollowedToTheFileItNames) {
  fs::create_directories(base / "real");
  krvtest::writeFile(base / "real" / "preset", "old");
  fs::create_symlink(base / "real" / "preset", base / "link");
  EXPECT_TRUE(replace(base / "link", "new").replaced);
  EXPECT_TRUE(fs::is_symlink(base / "link")) << "the link stays a link";
  EXPECT_EQ(krvtest::readFile(base / "real" / "preset"), "new");
}

TEST_F(ReplaceFile, AFailedWriteLeavesTheOldFileAndSaysWhy) {
  krvtest::writeFile(base / "kept", "the good bytes that were there");
  KRVFileReplacement result;
  {
    // The limit of 8 bytes lets a file be made but not filled with the 100 bytes, so the failure
    // comes in the middle of the work.
    krvtest::FileSizeLimit limit(8);
    // Cleared first, so that EFBIG can come only from the call, and checked before the limit ends,
    // while nothing else has touched errno.
    errno = 0;
    result = replace(base / "kept", std::string(100, 'x'));
    EXPECT_EQ(errno, EFBIG);
  }
  EXPECT_FALSE(result.replaced);
  // created and replaced differ here because a file was made before the write failed. In the
  // missing folder below nothing could be made, and created is false.
  EXPECT_TRUE(result.created);
  EXPECT_EQ(result.error, EFBIG);
  EXPECT_EQ(krvtest::readFile(base / "kept"), "the good bytes that were there");
  EXPECT_EQ(entries(), std::vector<std::string>{"kept"});

  const KRVFileReplacement missing = replace(base / "no" / "file", "x");
  EXPECT_FALSE(missing.created);
  EXPECT_EQ(missing.error, ENOENT);
}

TEST_F(ReplaceFile, AFileTheUserMayNotWriteIsRefusedBeforeAnythingIsMade) {
  // mkdtemp makes the folder for its owner alone, and the other user has to be able to enter it.
  fs::permissions(base, fs::perms(0755));
  krvtest::OrdinaryUser::give(base.string());
  krvtest::writeFile(base / "locked", "read only");
  krvtest::OrdinaryUser::give((base / "locked").string());
  // A rename needs write permission on the folder and not on the file it replaces, so replacing
  // would succeed here unless the mode of the file itself is looked at first.
  fs::permissions(base / "locked", fs::perms(0444));
  KRVFileReplacement result;
  {
    // The other user lasts for this block only, so the checks and the cleanup come after it has
    // ended.
    krvtest::OrdinaryUser user;
    if (!krvtest::OrdinaryUser::canEnter(base.string()))
      GTEST_SKIP() << "an ordinary user cannot enter " << base << ", so permissions cannot be tried";
    result = replace(base / "locked", "new");
  }
  EXPECT_FALSE(result.created) << "its folder is writable, but the file is not";
  EXPECT_EQ(result.error, EACCES);
  EXPECT_EQ(krvtest::readFile(base / "locked"), "read only");
  EXPECT_EQ(entries(), std::vector<std::string>{"locked"});
}
