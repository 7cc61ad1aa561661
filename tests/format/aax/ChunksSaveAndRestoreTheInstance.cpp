/*
 * Saves an instance's state as chunks, restores it into another instance and compares the two. The
 * "elck" chunk carries the values published to the host, while the "All " chunk carries the
 * product controller's state followed by an eight-byte trailer. Some cases replace the product
 * controller with a recording one, which makes the bytes crossing that boundary visible. The rest
 * check the size rules and that a restore neither adds an undo step nor depends on the order of
 * the chunks.
 */
#include <cstring>

#include "KRVParameterTables.h"
#include "KRVPresetState.h"
#include "RecordingProductController.h"
#include "TestEditionHost.h"

using ChunksSaveAndRestoreTheInstance = TestEditionHost;

namespace {
// Head, blob header, and per program a name chunk and one value chunk per stored slot.
constexpr uint32_t kStoredSlots = 5;  // test edition: slots 0..4 carry the stored bit
// With five stored slots each program takes 168 + 160 = 328 bytes, so the chunk comes to 8 + 41 +
// 984 + 8 = 1041. The last 8 bytes are the trailer.
constexpr uint32_t kAllChunkSize = 8 + 41 + 3 * (168 + 32 * kStoredSlots) + 8;
}  // namespace

TEST_F(ChunksSaveAndRestoreTheInstance, TheInstanceKeepsTheControlsChunkAndTheAllChunk) {
  auto instance = makeInstance();
  AAX_IEffectParameters& p = *instance->parameters();
  int32_t count = 0;
  ASSERT_EQ(p.GetNumberOfChunks(&count), AAX_SUCCESS);
  EXPECT_EQ(count, 2);
  struct Case {
    int32_t index;
    AAX_Result result;
    AAX_CTypeID id;
  };
  const Case cases[] = {{0, AAX_SUCCESS, AAX_FourCC("elck")},
                        {1, AAX_SUCCESS, AAX_FourCC("All ")},
                        {2, AAX_ERROR_INVALID_CHUNK_INDEX, 0},
                        {-1, AAX_ERROR_INVALID_CHUNK_INDEX, 0}};
  for (const Case& c : cases) {
    // Starts as a value that no row expects, so a refused index passes only if the call itself
    // writes 0.
    AAX_CTypeID id = 0xFFFFFFFF;
    EXPECT_EQ(p.GetChunkIDFromIndex(c.index, &id), c.result) << c.index;
    EXPECT_EQ(id, c.id) << c.index;
  }
  // Starts at 99 to show that an unknown chunk ID sets the size to 0 and does not just leave it
  // alone.
  uint32_t size = 99;
  EXPECT_EQ(p.GetChunkSize(AAX_FourCC("Xyz "), &size), AAX_ERROR_INVALID_CHUNK_ID);
  EXPECT_EQ(size, 0u);
}

TEST_F(ChunksSaveAndRestoreTheInstance, TheAllChunkEndsInTwoMarkerWordsAndRestoresEveryStoredValue) {
  auto source = makeInstance();
  // The slots get 0.05, 0.25, 0.45, 0.65 and 0.85, all different, so values restored into the
  // wrong slot are noticed.
  for (int32_t i = 0; i < 5; ++i) source->edit(gParameterIds[i], 0.05 + 0.2 * i);
  std::vector<uint8_t> all;
  ASSERT_EQ(source->saveChunk(AAX_FourCC("All "), &all), AAX_SUCCESS);
  ASSERT_EQ(all.size(), kAllChunkSize);
  const uint8_t marker[8] = {0x00, 0x00, 0x30, 0x00, 0x00, 0x00, 0x30, 0x00};
  EXPECT_EQ(std::memcmp(all.data() + all.size() - 8, marker, 8), 0);

  auto target = makeInstance();
  ASSERT_EQ(target->restoreChunk(AAX_FourCC("All "), all), AAX_SUCCESS);
  for (int32_t i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(float(target->value(gParameterIds[i])), float(0.05 + 0.2 * i)) << "slot " << i;
    // The restore has to reach the wrapper's own cache as well as the value the host sees.
    EXPECT_FLOAT_EQ(float(parametersOf(*target).controller.values[i]), float(0.05 + 0.2 * i));
  }
  // ringNewest moves on with each recorded step, so an unchanged index after another restore means
  // nothing was recorded.
  const int32_t ringBefore = parametersOf(*target).controller.presetState->ringNewest;
  target->restoreChunk(AAX_FourCC("All "), all);
  EXPECT_EQ(parametersOf(*target).controller.presetState->ringNewest, ringBefore) << "a restore is no undo step";
}

