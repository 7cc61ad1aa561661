// The plain edition's factory preset bank.
#include <cstring>

#include "KRVParameterModel.h"
#include "KRVProductHooks.h"

namespace {

// Marks a preset for which the caller's category entry is left as it was.
constexpr int32_t kNoCategory = -1;

// Values of the host slots 0 and 2..7, in that order.
struct FactoryPreset {
  // At most 23 characters, so that the 24-byte copy keeps its terminating NUL.
  const char* name;
  int32_t category;
  double values[7];
};

constexpr int32_t kBusCompression = 0, kDrums = 1, kVocals = 2, kSpecial = 3;

// A row's position is its preset index, so inserting or moving a row changes what the later
// indexes load. The first and last rows hold the same name and values.
constexpr FactoryPreset kBank[] = {
    {"Default", kNoCategory, {1, 0.5, 0.5, 0.5, 0.5, 0.15, 0.5}},
    {"CompressLite1", kSpecial, {1, 0, 0.5, 0.5, 0.5, 0.15, 0.5}},
    {"CompressLite2", kSpecial, {1, 0.1667, 0.5, 0.5, 0.5, 0.15, 0.5}},
    {"CompressMed1", kSpecial, {1, 0.3333, 0.5, 0.5, 0.5, 0.15, 0.5}},
    {"CompressMed2", kSpecial, {1, 0.5, 0.5, 0.5, 0.5, 0.15, 0.5}},
    {"CompressHeavy1", kSpecial, {1, 0.6667, 0.5, 0.5, 0.5, 0.15, 0.5}},
    {"CompressHeavy2", kSpecial, {1, 0.8333, 0.5, 0.5, 0.5, 0.15, 0.5}},
    {"SlowLim", kSpecial, {1, 1, 0.5, 0.5, 0.5, 0.1, 0.5}},
    {"FastLim", kSpecial, {1, 1, 0.5, 0.2, 0.5, 0.1, 0.5}},
    {"Leveller", kSpecial, {1, 0.5, 0.5, 0.8, 0.75, 0.3, 0.5}},
    {"Glue Things Together", kBusCompression, {1, 0.5, 0.5, 0.6, 0.375, 0.133, 0.5}},
    {"Hats Smasher", kDrums, {1, 1, 0.5, 0, 0.775, 0.425, 0.5}},
    {"Kick Fattener", kDrums, {1, 0.8333, 0.5, 0.15, 0.5, 0.25, 0.5}},
    {"Make it Pump", kSpecial, {1, 0.3333, 0.5, 0, 0.65, 0.183, 0.5}},
    {"Snare Puncher", kDrums, {1, 0.8333, 0.5, 0.35, 0.375, 0.166, 0.5}},
    {"Kick", kDrums, {1, 0.5, 0.5, 0.3, 0.5, 0.133, 0.5}},
    {"Pop Rock Vocal", kVocals, {1, 0.5, 0.5, 0.8, 0.75, 0.3, 0.5}},
    {"Room Ambience", kSpecial, {1, 0.6667, 0.5, 0.7, 0.275, 0.166, 0.5}},
    {"Snare Bottom", kDrums, {1, 0.5, 0.5, 0.35, 0.225, 0.133, 0.5}},
    {"Snare Piccolo Top 1", kDrums, {1, 0.6667, 0.5, 0.6, 0.3, 0.183, 0.5}},
    {"Snare Piccolo Top 2", kDrums, {1, 0.5, 0.5, 0.4, 0.5, 0.216, 0.5}},
    {"Stereo Drums Over", kDrums, {1, 0.6667, 0.5, 0.55, 0.6, 0.233, 0.5}},
    {"Stereo Toms", kDrums, {1, 0.6667, 0.5, 0.5, 0.625, 0.233, 0.5}},
    {"Vox", kVocals, {0.5, 0.5, 0.5, 0.35, 0.5, 0.1, 0.5}},
    {"Gently Weeps", kSpecial, {1, 0, 0.5, 0.1, 0.325, 0, 0.5}},
    {"Punchy Kick", kDrums, {1, 1, 0.5, 0.45, 0.575, 0.15, 0.5}},
    {"Kick 2", kDrums, {1, 0.8333, 0.5, 0.35, 0.4, 0.133, 0.5}},
    {"Loud Bass", kSpecial, {1, 0.5, 0.5, 0.15, 0.675, 0.2, 0.5}},
    {"4k", kSpecial, {1, 0.3333, 0.5, 0.35, 0.575, 0.083, 0.5}},
    {"Bus Comp 1", kBusCompression, {0.5, 0.3333, 0.5, 0.4, 0.525, 0.116, 0.5}},
    {"Bus Comp 2", kBusCompression, {0.5, 0.8333, 0.5, 0.25, 0.525, 0.083, 0.5}},
    {"Bus Comp 3", kBusCompression, {1, 0.3333, 0.5, 0.15, 0.625, 0.083, 0.5}},
    {"Default", kNoCategory, {1, 0.5, 0.5, 0.5, 0.5, 0.15, 0.5}},
};

constexpr uint32_t kBankSize = sizeof kBank / sizeof kBank[0];
// Stops the build when a row is added or lost, so the count must be changed along with the table.
static_assert(kBankSize == 33, "the plain bank holds 33 presets");

// Maps a position in a preset's values to its host slot: position 0 goes to slot 0, position 1 to
// slot 2 and position 6 to slot 7. Slot 1 is not part of a preset.
constexpr int32_t kPresetSlots[7] = {0, 2, 3, 4, 5, 6, 7};

void writeName(const char* source, char* name) {
  if (name) std::strncpy(name, source, 24);  // NUL-fills the rest of the 24 bytes
}

// Each of the three destinations may be null and is then skipped. The values array needs at least
// 8 entries, and slots outside kPresetSlots, such as slot 1, keep what the caller had there.
void writePreset(const FactoryPreset& preset, double* values, char* name, int32_t* info) {
  writeName(preset.name, name);
  if (values)
    for (int32_t i = 0; i < 7; ++i) values[kPresetSlots[i]] = preset.values[i];
  if (info) {
    // Only a preset with a category writes info[0], so a caller that needs a known value must set
    // it beforehand; info[1] is cleared either way.
    if (preset.category != kNoCategory) info[0] = preset.category;
    info[1] = 0;
  }
}

// Unlike a bank preset, this overwrites every stored parameter, slot 1 included, with its default.
// It never touches info[0].
void writeInit(double* values, char* name, int32_t* info) {
  writeName("Init", name);
  if (values)
    for (int32_t i = 0; i < kKRVStoredParameterCount; ++i) values[i] = getParameterDefault(i);
  if (info) info[1] = 0;
}

}  // namespace

void getFactoryPreset(int32_t index, double* values, char* name, int32_t* info) {
  // The unsigned cast covers both ends with one comparison: -1 becomes 4294967295 and fails just
  // as 33 does. Indexes 0 to 32 load the bank, and any other gives "Init" rather than an error.
  if (uint32_t(index) < kBankSize)
    writePreset(kBank[index], values, name, info);
  else
    writeInit(values, name, info);
}
