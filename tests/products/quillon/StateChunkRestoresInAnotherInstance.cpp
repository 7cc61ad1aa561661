/*
 * Saves state chunks from one controller instance and loads them into another, checking the bytes
 * written and the calls the owner receives. A good chunk first sends index 29 and the zoom at 59,
 * then the parameters 0 to 11; a rejected chunk sends the parameters alone. Calls are recorded in
 * owner.calls, so each test clears that list just before loading.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "ControllerStateFixture.h"
#include "quillonController.h"

namespace {

// Header 41 + three programs of a name chunk (168) and seven value chunks (32 each).
constexpr uint32_t kStateChunkSize = 8 + 41 + 3 * (168 + 7 * 32);

// An instance whose state is opened at once: the tests run with their environment in place.
struct Instance : PresetInstance<quillonController> {
  Instance() { open(); }
};

// What a load sends whatever the chunk holds; a successful one puts 29 and 59 in front.
const std::vector<int32_t> kReplayOnly = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

}  // namespace

class PlainStateChunk : public PresetTestEnvironment {};

// The size works out as 8 + 41 + 3 x (168 + 224) = 1225 bytes. The product code stands twice, at
// offset 4 in the head and at offset 8 where the blob begins.
TEST_F(PlainStateChunk, SavedChunkCarriesThePlainHeadAndThreePrograms) {
  Instance a;
  const std::vector<uint8_t> chunk = a.saveChunk();
  ASSERT_EQ(chunk.size(), kStateChunkSize);
  const uint8_t head[8] = {0, 0, 0, 2, 'L', 'Q', 'P', 'K'};
  EXPECT_EQ(std::memcmp(chunk.data(), head, 8), 0);
  EXPECT_EQ(std::memcmp(chunk.data() + 8, "LQPK", 4), 0) << "the blob carries the plain code too";
  EXPECT_EQ(chunk[12], 0x38) << "a state blob";
}

TEST_F(PlainStateChunk, AnotherInstanceRestoresTheValuesTagAndZoomInOrder) {
  Instance a;
  a.state->selectPreset(11);  // "Hats Smasher"
  // Changing one slot after the preset shows that the edited value is saved, not the preset's own.
  a.owner.setParameter(6, 0.6);
  a.state->setZoom(1.5);
  const std::vector<uint8_t> chunk = a.saveChunk();
  ASSERT_EQ(chunk.size(), kStateChunkSize);

  Instance b;
  b.owner.calls.clear();
  b.controller.setStateChunk(chunk.data(), uint32_t(chunk.size()), nullptr);
  std::vector<int32_t> expected = {29, 59};
  expected.insert(expected.end(), kReplayOnly.begin(), kReplayOnly.end());
  ASSERT_EQ(b.indicesSent(), expected);
  // Entry 0 is index 29 and entry 1 the zoom, which is why slot values start at entry 2 below.
  EXPECT_EQ(b.owner.calls[1].value, a.state->getZoom());

  const double hatsSmasher[8] = {1, 0.5, 1, 0.5, 0, 0.775, 0.6, 0.5};  // slot 6 as changed
  // Values come back with float precision, so 0.775 is compared as double(float(0.775)). Slot 1
  // carries no parameter and is skipped.
  for (int slot : {0, 2, 3, 4, 5, 6, 7})
    EXPECT_EQ(b.owner.calls[size_t(2 + slot)].value, double(float(hatsSmasher[slot]))) << "slot " << slot;
}

// Three rejections: a different product code, a chunk cut inside its head, and no data at all.
TEST_F(PlainStateChunk, ForeignOrShortChunksOnlyReplayTheCurrentValues) {
  Instance a;
  std::vector<uint8_t> foreign = a.saveChunk();
  ASSERT_FALSE(foreign.empty());
  std::memcpy(foreign.data() + 4, "HQPK", 4);
  const uint8_t tiny[5] = {0, 0, 0, 2, 'L'};

  Instance b;
  // Process Clear is 0.5, while the default is 1.0, so the replay can be told apart from a fall
  // back to defaults.
  b.state->selectPreset(23);  // "Vox": Process Clear
  const struct {
    const uint8_t* data;
    uint32_t size;
  } cases[] = {{foreign.data(), uint32_t(foreign.size())}, {tiny, sizeof tiny}, {nullptr, 0}};
  for (const auto& c : cases) {
    b.owner.calls.clear();
    b.controller.setStateChunk(c.data, c.size, nullptr);
    ASSERT_EQ(b.indicesSent(), kReplayOnly) << "size " << c.size;
    EXPECT_EQ(b.owner.calls[0].value, 0.5) << "the current Process value is sent again";
  }
}

TEST_F(PlainStateChunk, SwappedProductCodeIsAccepted) {
  Instance a;
  a.state->selectPreset(29);
  std::vector<uint8_t> chunk = a.saveChunk();
  ASSERT_FALSE(chunk.empty());
  // Only the code in the head is reversed; the one inside the blob stays as saved.
  std::memcpy(chunk.data() + 4, "KPQL", 4);
  Instance b;
  b.owner.calls.clear();
  b.controller.setStateChunk(chunk.data(), uint32_t(chunk.size()), nullptr);
  ASSERT_FALSE(b.owner.calls.empty());
  // This is the index sent first, as in the restore test above; that it equals the preset number
  // is a coincidence.
  EXPECT_EQ(b.owner.calls[0].index, 29);
  // Entry 2 is Process, after index 29 and the zoom.
  EXPECT_EQ(b.owner.calls[2].value, 0.5) << "Bus Comp 1 runs Clear";
}
