/*
 * Runs KRVRegistry against a store that lives as folders and files under a temporary directory
 * made afresh for every test. The fixture owns that directory as base, store() points a registry
 * at base/root, and the tests compare the status codes, sizes, types and bytes that come back. A
 * key has to be created before a value can be set or found under it. The later tests work on the
 * file system directly, by walking the tree, putting a plain file in the way or taking away write
 * permission, and the last one checks how the environment chooses the root.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "KRVRegistry.h"
#include "OrdinaryUser.h"

namespace fs = std::filesystem;

namespace {

// WriteUnderAReadOnlyRootIsReported spells out the same three levels as folder names, so a change
// here has to be made there too.
constexpr const char* kKey = "SOFTWARE\\Halcyra\\KRVQLHX2";

class Registry : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
    // string, and base is taken from it only after the call.
    std::string pattern = (fs::temp_directory_path() / "krv-registry-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    base = pattern;
  }
  void TearDown() override { fs::remove_all(base); }
  // SetUp makes base but not root, so a test starts with no store on disk until createKey makes
  // one.
  KRVRegistry store() const { return KRVRegistry((base / "root").string()); }

  fs::path base;
};

}  // namespace

TEST_F(Registry, BinaryAndStringValuesRoundTrip) {
  const KRVRegistry registry = store();
  ASSERT_EQ(registry.createKey(kKey), kKRVRegistryOk);
  const uint8_t blob[5] = {1, 2, 3, 4, 5};
  ASSERT_EQ(registry.setValue(kKey, "MemoA", kKRVRegistryBinary, blob, 5), kKRVRegistryOk);
  // The 8 bytes are the 7 characters of "a b.pdf" and the closing NUL, which the string comparison
  // at the end reads back.
  ASSERT_EQ(registry.setValue(kKey, "Manual", kKRVRegistryString, "a b.pdf", 8), kKRVRegistryOk);
  uint8_t out[16] = {};
  uint32_t size = sizeof out, type = 0;
  ASSERT_EQ(registry.queryValue(kKey, "MemoA", &type, out, &size), kKRVRegistryOk);
  EXPECT_EQ(size, 5u);
  EXPECT_EQ(type, uint32_t(kKRVRegistryBinary));
  EXPECT_EQ(std::memcmp(out, blob, 5), 0);
  // size goes in as the room in the buffer and comes out as the length of the value. Left at the 5
  // of the first query, it would be too small for the 8 bytes of the string.
  size = sizeof out;
  ASSERT_EQ(registry.queryValue(kKey, "Manual", &type, out, &size), kKRVRegistryOk);
  EXPECT_EQ(type, uint32_t(kKRVRegistryString));
  EXPECT_STREQ(reinterpret_cast<const char*>(out), "a b.pdf");
}

TEST_F(Registry, ValueLargerThanTheBufferIsReportedAndTheBufferLeftAlone) {
  const KRVRegistry registry = store();
  registry.createKey(kKey);
  const uint8_t blob[8] = {9, 9, 9, 9, 9, 9, 9, 9};
  registry.setValue(kKey, "v", kKRVRegistryBinary, blob, 8);
  // The sevens differ from the stored nines, so even a partial copy of the value would show.
  uint8_t out[4] = {7, 7, 7, 7};
  uint32_t size = 4;
  EXPECT_EQ(registry.queryValue(kKey, "v", nullptr, out, &size), kKRVRegistryMoreData);
  EXPECT_EQ(size, 8u);
  const uint8_t untouched[4] = {7, 7, 7, 7};
  EXPECT_EQ(std::memcmp(out, untouched, 4), 0);
  // Without a buffer, the same value answers Ok instead of MoreData, even with a size of 0, and
  // size still comes back as 8.
  size = 0;
  EXPECT_EQ(registry.queryValue(kKey, "v", nullptr, nullptr, &size), kKRVRegistryOk);
  EXPECT_EQ(size, 8u) << "a size query";
}

TEST_F(Registry, MissingKeysAndValuesAreNotFound) {
  const KRVRegistry registry = store();
  uint8_t out[4];
  uint32_t size = 4;
  EXPECT_EQ(registry.openKey(kKey), kKRVRegistryNotFound);
  EXPECT_EQ(registry.queryValue(kKey, "v", nullptr, out, &size), kKRVRegistryNotFound);
  EXPECT_EQ(registry.setValue(kKey, "v", kKRVRegistryBinary, out, 4), kKRVRegistryNotFound) << "key not created";
  // From here the key exists but holds no value: openKey changes its answer, while queryValue must
  // still say not found.
  registry.createKey(kKey);
  EXPECT_EQ(registry.openKey(kKey), kKRVRegistryOk);
  EXPECT_EQ(registry.queryValue(kKey, "v", nullptr, out, &size), kKRVRegistryNotFound);
}

TEST_F(Registry, NamesCannotLeaveTheRoot) {
  const KRVRegistry registry = store();
  // Names made of parent steps are accepted, not refused, so both calls succeed and the walk below
  // looks at where their files landed.
  const char* key = "..\\..\\escape";
  ASSERT_EQ(registry.createKey(key), kKRVRegistryOk);
  ASSERT_EQ(registry.setValue(key, "../../../x", kKRVRegistryBinary, "1", 1), kKRVRegistryOk);
  // rfind with position 0 can match only at the start, so this asks whether each path begins with
  // base/root.
  for (const auto& item : fs::recursive_directory_iterator(base))
    EXPECT_EQ(item.path().string().rfind((base / "root").string(), 0), 0u) << item.path();
  EXPECT_EQ(registry.createKey("a\\\\b"), kKRVRegistryInvalidParameter) << "an empty level";
  EXPECT_EQ(registry.createKey(""), kKRVRegistryInvalidParameter);
  uint8_t out[1];
  uint32_t size = 1;
  EXPECT_EQ(registry.queryValue(key, "../../../x", nullptr, out, &size), kKRVRegistryOk);
}

TEST_F(Registry, FailedWriteIsReported) {
  std::filesystem::create_directories(base);
  {
    // A plain file stands where a folder of the root path would have to be. No folder can be made
    // beneath it whatever the permissions, so this fails for the superuser as well.
    std::FILE* f = std::fopen((base / "file").c_str(), "w");
    std::fclose(f);
  }
  const KRVRegistry blocked((base / "file" / "root").string());
  EXPECT_NE(blocked.createKey(kKey), kKRVRegistryOk);
  const uint8_t one = 1;
  EXPECT_NE(blocked.setValue(kKey, "v", kKRVRegistryBinary, &one, 1), kKRVRegistryOk);
}

TEST_F(Registry, WriteUnderAReadOnlyRootIsReported) {
  const KRVRegistry registry = store();
  ASSERT_EQ(registry.createKey(kKey), kKRVRegistryOk);
  // The store as a user's own; the superuser may write anywhere.
  fs::permissions(base, fs::perms(0755));
  // The store is handed over one folder at a time from the root down, and folder ends up naming
  // the deepest level, the one that loses its write permission.
  std::string folder = (base / "root").string();
  krvtest::OrdinaryUser::give(folder);
  for (const char* level : {"SOFTWARE", "Halcyra", "KRVQLHX2"}) {
    folder += std::string("/") + level;
    krvtest::OrdinaryUser::give(folder);
  }
  // Read and enter without write: the key can still be found, but no new file can be made in it,
  // so the expected answer is AccessDenied and not NotFound.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  const uint8_t one = 1;
  {
    krvtest::OrdinaryUser user;
    if (!krvtest::OrdinaryUser::canEnter(folder))
      GTEST_SKIP() << "an ordinary user cannot enter " << folder << ", so permissions cannot be tried";
    EXPECT_EQ(registry.setValue(kKey, "v", kKRVRegistryBinary, &one, 1), kKRVRegistryAccessDenied);
  }
  fs::permissions(folder, fs::perms::owner_all);
}

// Each variable is unset before the next is set, so no earlier one can answer for it. The first is
// used as the root itself, while the other two get a folder name appended. currentUser() has to
// read the environment at every call for the three answers to differ.
TEST_F(Registry, RootComesFromTheEnvironment) {
  ::setenv("KRV_REGISTRY_ROOT", (base / "env").c_str(), 1);
  EXPECT_EQ(KRVRegistry::currentUser().root(), (base / "env").string());
  ::unsetenv("KRV_REGISTRY_ROOT");
  ::setenv("XDG_CONFIG_HOME", (base / "xdg").c_str(), 1);
  EXPECT_EQ(KRVRegistry::currentUser().root(), (base / "xdg" / "halcyra-registry").string());
  ::unsetenv("XDG_CONFIG_HOME");
  ::setenv("HOME", (base / "home").c_str(), 1);
  EXPECT_EQ(KRVRegistry::currentUser().root(), (base / "home" / ".config" / "halcyra-registry").string());
}
