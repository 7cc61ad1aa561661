// However the host cuts a signal into blocks, the output is the same bits; and
// the 64-bit path computes exactly what the 32-bit path rounds.
#include <gtest/gtest.h>

#include <random>

#include "EngineHarness.h"

namespace {

using namespace engine_test;

struct SplitCase {
  const char* what;
  Settings settings;
};

std::vector<SplitCase> splitCases() {
  // Shared starting point with the dry path switched on, so that both paths are mixed into the
  // output. Slot 7 selects among nine ratios: 0.625 * 8 = 5 is the "ratio 5" of a case name.
  const Settings base = {{0, value::kClear}, {8, 0.8}, {5, 0.2}, {6, 0.3}, {10, 1.0}, {11, 0.4}};
  std::vector<SplitCase> cases;
  cases.push_back({"defaults", {}});
  cases.push_back({"Clear auto M ratio 0", with(base, {{1, value::kModeM}, {4, 1.0}, {7, 0.0}})});
  cases.push_back({"Clear manual OO ratio 8", with(base, {{1, value::kModeOO}, {4, 0.0}, {7, 1.0}})});
  cases.push_back({"Valve auto S ratio 5", with(base, {{0, value::kValve}, {1, value::kModeS}, {4, 1.0}, {7, 0.625}})});
  cases.push_back(
      {"Valve manual L ratio 7", with(base, {{0, value::kValve}, {1, value::kModeL}, {4, 0.0}, {7, 0.875}})});
  cases.push_back(
      {"Valve auto R ratio 3 low", with(base, {{0, value::kValve}, {1, value::kModeR}, {3, 1.0}, {7, 0.375}})});
  return cases;
}

// The seed makes the sizes repeatable with a given standard library, though the distribution may
// yield others elsewhere. Zero is in the range, so empty blocks can occur between full ones.
std::vector<int32_t> randomBlocks(uint32_t seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int32_t> size(0, 700);
  std::vector<int32_t> blocks(64);
  for (auto& b : blocks) b = size(rng);
  return blocks;
}

class BlockSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(BlockSplit, AnySplitGivesTheSameBits) {
  const SplitCase& c = GetParam();
  const Stereo in = program(30000, 7);
  auto whole = makeEngine(c.settings);
  const Stereo reference = run(*whole, in);
  // Sizes just below, at and above 64, single frames, and empty blocks at the start and in the
  // middle.
  const std::vector<std::vector<int32_t>> splits = {
      {1}, {3}, {63}, {64}, {65}, {0, 65, 0, 1, 63, 3, 64}, randomBlocks(1), randomBlocks(2)};
  for (const auto& blocks : splits) {
    // A new engine for each split, because the state left by an earlier run would change the
    // output.
    auto engine = makeEngine(c.settings);
    const Stereo out = run(*engine, in, blocks);
    EXPECT_TRUE(bitIdentical(out.left, reference.left)) << c.what << ", first block " << blocks[0];
    EXPECT_TRUE(bitIdentical(out.right, reference.right)) << c.what << ", first block " << blocks[0];
    // The meter is read after the last frame, so its final value must not depend on the block
    // sizes either.
    double a = 0, b = 0;
    whole->getMeterValue(17, &a);
    engine->getMeterValue(17, &b);
    EXPECT_EQ(a, b);
  }
}

TEST_P(BlockSplit, DoublePathMatchesTheFloatPath) {
  const SplitCase& c = GetParam();
  const Stereo in = program(20000, 8);
  auto floats = makeEngine(c.settings);
  const Stereo reference = run(*floats, in);

  auto doubles = makeEngine(c.settings);
  // Widening float to double is exact, so both engines get the same input values.
  std::vector<double> l(in.left.begin(), in.left.end()), r(in.right.begin(), in.right.end());
  double* inputs[2] = {l.data(), r.data()};
  double* outputs[2] = {l.data(), r.data()};  // in place
  doubles->processDouble(inputs, outputs, int32_t(l.size()));
  for (size_t i = 0; i < l.size(); ++i) {
    // Rounding happens only here, after the whole run. The assertion stops at the first differing
    // frame instead of reporting thousands.
    ASSERT_EQ(float(l[i]), reference.left[i]) << c.what << " frame " << i;
    ASSERT_EQ(float(r[i]), reference.right[i]) << c.what << " frame " << i;
  }
}

// No name generator is given, so the tests are numbered by index and the what text in the messages
// tells the cases apart.
INSTANTIATE_TEST_SUITE_P(Settings, BlockSplit, ::testing::ValuesIn(splitCases()));

// A plain test beside the parameterised ones: it runs once, with default settings.
TEST(BlockSplit, InPlaceProcessingMatchesSeparateBuffers) {
  const Stereo in = program(5000, 11);
  auto separate = makeEngine({});
  const Stereo reference = run(*separate, in);
  auto engine = makeEngine({});
  // A copy, since processing overwrites its own input.
  Stereo buffer = in;
  float* channels[2] = {buffer.left.data(), buffer.right.data()};
  // The same pointers serve as input and output, so any input sample overwritten before its last
  // use would change the result.
  engine->processFloat(channels, channels, int32_t(buffer.size()));
  EXPECT_TRUE(bitIdentical(buffer.left, reference.left));
  EXPECT_TRUE(bitIdentical(buffer.right, reference.right));
}

}  // namespace
