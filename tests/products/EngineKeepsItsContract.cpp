// What every engine promises its host, compiled once per edition: the output
// does not depend on how the host cuts the signal into blocks or on which
// processor-specific build of the kernels runs, bypass passes every bit, and
// non-finite samples, rates or values never derail the engine.
// EditionUnderTest.h, from the edition's own test folder, names the engine,
// its meter slot, the settings that reach every kernel path and the prefix of
// its suite names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "EditionUnderTest.h"
#include "EngineBlockRunner.h"
#include "KRVVectorPath.h"
#include "TestSignals.h"

namespace {

using Edition = EditionUnderTest;
using Engine = Edition::Engine;
using Slots = std::vector<std::pair<int32_t, double>>;
using enginetest::runBlocks;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Both channels of a run, left then right.
struct Output {
  std::vector<float> left, right;
  // Holds -1 until render() stores the meter reading taken after the last block.
  double meter = -1;
  // Equality is by bits and covers the meter too: NaN equals the same NaN, while -0.0 differs from
  // 0.0. A plain float comparison would give the opposite answer in both cases.
  bool operator==(const Output& other) const {
    return bitsEqual(left, other.left) && bitsEqual(right, other.right) &&
           std::memcmp(&meter, &other.meter, sizeof meter) == 0;
  }
  // The sizes are compared first because memcmp reads a.size() samples from both vectors and would
  // run past the end of a shorter b.
  static bool bitsEqual(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
  }
};

// The reset comes last, so the run starts with the rate and the values already in place. An empty
// slot list leaves the engine's own defaults standing.
void configure(Engine& engine, const Slots& slots, double rate = 48000) {
  engine.setSampleRate(rate);
  for (const auto& [slot, value] : slots) engine.setParameter(slot, value);
  engine.reset();
}

double meterOf(Engine& engine) {
  // The call's own result is dropped here. Should the engine write nothing, -1 comes back, which
  // the tests expecting a reading near zero or above a threshold reject.
  double meter = -1;
  engine.getMeterValue(Edition::kMeterSlot, &meter);
  return meter;
}

// Does not reset the engine: a second call on the same one carries on from the state the first
// left, which the meter test uses to watch the reading fall. In mono the right input is null, but
// out.right is still filled.
Output render(Engine& engine, const signals::Stereo& in, bool stereo, const std::vector<int>& blocks) {
  Output out;
  runBlocks(engine, in.left, stereo ? &in.right : nullptr, out.left, out.right, blocks);
  out.meter = meterOf(engine);
  return out;
}

// A fresh engine with `slots`, after `change`, over `in`.
Output renderWith(const Slots& slots, const signals::Stereo& in, const std::function<void(Engine&)>& change = {},
                  bool stereo = true) {
  Engine engine;
  configure(engine, slots);
  // The change acts after the reset in configure() and no reset follows it, so it hits an engine
  // that is ready to run. An empty std::function tests false; calling it would throw.
  if (change) change(engine);
  return render(engine, in, stereo, {128});
}

std::vector<int> randomBlocks(uint32_t seed) {
  // A fixed seed makes a failing split repeatable with the same standard library. Another library
  // may draw other sizes, since the standard does not fix the algorithm of
  // uniform_int_distribution.
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> size(0, 700);
  std::vector<int> blocks(64);
  for (int& b : blocks) b = size(rng);
  blocks.push_back(1);  // never all empty
  return blocks;
}

const char* channelsOf(bool stereo) { return stereo ? "stereo" : "mono"; }

TEST(KRV_EDITION_SUITE(BlockSplit), AnySplitGivesTheSameBits) {
  const signals::Stereo in = signals::program(30000, 7);
  // The sizes 63, 64 and 65 lie just below, on and just above a multiple of 64, and the zeros put
  // empty calls between filled ones.
  const std::vector<std::vector<int>> splits = {
      {0, 1}, {1}, {3}, {63}, {64}, {65}, {0, 65, 0, 1, 63, 3, 64}, randomBlocks(1), randomBlocks(2)};
  for (const auto& [label, slots] : Edition::kernelPaths())
    for (bool stereo : {true, false}) {
      Engine whole;
      configure(whole, slots);
      // The reference takes the whole signal in one call, so it has no block boundary inside it.
      const Output reference = render(whole, in, stereo, {int(in.size())});
      for (const auto& blocks : splits) {
        // A new engine for each split, because state left by an earlier run would change the
        // output for reasons other than the split.
        Engine split;
        configure(split, slots);
        EXPECT_TRUE(render(split, in, stereo, blocks) == reference)
            << label << ", " << channelsOf(stereo) << ", first block " << blocks[0];
      }
    }
}

// In place, each output overwriting its input, in blocks of 100; a mono call
// has one buffer for everything.
template <typename Sample>
std::vector<Sample> renderInPlace(Engine& engine, const signals::Stereo& in, bool stereo) {
  // Widening float to double is exact, so both instantiations start from the same sample values.
  // In mono the right copy is made but not passed on.
  std::vector<Sample> l(in.left.begin(), in.left.end()), r(in.right.begin(), in.right.end());
  for (size_t at = 0; at < l.size(); at += 100) {
    // The last block takes what is left: 250 samples would run as 100, 100 and 50.
    const int32_t n = int32_t(std::min<size_t>(100, l.size() - at));
    Sample* channels[3] = {l.data() + at, stereo ? r.data() + at : nullptr, nullptr};
    // The branch must be settled at compile time, since a float pointer array does not convert to
    // the one processDouble takes, nor the other way round.
    if constexpr (sizeof(Sample) == sizeof(float))
      engine.processFloat(channels, channels, n);
    else
      engine.processDouble(channels, channels, n);
  }
  // Stereo comes back as one vector, left then right, so 20000 frames give 40000 values and a
  // single loop can compare both channels. Mono gives 20000.
  if (stereo) l.insert(l.end(), r.begin(), r.end());
  return l;
}

TEST(KRV_EDITION_SUITE(BlockSplit), DoublePathComputesWhatTheFloatPathRounds) {
  const signals::Stereo in = signals::program(20000, 8);
  for (const auto& [label, slots] : Edition::kernelPaths())
    for (bool stereo : {true, false}) {
      SCOPED_TRACE(testing::Message() << label << ", " << channelsOf(stereo));
      // Two engines with equal settings, since a second run on one engine would start from the
      // state of the first.
      Engine floats, doubles;
      configure(floats, slots);
      configure(doubles, slots);
      const std::vector<float> reference = renderInPlace<float>(floats, in, stereo);
      const std::vector<double> wide = renderInPlace<double>(doubles, in, stereo);
      int mismatches = 0;
      // The wide result is rounded to float and must then equal the 32-bit output exactly. This
      // compares values, so a NaN counts as a mismatch and the two zeros count as equal. Counting
      // gives one failure per setting instead of thousands.
      for (size_t i = 0; i < wide.size(); ++i) mismatches += float(wide[i]) != reference[i];
      EXPECT_EQ(mismatches, 0);
      EXPECT_EQ(meterOf(doubles), meterOf(floats));
    }
}

// Selects a build of the vector passes for one scope.
class UsingVectorPath {
 public:
  // The initializer reads the current path before the body switches it; in the other order the
  // destructor would restore the new path instead of the old one.
  explicit UsingVectorPath(KRVVectorPath path) : previous(krvVectorPath()) { used = krvUseVectorPath(path); }
  // Runs on early exit as well, so a failed ASSERT in the scope does not leave the chosen path
  // active for later tests.
  ~UsingVectorPath() { krvUseVectorPath(previous); }
  // Whether the switch was accepted. Callers must check it, or they may compare a build with
  // itself.
  bool used;

