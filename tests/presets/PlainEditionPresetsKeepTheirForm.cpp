// The same library built with the plain edition's values.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ControllerStateFixture.h"
#include "KRVPresetDatabase.h"
#include "KRVPresetState.h"
#include "PresetBlobBytes.h"
#include "RecordingMasterController.h"
#include "quillonController.h"

using namespace blobbytes;

namespace {

using PlainEditionPresets = ControllerStateFixture<quillonController>;

}  // namespace

TEST_F(PlainEditionPresets, PresetBlobIs433BytesAndTheChunkFitsItsBuffer) {
  const std::vector<uint8_t> blob = presetBlob(*state, state->factoryBank[1]);
  // 41 bytes of header, 168 for the name chunk and 7 value chunks of 32 make 433. Of the 12 slots
  // in the header field at 9 only 7 are stored, which gives the 8 chunks at 13.
  ASSERT_EQ(blob.size(), 433u);
  EXPECT_EQ(std::memcmp(blob.data(), "LQPK", 4), 0);
  EXPECT_EQ(word(blob, 9), 12u);
  EXPECT_EQ(word(blob, 13), 8u);
  uint8_t* data = nullptr;
  const uint32_t size = controller.getStateChunk(&data);
  // Eight bytes of prefix, the blob header and three programs of 392 bytes (168 + 7 * 32) come to
  // 1225, well inside the 24169-byte buffer.
  ASSERT_EQ(size, 8u + 41u + 3u * 392u);
  const uint8_t head[8] = {0, 0, 0, 2, 'L', 'Q', 'P', 'K'};
  EXPECT_EQ(std::memcmp(data, head, 8), 0);
  EXPECT_EQ(state->chunkBufferSize, 24169);
}

TEST_F(PlainEditionPresets, AcceptedChunkAnnouncesTagZoomAndTwelveSlots) {
  uint8_t* data = nullptr;
  const uint32_t size = controller.getStateChunk(&data);
  // A copy, so that changing the product code does not alter the buffer the controller handed out.
  std::vector<uint8_t> chunk(data, data + size);
  std::memcpy(chunk.data() + 4, "KPQL", 4);
  owner.calls.clear();
  controller.setStateChunk(chunk.data(), uint32_t(chunk.size()), nullptr);
  // Tag and zoom come first, as 29 and 59, then slots 0 to 11, 14 calls in all.
  std::vector<int32_t> expected = {29, 59};
  for (int32_t i = 0; i < 12; ++i) expected.push_back(i);
  std::vector<int32_t> sent;
  for (const auto& call : owner.calls) sent.push_back(call.index);
  EXPECT_EQ(sent, expected);
  std::memcpy(chunk.data() + 4, "HQPK", 4);
  owner.calls.clear();
  controller.setStateChunk(chunk.data(), uint32_t(chunk.size()), nullptr);
  EXPECT_EQ(owner.calls.size(), 12u) << "the mastering edition's chunk only replays";
}

TEST_F(PlainEditionPresets, AllListsTheBankWithTenInitEntriesAndFourCategories) {
  ASSERT_EQ(getGroupSize(kKRVCategoryBank, 0), 43);
  // The last ten entries, 33 to 42, count towards the 43 listed under All like any other.
  for (int32_t k = 33; k < 43; ++k) EXPECT_STREQ(state->bank[k].name, "Init");
  const char* names[] = {"All", "Bus Compression", "Drums", "Vocals", "Special"};
  ASSERT_EQ(gCategoryBank->count, 5);
  for (int32_t g = 0; g < 5; ++g) {
    char name[64];
    getGroupName(kKRVCategoryBank, g, name);
    EXPECT_STREQ(name, names[g]);
  }
  EXPECT_EQ(std::string(gUserPresetRoot), presetRoot().string());
  EXPECT_NE(presetRoot().string().find("KRV quillon"), std::string::npos);
}
