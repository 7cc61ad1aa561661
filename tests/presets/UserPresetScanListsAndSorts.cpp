/*
 * Builds folders of small files, runs the user preset scan over them, and checks the groups and
 * entries it lists. Group 0, "All", gathers the presets of the root and of the listed subfolders,
 * and the further groups are the subfolders in sorted order. The lists live in the global user
 * bank and are rebuilt by each scan, so a test creates its files first, scans, and then reads the
 * bank. The limits on name length, folder search and group size are tested right at their edges.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "KRVPresetDatabase.h"
#include "KRVPresetState.h"
#include "PresetTestEnvironment.h"
#include "RecordingMasterController.h"

namespace fs = std::filesystem;

namespace {

class UserPresetScan : public PresetTestEnvironment {
 protected:
  void TearDown() override {
    delete state;
    PresetTestEnvironment::TearDown();
  }
  // The three bytes are no valid preset, yet such files are listed: the scan goes by name and file
  // type and leaves the contents to the loader.
  void touch(const fs::path& relative) { writeFile(presetRoot() / relative, {1, 2, 3}); }
  // The state is created at the first scan and reused by later ones, so a test can change the
  // folder and scan again.
  void scan() {
    if (!state) state = new KRVPresetState(&owner);
    scanUserPresets();
  }
  std::vector<std::string> groups() const {
    std::vector<std::string> names;
    for (int32_t g = 0; g < gUserBank->count; ++g) {
      // Room for 63 bytes and the terminator, the longest name that the scan lets through.
      char name[64];
      getGroupName(kKRVUserBank, g, name);
      names.push_back(name);
    }
    return names;
  }
  std::vector<std::string> entries(int32_t group) const {
    std::vector<std::string> names;
    for (int32_t k = 0; k < getGroupSize(kKRVUserBank, group); ++k)
      names.push_back(gUserBank->groups[group]->entries[k]->fileName);
    return names;
  }
  using Names = std::vector<std::string>;

  RecordingMasterController owner;
  KRVPresetState* state = nullptr;
};

}  // namespace

TEST_F(UserPresetScan, EmptyRootListsOnlyAnEmptyAll) {
  scan();
  EXPECT_TRUE(fs::is_directory(presetRoot())) << "the folders are created";
  EXPECT_EQ(groups(), Names{"All"});
  EXPECT_EQ(getGroupSize(kKRVUserBank, 0), 0);
}

TEST_F(UserPresetScan, OnlyNamesEndingInLowerCaseKrvAreListed) {
  // ".krv" has nothing before the ending, and the folder added below has the right ending but is
  // no file.
  for (const char* name : {"a.krv", "B.KRV", ".krv", "c.krv.bak", "d.krvx"}) touch(name);
  fs::create_directories(presetRoot() / "folder.krv");
  scan();
  EXPECT_EQ(entries(0), Names{"a"});
}

TEST_F(UserPresetScan, OnlyRegularFilesAreListed) {
  touch("file.krv");
  touch("Mixing/in.krv");
  ASSERT_EQ(::mkfifo((presetRoot() / "pipe.krv").c_str(), 0644), 0);
  ASSERT_EQ(::mkfifo((presetRoot() / "Mixing" / "pipe.krv").c_str(), 0644), 0);
  // Links are judged by what they lead to: the one to a pipe and the dangling one are left out,
  // the one to a regular file is listed.
  fs::create_symlink(presetRoot() / "pipe.krv", presetRoot() / "to pipe.krv");
  fs::create_symlink(presetRoot() / "file.krv", presetRoot() / "to file.krv");
  fs::create_symlink(presetRoot() / "gone", presetRoot() / "dangling.krv");
  // A socket too, where its path fits a socket address.
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = (presetRoot() / "socket.krv").string();
  // The size check leaves room for the terminator. A longer test path just skips the socket, and
  // the other checks still run.
  if (socketPath.size() < sizeof address.sun_path) {
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    EXPECT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  scan();
  ::close(sock);
  EXPECT_EQ(entries(0), (Names{"file", "in", "to file"})) << "a link to a preset file is one";
  EXPECT_EQ(entries(1), Names{"in"});
}

TEST_F(UserPresetScan, DotFoldersAreNoGroupsAndFoldersFollowAll) {
  // A dot folder is skipped altogether: x appears neither as part of a group nor in All.
  touch(".old/x.krv");
  touch("Mixing/m.krv");
  touch("root.krv");
  scan();
  EXPECT_EQ(groups(), (Names{"All", "Mixing"}));
  EXPECT_EQ(entries(0), (Names{"m", "root"}));
  EXPECT_EQ(entries(1), Names{"m"});
  EXPECT_EQ(gUserBank->groups[1]->entries[0]->userFolder, 1);
  EXPECT_EQ(gUserBank->groups[0]->entries[1]->userFolder, 0) << "a root file belongs to no subfolder";
}

TEST_F(UserPresetScan, GroupsAndEntriesSortIgnoringCaseWithHighBytesFirst) {
  for (const char* name : {"beta/1.krv", "Alpha/1.krv", "gamma/1.krv"}) touch(name);
  for (const char* name : {"zeta.krv", "Echo.krv", "\xC3\xA9t\xC3\xA9.krv", "delta.krv"}) touch(name);
  scan();
  EXPECT_EQ(groups(), (Names{"All", "Alpha", "beta", "gamma"}));
  // The byte 0xC3 sorts before "1", as it does when bytes compare as signed. The three entries
  // named "1" come from the three folders.
  EXPECT_EQ(entries(0), (Names{"\xC3\xA9t\xC3\xA9", "1", "1", "1", "delta", "Echo", "zeta"}));
  // userFolder has to be the folder's place after sorting, whatever order the folders were created
  // in.
  for (int32_t g = 1; g < 4; ++g) EXPECT_EQ(gUserBank->groups[g]->entries[0]->userFolder, g);
}

TEST_F(UserPresetScan, NamesEqualIgnoringCaseAreExchangedByEveryPass) {
  // Listed X, x, y; pass 1 exchanges X and x, pass 2 compares only the first pair and exchanges it back.
  for (const char* name : {"X.krv", "x.krv", "y.krv"}) touch(name);
  scan();
  EXPECT_EQ(entries(0), (Names{"X", "x", "y"}));
  // Pass 1 moves Y past x and then exchanges it with y, giving X, x, y, Y. Pass 2 exchanges X and
  // x, and pass 3 exchanges them back.
  touch("Y.krv");
  scan();
  // Listed X, Y, x, y; three passes end at X, x, y, Y.
  EXPECT_EQ(entries(0), (Names{"X", "x", "y", "Y"}));
}

TEST_F(UserPresetScan, OnlyTheFirst127RootEntriesAreExaminedForFolders) {
  touch("aaa/early.krv");
  for (int k = 0; k < 130; ++k) {
    char name[16];
    std::snprintf(name, sizeof name, "f%03d.krv", k);
    touch(name);
  }
  touch("zzz/late.krv");
  scan();
  // The root holds 132 entries. aaa comes first, while zzz comes after the 130 files and so beyond
  // the 127 examined. All therefore has 130 root files and the one in aaa, 131 in total, without
  // "late".
  EXPECT_EQ(groups(), (Names{"All", "aaa"}));
  EXPECT_EQ(getGroupSize(kKRVUserBank, 0), 131) << "every root file is examined";
}

TEST_F(UserPresetScan, RemovedFoldersLeaveAllOnTheNextScan) {
  touch("Mixing/m.krv");
  touch("Other/o.krv");
  scan();
  EXPECT_EQ(entries(0), (Names{"m", "o"}));
  // The second scan must start from empty lists, otherwise the removed folder's "o" would remain
  // in All.
  fs::remove_all(presetRoot() / "Other");
  scan();
  EXPECT_EQ(groups(), (Names{"All", "Mixing"}));
  EXPECT_EQ(entries(0), Names{"m"});
}

TEST_F(UserPresetScan, NamesTooLongToAddressAreLeftOut) {
  const std::string longName(70, 'n');
  // A folder whose name is too long takes its presets with it: "in" is missing from All as well.
  touch(fs::path(longName) / "in.krv");
  touch(longName + ".krv");
  // 63 bytes without the ending is the longest name that still fits.
  touch(std::string(63, 'k') + ".krv");
  scan();
  EXPECT_EQ(groups(), Names{"All"});
  EXPECT_EQ(entries(0), Names{std::string(63, 'k')});
}

TEST_F(UserPresetScan, ScanWritesItsDebugLines) {
  touch("Mixing/m.krv");
  scan();
  const std::string root = presetRoot().string();
  const std::string expected =
      "\n\nPlugin's Main Preset Folder:\t\n" + root + "\t\n\nLooking for *.krv files in:\t\n" + root + "/Mixing\t";
  // Searched as a part of the debug text, so other lines may surround it, but the tabs and line
  // breaks inside must match exactly.
  EXPECT_NE(debugText.find(expected), std::string::npos) << debugText;
}

TEST_F(UserPresetScan, GroupsHoldAtMost512Entries) {
  // The names all have four digits, so text order is number order. The 512 kept out of 520 run
  // from 1000 to 1511, which the last check relies on.
  for (int k = 0; k < 520; ++k) touch("Big/" + std::to_string(1000 + k) + ".krv");
  for (int k = 0; k < 100; ++k) touch(std::to_string(5000 + k) + ".krv");
  scan();
  EXPECT_EQ(getGroupSize(kKRVUserBank, 1), 512);
  // Without the limit All would get 620 entries, 520 from the folder and 100 from the root.
  EXPECT_EQ(getGroupSize(kKRVUserBank, 0), 512) << "All is full too";
  EXPECT_EQ(entries(1).back(), "1511");
}
