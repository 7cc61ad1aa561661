// Copy and Paste through the preset clipboard, the "MemoA" value of the
// settings store that every instance of the edition shares in every
// process: the copied record's clock name, a copy made in another process,
// a blob of the other byte order, the values that Paste refuses, which
// leave the active setup as it was, and a Copy that cannot be stored.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "BarWrapper.h"
#include "FileSizeLimit.h"
#include "KRVLocalTime.h"
#include "KRVPresetBlob.h"
#include "KRVPresetClipboard.h"
#include "KRVRegistry.h"
#include "OrdinaryUser.h"
#include "PresetBarNameControl.h"
#include "PresetBlobBytes.h"

namespace {

// Clicks the bar's Copy and Paste and compares the record they move with the raw bytes in the
// store. The fixture supplies the clock, so names can be predicted, and it reads and writes the
// stored value directly, which lets a test plant a blob that this instance did not produce. Copy
// fills state->clipboardRecord and the store; a Paste that succeeds replaces the active setup and
// sets the database selection to -1.
std::tm clockAt(int h, int m, int s) {
  std::tm t{};
  t.tm_hour = h;
  t.tm_min = m;
  t.tm_sec = s;
  return t;
}

class Clipboard : public BarFixture {
 protected:
  void SetUp() override {
    BarFixture::SetUp();
    // The source reads the member now at the time of the call, so a test moves the clock by
    // assigning to it. TearDown must remove the source, since the lambda holds this and would
    // outlive the fixture.
    krvSetLocalTimeSource([this] { return now; });
    open();
  }
  void TearDown() override {
    krvSetLocalTimeSource(nullptr);
    BarFixture::TearDown();
  }
  void copy() { clickBand(wrapper.getLayout().copy); }
  void paste() { clickBand(wrapper.getLayout().paste); }
  // Asks for the size with no buffer first, then reads into a vector of that size. A missing value
  // gives an empty vector.
  std::vector<uint8_t> stored() {
    const KRVRegistry registry = KRVRegistry::currentUser();
    uint32_t size = 0;
    if (registry.queryValue(krvClipboardKey().c_str(), "MemoA", nullptr, nullptr, &size) != kKRVRegistryOk) return {};
    std::vector<uint8_t> bytes(size);
    registry.queryValue(krvClipboardKey().c_str(), "MemoA", nullptr, bytes.data(), &size);
    return bytes;
  }
  // The key is created first so that a test can plant a blob without a copy before it. A failed
  // ASSERT returns from this helper, not from the test.
  void store(const std::vector<uint8_t>& bytes) {
    const KRVRegistry registry = KRVRegistry::currentUser();
    ASSERT_EQ(registry.createKey(krvClipboardKey().c_str()), kKRVRegistryOk);
    ASSERT_EQ(
        registry.setValue(krvClipboardKey().c_str(), "MemoA", kKRVRegistryBinary, bytes.data(), uint32_t(bytes.size())),
        kKRVRegistryOk);
  }
  // A record this instance has never held.
  KRVPresetRecord foreignRecord() {
    KRVPresetRecord r = *state->activeWorking;
    setPresetRecordName(&r, "from elsewhere");
    // A different value per slot, 0.03 for index 0 and 0.06 for index 1, so that values landing in
    // the wrong slot would show.
    for (int32_t i = 0; i < kKRVStoredParameterCount; ++i) r.values[i] = 0.03f * float(i + 1);
    return r;
  }
  void expectActive(const KRVPresetRecord& r) {
    EXPECT_STREQ(state->activeWorking->name, r.name);
    for (int32_t i = 0; i < kKRVStoredParameterCount; ++i) {
      if (getParameterKind(i) & kKRVKindStored) {
        EXPECT_EQ(state->activeWorking->values[i], r.values[i]) << i;
      }
    }
  }

  std::tm now = clockAt(9, 5, 3);
};

}  // namespace

