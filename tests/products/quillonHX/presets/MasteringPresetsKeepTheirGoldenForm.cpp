/*
 * Saves, restores and lists presets and checks the bytes, offsets and announced parameter indices
 * against fixed numbers. A state chunk is 8 head bytes followed by a blob, while a preset file
 * holds a blob alone. What a restored chunk announces is read from the calls that owner records.
 * The fixture opens a new state for each test, so edited working values don't reach the next one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ControllerStateFixture.h"
#include "KRVPresetDatabase.h"
#include "KRVPresetState.h"
#include "PresetBlobBytes.h"
#include "QuillonHXController.h"
#include "RecordingMasterController.h"

using namespace blobbytes;

namespace {

using MasteringPresets = ControllerStateFixture<QuillonHXController>;

constexpr size_t kV = 14;

}  // namespace

TEST_F(MasteringPresets, PresetBlobIs657BytesWithItsHeader) {
  const std::vector<uint8_t> blob = presetBlob(*state, state->factoryBank[9]);
  ASSERT_EQ(blob.size(), 657u);
  const uint8_t start[9] = {'H', 'Q', 'P', 'K', 0x22, 0x00, 0x01, 0x00, 0x02};
  EXPECT_EQ(std::memcmp(blob.data(), start, 9), 0);
  EXPECT_EQ(word(blob, 9), 16u);
  EXPECT_EQ(word(blob, 13), 15u);
  // 657 is 41 header bytes plus the 616 stored here; the state chunk below has the same header
  // size and three times 616.
  EXPECT_EQ(word(blob, 21), 616u);
  EXPECT_EQ(word(blob, 25), 13u);
  EXPECT_EQ(word(blob, 33), 100u);
  EXPECT_STREQ(reinterpret_cast<const char*>(blob.data() + nameChunk() + 12), "Leveller");
  EXPECT_EQ(word(blob, valueChunk(13) + 12), 13u) << "slots 14 and 15 are not stored";
  // Copied out because the offset needn't be aligned for a float. 0.75 has an exact float form, so
  // plain equality works.
  float value;
  std::memcpy(&value, blob.data() + valueChunk(8) + 24, 4);
  EXPECT_EQ(value, 0.75f);
}

TEST_F(MasteringPresets, StateChunkHasItsHeadAndFitsTheBuffer) {
  const std::vector<uint8_t> chunk = saveChunk();
  ASSERT_EQ(chunk.size(), 8u + 41u + 3u * 616u);
  const uint8_t head[12] = {0, 0, 0, 2, 'H', 'Q', 'P', 'K', 'H', 'Q', 'P', 'K'};
  EXPECT_EQ(std::memcmp(chunk.data(), head, 12), 0);
  EXPECT_EQ(chunk[12], 0x38);
  // The blob starts at byte 8 of the chunk, so this is its word at offset 13.
  EXPECT_EQ(word(chunk, 8 + 13), 45u);
  EXPECT_EQ(state->chunkBufferSize, 29801);
}

TEST_F(MasteringPresets, AcceptedChunkAnnouncesTagZoomAndSixteenSlots) {
  std::vector<uint8_t> chunk = saveChunk();
  std::vector<int32_t> expected = {56, 86};
  for (int32_t i = 0; i < 16; ++i) expected.push_back(i);
  for (const char* code : {"HQPK", "KPQH"}) {
    SCOPED_TRACE(code);
    std::memcpy(chunk.data() + 4, code, 4);
    owner.calls.clear();
    controller.setStateChunk(chunk.data(), uint32_t(chunk.size()), nullptr);
    EXPECT_EQ(indicesSent(), expected);
  }
  // Only the code at byte 4 changes; the blob stays as it was. 16 calls instead of 18, with 56 and
  // 86 absent, show that the chunk wasn't accepted.
  std::memcpy(chunk.data() + 4, "LQPK", 4);
  owner.calls.clear();
  controller.setStateChunk(chunk.data(), uint32_t(chunk.size()), nullptr);
  EXPECT_EQ(indicesSent().size(), 16u) << "the plain edition's chunk only replays the current values";
  EXPECT_EQ(indicesSent().front(), 0);
}

TEST_F(MasteringPresets, StateBlobInTheOtherByteOrderRestoresTheSamePrograms) {
  state->activeWorking->values[7] = 0.875f;
  std::vector<uint8_t> chunk = saveChunk();
  std::vector<uint8_t> blob(chunk.begin() + 8, chunk.end());
  blob = otherByteOrder(blob);
  std::memcpy(chunk.data() + 8, blob.data(), blob.size());
  // Cleared after saving, so the 0.875 expected below has to come from the chunk.
  state->activeWorking->values[7] = 0.0f;
  controller.setStateChunk(chunk.data(), uint32_t(chunk.size()), nullptr);
  EXPECT_FLOAT_EQ(state->activeWorking->values[7], 0.875f);
  EXPECT_STREQ(state->bank[2].name, "CompressLite2");
}

TEST_F(MasteringPresets, ApplicationAllListsEveryPresetAndEightCategories) {
  ASSERT_EQ(getGroupSize(kKRVCategoryBank, 0), 43);
  const KRVPresetGroup* all = gCategoryBank->groups[0];
  EXPECT_EQ(all->entries[0]->factoryIndex, 0);
  EXPECT_EQ(all->entries[42]->factoryIndex, 42);
  const char* names[] = {"All", "MixBus", "Drums", "Bass", "Keys", "Strings", "Wind", "Vocals", "Special"};
  ASSERT_EQ(gCategoryBank->count, 9);
  int32_t listed = 0;
  for (int32_t g = 0; g < 9; ++g) {
    char name[64];
    getGroupName(kKRVCategoryBank, g, name);
    EXPECT_STREQ(name, names[g]);
    // Group g lists category g - 1. Group 0 repeats them all and is left out of the sum: 43
    // presets less the one with category -1 gives 42.
    if (g > 0) listed += getGroupSize(kKRVCategoryBank, g);
  }
  EXPECT_EQ(listed, 42) << "Default belongs to no category";
  EXPECT_EQ(getGroupSize(kKRVCategoryBank, 2), 15);
  EXPECT_STREQ(state->activeWorking->name, "Default");
}

TEST_F(MasteringPresets, SavedPresetFileIsListedAndLoadsTheSameValues) {
  const KRVPresetRecord& source = state->factoryBank[36];
  writeFile(presetRoot() / "Drums" / "Big.krv", presetBlob(*state, source));
  scanUserPresets();
  // Starts as the Default record, so a load that did nothing would fail on name and values. "Big"
  // must come from the file name, since the blob carries the source's own name.
  KRVPresetRecord loaded = state->factoryBank[0];
  loadPresetEntry(kKRVUserBank, 1, 0, &loaded);
  EXPECT_STREQ(loaded.name, "Big");
  EXPECT_EQ(std::memcmp(loaded.values, source.values, sizeof(float) * kV), 0);
}
