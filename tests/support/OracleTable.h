// One row of an engine-against-reference table and the run that holds an
// engine to its reference algorithm over every signal, stereo and mono, 32-bit
// and 64-bit, the output and the meter; each edition's test keeps its own rows,
// bounds and bound comment.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "KRVParameterModel.h"
#include "KRVProductHooks.h"
#include "OracleComparison.h"

namespace oracle {

using Slots = std::vector<std::pair<int32_t, double>>;

struct OracleCase {
  std::string name;
  double rate;
  Slots slots;
};

inline void PrintTo(const OracleCase& c, std::ostream* os) { *os << c.name; }

// Every stored slot of the edition's factory preset `index`.
inline Slots factoryPreset(int32_t index) {
  double values[kKRVStoredParameterCount];
  char name[64];
  int32_t info[2];
  getFactoryPreset(index, values, name, info);
  Slots slots;
  for (int32_t slot = 0; slot < kKRVStoredParameterCount; ++slot) slots.push_back({slot, values[slot]});
  return slots;
}

// What an edition's engine must keep beside kFloatSampleBound: the 64-bit
// runs' output carries no float rounding, so its bound sits close to what
// they measure, as does the meter's, which is computed in double in both.
struct EditionBounds {
  Bound doubleSamples;
  Bound meter;
  int32_t meterSlot;
};

// The worst deviations over a case, by kind.
struct Worst {
  Deviation floatSamples, doubleSamples, meter;
};

// Each combination must keep its bounds; the worst of each kind over all of
// them is returned, recorded as properties and printed.
template <typename Engine, typename Reference>
Worst holdToReference(const OracleCase& c, const EditionBounds& bounds) {
  Worst worst;
  for (const auto& [signal, input] : signalsAt(c.rate, 0.4))
    for (bool stereo : {true, false})
      for (bool wide : {false, true}) {
        const signals::Stereo& in = input;  // clang 14 cannot capture a structured binding
        auto run = [&](auto sample) {
          using Sample = decltype(sample);
          Engine engine;
          Reference expected;
          engine.setSampleRate(c.rate);
          expected.setSampleRate(c.rate);
          for (const auto& [slot, value] : c.slots) {
            engine.setParameter(slot, value);
            expected.setParameter(slot, value);
          }
          engine.reset();
          expected.reset();
          return compare<Sample>(engine, expected, in, stereo, bounds.meterSlot);
        };
        const Comparison d = wide ? run(0.0) : run(0.0f);
        const std::string where =
            std::string(signal) + (stereo ? ", stereo" : ", mono") + (wide ? ", double" : ", float") + ": ";
        EXPECT_TRUE(d.audio.within(wide ? bounds.doubleSamples : kFloatSampleBound))
            << where << "output " << d.audio.describe();
        EXPECT_TRUE(d.meter.within(bounds.meter)) << where << "meter " << d.meter.describe();
        (wide ? worst.doubleSamples : worst.floatSamples).merge(d.audio);
        worst.meter.merge(d.meter);
      }
  const std::pair<const char*, const Deviation*> kinds[] = {
      {"float", &worst.floatSamples}, {"double", &worst.doubleSamples}, {"meter", &worst.meter}};
  for (const auto& [kind, deviation] : kinds) {
    ::testing::Test::RecordProperty(kind, deviation->describe());
    std::printf("%s %s: %s\n", c.name.c_str(), kind, deviation->describe().c_str());
  }
  return worst;
}

}  // namespace oracle