 private:
  KRVVectorPath previous;
};

// Each wider build the processor has against the portable one, bit for bit.
TEST(KRV_EDITION_SUITE(VectorPaths), EveryWiderBuildGivesThePortableBits) {
  const signals::Stereo in = signals::program(20000, 21);
  int compared = 0;
  for (const auto& [name, path] :
       {std::pair{"AVX2", KRVVectorPath::kAvx2}, std::pair{"AVX-512", KRVVectorPath::kAvx512}}) {
    // An unsupported path is passed over rather than failed, and `compared` records whether a
    // comparison took place.
    if (!krvVectorPathSupported(path)) continue;
    ++compared;
    for (const auto& [label, slots] : Edition::kernelPaths())
      for (bool stereo : {true, false}) {
        SCOPED_TRACE(testing::Message() << name << ": " << label << ", " << channelsOf(stereo));
        std::vector<float> floats[2];
        std::vector<double> doubles[2];
        double meters[2];
        const KRVVectorPath paths[2] = {KRVVectorPath::kPortable, path};
        for (int p = 0; p < 2; ++p) {
          // Lives for one turn of the loop, so the earlier path is back before the next one is
          // chosen. The engines are created inside this scope and therefore run wholly under the
          // selected build.
          UsingVectorPath using_(paths[p]);
          ASSERT_TRUE(using_.used);
          // Asks for the active path again, so that a switch reported as accepted but not carried
          // out cannot pass as a match.
          ASSERT_EQ(krvVectorPath(), paths[p]);
          Engine single, wide;
          configure(single, slots);
          configure(wide, slots);
          floats[p] = renderInPlace<float>(single, in, stereo);
          doubles[p] = renderInPlace<double>(wide, in, stereo);
          meters[p] = meterOf(wide);
        }
        EXPECT_TRUE(Output::bitsEqual(floats[0], floats[1]));
        EXPECT_TRUE(doubles[0].size() == doubles[1].size() &&
                    std::memcmp(doubles[0].data(), doubles[1].data(), doubles[0].size() * sizeof(double)) == 0);
        EXPECT_EQ(meters[0], meters[1]);
      }
  }
  // Reports a skip, because a pass would suggest that a wider build had been compared.
  if (compared == 0) GTEST_SKIP() << "this processor has neither AVX2 nor AVX-512";
}

TEST(KRV_EDITION_SUITE(BlockSplit), InPlaceProcessingMatchesSeparateBuffers) {
  const signals::Stereo in = signals::program(5000, 11);
  Engine separate, inPlace;
  configure(separate, {});
  configure(inPlace, {});
  const Output reference = render(separate, in, true, {int(in.size())});
  signals::Stereo buffer = in;
  float* channels[3] = {buffer.left.data(), buffer.right.data(), nullptr};
  // Input and output are the same pointer array and the whole signal goes through in one call, so
  // the reference differs only in having separate buffers.
  inPlace.processFloat(channels, channels, int32_t(buffer.size()));
  EXPECT_TRUE(Output::bitsEqual(buffer.left, reference.left));
  EXPECT_TRUE(Output::bitsEqual(buffer.right, reference.right));
}

// Samples a careless copy would change: NaN, negative zero, infinity, a subnormal.
signals::Stereo oddSamples() {
  signals::Stereo in = signals::program(3000, 9);
  // NaN is unequal even to itself, so the bypass tests can check this sample only by its bits.
  in.left[10] = std::numeric_limits<float>::quiet_NaN();
  // Equal to 0.0f by value; only the sign bit tells whether it survived.
  in.left[11] = -0.0f;
  in.left[12] = std::numeric_limits<float>::infinity();
  // Below the smallest normal float, about 1.18e-38, so arithmetic that flushes subnormals to zero
  // would lose it.
  in.left[13] = 1e-40f;
  in.right[4] = -std::numeric_limits<float>::infinity();
  return in;
}

TEST(KRV_EDITION_SUITE(Bypass), CopiesEveryBitAlsoInPlaceMonoAndSwapped) {
  const signals::Stereo in = oddSamples();
  const int32_t frames = int32_t(in.size());
  Engine engine;
  configure(engine, {});
  for (bool stereo : {true, false}) {
    // The outputs start as zeros, so a channel that bypass fails to write shows up as a
    // difference.
    std::vector<float> l(in.size()), r(in.size());
    // The casts only satisfy the parameter type. The signal is const, so these buffers may be read
    // but not written.
    float* inputs[3] = {const_cast<float*>(in.left.data()), stereo ? const_cast<float*>(in.right.data()) : nullptr,
                        nullptr};
    float* outputs[3] = {l.data(), r.data(), nullptr};
    engine.bypassFloat(inputs, outputs, frames);
    EXPECT_TRUE(Output::bitsEqual(l, in.left)) << channelsOf(stereo);
    EXPECT_TRUE(Output::bitsEqual(r, stereo ? in.right : in.left)) << "a mono call copies the first channel";
  }

  signals::Stereo buffer = in;
  float* both[3] = {buffer.left.data(), buffer.right.data(), nullptr};
  engine.bypassFloat(both, both, frames);
  EXPECT_TRUE(Output::bitsEqual(buffer.left, in.left) && Output::bitsEqual(buffer.right, in.right)) << "in place";

  // The host may hand the right input back as the left output and vice versa.
  signals::Stereo swapped = in;
  float* inputs[3] = {swapped.left.data(), swapped.right.data(), nullptr};
  // Copying one channel after the other fails here. With left 1 and right 2, writing the left
  // input to the left output puts 1 in the right buffer, and the right output then receives 1
  // instead of 2.
  float* outputs[3] = {swapped.right.data(), swapped.left.data(), nullptr};
  engine.bypassFloat(inputs, outputs, frames);
  EXPECT_TRUE(Output::bitsEqual(swapped.right, in.left) && Output::bitsEqual(swapped.left, in.right)) << "swapped";

  float untouched = 5.0f;
  float* single[3] = {&untouched, nullptr, nullptr};
  engine.bypassFloat(single, single, 0);
  // A negative count has to be caught before it becomes an unsigned size, where -4 would turn into
  // a huge length.
  engine.bypassFloat(single, single, -4);
  EXPECT_EQ(untouched, 5.0f);
}

TEST(KRV_EDITION_SUITE(Bypass), TheMeterReturnsToRestWhileBypassedOrOff) {
  const signals::Stereo loud = signals::program(48000, 2);
  for (bool processOff : {false, true}) {
    SCOPED_TRACE(processOff ? "Process Off" : "host bypass");
    Engine engine;
    configure(engine, Edition::loud());
    render(engine, loud, true, {480});
    // A precondition: unless the meter has risen first, finding it at rest later would prove
    // nothing.
    ASSERT_GT(meterOf(engine), 0.1) << "the loud signal was compressed";
    if (processOff) {
      // Set without a reset, so the meter must come down through the processing itself.
      engine.setParameter(Edition::kProcessSlot, 0.0);
      for (bool stereo : {true, false}) {
        // The two runs, stereo and mono, add up to 96000 frames, two seconds at 48 kHz, for the
        // meter to fall. The output must equal the input from the first sample on, with no fade
        // from the compressed signal.
        const Output out = render(engine, loud, stereo, {64});
        EXPECT_TRUE(Output::bitsEqual(out.left, loud.left)) << channelsOf(stereo);
        EXPECT_TRUE(Output::bitsEqual(out.right, stereo ? loud.right : loud.left)) << channelsOf(stereo);
      }
    } else {
      std::vector<float> l(loud.size()), r(loud.size());
      // Two passes give the meter the same 96000 frames as the other branch.
      for (int pass = 0; pass < 2; ++pass) {
        float* inputs[3] = {const_cast<float*>(loud.left.data()), const_cast<float*>(loud.right.data()), nullptr};
        float* outputs[3] = {l.data(), r.data(), nullptr};
        engine.bypassFloat(inputs, outputs, int32_t(loud.size()));
      }
    }
    // A small bound instead of zero, because a smoothed reading approaches rest gradually.
    EXPECT_LT(meterOf(engine), 1e-3);
  }
}

TEST(KRV_EDITION_SUITE(Bypass), AFreshEngineShowsNoReductionAndAnswersItsQueries) {
  Engine engine;
  // Read before any rate, value or reset has been given, so construction alone must leave a valid
  // meter.
  EXPECT_NEAR(meterOf(engine), 0.0, 1e-9);
  const signals::Stereo in = signals::program(48000, 4);
  std::vector<float> l(in.size()), r(in.size());
  float* inputs[3] = {const_cast<float*>(in.left.data()), const_cast<float*>(in.right.data()), nullptr};
  float* outputs[3] = {l.data(), r.data(), nullptr};
  engine.bypassFloat(inputs, outputs, int32_t(in.size()));
  EXPECT_NEAR(meterOf(engine), 0.0, 1e-8) << "the meter smoother starts at rest";

  EXPECT_EQ(engine.getLatency(), 0);
  EXPECT_EQ(engine.getReservedValue(), 0);
  EXPECT_TRUE(engine.reservedCheckA());
  EXPECT_TRUE(engine.reservedCheckB());
  EXPECT_EQ(engine.master, nullptr);
  for (const int32_t slot : Edition::otherMeterSlots()) {
    // A marker value: a refused slot must return false and also leave the caller's variable alone.
    double out = 42;
    EXPECT_FALSE(engine.getMeterValue(slot, &out)) << slot;
    EXPECT_EQ(out, 42);
  }
}

TEST(KRV_EDITION_SUITE(BadInput), NonFiniteSamplesCountAsSilence) {
  const signals::Stereo clean = signals::program(30000, 12);
  signals::Stereo dirty = clean, zeroed = clean;
  // The right channel is hit one frame after the left, so most bad frames have one good channel.
  // The neighbours 500 and 501 make frame 501 bad in both: left from k = 2, right from k = 1, each
  // negative infinity.
  const size_t at[] = {10, 500, 501, 2500, 12000};
  const float bad[] = {std::nanf(""), INFINITY, -INFINITY};
  for (size_t k = 0; k < std::size(at); ++k) {
    dirty.left[at[k]] = bad[k % 3];
    dirty.right[at[k] + 1] = bad[(k + 1) % 3];
    zeroed.left[at[k]] = 0;
    zeroed.right[at[k] + 1] = 0;
  }
  for (const auto& [label, slots] : Edition::kernelPaths())
    for (bool stereo : {true, false}) {
      SCOPED_TRACE(testing::Message() << label << ", " << channelsOf(stereo));
      const Output out = renderWith(slots, dirty, {}, stereo);
      // Bit equality with the zeroed signal shows that a bad sample leaves no trace in later
      // output or in the meter.
      EXPECT_TRUE(out == renderWith(slots, zeroed, {}, stereo));
      for (size_t i = 0; i < out.left.size(); ++i)
        ASSERT_TRUE(std::isfinite(out.left[i]) && std::isfinite(out.right[i])) << i;
      // (A mono signal has no side component to compress.)
      if (stereo) {
        EXPECT_GT(out.meter, 0.05) << "compression goes on after the bad samples";
      }
    }
}

TEST(KRV_EDITION_SUITE(BadInput), SampleRatesAreLimitedAndNonFiniteOnesIgnored) {
  const signals::Stereo in = signals::program(20000, 13);
  struct Case {
    double rate;
    bool accepted;
    double behavesAs;
  };
  // A false result covers two outcomes: 8000 is refused as given but runs at the limit of 22050,
  // while NaN and the infinities keep the 48000 set by configure(). Both limits are themselves
  // valid, as the 22050 row shows for the lower one.
  const Case cases[] = {{8000, false, 22050}, {250000, false, 192000}, {1e9, false, 192000}, {96000, true, 96000},
                        {22050, true, 22050}, {kNaN, false, 48000},    {kInf, false, 48000}, {-kInf, false, 48000}};
  for (const Case& c : cases) {
    Engine engine;
    configure(engine, {});
    EXPECT_EQ(engine.setSampleRate(c.rate), c.accepted) << c.rate;
    // Brings the engine to the same starting point as `expected`, which is reset after its rate is
    // set.
    engine.reset();
    Engine expected;
    configure(expected, {}, c.behavesAs);
    EXPECT_TRUE(render(engine, in, true, {128}) == render(expected, in, true, {128})) << c.rate;
  }
}

TEST(KRV_EDITION_SUITE(BadInput), NonFiniteValuesLeaveEverySlotAsItWas) {
  const signals::Stereo in = signals::program(12000, 14);
  // The second entry must exist in every edition. Settings away from the defaults matter here: a
  // bad value that put a slot back to its default could otherwise go unnoticed.
  const Slots base = Edition::kernelPaths()[1].second;
  const Output reference = renderWith(base, in);
  // 1e300 is finite as a double but far beyond the float range of about 3.4e38, so a check for
  // finite doubles alone would let it through.
  for (int32_t slot = 0; slot <= Edition::kLastValueSlot; ++slot)
    for (const double bad : {kNaN, kInf, -kInf, 1e300})
      EXPECT_TRUE(renderWith(base, in, [=](Engine& e) { e.setParameter(slot, bad); }) == reference)
          << "slot " << slot << " value " << bad;
}

TEST(KRV_EDITION_SUITE(BadInput), SlotsWithoutAnEngineValueChangeNothing) {
  const signals::Stereo in = signals::program(12000, 15);
  const Slots base = Edition::kernelPaths()[1].second;
  const Output reference = renderWith(base, in);
  // 0.3 is an ordinary value, so only the slot number can be the reason it has no effect.
  for (const int32_t slot : Edition::slotsWithoutEngineValue())
    EXPECT_TRUE(renderWith(base, in, [=](Engine& e) { e.setParameter(slot, 0.3); }) == reference) << slot;
}

TEST(KRV_EDITION_SUITE(BadInput), ZeroAndNegativeFrameCountsOnlyPrepareTheBlock) {
  Engine engine;
  configure(engine, {});
  float sample = 0.25f;
  // Both channels share one sample, so a write through either pointer would show in it.
  float* channels[3] = {&sample, &sample, nullptr};
  engine.processFloat(channels, channels, 0);
  engine.processFloat(channels, channels, -5);
  EXPECT_EQ(sample, 0.25f);
  const signals::Stereo in = signals::program(5000, 15);
  // After the two empty calls the engine must still match a fresh one bit for bit, meter included,
  // so they may not advance any state that reaches the output.
  EXPECT_TRUE(render(engine, in, true, {128}) == renderWith({}, in));
}

}  // namespace
