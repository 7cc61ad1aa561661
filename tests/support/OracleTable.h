// One row of an engine-against-reference table and the run that holds an
// engine to its reference algorithm over every signal, stereo and mono, 32-bit
// and 64-bit; each edition's test keeps its own rows and bound comment.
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

// Each combination must keep the bound; the worst over all of them is
// returned, recorded as a property and printed.
template <typename Engine, typename Reference>
Deviation holdToReference(const OracleCase& c) {
  Deviation all;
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
          return compare<Sample>(engine, expected, in, stereo);
        };
        const Deviation d = wide ? run(0.0) : run(0.0f);
        EXPECT_TRUE(d.withinBound()) << signal << (stereo ? ", stereo" : ", mono") << (wide ? ", double" : ", float")
                                     << ": " << d.describe();
        all.merge(d);
      }
  ::testing::Test::RecordProperty("deviation", all.describe());
  std::printf("%s: %s\n", c.name.c_str(), all.describe().c_str());
  return all;
}

}  // namespace oracle
