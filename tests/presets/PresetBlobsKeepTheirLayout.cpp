/*
 * Pins down the byte layout of preset and state blobs by writing them and reading fields at fixed
 * offsets. A blob is a 41-byte header followed by chunks: for each program a name chunk, then one
 * value chunk per stored slot. A preset blob carries one program, a state blob three. To read a
 * blob back, the header reader runs first, because the file parser needs the header and the byte
 * order flag it finds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "KRVPresetBlob.h"
#include "KRVPresetState.h"
#include "PresetBlobBytes.h"
#include "PresetTestEnvironment.h"
#include "RecordingMasterController.h"
#include "TestEditionHooks.h"

using namespace blobbytes;

namespace {

class PresetBlobs : public PresetTestEnvironment {
 protected:
  void SetUp() override {
    PresetTestEnvironment::SetUp();
    state = new KRVPresetState(&owner);
  }
  void TearDown() override {
    delete state;
    PresetTestEnvironment::TearDown();
  }
  KRVPresetRecord sample() const {
    KRVPresetRecord record = {};
    setPresetRecordName(&record, "Sample");
    // Multiples of 0.125 are exact in float, so the values can be compared for equality after the
    // trip.
    for (int32_t i = 0; i < kKRVStoredParameterCount; ++i) record.values[i] = 0.125f * float(i + 1);
    return record;
  }
  KRVPresetRecord readBack(const std::vector<uint8_t>& blob) const {
    KRVPresetBlobHeader header;
    bool swappedOrder = false;
    EXPECT_TRUE(krvReadBlobHeader(blob.data(), blob.size(), &header, &swappedOrder));
    KRVPresetRecord record = {};
    EXPECT_TRUE(parsePresetFileBlob(blob.data() + kFirstChunk, uint32_t(blob.size() - kFirstChunk), header,
                                    swappedOrder, &record));
    return record;
  }

  RecordingMasterController owner;
  KRVPresetState* state = nullptr;
};

}  // namespace

TEST_F(PresetBlobs, PresetBlobHasHeaderNameAndOneValueChunkPerStoredSlot) {
  state->stateTag = 7;
  state->zoomPercent = 150;
  const std::vector<uint8_t> blob = presetBlob(*state, sample());
  ASSERT_EQ(blob.size(), 41u + 168u + 5u * 32u);
  EXPECT_EQ(std::memcmp(blob.data(), "TSTK", 4), 0);
  EXPECT_EQ(blob[4], 0x22);
  const uint8_t version[4] = {0x00, 0x01, 0x00, 0x02};
  EXPECT_EQ(std::memcmp(blob.data() + 5, version, 4), 0);
  // From offset 9 on: 5 stored slots, 6 chunks (a name and 5 values), current program 0, 328 bytes
  // of payload, then 13, then the tag and zoom set above, then 0. The fields start at odd offsets,
  // after 4 bytes of code, 1 of kind and 4 of version.
  const uint32_t expectedHeader[] = {5, 6, 0, 168 + 5 * 32, 13, 7, 150, 0};
  for (size_t k = 0; k < 8; ++k) EXPECT_EQ(word(blob, 9 + 4 * k), expectedHeader[k]) << "field at " << 9 + 4 * k;

  EXPECT_EQ(word(blob, nameChunk()), 0u);
  EXPECT_EQ(word(blob, nameChunk() + 4), 156u);
  EXPECT_STREQ(reinterpret_cast<const char*>(blob.data() + nameChunk() + 12), "Sample");
  for (size_t j = 0; j < 5; ++j) {
    const size_t at = valueChunk(j);
    EXPECT_EQ(word(blob, at), 1u);
    // The size leaves out the chunk's first 12 bytes: a value chunk takes 32 and says 20, the name
    // chunk takes 168 and says 156.
    EXPECT_EQ(word(blob, at + 4), 20u);
    EXPECT_EQ(word(blob, at + 8), 0u);
    EXPECT_EQ(word(blob, at + 12), j);
    float value;
    std::memcpy(&value, blob.data() + at + 24, 4);
    EXPECT_EQ(value, 0.125f * float(j + 1));
  }
}

TEST_F(PresetBlobs, OnlySlotsWithABlobKindAreWritten) {
  testEditionHooks().kinds[2] = 1;  // host only
  testEditionHooks().kinds[3] = 4;  // blob only
  const std::vector<uint8_t> blob = presetBlob(*state, sample());
  // Put back before the first assertion, so a failed one cannot leave the shared hooks changed for
  // later tests.
  testEditionHooks().kinds[2] = testEditionHooks().kinds[3] = 9;
  ASSERT_EQ(blob.size(), 41u + 168u + 4u * 32u);
  EXPECT_EQ(word(blob, 13), 5u);
  // Chunks are packed without a gap: slot 2 is left out, so the third value chunk carries index 3.
  EXPECT_EQ(word(blob, valueChunk(2) + 12), 3u);
}

TEST_F(PresetBlobs, StateBlobHoldsWorkingRecordAndPrograms1And2) {
  state->activeWorking->values[0] = 0.75f;
  const std::vector<uint8_t> blob = stateBlob(*state);
  ASSERT_EQ(blob.size(), 41u + 3u * (168u + 5u * 32u));
  EXPECT_EQ(blob[4], 0x38);
  // Three programs, each with 1 name chunk and 5 value chunks.
  EXPECT_EQ(word(blob, 13), 18u);
  EXPECT_EQ(word(blob, 21), 3u * (168u + 160u));
  EXPECT_FLOAT_EQ(state->bank[0].values[0], 0.75f) << "the working record becomes program 0";
  for (size_t p = 0; p < 3; ++p) {
    EXPECT_EQ(word(blob, nameChunk(p, 5) + 8), p);
    EXPECT_EQ(word(blob, valueChunk(4, p, 5) + 8), p);
  }
  EXPECT_STREQ(reinterpret_cast<const char*>(blob.data() + nameChunk(2, 5) + 12), "Test 2");
}

TEST_F(PresetBlobs, BlobInTheOtherByteOrderReadsBackTheSameRecord) {
  const std::vector<uint8_t> native = presetBlob(*state, sample());
  const std::vector<uint8_t> other = otherByteOrder(native);
  EXPECT_EQ(std::memcmp(other.data(), "KTST", 4), 0);
  const KRVPresetRecord a = readBack(native), b = readBack(other);
  EXPECT_STREQ(b.name, "Sample");
  EXPECT_EQ(std::memcmp(a.values, b.values, sizeof a.values), 0);
  EXPECT_FLOAT_EQ(b.values[4], 0.625f);
}

TEST_F(PresetBlobs, SwapHeaderReversesTheNineFieldsOnly) {
  std::vector<uint8_t> blob = presetBlob(*state, sample());
  std::vector<uint8_t> copy = blob;
  swapPresetBlobHeader(copy.data());
  // The nine fields are the version and the eight words from 9 to 37; the product code and kind
  // byte before them stay.
  EXPECT_EQ(std::memcmp(copy.data(), blob.data(), 5), 0);
  EXPECT_EQ(word(copy, 9), swapped(5u));
  swapPresetBlobHeader(copy.data());
  EXPECT_EQ(copy, blob);
}
