#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AAX_Exports.h"
#include "KRVHostInstance.h"
#include "KRVHostPlugin.h"
#include "KRVParameterTables.h"
#include "LinkedEntryPoints.h"
#include "PresetTestEnvironment.h"
#include "QuillonEngineHarness.h"

namespace {

// The product's state chunk (head, blob header, three programs of a name chunk
// and seven value chunks) and the two trailing words.
constexpr size_t kAllChunkSize = 8 + 41 + 3 * (168 + 7 * 32) + 8;
// Each program takes 168 + 7 * 32 = 392 bytes, so the sum is 8 + 41 + 1176 + 8 = 1233.
static_assert(kAllChunkSize == 1233);

const AAX_CTypeID kAll = AAX_FourCC("All ");

}  // namespace

// The plain edition linked in, driven through the host stand-in.
class PlainAllChunk : public PresetTestEnvironment {
 protected:
  void SetUp() override {
    PresetTestEnvironment::SetUp();
    plugin = KRVHostPlugin::fromEntryPoints(linkedEntryPoints());
    ASSERT_EQ(plugin->registerPlugin(), AAX_SUCCESS);
    // A fatal failure here skips the test body, so the tests may use the effect without checking
    // it again.
    ASSERT_NE(plugin->effect(), nullptr);
  }
  void TearDown() override {
    plugin.reset();
    PresetTestEnvironment::TearDown();
  }

  std::unique_ptr<KRVHostInstance> makeInstance() {
    const KRVHostComponent* component = plugin->effect()->componentForStem(AAX_eStemFormat_Stereo);
    EXPECT_NE(component, nullptr);
    // EXPECT_NE records the failure but does not stop, and ASSERT macros cannot be used in a
    // function that returns a value, so the null case needs its own return before the dereference
    // below.
    if (!component) return nullptr;
    auto made = std::make_unique<KRVHostInstance>(*plugin->effect(), *component);
    std::string error;
    EXPECT_TRUE(made->initialize(&error)) << error;
    made->setSampleRate(48000.0f);
    return made;
  }

  static std::vector<float> render(KRVHostInstance& instance) {
    const std::vector<float> left = quillonTest::burstSignal(8192), right = quillonTest::burstSignal(8192, 0.8);
    std::vector<float> outL(left.size()), outR(left.size());
    // Blocks are a fixed 512 samples, so the signal length must be a multiple of that; 8192 gives
    // 16 full blocks, and any remainder would read and write past the vectors.
    for (size_t at = 0; at < left.size(); at += 512) {
      float* in[2] = {const_cast<float*>(left.data()) + at, const_cast<float*>(right.data()) + at};
      float* out[2] = {outL.data() + at, outR.data() + at};
      instance.render(in, out, 512);
    }
    // The right channel is appended to the left, so one vector comparison covers both channels.
    outL.insert(outL.end(), outR.begin(), outR.end());
    return outL;
  }

  std::unique_ptr<KRVHostPlugin> plugin;
};

TEST_F(PlainAllChunk, IsTheStateChunkAndTwoMarkerWords) {
  auto instance = makeInstance();
  std::vector<uint8_t> all;
  ASSERT_EQ(instance->saveChunk(kAll, &all), AAX_SUCCESS);
  ASSERT_EQ(all.size(), kAllChunkSize);
  const uint8_t head[8] = {0, 0, 0, 2, 'L', 'Q', 'P', 'K'};
  EXPECT_EQ(std::memcmp(all.data(), head, 8), 0);
  const uint8_t marker[8] = {0x00, 0x00, 0x30, 0x00, 0x00, 0x00, 0x30, 0x00};
  EXPECT_EQ(std::memcmp(all.data() + all.size() - 8, marker, 8), 0);
}

TEST_F(PlainAllChunk, RestoresTheValuesAndTheSoundInAnotherInstance) {
  const std::pair<int32_t, double> edits[] = {
      {kQuillonProcess, 0.5},     {kQuillonRatio, 5.0 / 6.0}, {kQuillonAttackRatio, 0.0}, {kQuillonTime, 0.2},
      {kQuillonCompression, 0.8}, {kQuillonOutput, 0.3},      {kQuillonValveLevel, 1.0}};
  auto source = makeInstance();
  for (const auto& [slot, value] : edits) ASSERT_EQ(source->edit(gParameterIds[slot], value), AAX_SUCCESS);
  std::vector<uint8_t> all;
  ASSERT_EQ(source->saveChunk(kAll, &all), AAX_SUCCESS);
  ASSERT_EQ(all.size(), kAllChunkSize);

  auto target = makeInstance();
  ASSERT_EQ(target->restoreChunk(kAll, all), AAX_SUCCESS);
  for (const auto& [slot, value] : edits)
    EXPECT_FLOAT_EQ(float(target->value(gParameterIds[slot])), float(value)) << "slot " << slot;
  // Exact equality needs both engines to start from the same state: each instance is rendered once
  // only, after its settings are in place.
  EXPECT_EQ(render(*target), render(*source)) << "both engines run the same settings";
}