TEST_F(Clipboard, CopyNamesTheRecordByTheClockAndStoresItsBlob) {
  // Single digits check the zero padding and 14 the 24-hour form. 23:59:59 comes last because the
  // blob read after the loop is the last copy.
  for (const std::tm t : {clockAt(9, 5, 3), clockAt(14, 5, 9), clockAt(23, 59, 59)}) {
    now = t;
    copy();
    char expected[24];
    std::snprintf(expected, sizeof expected, "clipboard %02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    EXPECT_STREQ(state->clipboardRecord.name, expected);
    EXPECT_EQ(std::strlen(state->clipboardRecord.name), 18u);
  }
  const std::vector<uint8_t> blob = stored();
  ASSERT_EQ(blob.size(), 657u);
  EXPECT_EQ(std::string(blob.begin(), blob.begin() + 4), "HQPK");
  EXPECT_EQ(blob[4], kKRVPresetBlobKind);
  // The name's text starts 12 bytes into its chunk and is read up to its terminating zero.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(blob.data() + blobbytes::nameChunk() + 12)),
            "clipboard 23:59:59");
  EXPECT_STREQ(state->activeWorking->name, "Default") << "the active setup keeps its name";
}

TEST_F(Clipboard, CopyInOneProcessAndPasteInAnotherGivesTheSameRecord) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child has its own copy of the fixture's memory, so its edits can reach the parent through
  // the store alone. It reports by exit status, 0 when the name is right, and leaves with _exit so
  // that the rest of the test and TearDown run in the parent only.
  if (child == 0) {
    // Another instance in another process: its own sound, copied.
    controller.setParameter(8, 0.125);
    controller.setParameter(9, 0.875);
    now = clockAt(12, 34, 56);
    copy();
    ::_exit(std::strcmp(state->clipboardRecord.name, "clipboard 12:34:56") == 0 ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  // Guards against a pass that proves nothing. Both 0.125 and 0.875 are exact in float, so the
  // comparisons below can ask for equality.
  ASSERT_NE(state->activeWorking->values[8], 0.125f) << "this process never had that sound";
  const size_t sentBefore = controller.calls.size();
  paste();
  EXPECT_STREQ(state->activeWorking->name, "clipboard 12:34:56");
  EXPECT_EQ(state->activeWorking->values[8], 0.125f);
  EXPECT_EQ(state->activeWorking->values[9], 0.875f);
  EXPECT_EQ(std::memcmp(state->activeLoaded, state->activeWorking, sizeof(KRVPresetRecord)), 0);
  EXPECT_EQ(*state->activeModified, 0);
  EXPECT_EQ(state->selection.index, -1) << "no entry of the database is selected";
  EXPECT_GT(controller.calls.size(), sentBefore) << "applied to the instance";
  EXPECT_DOUBLE_EQ(controller.lastStoredValues()[9], 0.875);
  EXPECT_STREQ(wrapper.getNameField()->getNameText(), "clipboard 12:34:56");
}

TEST_F(Clipboard, ABlobOfTheOtherByteOrderPastes) {
  const KRVPresetRecord record = foreignRecord();
  store(blobbytes::otherByteOrder(blobbytes::presetBlob(*state, record)));
  const std::vector<uint8_t> blob = stored();
  ASSERT_GE(blob.size(), 4u);
  ASSERT_EQ(std::string(blob.begin(), blob.begin() + 4), "KPQH");
  paste();
  expectActive(record);
  EXPECT_EQ(state->selection.index, -1);
}

TEST_F(Clipboard, WhatPasteRefusesLeavesTheActiveSetupAsItWas) {
  const std::vector<uint8_t> good = blobbytes::presetBlob(*state, foreignRecord());
  auto cut = [&](size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + long(n)); };
  // Three complete blobs with one defect apiece: the kind byte at offset 4, the leading mark, or a
  // single value. No other defect can then be the cause of the refusal.
  std::vector<uint8_t> stateKind = good, foreign = good, outOfRange = good;
  stateKind[4] = kKRVStateBlobKind;
  std::memcpy(foreign.data(), "XXXX", 4);
  blobbytes::setFloat(outOfRange, blobbytes::valueChunk(3) + 12 + 12, 1.5f);
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
  } refused[] = {{"4 bytes", cut(4)},           {"5 bytes", cut(5)},         {"20 bytes", cut(20)},
                 {"40 bytes", cut(40)},         {"a state blob", stateKind}, {"another product", foreign},
                 {"a value of 1.5", outOfRange}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    controller.setParameter(8, 0.4);  // a modified active setup
    // The snapshots come after the edit and before the paste, so the unsaved edit is part of what
    // must survive.
    const KRVPresetSetup before = state->setupA;
    const KRVPresetRecord clipboardBefore = state->clipboardRecord;
    const KRVPresetSelection selection = state->selection;
    const size_t sentBefore = controller.calls.size();
    store(c.bytes);
    paste();
    EXPECT_EQ(std::memcmp(&state->setupA, &before, sizeof before), 0);
    EXPECT_EQ(std::memcmp(&state->clipboardRecord, &clipboardBefore, sizeof clipboardBefore), 0);
    EXPECT_TRUE(state->selection == selection);
    EXPECT_EQ(controller.calls.size(), sentBefore) << "nothing is sent";
    EXPECT_STREQ(wrapper.getNameField()->getNameText(), "Default *");
  }
}

