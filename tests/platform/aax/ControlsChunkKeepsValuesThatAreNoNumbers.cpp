/*
 * Feeds NaN and both infinities through two places that take parameter values: the saved controls
 * chunk and the linear taper. The chunk test saves one TwoParameters object, overwrites the eight
 * value bytes of "a" in the record, loads the record into a second object and reads both
 * parameters back. The value set on the target beforehand is what shows whether the bad entry was
 * skipped, since it differs from both the default and the source's value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "AAX_CEffectParameters.h"
#include "AAX_CLinearTaperDelegate.h"
#include "AAX_CNumberDisplayDelegate.h"
#include "AAX_CParameter.h"
#include "AAX_IString.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Two plain 0..1 parameters, as a product publishes its slots.
class TwoParameters : public AAX_CEffectParameters {
 protected:
  AAX_Result EffectInit() override {
    // The default of 0.25 differs from the 0.5 and 0.75 set later, so a restore that fell back to
    // defaults would show up.
    for (const char* id : {"a", "b"})
      mParameterManager.AddParameter(new AAX_CParameter<float>(id, id, 0.25f, AAX_CLinearTaperDelegate<float, 0>(0, 1),
                                                               AAX_CNumberDisplayDelegate<float, 2, 0>(), true));
    return AAX_SUCCESS;
  }
};

// The size has to be asked for first: the record must hold the chunk's header as well as its data,
// and GetChunk then fills that buffer in place.
std::vector<uint8_t> controlsChunk(const AAX_CEffectParameters& p) {
  uint32_t size = 0;
  EXPECT_EQ(p.GetChunkSize(AAX_ControlsChunkID, &size), AAX_SUCCESS);
  std::vector<uint8_t> record(AAX_PlugInChunkAllocation(size));
  auto* chunk = reinterpret_cast<AAX_SPlugInChunk*>(record.data());
  EXPECT_EQ(p.GetChunk(AAX_ControlsChunkID, chunk), AAX_SUCCESS);
  return record;
}

// The value bytes of identifier `id` inside a controls chunk record.
uint8_t* valueOf(std::vector<uint8_t>& record, const char* id) {
  auto* chunk = reinterpret_cast<AAX_SPlugInChunk*>(record.data());
  uint8_t* at = chunk->fData;
  // Entries follow each other as one length byte, the identifier without a terminator, then eight
  // bytes of double. For "a" that is 1 + 1 + 8 = 10 bytes, so "b" starts at offset 10.
  while (at < chunk->fData + chunk->fSize) {
    const uint8_t length = *at++;
    const bool found = length == std::strlen(id) && std::memcmp(at, id, length) == 0;
    at += length;
    if (found) return at;
    at += 8;
  }
  return nullptr;
}

double valueOf(const AAX_CEffectParameters& p, const char* id) {
  // Starts outside 0..1, so a lookup that leaves v unwritten cannot pass for a real value.
  double v = -1.0;
  p.GetParameterNormalizedValue(id, &v);
  return v;
}

}  // namespace

TEST(ControlsChunkKeepsValuesThatAreNoNumbers, ANonFiniteValueIsSkippedAndTheOthersRestore) {
  for (const double bad : {kNaN, kInf, -kInf}) {
    TwoParameters source;
    ASSERT_EQ(source.Initialize(nullptr, nullptr), AAX_SUCCESS);
    source.SetParameterNormalizedValue("b", 0.75);
    std::vector<uint8_t> record = controlsChunk(source);
    uint8_t* a = valueOf(record, "a");
    ASSERT_NE(a, nullptr);
    // Copied bytewise because the value sits behind a one-byte length and a short identifier, so
    // it need not be aligned for a double.
    std::memcpy(a, &bad, sizeof bad);  // the layout is little-endian, as is this machine

    TwoParameters target;
    ASSERT_EQ(target.Initialize(nullptr, nullptr), AAX_SUCCESS);
    target.SetParameterNormalizedValue("a", 0.5);
    // The load as a whole must still succeed: one unusable entry does not reject the record.
    EXPECT_EQ(target.SetChunk(AAX_ControlsChunkID, reinterpret_cast<const AAX_SPlugInChunk*>(record.data())),
              AAX_SUCCESS);
    EXPECT_EQ(valueOf(target, "a"), 0.5) << bad << " keeps the value it had";
    EXPECT_EQ(valueOf(target, "b"), 0.75) << "the finite value next to it restores";
    AAX_CString text;
    target.GetParameterStringFromValue("a", valueOf(target, "a"), &text, -1);
    EXPECT_STREQ(text.Get(), "0.50");
  }
}

TEST(ControlsChunkKeepsValuesThatAreNoNumbers, TheLinearTapersClampPassesNoNaN) {
  const AAX_CLinearTaperDelegate<float, 0> plain(0.0f, 1.0f);
  const AAX_CLinearTaperDelegate<float, 1000> rounded(-2.0f, 2.0f);
  struct Case {
    double in;
    float plain;
    float rounded;
  };
  // NaN is expected to land on the minimum and the infinities on the nearest end. For 0.3 the
  // second taper gives -2 + 0.3 * 4 = -0.8.
  const Case cases[] = {{kNaN, 0.0f, -2.0f}, {kInf, 1.0f, 2.0f}, {-kInf, 0.0f, -2.0f}, {0.3, 0.3f, -0.8f}};
  for (const Case& c : cases) {
    EXPECT_EQ(plain.NormalizedToReal(c.in), c.plain) << c.in;
    EXPECT_EQ(rounded.NormalizedToReal(c.in), c.rounded) << c.in;
    EXPECT_FALSE(std::isnan(plain.RealToNormalized(float(c.in)))) << c.in;
  }
}
