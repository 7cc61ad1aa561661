// A preset name is cut to the record's 23 bytes where no UTF-8 character is
// split, whether it is given or comes from a user file's name; names already
// stored (by any writer) are read back exactly as they are.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "KRVPresetDatabase.h"
#include "KRVPresetState.h"
#include "PresetBlobBytes.h"
#include "PresetTestEnvironment.h"
#include "RecordingMasterController.h"

using namespace blobbytes;

namespace {

// Returns what setPresetRecordName leaves in a record filled with 0x55. The filling holds no zero
// byte, so the terminator must have been written by the function and cannot be left over from
// cleared memory.
std::string recordName(const char* name) {
  KRVPresetRecord record;
  std::memset(&record, 0x55, sizeof record);
  setPresetRecordName(&record, name);
  EXPECT_EQ(record.name[kKRVPresetNameSize - 1], '\0');
  return record.name;
}

class PresetNames : public PresetTestEnvironment {
 protected:
  void SetUp() override {
    PresetTestEnvironment::SetUp();
    state = std::make_unique<KRVPresetState>(&owner);
    owner.presetState = state.get();
  }
  void TearDown() override {
    // The state was built on the owner and the prepared environment, so it goes before the
    // environment is torn down.
    state.reset();
    PresetTestEnvironment::TearDown();
  }
  RecordingMasterController owner;
  std::unique_ptr<KRVPresetState> state;
};

}  // namespace

// The first two-byte case has 22 bytes up to and including the "f", and the next character would
// take bytes 23 and 24, so 22 bytes are kept. In the four-byte case the first symbol ends at byte
// 22 and stays, while the second would need bytes 23 to 26 and goes. Bytes that form no valid
// UTF-8 count one by one, so those names keep the full 23.
TEST(PresetRecordName, IsCutTo23BytesWithoutSplittingACharacter) {
  const struct {
    const char* what;
    const char* name;
    const char* kept;
  } cases[] = {
      {"short", "Default", "Default"},
      {"exactly 23 bytes", "ABCDEFGHIJKLMNOPQRSTUVW", "ABCDEFGHIJKLMNOPQRSTUVW"},
      {"24 bytes of ASCII", "ABCDEFGHIJKLMNOPQRSTUVWX", "ABCDEFGHIJKLMNOPQRSTUVW"},
      {"a two-byte character across the cut",
       "W\xC3\xA4rmere \xC3\x9C"
       "berg\xC3\xA4nge f\xC3\xBCr B\xC3\xA4sse",
       "W\xC3\xA4rmere \xC3\x9C"
       "berg\xC3\xA4nge f"},
      {"a two-byte character ending at the cut",
       "W\xC3\xA4rmere \xC3\x9C"
       "berg\xC3\xA4nge fr\xC3\xBC",
       "W\xC3\xA4rmere \xC3\x9C"
       "berg\xC3\xA4nge fr"},
      {"a three-byte character across the cut", "Preis in Euro: 12,50 \xE2\x82\xAC", "Preis in Euro: 12,50 "},
      {"a four-byte character across the cut", "Klavier und Geige \xF0\x9F\x8E\xBB\xF0\x9F\x8E\xB9",
       "Klavier und Geige \xF0\x9F\x8E\xBB"},
      {"bytes of another system are cut as they are", "W\xE4rme f\xFCr B\xE4sse und H\xF6hen!",
       "W\xE4rme f\xFCr B\xE4sse und H\xF6h"},
      {"stray continuation bytes stand alone", "ABCDEFGHIJKLMNOPQRSTUV\xB0\xB0", "ABCDEFGHIJKLMNOPQRSTUV\xB0"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(recordName(c.name), c.kept) << c.what;
  // Left uninitialised, so a null name must actively write an empty string.
  KRVPresetRecord record;
  setPresetRecordName(&record, nullptr);
  EXPECT_STREQ(record.name, "");
}

TEST_F(PresetNames, AUserFilesLongNameLoadsCutBetweenCharacters) {
  // The file name without its ending has 32 bytes, more than a record holds. The blob carries the
  // working record's own name, so the expected text can come just from the file name, cut in front
  // of the character that crosses byte 23.
  writeFile(presetRoot() /
                "W\xC3\xA4rmere \xC3\x9C"
                "berg\xC3\xA4nge f\xC3\xBCr B\xC3\xA4sse.krv",
            presetBlob(*state, *state->activeWorking));
  scanUserPresets();
  ASSERT_EQ(getGroupSize(kKRVUserBank, 0), 1);
  KRVPresetRecord loaded = {};
  loadPresetEntry(kKRVUserBank, 0, 0, &loaded);
  EXPECT_STREQ(loaded.name,
               "W\xC3\xA4rmere \xC3\x9C"
               "berg\xC3\xA4nge f");
}

TEST_F(PresetNames, AStoredNameIsReadBackAsItIsEvenWhenItEndsInsideACharacter) {
  // What a writer that cut bytewise left in a state: 23 bytes, the last one
  // the first half of a character.
  const char stored[] =
      "W\xC3\xA4rmere \xC3\x9C"
      "berg\xC3\xA4nge f\xC3";
  // Guards the copy below: 23 bytes and the terminator make exactly the 24 that are copied.
  ASSERT_EQ(std::strlen(stored), 23u);
  std::vector<uint8_t> blob = stateBlob(*state);
  // Writes straight into the blob's name field, past setPresetRecordName, which would have cut the
  // half character off. Reading a state must not shorten the name, or an old state would change by
  // being loaded.
  std::memcpy(blob.data() + nameChunk() + 12, stored, 24);
  ASSERT_TRUE(state->readStateChunk(blob.data(), uint32_t(blob.size())));
  EXPECT_STREQ(state->activeWorking->name, stored);
}
