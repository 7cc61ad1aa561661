/*
 * Damages well-formed preset and state blobs in chosen ways and checks exactly which parts of a
 * record survive the read. Each case pairs a change to the bytes with functions that derive the
 * expected record from what was saved and what stood there before. The table cases run in both
 * byte orders. The file, clipboard and state readers share the blob layout but treat bad values
 * differently, so each has its own expectation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "KRVPresetBlob.h"
#include "KRVPresetState.h"
#include "PresetBlobBytes.h"
#include "PresetTestEnvironment.h"
#include "RecordingMasterController.h"
#include "TestEditionHooks.h"

using namespace blobbytes;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr size_t kV = 5;  // value chunks per program in the test edition

using Mutation = std::function<void(std::vector<uint8_t>&)>;
using Expectation = std::function<void(KRVPresetRecord& base, KRVPresetRecord& target)>;

// With a step other than 0 the values form a ramp, so a value that lands in the wrong slot is
// noticed: 0.1 and 0.1 give about 0.1 to 0.5 over five slots.
KRVPresetRecord makeRecord(const char* name, float first, float step) {
  KRVPresetRecord record = {};
  setPresetRecordName(&record, name);
  for (int32_t i = 0; i < kKRVStoredParameterCount; ++i) record.values[i] = first + step * float(i);
  return record;
}

void expectRecord(const KRVPresetRecord& actual, const KRVPresetRecord& expected) {
  EXPECT_STREQ(actual.name, expected.name);
  for (int32_t i = 0; i < kKRVStoredParameterCount; ++i)
    EXPECT_EQ(actual.values[i], expected.values[i]) << "slot " << i;
}

class CorruptBlobs : public PresetTestEnvironment {
 protected:
  void SetUp() override {
    PresetTestEnvironment::SetUp();
    state = new KRVPresetState(&owner);
  }
  void TearDown() override {
    delete state;
    // The hooks outlive a single test, and FileReaderRefusesAValueItCannotRepair changes this
    // default, so it is put back for the tests that follow.
    testEditionHooks().defaults[1] = 0.25;
    PresetTestEnvironment::TearDown();
  }

  using Parser = bool (*)(const uint8_t*, uint32_t, const KRVPresetBlobHeader&, bool, KRVPresetRecord*);

  // The reader as the file loader and the paste command drive it.
  static KRVPresetRecord parse(Parser parser, const std::vector<uint8_t>& blob, KRVPresetRecord record) {
    KRVPresetBlobHeader header;
    bool otherOrder = false;
    // A refused header returns the record as it came in. This must come before the slice below,
    // since a 20-byte blob has no byte at kKRVBlobHeaderSize to start from.
    if (!krvReadBlobHeader(blob.data(), blob.size(), &header, &otherOrder)) return record;
    std::vector<uint8_t> chunks(blob.begin() + kKRVBlobHeaderSize, blob.end());
    chunks.shrink_to_fit();  // so AddressSanitizer sees every byte past the end
    parser(chunks.data(), uint32_t(chunks.size()), header, otherOrder, &record);
    return record;
  }

  RecordingMasterController owner;
  KRVPresetState* state = nullptr;
};

struct PresetCase {
  const char* what;
  Mutation mutate;
  Expectation file;       // turns base and target into what the file reader leaves
  Expectation clipboard;  // the same for the clipboard reader
};

// The read was refused as a whole, so the old record stays, name included.
void untouched(KRVPresetRecord& base, KRVPresetRecord& target) { base = target; }
void taken(KRVPresetRecord&, KRVPresetRecord&) {}
// For a read that stops right after the name chunk: the new name over the old values.
Expectation nameOnly() {
  return [](KRVPresetRecord& base, KRVPresetRecord& target) {
    std::memcpy(base.values, target.values, sizeof base.values);
  };
}
Expectation keepsTargetSlot(int32_t slot) {
  return [slot](KRVPresetRecord& base, KRVPresetRecord& target) { base.values[slot] = target.values[slot]; };
}
Expectation slotBecomes(int32_t slot, float value) {
  return [slot, value](KRVPresetRecord& base, KRVPresetRecord&) { base.values[slot] = value; };
}

}  // namespace

TEST_F(CorruptBlobs, PresetReadersRefuseOrStopSoundly) {
  // Chunks are read in order, name first, so a broken chunk size keeps what came before it. A cut
  // inside the third chunk, the value chunk of slot 1, leaves the new name and slot 0 and the old
  // slots 1 to 4. A chunk with a bad index or unknown type is skipped and later ones still count.
  // For 1.5 in slot 1 the file reader puts in the default 0.25, while the clipboard reader keeps
  // the whole old record, even the name; NaN becomes 0 there.
  const std::vector<PresetCase> cases = {
      {"header cut at 20 bytes", [](auto& b) { b.resize(20); }, untouched, untouched},
      {"foreign product code", [](auto& b) { std::memcpy(b.data(), "HQPK", 4); }, untouched, untouched},
      {"first chunk runs past the end", [](auto& b) { setWord(b, nameChunk() + 4, 0xFFFFFFF0u); }, untouched,
       untouched},
      {"second chunk size near 2^32", [](auto& b) { setWord(b, valueChunk(0) + 4, 0xFFFFFFFFu); }, nameOnly(),
       nameOnly()},
      {"blob cut inside the third chunk", [](auto& b) { b.resize(valueChunk(1) + 10); },
       [](auto& base, auto& target) { std::memcpy(base.values + 1, target.values + 1, sizeof(float) * 4); },
       [](auto& base, auto& target) { std::memcpy(base.values + 1, target.values + 1, sizeof(float) * 4); }},
      {"chunk count far beyond the chunks", [](auto& b) { setWord(b, 13, 0x7FFFFFFFu); }, taken, taken},
      {"negative chunk count", [](auto& b) { setWord(b, 13, 0xFFFFFFFFu); }, untouched, untouched},
      {"negative index", [](auto& b) { setWord(b, valueChunk(0) + 12, 0xFFFFFFFFu); }, keepsTargetSlot(0),
       keepsTargetSlot(0)},
      {"index P", [](auto& b) { setWord(b, valueChunk(0) + 12, 5u); }, keepsTargetSlot(0), keepsTargetSlot(0)},
      {"NaN value", [](auto& b) { setFloat(b, valueChunk(1) + 24, kNaN); }, slotBecomes(1, 0.25f),
       slotBecomes(1, 0.0f)},
      {"value 1.5", [](auto& b) { setFloat(b, valueChunk(1) + 24, 1.5f); }, slotBecomes(1, 0.25f), untouched},
      {"value -0.5", [](auto& b) { setFloat(b, valueChunk(1) + 24, -0.5f); }, slotBecomes(1, 0.25f), untouched},
      {"value chunk too short", [](auto& b) { setWord(b, valueChunk(4) + 4, 8u); }, keepsTargetSlot(4),
       keepsTargetSlot(4)},
      {"unknown chunk type", [](auto& b) { setWord(b, valueChunk(2), 7u); }, keepsTargetSlot(2), keepsTargetSlot(2)},
      {"name of 24 letters", [](auto& b) { std::memset(b.data() + nameChunk() + 12, 'x', 24); },
       [](auto& base, auto&) { std::memset(base.name, 'x', 23); },
       [](auto& base, auto&) { std::memset(base.name, 'x', 23); }},
  };
  const KRVPresetRecord base = makeRecord("Base", 0.1f, 0.1f);
  const KRVPresetRecord target = makeRecord("Target", 0.9f, 0.0f);
  for (const PresetCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> blob = presetBlob(*state, base);
    c.mutate(blob);
    for (const bool other : {false, true}) {
      SCOPED_TRACE(other ? "other byte order" : "this byte order");
      // The damage is done first and the order swapped afterwards, so both runs carry the same
      // fault.
      const std::vector<uint8_t> bytes = other ? otherByteOrder(blob) : blob;
      KRVPresetRecord expectedFile = base, expectedClip = base, t = target;
      c.file(expectedFile, t);
      c.clipboard(expectedClip, t);
      expectRecord(parse(parsePresetFileBlob, bytes, target), expectedFile);
      expectRecord(parse(parseClipboardBlob, bytes, target), expectedClip);
    }
  }
}

TEST_F(CorruptBlobs, FileReaderRefusesAValueItCannotRepair) {
  // The default that would replace NaN is itself out of range here, so the reader has no value to
  // fall back on and the whole record stays as it was.
  testEditionHooks().defaults[1] = 2.0;
  std::vector<uint8_t> blob = presetBlob(*state, makeRecord("Base", 0.1f, 0.1f));
  setFloat(blob, valueChunk(1) + 24, kNaN);
  const KRVPresetRecord target = makeRecord("Target", 0.9f, 0.0f);
  expectRecord(parse(parsePresetFileBlob, blob, target), target);
}

namespace {

struct StateCase {
  const char* what;
  Mutation mutate;
  bool accepted;
  Expectation program0;  // from the saved program 0 and the record the bank held before
  Expectation program1;
};

}  // namespace

TEST_F(CorruptBlobs, StateReaderRestoresWhatIsSound) {
  const KRVPresetRecord saved0 = makeRecord("Saved0", 0.1f, 0.1f);
  const KRVPresetRecord saved1 = makeRecord("Saved1", 0.2f, 0.05f);
  const KRVPresetRecord old = makeRecord("Old", 0.9f, 0.0f);
  // For a program whose name chunk arrives without value chunks: the saved name on top of the
  // default values. named is a copy because the next line overwrites expected.
  const auto fromDefault = [&](KRVPresetRecord& expected, KRVPresetRecord&) {
    const KRVPresetRecord named = expected;
    expected = state->defaultRecord;
    std::memcpy(expected.name, named.name, sizeof expected.name);
  };
  // A program whose name chunk is read starts from the default record, so a lost slot shows the
  // default and not the old value; this is why index 20 in the chunk of slot 3 yields the default
  // there. A program without a usable name chunk keeps its old record. Out of range values are
  // limited rather than replaced by the default: 1.5 becomes 1, -0.5 and NaN become 0.
  const std::vector<StateCase> cases = {
      {"shorter than its header", [](auto& b) { b.resize(40); }, false, untouched, untouched},
      {"foreign product code", [](auto& b) { std::memcpy(b.data(), "KPQL", 4); }, false, untouched, untouched},
      {"negative chunk count", [](auto& b) { setWord(b, 13, 0x80000000u); }, false, untouched, untouched},
      {"cut after program 1's name", [](auto& b) { b.resize(valueChunk(0, 1, kV)); }, true, taken, fromDefault},
      {"chunk size near 2^32", [](auto& b) { setWord(b, nameChunk(1, kV) + 4, 0xFFFFFFF4u); }, true, taken, untouched},
      {"programs 50 and -1 are skipped",
       [](auto& b) {
         setWord(b, nameChunk(1, kV) + 8, 50u);
         for (size_t j = 0; j < kV; ++j) setWord(b, valueChunk(j, 1, kV) + 8, 0xFFFFFFFFu);
       },
       true, taken, untouched},
      {"values are limited",
       [](auto& b) {
         setFloat(b, valueChunk(0, 0, kV) + 24, kNaN);
         setFloat(b, valueChunk(1, 0, kV) + 24, 1.5f);
         setFloat(b, valueChunk(2, 0, kV) + 24, -0.5f);
       },
       true,
       [](auto& e, auto&) {
         e.values[0] = 0.0f;
         e.values[1] = 1.0f;
         e.values[2] = 0.0f;
       },
       taken},
      {"index 20 is ignored", [](auto& b) { setWord(b, valueChunk(3, 0, kV) + 12, 20u); }, true,
       [&](auto& e, auto&) { e.values[3] = state->defaultRecord.values[3]; }, taken},
      {"empty name keeps the default name", [](auto& b) { b[nameChunk(0, kV) + 12] = 0; }, true,
       [&](auto& e, auto&) { std::memcpy(e.name, state->defaultRecord.name, sizeof e.name); }, taken},
      {"current program 50 makes program 0 current", [](auto& b) { setWord(b, 17, 50u); }, true, taken, taken},
  };
  for (const StateCase& c : cases) {
    for (const bool other : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (other ? ", other byte order" : ""));
      *state->activeWorking = saved0;
      state->bank[1] = saved1;
      state->stateTag = 3;
      std::vector<uint8_t> blob = stateBlob(*state);
      c.mutate(blob);
      if (other) blob = otherByteOrder(blob);
      // With the blob taken, the bank, tag and selection are overwritten, so saved values seen
      // afterwards can only have come from the blob.
      for (int p = 0; p < 3; ++p) state->bank[p] = old;
      state->stateTag = 0;
      state->selection.index = 4;
      blob.shrink_to_fit();

      EXPECT_EQ(state->readStateChunk(blob.data(), uint32_t(blob.size())), c.accepted);
      KRVPresetRecord expected0 = saved0, expected1 = saved1, before = old;
      c.program0(expected0, before);
      c.program1(expected1, before);
      expectRecord(state->bank[0], expected0);
      expectRecord(state->bank[1], expected1);
      EXPECT_EQ(state->stateTag, c.accepted ? 3 : 0);
      // An accepted blob drops the selection to -1 and restores tag 3; a refused one leaves the 4
      // and 0 set above.
      EXPECT_EQ(state->selection.index, c.accepted ? -1 : 4);
      if (c.accepted) expectRecord(*state->activeWorking, expected0);
    }
  }
}
