/*
 * Checks how the plug-in state is saved into one chunk and restored from it. getStateChunk writes
 * a head and a state blob into the state's own buffer. setStateChunk accepts a chunk by the code
 * in its head, restores the state and then announces it to the owner. When the chunk is refused,
 * the owner still gets the active setup's current values.
 */
#include <gtest/gtest.h>

#include "ControllerStateFixture.h"
#include "KRVPresetState.h"
#include "PresetBlobBytes.h"
#include "RecordingMasterController.h"
#include "TestEditionController.h"

using namespace blobbytes;

namespace {

constexpr int32_t kZoomTag = kKRVParameterCount + 30;

using StateChunk = ControllerStateFixture<TestEditionController>;

}  // namespace

TEST_F(StateChunk, SavedChunkIsHeadThenStateBlobInTheStateBuffer) {
  uint8_t* data = nullptr;
  const uint32_t size = controller.getStateChunk(&data);
  EXPECT_EQ(data, state->chunkBuffer);
  // The 8 head bytes, 41 more and three times 328 add up to 1033.
  ASSERT_EQ(size, 8u + 41u + 3u * 328u);
  const uint8_t head[8] = {0, 0, 0, 2, 'T', 'S', 'T', 'K'};
  EXPECT_EQ(std::memcmp(data, head, 8), 0);
  EXPECT_EQ(std::memcmp(data + 8, "TSTK", 4), 0);
  EXPECT_EQ(data[12], 0x38);
}

TEST_F(StateChunk, AcceptedChunkRestoresThenAnnouncesTagZoomAndValues) {
  state->activeWorking->values[3] = 0.42f;
  state->stateTag = 9;
  state->zoomPercent = 200;
  std::vector<uint8_t> chunk = saveChunk();
  for (const bool other : {false, true}) {
    SCOPED_TRACE(other ? "code in the other byte order" : "code as written");
    // Just the code in the head is reversed; the rest stays as written and is still accepted.
    if (other) std::memcpy(chunk.data() + 4, "KTST", 4);
    // Overwritten so that the checks below see restored values, not leftovers.
    state->activeWorking->values[3] = 0.0f;
    state->stateTag = 0;
    state->zoomPercent = 100;
    owner.calls.clear();
    controller.setStateChunk(chunk.data(), uint32_t(chunk.size()), nullptr);
    EXPECT_EQ(indicesSent(), (std::vector<int32_t>{kTagStateTag, kZoomTag, 0, 1, 2, 3, 4}));
    EXPECT_DOUBLE_EQ(owner.calls[0].value, 9.0);
    EXPECT_DOUBLE_EQ(owner.calls[1].value, 2.0);
    // Calls 0 and 1 carry the tag and the zoom, so slot 3 is call 5.
    EXPECT_DOUBLE_EQ(owner.calls[5].value, double(0.42f));
    EXPECT_FLOAT_EQ(state->setupB.working.values[3], 0.42f);
  }
}

TEST_F(StateChunk, RefusedChunkReplaysTheActiveSetupsWorkingValues) {
  std::vector<uint8_t> foreign = saveChunk();
  std::memcpy(foreign.data() + 4, "HQPK", 4);
  state->activeWorking = &state->setupB.working;
  state->activeLoaded = &state->setupB.loaded;
  state->activeModified = &state->setupB.modified;
  // Differs from setup A, so the replay shows which setup it came from.
  state->setupB.working.values[1] = 0.66f;
  const struct {
    const char* what;
    const uint8_t* data;
    uint32_t size;
  } cases[] = {{"another product", foreign.data(), uint32_t(foreign.size())},
               {"no data", nullptr, 100},
               {"shorter than the head", foreign.data(), 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    owner.calls.clear();
    controller.setStateChunk(c.data, c.size, nullptr);
    EXPECT_EQ(indicesSent(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_DOUBLE_EQ(owner.calls[1].value, double(0.66f));
  }
}

TEST_F(StateChunk, ChunkWithADamagedBlobStaysWithinItsSize) {
  std::vector<uint8_t> chunk = saveChunk();
  // Keeps 100 of the 984 bytes that follow the first 49. shrink_to_fit asks for a tight
  // allocation, so that a read past the end leaves it and a memory checker can notice.
  chunk.resize(8 + 41 + 100);
  chunk.shrink_to_fit();
  controller.setStateChunk(chunk.data(), uint32_t(chunk.size()), nullptr);
  EXPECT_STREQ(state->activeWorking->name, "Test 0");
  // The head and 12 bytes of the blob; the call has to return without reading further.
  std::vector<uint8_t> headOnly(chunk.begin(), chunk.begin() + 20);
  headOnly.shrink_to_fit();
  controller.setStateChunk(headOnly.data(), uint32_t(headOnly.size()), nullptr);
}

TEST_F(StateChunk, NoPresetStateGivesAnEmptyChunk) {
  owner.presetState = nullptr;
  uint8_t* data = nullptr;
  EXPECT_EQ(controller.getStateChunk(&data), 0u);
  controller.setStateChunk(nullptr, 0, nullptr);
  EXPECT_TRUE(owner.calls.empty());
}

TEST(ChunkBufferSize, FitsEveryProgramOfBothEditions) {
  // The two sizes differ by 5632 bytes for four parameters, 1408 for each.
  EXPECT_EQ(krvChunkBufferSize(16), 29801);
  EXPECT_EQ(krvChunkBufferSize(12), 24169);
}
