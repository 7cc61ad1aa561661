/*
 * Answers the framework's questions about parameters and presets, mostly from one table that tests
 * can change. The getters for names, kinds and defaults check the index first and fall back to an
 * empty name or zero. Presets 0 to 2 are computed, while other preset numbers take their values
 * from the table's defaults.
 */
#include "TestEditionHooks.h"

#include <cstdio>
#include <cstring>

#include "KRVFloatToText.h"
#include "KRVParameterModel.h"
#include "KRVProductHooks.h"

// Slots 0..4 host and stored, 5 a host slot without storage, 7 and 9 meters,
// 11 unnamed, 12 a 40-character name.
TestEditionHookTable& testEditionHooks() {
  // One table serves the whole process, so a test's change lasts until it is put back.
  static TestEditionHookTable table = {
      {"Alpha",
       "Beta",
       "Gamma",
       "Delta",
       "Epsilon",
       "Zeta",
       "Eta",
       "Meter",
       "Iota",
       "Meter2",
       "Lambda",
       "",
       "A name that is exactly forty characters!",
       "Nu",
       "Xi",
       "Omicron",
       "Pi",
       "Rho",
       "Sigma",
       "Tau"},
      {9, 9, 9, 9, 9, 1, 0, 2, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0.5, 0.25, 0.0, 1.0, 0.75, 0.5, 0.5, 0.0, 0.5, 0.0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
  };
  return table;
}

namespace {
bool named(int32_t index) { return index >= 0 && index < kKRVParameterCount; }
}  // namespace

void getFactoryPreset(int32_t index, double* values, char* name, int32_t* info) {
  const bool known = index >= 0 && index < 3;
  // Preset 1 gives slot 3 the value 0.2 + 0.03 = 0.23.
  if (values)
    for (int32_t i = 0; i < kKRVStoredParameterCount; ++i)
      values[i] = known ? 0.1 * (index + 1) + 0.01 * i : testEditionHooks().defaults[i];
  if (name) {
    char text[24] = {};
    std::snprintf(text, sizeof text, known ? "Test %d" : "Init", int(index));
    // Copies all 24 bytes, zero padding included, so name needs that much room.
    std::memcpy(name, text, sizeof text);
  }
  if (info) {
    // For an unknown preset info[0] keeps the caller's value.
    if (known) info[0] = index % 2;
    info[1] = known ? index : 0;
  }
}

void getParameterName(int32_t index, char* name) {
  const char* text = named(index) ? testEditionHooks().names[index] : "";
  // Cuts to 31 characters and a terminator, so slot 12 reads "A name that is exactly forty ch".
  std::snprintf(name, 32, "%s", text);
}

void getParameterDisplay(int32_t index, double value, char* text) { floatToText(float(value), text); }

int32_t getParameterSteps(int32_t index) { return index == 2 ? 1 : 0; }

int32_t getParameterCoarseSteps(int32_t index) { return getParameterSteps(index); }

double getParameterDefault(int32_t index) { return named(index) ? testEditionHooks().defaults[index] : 0.0; }

int32_t getParameterKind(int32_t index) { return named(index) ? testEditionHooks().kinds[index] : 0; }