TEST_F(Clipboard, AHeaderWithoutChunksPastesTheRecordThisInstanceHeld) {
  copy();  // this instance's clipboard record: its sound at the copy
  const KRVPresetRecord held = state->clipboardRecord;
  // Moves the active sound away from the held record, so a paste that did nothing would fail the
  // comparison.
  controller.setParameter(8, 0.4);
  store(blobbytes::presetBlob(*state, foreignRecord()));
  std::vector<uint8_t> headerOnly = stored();
  // With the chunks cut off, nothing in the blob replaces the held record's name or values, and
  // the foreign record it was built from must not show up.
  headerOnly.resize(kKRVBlobHeaderSize);
  store(headerOnly);
  paste();
  expectActive(held);
  EXPECT_EQ(*state->activeModified, 0);
  EXPECT_EQ(state->selection.index, -1);
}

TEST_F(Clipboard, NoClipboardValuePastesNothing) {
  const size_t sentBefore = controller.calls.size();
  paste();
  EXPECT_EQ(controller.calls.size(), sentBefore);
  EXPECT_EQ(state->selection.index, 0);
}

TEST_F(Clipboard, ACopyThatCannotBeStoredSaysSoAndTheEarlierCopyStays) {
  copy();
  const std::vector<uint8_t> earlier = stored();
  ASSERT_EQ(earlier.size(), 657u);
  // The store as a user's own, which that user then made read-only.
  namespace fs = std::filesystem;
  fs::permissions(base, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  fs::path folder = KRVRegistry::currentUser().root();
  // The empty first level gives away the root itself, the others the folders below it. The loop
  // leaves folder at the clipboard key's own folder, whose mode the cases change.
  for (const char* level : {"", "SOFTWARE", "Halcyra", KRV_EDITION_CLIPBOARD_KEY}) {
    folder /= level;
    krvtest::OrdinaryUser::give(folder.string());
  }
  const struct {
    const char* what;
    bool ordinaryUser, fullDisk;
    int reason;
  } cases[] = {{"a full disk", false, true, EFBIG}, {"a read-only store", true, false, EACCES}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    messages.clear();
    // Differs from the first copy's 09:05:03, so an overwritten value could not equal the earlier
    // one.
    now = clockAt(10, 0, 0);
    ::chmod(folder.c_str(), c.ordinaryUser ? 0500 : 0700);
    {
      // Switches user just for the case that needs it, as the superuser is not held back by
      // permission bits. The end of the block lifts both restrictions before the mode is restored
      // and the results are read.
      std::unique_ptr<krvtest::OrdinaryUser> user(c.ordinaryUser ? new krvtest::OrdinaryUser : nullptr);
      if (user && !krvtest::OrdinaryUser::canEnter(folder.string())) {
        user.reset();
        GTEST_SKIP() << "an ordinary user cannot enter " << folder << ", so permissions cannot be tried";
      }
      // 600 bytes are fewer than the blob's 657, so the write cannot complete.
      std::unique_ptr<krvtest::FileSizeLimit> limit(c.fullDisk ? new krvtest::FileSizeLimit(600) : nullptr);
      copy();
    }
    ::chmod(folder.c_str(), 0700);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, std::string("Could not copy the preset to the clipboard: ") + std::strerror(c.reason));
    EXPECT_EQ(messages[0].title, KRVRegistry::currentUser().root()) << "where the clipboard is kept";
    EXPECT_EQ(stored(), earlier) << "no torn value";
  }
}