TEST_F(ChunksSaveAndRestoreTheInstance, AnAllChunkUnderTwelveBytesIsRefused) {
  auto instance = makeInstance();
  instance->edit(gParameterIds[1], 0.7);
  EXPECT_EQ(instance->restoreChunk(AAX_FourCC("All "), std::vector<uint8_t>(11, 0)), AAX_ERROR_NOT_INITIALIZED);
  // Twelve bytes reach the product controller, which refuses the unknown code
  // and sends the current values again.
  EXPECT_EQ(instance->restoreChunk(AAX_FourCC("All "), std::vector<uint8_t>(12, 0)), AAX_SUCCESS);
  // The edit to 0.7 outlives both attempts, the one refused for its length and the one refused for
  // its content.
  EXPECT_FLOAT_EQ(float(instance->value(gParameterIds[1])), 0.7f);
}

TEST_F(ChunksSaveAndRestoreTheInstance, TheControlsChunkCarriesEveryPublishedValue) {
  auto source = makeInstance();
  source->automate("MasterBypassID", 1.0);
  // 0.125 and 1.0 are exact in binary, which allows the plain equality checks after the restore.
  source->automate(gParameterIds[5], 0.125);
  std::vector<uint8_t> controls;
  ASSERT_EQ(source->saveChunk(AAX_FourCC("elck"), &controls), AAX_SUCCESS);

  auto target = makeInstance();
  ASSERT_EQ(target->restoreChunk(AAX_FourCC("elck"), controls), AAX_SUCCESS);
  EXPECT_EQ(target->value("MasterBypassID"), 1.0);
  EXPECT_EQ(target->value(gParameterIds[5]), 0.125);
  EXPECT_NE(parametersOf(*target).controller.values[5], 0.125) << "a chunk restore is not forwarded";

  // Three bytes short, the record no longer has the size the controls chunk must have, and the
  // restore reports that instead of reading what is left.
  controls.resize(controls.size() - 3);
  EXPECT_EQ(target->restoreChunk(AAX_FourCC("elck"), controls), AAX_ERROR_INCORRECT_CHUNK_SIZE);
}

TEST_F(ChunksSaveAndRestoreTheInstance, BothChunksRestoreInEitherOrder) {
  auto source = makeInstance();
  source->automate("MasterBypassID", 1.0);
  // Slots 0 to 4 carry the stored bit but slot 5 does not, so slot 5 and the bypass have to come
  // from the controls chunk. The values run from 0.9 down to 0.4.
  for (int32_t i = 0; i < 6; ++i) source->edit(gParameterIds[i], 0.9 - 0.1 * i);
  KRVHostInstance::Chunks chunks;
  ASSERT_EQ(source->saveState(&chunks), AAX_SUCCESS);
  ASSERT_EQ(chunks.size(), 2u);
  for (bool reversed : {false, true}) {
    KRVHostInstance::Chunks order = chunks;
    if (reversed) std::swap(order[0], order[1]);
    // A fresh target for each order keeps the first pass from supplying values to the second.
    auto target = makeInstance();
    ASSERT_EQ(target->restoreState(order), AAX_SUCCESS);
    for (const std::string& id : source->parameterIds())
      EXPECT_FLOAT_EQ(float(target->value(id)), float(source->value(id))) << id << (reversed ? " reversed" : "");
  }
}

