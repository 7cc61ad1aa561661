/*
 * Runs one host audio callback for a list of plug-in instances. For each instance the transport is
 * read first, changed parameters then reach the engine, latency is published, the block is
 * processed or bypassed, and the peak taps and meters are written last from the finished audio.
 * The slots of the exchange block are state kept between blocks: the leading ones remember the
 * host values last sent to the engine, and the ones after them act as a queue that is emptied
 * here.
 */
#include "KRV_AAX_Render.h"

#include <emmintrin.h>

#include <bit>
#include <cmath>
#include <cstring>

#include "KRVBaseAudioProcessor.h"
#include "KRVParameterTables.h"
#include "KRV_AAX_PeakTap.h"

namespace {

constexpr int kMaxChannels = 24;
// Lies above 1.1, the largest value a list meter can report below, so a reader can tell a declined
// meter from a real reading.
constexpr float kDeclinedMeter = 1.2345679f;

// Without a node or a transport, info keeps what the previous block left in it, flags included.
void readTransport(AAX_IMIDINode* node, KRVTimeInfo& info) {
  AAX_ITransport* transport = node ? node->GetTransport() : nullptr;
  if (!transport) return;

  double tempo = 0.0;
  transport->GetCurrentTempo(&tempo);
  info.tempo = tempo;
  info.flags |= kKRVTempoValid;

  int64_t location = 0;
  transport->GetCurrentNativeSampleLocation(&location);
  info.samplePos = double(location);

  int64_t ticks = 0;
  transport->GetCurrentTickPosition(&ticks);
  // Zero ticks count as no position: the valid bit is cleared, though ppqPos is still written as
  // 0.
  if (ticks != 0)
    info.flags |= kKRVPpqPosValid;
  else
    info.flags &= ~kKRVPpqPosValid;
  // The division is done in float and then widened: 1440000 ticks give 1.5.
  info.ppqPos = double(float(ticks) / 960000.0f);

  bool playing = false;
  transport->IsTransportPlaying(&playing);
  // The playing bit left by the previous block is the memory that a start or stop is detected
  // against, so it must survive between calls.
  const bool wasPlaying = (info.flags & kKRVTransportPlaying) != 0;
  if (playing != wasPlaying) {
    info.flags |= kKRVTransportChanged;
    if (playing)
      info.flags |= kKRVTransportPlaying;
    else
      info.flags &= ~kKRVTransportPlaying;
  }
}

// Most blocks change no value: the two checks below find that with a few
// vector compares, so that slots are visited one by one only when one changed.

// Bit i for each published host slot whose port differs from its cell; a NaN
// never equals the cell, so it counts as a change.
uint32_t changedHostSlots(const KRVAlgorithmContext& ctx, const float* slots) {
  // Both sizes round up to whole vectors: 10 slots would need 3 groups of four floats and 16 flag
  // bytes.
  constexpr int32_t kGroups = (kKRVHostParameterCount + 3) / 4;
  constexpr int32_t kFlagBytes = (kKRVHostParameterCount + 15) / 16 * 16;
  static_assert(kGroups * 4 <= 32, "one bit per host slot");
  // Padding compares equal and is not published.
  alignas(16) float ports[kGroups * 4] = {};
  alignas(16) float cells[kGroups * 4] = {};
  alignas(16) uint8_t flags[kFlagBytes] = {};
  // The ports are separate pointers, so they are gathered one by one before the vector compare;
  // each must be valid.
  for (int32_t i = 0; i < kKRVHostParameterCount; ++i) ports[i] = *ctx.hostPorts[i];
  std::memcpy(cells, slots, sizeof(float) * kKRVHostParameterCount);
  std::memcpy(flags, gHostParameterFlags, kKRVHostParameterCount);

  uint32_t changed = 0;
  for (int32_t g = 0; g < kGroups; ++g) {
    const __m128 differs = _mm_cmpneq_ps(_mm_load_ps(ports + 4 * g), _mm_load_ps(cells + 4 * g));
    // Group g owns bits 4g to 4g + 3, so lane 1 of group 2 sets bit 9, the index of its slot.
    changed |= uint32_t(_mm_movemask_ps(differs)) << (4 * g);
  }
  uint32_t published = 0;
  for (int32_t b = 0; b < kFlagBytes; b += 16) {
    // Only a flag byte of exactly 1 publishes a slot. The assertion above limits b to 0 or 16,
    // which keeps the shift below within 32 bits.
    const __m128i isOne = _mm_cmpeq_epi8(_mm_load_si128(reinterpret_cast<const __m128i*>(flags + b)), _mm_set1_epi8(1));
    published |= uint32_t(_mm_movemask_epi8(isOne)) << b;
  }
  return changed & published;
}

// A queued entry is one that is not negative (zero included, NaN excluded).
bool anySlotQueued(const float* slots) {
  // Looks only at the slots after the host ones. That range may start at an index that is not a
  // multiple of four, hence the unaligned loads, and the scalar loop takes the last one to three.
  __m128 queued = _mm_setzero_ps();
  int32_t i = kKRVHostParameterCount;
  for (; i + 4 <= kKRVParameterCount; i += 4)
    queued = _mm_or_ps(queued, _mm_cmpge_ps(_mm_loadu_ps(slots + i), _mm_setzero_ps()));
  bool any = _mm_movemask_ps(queued) != 0;
  for (; i < kKRVParameterCount; ++i) any |= slots[i] >= 0.0f;
  return any;
}

// In slot order, as a scan would find them.
void applyHostSlots(KRVAlgorithmContext& ctx, KRVBaseAudioProcessor& engine, float* slots, uint32_t changed) {
  // Clearing the lowest set bit each round visits a mask of 0b1010 as slot 1, then slot 3.
  for (; changed != 0; changed &= changed - 1) {
    const int32_t i = std::countr_zero(changed);
    const float value = *ctx.hostPorts[i];
    // The cell must take the port's value, or the same change would be found again in the next
    // block. A NaN is stored too but never compares equal, so it is sent again every block.
    slots[i] = value;
    engine.setParameter(i, double(value));
  }
}

void applyQueuedSlots(KRVBaseAudioProcessor& engine, float* slots) {
  for (int32_t i = kKRVHostParameterCount; i < kKRVParameterCount; ++i) {
    if (slots[i] >= 0.0f) {
      engine.setParameter(i, double(slots[i]));
      // Marks the entry as consumed once the engine has it, so that one queued value is applied
      // once.
      slots[i] = kKRVSlotTaken;
    }
  }
}

// The sample rate goes first, so the parameter calls after it reach an engine that already has the
// new rate. Host slots come before queued ones.
void applyParameters(KRVAlgorithmContext& ctx, KRVBaseAudioProcessor& engine) {
  float* slots = ctx.exchange->slots;
  const float rate = *ctx.sampleRate;
  // A NaN never equals the cell, so it counts as a change.
  if (!(rate == *ctx.lastRate)) {
    *ctx.lastRate = rate;
    engine.setSampleRate(double(rate));
  }
  if (const uint32_t changed = changedHostSlots(ctx, slots)) applyHostSlots(ctx, engine, slots, changed);
  if (anySlotQueued(slots)) applyQueuedSlots(engine, slots);
}

// Fills the taps from index 2 on; 0 and 1 belong to the peaks. An entry of -1 ends the meter list
// early.
void writeMeters(KRVBaseAudioProcessor& engine, float* taps) {
  double meter = 0.0;
  engine.getMeterValue(kKRVMeterSlot, &meter);
  taps[2] = float(meter);
  for (int k = 0; k < kKRVMeterListSize && gMeterParameterList[k] != -1; ++k) {
    if (!engine.getMeterValue(gMeterParameterList[k], &meter)) {
      // A declined meter still uses up its place, so tap 3 + k always belongs to list entry k.
      taps[3 + k] = kDeclinedMeter;
      continue;
    }
    double v = meter;
    // NaN, infinity and negative readings become 0. After the upper clamp and the offset, a
    // reported meter lies between about 0.1 and 1.1: 0.5 is written as about 0.6.
    if (!std::isfinite(v) || v < 0.0) v = 0.0;
    if (v > 1.0) v = 1.0;
    taps[3 + k] = float(v + 0.10000000149011612);
  }
}

void renderOne(KRVAlgorithmContext& ctx, int channels) {
  const int32_t bypass = *ctx.masterBypass;
  const int32_t frames = *ctx.bufferLength;
  float* taps = ctx.meterTaps[0];

  // Entries past the channel count stay null.
  float* inputs[kMaxChannels] = {};
  float* outputs[kMaxChannels] = {};
  for (int c = 0; c < channels; ++c) {
    inputs[c] = ctx.audioInputs[c];
    outputs[c] = ctx.audioOutputs[c];
  }

  KRVParameterExchangeBlock& exchange = *ctx.exchange;
  auto& engine = *static_cast<KRVBaseAudioProcessor*>(ctx.engineBlock);

  readTransport(ctx.transportNode, exchange.master.timeInfo);
  applyParameters(ctx, engine);
  *ctx.latency = engine.getLatency();
  // Set before either process call, so this block's transport can be reached through it while the
  // audio is rendered.
  engine.master = &exchange.master;

  if (bypass != 0)
    engine.bypassFloat(inputs, outputs, frames);
  else
    engine.processFloat(inputs, outputs, frames);

  // An empty block leaves the peaks alone, while parameters, latency and meters are still handled.
  // The output is measured after processing, and only channel 0 is tapped.
  if (frames > 0) {
    taps[0] = krvPeakTap(taps[0], inputs[0], frames);
    taps[1] = krvPeakTap(taps[1], outputs[0], frames);
  }
  writeMeters(engine, taps);
}

// Each entry must point to a live context; equal begin and end render nothing.
void renderAll(void* const* begin, const void* end, int channels) {
  for (void* const* it = begin; static_cast<const void*>(it) < end; ++it)
    renderOne(*static_cast<KRVAlgorithmContext*>(*it), channels);
}

}  // namespace

void renderMono(void* const* begin, const void* end) { renderAll(begin, end, 1); }

void renderStereo(void* const* begin, const void* end) { renderAll(begin, end, 2); }
