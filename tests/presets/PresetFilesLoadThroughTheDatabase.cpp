/*
 * Writes preset files into a test folder, has the database scan it, and loads the entries back
 * into records. Good files must return the stored values bit for bit, while damaged, missing or
 * blocking ones must leave the record's values alone. A load through the database marks a failure
 * by renaming the record, whereas a direct file load returns false and leaves the name as it was.
 * A file has to be scanned before it can be loaded by group and entry, and several tests change it
 * after the scan on purpose.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "KRVPresetDatabase.h"
#include "KRVPresetFileReader.h"
#include "KRVPresetState.h"
#include "PresetBlobBytes.h"
#include "PresetTestEnvironment.h"
#include "RecordingMasterController.h"

namespace fs = std::filesystem;
using namespace blobbytes;

namespace {

class PresetFiles : public PresetTestEnvironment {
 protected:
  void SetUp() override {
    PresetTestEnvironment::SetUp();
    state = new KRVPresetState(&owner);
    owner.presetState = state;
    setPresetRecordName(&sound, "My Sound");
    // Gives the slots different values, 0.05, 0.25, 0.45 and so on, so that a value loaded into
    // the wrong slot is noticed.
    for (int32_t i = 0; i < kKRVStoredParameterCount; ++i) sound.values[i] = 0.05f + 0.2f * float(i);
  }
  void TearDown() override {
    delete state;
    PresetTestEnvironment::TearDown();
  }
  // The scan puts the new file into the lists. Without it, load() would find no entry for the
  // file.
  void save(const fs::path& relative, const std::vector<uint8_t>& bytes) {
    writeFile(presetRoot() / relative, bytes);
    scanUserPresets();
  }
  // Loads the first entry of a user group into a record that starts as the given one.
  KRVPresetRecord load(int32_t group, KRVPresetRecord start) {
    // Group 0 is All and group 1 the first subfolder. The record is taken by value, so the
    // caller's copy stays as it was.
    loadPresetEntry(kKRVUserBank, group, 0, &start);
    return start;
  }
  // A recognisable starting record: a name still "before" or a value still 0.9 shows that the load
  // did not write there.
  KRVPresetRecord marker() const {
    KRVPresetRecord record = {};
    setPresetRecordName(&record, "before");
    for (float& v : record.values) v = 0.9f;
    return record;
  }

  RecordingMasterController owner;
  KRVPresetState* state = nullptr;
  KRVPresetRecord sound = {};
};

}  // namespace

TEST_F(PresetFiles, SavedFileIsListedAndLoadsTheSameValues) {
  save("Mixing/My Sound.krv", presetBlob(*state, sound));
  ASSERT_EQ(getGroupSize(kKRVUserBank, 1), 1);
  const KRVPresetRecord loaded = load(1, marker());
  EXPECT_STREQ(loaded.name, "My Sound");
  // Compared as bytes, so even the smallest rounding on the way through the file would fail.
  EXPECT_EQ(std::memcmp(loaded.values, sound.values, sizeof sound.values), 0);
  EXPECT_EQ(std::string(gPresetNameBuffer), "My Sound.krv");
  EXPECT_EQ(std::string(gPresetFolderBuffer), (presetRoot() / "Mixing").string() + "/");
}

TEST_F(PresetFiles, RootFileLoadsThroughAll) {
  save("Root One.krv", presetBlob(*state, sound));
  const KRVPresetRecord loaded = load(0, marker());
  // The name comes from the file, not from the blob, which carries "My Sound".
  EXPECT_STREQ(loaded.name, "Root One");
  EXPECT_FLOAT_EQ(loaded.values[4], sound.values[4]);
}

TEST_F(PresetFiles, FileInTheOtherByteOrderLoadsTheSameRecord) {
  save("Swapped.krv", otherByteOrder(presetBlob(*state, sound)));
  const KRVPresetRecord loaded = load(0, marker());
  EXPECT_EQ(std::memcmp(loaded.values, sound.values, sizeof sound.values), 0);
}

TEST_F(PresetFiles, ReadOnlyFileLoads) {
  // An ordinary user cannot open this file for writing, so the load works only if the reader asks
  // for read access alone.
  save("Locked.krv", presetBlob(*state, sound));
  ::chmod((presetRoot() / "Locked.krv").c_str(), 0444);
  const KRVPresetRecord loaded = load(0, marker());
  EXPECT_STREQ(loaded.name, "Locked");
  EXPECT_FLOAT_EQ(loaded.values[0], sound.values[0]);
}

TEST_F(PresetFiles, UnreadableFilesNameTheRecordAnErrorAndKeepItsValues) {
  std::vector<uint8_t> otherKind = presetBlob(*state, sound);
  otherKind[4] = 0x38;
  std::vector<uint8_t> foreign = presetBlob(*state, sound);
  // Overwrites the product code at the head of the blob and leaves the rest intact, so the code
  // alone must be enough to refuse the file.
  std::memcpy(foreign.data(), "HQPK", 4);
  std::vector<uint8_t> headerOnly = presetBlob(*state, sound);
  headerOnly.resize(30);
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {{"four bytes", {'T', 'S', 'T', 'K'}},
               {"another kind", otherKind},
               {"another product", foreign},
               {"cut inside the header", headerOnly}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts each case with an empty root, so entry 0 can be nothing but this case's file.
    fs::remove_all(presetRoot());
    fs::create_directories(presetRoot());
    save("Bad.krv", c.bytes);
    const KRVPresetRecord loaded = load(0, marker());
    EXPECT_STREQ(loaded.name, "error loading preset");
    EXPECT_FLOAT_EQ(loaded.values[2], 0.9f);
  }
}

TEST_F(PresetFiles, MissingFileNamesTheRecordAnError) {
  save("Gone.krv", presetBlob(*state, sound));
  // Removed after the scan, so the entry is still listed and the failure comes when the file is
  // opened.
  fs::remove(presetRoot() / "Gone.krv");
  const KRVPresetRecord loaded = load(0, marker());
  EXPECT_STREQ(loaded.name, "error loading preset");
  EXPECT_FLOAT_EQ(loaded.values[0], 0.9f);
}

TEST_F(PresetFiles, OutOfRangeValueLoadsTheSlotDefault) {
  std::vector<uint8_t> blob = presetBlob(*state, sound);
  // 1.5 lies above the range. The expected 0.25 is the slot's default and differs from a value
  // clamped to 1 and from the marker's 0.9.
  setFloat(blob, valueChunk(1) + 24, 1.5f);
  save("Hot.krv", blob);
  EXPECT_FLOAT_EQ(load(0, marker()).values[1], 0.25f);
}

TEST_F(PresetFiles, HeaderClaimingHugePayloadReadsWhatTheFileHolds) {
  std::vector<uint8_t> blob = presetBlob(*state, sound);
  // The size field now claims almost 4 GB while the data itself is complete. The reader must go by
  // the bytes it really gets and still find all values.
  setWord(blob, 21, 0xFFFFFFFFu);
  save("Huge.krv", blob);
  const KRVPresetRecord loaded = load(0, marker());
  EXPECT_EQ(std::memcmp(loaded.values, sound.values, sizeof sound.values), 0);
}

TEST_F(PresetFiles, SlotMissingFromTheFileTakesItsDefault) {
  std::vector<uint8_t> blob = presetBlob(*state, sound);
  setWord(blob, 13, 4);  // drops the value chunk of slot 3
  save("Short.krv", blob);
  // The default 1.0 is neither the 0.65 that was saved nor the marker's 0.9, so a slot left
  // untouched would be noticed.
  EXPECT_FLOAT_EQ(load(0, marker()).values[3], 1.0f);
}

TEST_F(PresetFiles, SelectingAUserPresetAppliesIt) {
  save("Mixing/My Sound.krv", presetBlob(*state, sound));
  // Points at the first entry of the first subfolder. Selecting it has to fill the working record
  // and also send the values on to the controller.
  state->selection = {kKRVUserBank, 1, 0};
  state->selectPreset(0);
  EXPECT_STREQ(state->activeWorking->name, "My Sound");
  const std::vector<double> sent = owner.lastStoredValues();
  for (int32_t i = 0; i < kKRVStoredParameterCount; ++i) EXPECT_DOUBLE_EQ(sent[size_t(i)], double(sound.values[i]));
}

TEST_F(PresetFiles, PathThatDoesNotFitIsRefused) {
  KRVPresetRecord record = marker();
  const std::string longName(1100, 'p');
  // The 1100-character name is refused before the record is touched, so even its name stays
  // "before".
  EXPECT_FALSE(loadPresetFile(longName.c_str(), nullptr, &record));
  EXPECT_STREQ(record.name, "before");
}

namespace {
// A signal handler may portably write just this kind of variable, and volatile makes the code read
// it again after the step.
volatile sig_atomic_t gWatchdogFired = 0;
void onWatchdog(int) { gWatchdogFired = 1; }

// Runs the step under a watchdog that cuts a blocked open short (no
// SA_RESTART); true when it had to.
template <typename Step>
bool waitedTooLong(Step step) {
  struct sigaction watchdog {
  }, previous{};
  watchdog.sa_handler = onWatchdog;
  ::sigaction(SIGALRM, &watchdog, &previous);
  // Cleared on each call, because a test may run several steps and an earlier alarm must not count
  // for the next.
  gWatchdogFired = 0;
  ::alarm(5);
  // The alarm is cancelled right after the step and before the old handler returns. In the other
  // order, a late SIGALRM could meet the default action, which ends the process.
  step();
  ::alarm(0);
  ::sigaction(SIGALRM, &previous, nullptr);
  return gWatchdogFired != 0;
}
}  // namespace

// A pipe that lies where a preset was listed: the reader must not wait for a
// writer, which would freeze the editor.
TEST_F(PresetFiles, APipeInPlaceOfAPresetIsRefusedWithoutWaiting) {
  save("Pipe.krv", presetBlob(*state, sound));
  // The file is swapped for a pipe after the scan, because a scan would not list a pipe. Opening a
  // pipe for reading normally blocks until a writer comes.
  fs::remove(presetRoot() / "Pipe.krv");
  ASSERT_EQ(::mkfifo((presetRoot() / "Pipe.krv").c_str(), 0644), 0);
  KRVPresetRecord record = marker();
  // Starts as true, so the false checked below must come from the call.
  bool loaded = true;
  EXPECT_FALSE(waitedTooLong([&] { loaded = loadPresetFile("Pipe", nullptr, &record); }));
  EXPECT_FALSE(loaded);
  EXPECT_STREQ(record.name, "before");
  KRVPresetRecord entry = marker();
  EXPECT_FALSE(waitedTooLong([&] { loadPresetEntry(kKRVUserBank, 0, 0, &entry); })) << "through the database";
  EXPECT_STREQ(entry.name, "error loading preset");
}