TEST_F(ChunksSaveAndRestoreTheInstance, TheAllChunkWrapsTheProductStateAndHandsBackAllButTheTrailer) {
  auto instance = makeInstance();
  KRV_AAX_ControllerWrapper& w = parametersOf(*instance).controller;
  // The old controller has to go before its pointer is overwritten. The test does not delete the
  // new one, which stays with the wrapper.
  delete w.parametersController;
  auto* product = new RecordingProductController();
  product->owner = &w;
  product->state = {1, 2, 3, 4, 5};
  w.parametersController = product;

  std::vector<uint8_t> all;
  ASSERT_EQ(instance->saveChunk(AAX_FourCC("All "), &all), AAX_SUCCESS);
  const std::vector<uint8_t> expected = {1, 2, 3, 4, 5, 0x00, 0x00, 0x30, 0x00, 0x00, 0x00, 0x30, 0x00};
  EXPECT_EQ(all, expected);

  struct Case {
    size_t size;
    AAX_Result result;
    int restoreCalls;
    size_t handedOver;
  };
  // The controller gets the record without its last 8 bytes: 12 bytes hand over 4 and 13 hand over
  // 5. Eleven bytes are refused before the controller is called. restoreCalls adds up over the
  // rows.
  const Case cases[] = {{11, AAX_ERROR_NOT_INITIALIZED, 0, 0}, {12, AAX_SUCCESS, 1, 4}, {13, AAX_SUCCESS, 2, 5}};
  for (const Case& c : cases) {
    EXPECT_EQ(instance->restoreChunk(AAX_FourCC("All "), std::vector<uint8_t>(all.begin(), all.begin() + long(c.size))),
              c.result)
        << c.size;
    EXPECT_EQ(product->restoreCalls, c.restoreCalls) << c.size;
    EXPECT_EQ(product->restored.size(), c.handedOver) << c.size;
  }
  EXPECT_EQ(product->restored, std::vector<uint8_t>(all.begin(), all.begin() + 5));
}

TEST_F(ChunksSaveAndRestoreTheInstance, WithoutAProductControllerTheAllChunkIsTheTrailerAlone) {
  auto instance = makeInstance();
  KRV_AAX_ControllerWrapper& w = parametersOf(*instance).controller;
  delete w.parametersController;
  w.parametersController = nullptr;
  std::vector<uint8_t> all;
  ASSERT_EQ(instance->saveChunk(AAX_FourCC("All "), &all), AAX_SUCCESS);
  EXPECT_EQ(all, (std::vector<uint8_t>{0x00, 0x00, 0x30, 0x00, 0x00, 0x00, 0x30, 0x00}));
  // Twelve bytes is the shortest record that passes the length check, so this gets as far as the
  // absent controller and still succeeds.
  EXPECT_EQ(instance->restoreChunk(AAX_FourCC("All "), std::vector<uint8_t>(12, 0)), AAX_SUCCESS);
}

TEST_F(ChunksSaveAndRestoreTheInstance, AStateThatGrewSinceItsSizeWasAskedIsNotWrittenPastTheRecord) {
  auto instance = makeInstance();
  KRV_AAX_ControllerWrapper& w = parametersOf(*instance).controller;
  delete w.parametersController;
  auto* product = new RecordingProductController();
  product->owner = &w;
  product->state = {9, 9};
  w.parametersController = product;

  uint32_t size = 0;
  ASSERT_EQ(instance->parameters()->GetChunkSize(AAX_FourCC("All "), &size), AAX_SUCCESS);
  ASSERT_EQ(size, 10u);
  // The 0xEE fill covers the record and 16 bytes behind it, so a written byte stands out from an
  // untouched one.
  std::vector<uint8_t> record(AAX_PlugInChunkAllocation(size) + 16, 0xEE);
  auto* chunk = reinterpret_cast<AAX_SPlugInChunk*>(record.data());
  chunk->fSize = int32_t(size);
  // The host was told 2 + 8 = 10 bytes, but the state now needs 3 + 8 = 11. The call must fail
  // before it copies anything.
  product->state.push_back(9);
  EXPECT_EQ(instance->parameters()->GetChunk(AAX_FourCC("All "), chunk), AAX_ERROR_INCORRECT_CHUNK_SIZE);
  EXPECT_EQ(chunk->fSize, 10);
  EXPECT_EQ(chunk->fData[0], 0xEE) << "nothing written";
}
