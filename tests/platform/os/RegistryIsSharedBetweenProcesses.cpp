/*
 * Checks that two processes working on one registry folder see each other's values, and see them
 * whole. The fixture makes a temporary root with the key already created, and the tests fork: the
 * child writes through its own KRVRegistry while the parent reads through another. Nothing but the
 * folder on disk links the two. The parent collects the child's exit status, which tells whether
 * the writes succeeded.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "KRVRegistry.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kKey = "SOFTWARE\\Halcyra\\KRVQLHX2";

class SharedRegistry : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so it needs a writable string that then holds
    // the real path.
    std::string pattern = (fs::temp_directory_path() / "krv-registry-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
    ASSERT_EQ(KRVRegistry(root).createKey(kKey), kKRVRegistryOk);
  }
  void TearDown() override { fs::remove_all(root); }

  std::string root;
};

}  // namespace

TEST_F(SharedRegistry, AValueWrittenByAnotherProcessIsSeen) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit, so it never reaches TearDown, which would delete the root
  // under the parent.
  if (child == 0) {
    const uint8_t blob[3] = {4, 5, 6};
    ::_exit(KRVRegistry(root).setValue(kKey, "MemoA", kKRVRegistryBinary, blob, 3) == kKRVRegistryOk ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  uint8_t out[3] = {};
  uint32_t size = 3;
  ASSERT_EQ(KRVRegistry(root).queryValue(kKey, "MemoA", nullptr, out, &size), kKRVRegistryOk);
  EXPECT_EQ(out[2], 6);
}

TEST_F(SharedRegistry, ReadersNeverSeeATornValue) {
  const size_t length = 64 * 1024;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const KRVRegistry writer(root);
    // Both the length and the letter differ (65536 times 'a', 32768 times 'b'), so a mixture shows
    // up as an odd size or a wrong byte.
    std::vector<uint8_t> a(length, 'a'), b(length / 2, 'b');
    for (int k = 0; k < 200; ++k) {
      const std::vector<uint8_t>& v = (k % 2) ? b : a;
      if (writer.setValue(kKey, "big", kKRVRegistryBinary, v.data(), uint32_t(v.size())) != kKRVRegistryOk) ::_exit(1);
    }
    ::_exit(0);
  }
  const KRVRegistry reader(root);
  std::vector<uint8_t> out(length);
  int seen = 0, status = 0;
  bool running = true;
  while (running) {
    // With WNOHANG the result is 0 while the child runs. The body still finishes once after the
    // exit, so at least one read follows the last write.
    running = ::waitpid(child, &status, WNOHANG) == 0;
    // The size is overwritten by every query. Left at 32768 after a 'b' value, it would make the
    // next 'a' value too large for the buffer.
    uint32_t size = uint32_t(out.size());
    // Reads before the first write find no value and are not counted.
    if (reader.queryValue(kKey, "big", nullptr, out.data(), &size) != kKRVRegistryOk) continue;
    ++seen;
    ASSERT_TRUE(size == length || size == length / 2) << size;
    const uint8_t expected = size == length ? 'a' : 'b';
    for (uint32_t i = 0; i < size; ++i) ASSERT_EQ(out[i], expected) << "byte " << i;
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_GT(seen, 0);
  size_t leftovers = 0;
  for (const auto& item : fs::recursive_directory_iterator(root))
    if (item.path().filename().string().rfind(".tmp", 0) == 0) ++leftovers;
  EXPECT_EQ(leftovers, 0u) << "no temporary file stays behind";
}
