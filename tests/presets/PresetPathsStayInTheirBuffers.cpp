/*
 * Exercises the helpers that add extensions, split preset paths, settle the user preset root, walk
 * folders and hand targets to the shell. Split paths come back through shared global buffers. The
 * root is settled while a preset state is constructed, so a test changes the environment first and
 * calls start() afterwards. Shell requests end in a replaceable sink whose return value decides
 * whether an error message appears.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "KRVPresetDatabase.h"
#include "KRVPresetPaths.h"
#include "KRVPresetState.h"
#include "KRVShell.h"
#include "PresetTestEnvironment.h"
#include "RecordingMasterController.h"

namespace {

class PresetPaths : public PresetTestEnvironment {
 protected:
  // Deleting null is harmless, so tests that skip start() can end here too. The sink is removed
  // because the tests' lambdas capture locals that are gone once the test body returns.
  void TearDown() override {
    delete state;
    krvSetShellOpenSink(nullptr);
    PresetTestEnvironment::TearDown();
  }
  void start() { state = new KRVPresetState(&owner); }

  RecordingMasterController owner;
  KRVPresetState* state = nullptr;
};

}  // namespace

TEST_F(PresetPaths, ExtensionEndsInExactlyOneKrv) {
  // Repeated endings collapse to one, and the comparison respects case: x.KRV does not count as
  // having the extension and gains a second one.
  const struct {
    const char *in, *out;
  } cases[] = {{"x.krv.krv", "x.krv"}, {"x", "x.krv"}, {"x.KRV", "x.KRV.krv"}, {".krv", ".krv"}, {"", ".krv"}};
  for (const auto& c : cases) {
    char name[64];
    std::strcpy(name, c.in);
    EXPECT_TRUE(setPresetFileExtension(name, sizeof name));
    EXPECT_STREQ(name, c.out) << c.in;
  }
  // Four letters, four more for the extension and the terminator need 9 bytes, so 8 is refused
  // with the name untouched and 9 just fits.
  char tight[8] = "abcd";
  EXPECT_FALSE(setPresetFileExtension(tight, sizeof tight)) << "no room for the extension";
  EXPECT_STREQ(tight, "abcd");
  char fits[9] = "abcd";
  EXPECT_TRUE(setPresetFileExtension(fits, sizeof fits));
  EXPECT_STREQ(fits, "abcd.krv");
}

TEST_F(PresetPaths, SplitKeepsBothBuffersWhenThePathHasNoSeparatorOrDoesNotFit) {
  start();
  splitPresetPath("/a/b/name.krv");
  EXPECT_STREQ(gPresetFolderBuffer, "/a/b/");
  EXPECT_STREQ(gPresetNameBuffer, "name.krv");
  splitPresetPath("plain.krv");
  EXPECT_STREQ(gPresetFolderBuffer, "/a/b/");
  // The folder part is 302 characters long. The short name n.krv would fit, yet it is not stored
  // either; the last check also shows that plain.krv left the name alone.
  const std::string longFolder = "/" + std::string(300, 'f') + "/n.krv";
  splitPresetPath(longFolder.c_str());
  EXPECT_STREQ(gPresetNameBuffer, "name.krv");
}

TEST_F(PresetPaths, RootIsProfileDocumentsMakerUserPresetsAndTheDeliverable) {
  start();
  EXPECT_EQ(std::string(gUserPresetRoot), presetRoot().string());
  ::unsetenv("USERPROFILE");
  const std::string home = (base / "home").string();
  std::filesystem::create_directories(base / "home" / "Documents");
  ::setenv("HOME", home.c_str(), 1);
  // An existing state does not follow the environment; a new one is needed to pick up HOME, which
  // counts once USERPROFILE is gone.
  delete state;
  start();
  EXPECT_EQ(std::string(gUserPresetRoot), home + "/Documents/Halcyra/User Presets/" KRV_EDITION_DELIVERABLE_NAME);
}

TEST_F(PresetPaths, ProfileTooLongForTheRootLeavesNoRoot) {
  // Four parts of 250 characters add over 1000 to the base path, more than the root can hold. The
  // result is no root rather than a shortened one.
  const std::string profile =
      (base / std::string(250, 'p') / std::string(250, 'q') / std::string(250, 'r') / std::string(250, 's')).string();
  ::setenv("USERPROFILE", profile.c_str(), 1);
  start();
  EXPECT_STREQ(gUserPresetRoot, "");
  EXPECT_EQ(getGroupSize(kKRVUserBank, 0), 0);
  state->selection = {kKRVUserBank, 0, 0};
  state->selectPreset(0);
  EXPECT_STREQ(state->activeWorking->name, "error loading preset");
}

TEST_F(PresetPaths, FolderCountsIncludeDotEntries) {
  start();
  // The two entries are the dot entries at indices 0 and 1, so index 2 further down is past the
  // end.
  EXPECT_EQ(countFolderEntries(gUserPresetRoot), 2);
  EXPECT_EQ(countFolderEntries((base / "nowhere").c_str()), 0);
  char name[512];
  bool isFolder = false;
  EXPECT_TRUE(getFolderEntryName(gUserPresetRoot, 1, name, &isFolder));
  EXPECT_STREQ(name, "..");
  EXPECT_TRUE(isFolder);
  EXPECT_FALSE(getFolderEntryName(gUserPresetRoot, 2, name, &isFolder));
}

TEST_F(PresetPaths, FailedFolderOpenShowsAMessage) {
  start();
  std::string opened;
  krvSetShellOpenSink([&](const char* target) {
    opened = target;
    return 2;
  });
  openUserPresetFolder();
  EXPECT_EQ(opened, presetRoot().string());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Could not open user's preset folder");
  EXPECT_EQ(messages[0].title, presetRoot().string());
  krvSetShellOpenSink([&](const char* target) {
    opened = target;
    return 42;
  });
  openUserPresetFolder();
  openUrl(nullptr);
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(opened.rfind("https://", 0), 0u);
}

TEST_F(PresetPaths, OnlyWebAddressesAreOpenedAsPages) {
  std::vector<std::string> opened;
  krvSetShellOpenSink([&](const char* target) {
    opened.push_back(target);
    return 42;
  });
  // The scheme is matched without regard to case but as a whole: httpsx shares its first letters
  // with https and is refused.
  const struct {
    const char* url;
    bool opens;
  } cases[] = {{"https://halcyra.example/presets", true},
               {"http://halcyra.example/", true},
               {"HTTPS://halcyra.example/", true},
               {"file:///etc/passwd", false},
               {"/usr/bin/xterm", false},
               {"javascript:alert(1)", false},
               {"httpsx://halcyra.example/", false},
               {"", false}};
  for (const auto& c : cases) {
    opened.clear();
    openUrl(c.url);
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
  }
  openUrl(nullptr);
  EXPECT_EQ(opened, std::vector<std::string>{kKRVMakerWebAddress}) << "no address: the maker's page";
  krvSetShellOpenSink(nullptr);
}
