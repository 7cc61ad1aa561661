#include "KRV_AAX_Render.h"

#include <cmath>

#include "KRVBaseAudioProcessor.h"
#include "KRVParameterTables.h"
#include "KRV_AAX_PeakTap.h"

namespace {

constexpr int kMaxChannels = 24;
constexpr float kDeclinedMeter = 1.2345679f;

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
  if (ticks != 0)
    info.flags |= kKRVPpqPosValid;
  else
    info.flags &= ~kKRVPpqPosValid;
  info.ppqPos = double(float(ticks) / 960000.0f);

  bool playing = false;
  transport->IsTransportPlaying(&playing);
  const bool wasPlaying = (info.flags & kKRVTransportPlaying) != 0;
  if (playing != wasPlaying) {
    info.flags |= kKRVTransportChanged;
    if (playing)
      info.flags |= kKRVTransportPlaying;
    else
      info.flags &= ~kKRVTransportPlaying;
  }
}

void applyParameters(KRVAlgorithmContext& ctx, KRVBaseAudioProcessor& engine) {
  float* slots = ctx.exchange->slots;
  const float rate = *ctx.sampleRate;
  // A NaN never equals the cell, so it counts as a change.
  if (!(rate == *ctx.lastRate)) {
    *ctx.lastRate = rate;
    engine.setSampleRate(double(rate));
  }
  for (int32_t i = 0; i < kKRVHostParameterCount; ++i) {
    if (gHostParameterFlags[i] != 1) continue;
    const float value = *ctx.hostPorts[i];
    if (!(value == slots[i])) {
      slots[i] = value;
      engine.setParameter(i, double(value));
    }
  }
  for (int32_t i = kKRVHostParameterCount; i < kKRVParameterCount; ++i) {
    if (slots[i] >= 0.0f) {
      engine.setParameter(i, double(slots[i]));
      slots[i] = kKRVSlotTaken;
    }
  }
}

void writeMeters(KRVBaseAudioProcessor& engine, float* taps) {
  double meter = 0.0;
  engine.getMeterValue(kKRVMeterSlot, &meter);
  taps[2] = float(meter);
  for (int k = 0; k < kKRVMeterListSize && gMeterParameterList[k] != -1; ++k) {
    if (!engine.getMeterValue(gMeterParameterList[k], &meter)) {
      taps[3 + k] = kDeclinedMeter;
      continue;
    }
    double v = meter;
    if (!std::isfinite(v) || v < 0.0) v = 0.0;
    if (v > 1.0) v = 1.0;
    taps[3 + k] = float(v + 0.10000000149011612);
  }
}

void renderOne(KRVAlgorithmContext& ctx, int channels) {
  const int32_t bypass = *ctx.masterBypass;
  const int32_t frames = *ctx.bufferLength;
  float* taps = ctx.meterTaps[0];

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
  engine.master = &exchange.master;

  if (bypass != 0)
    engine.bypassFloat(inputs, outputs, frames);
  else
    engine.processFloat(inputs, outputs, frames);

  if (frames > 0) {
    taps[0] = krvPeakTap(taps[0], inputs[0], frames);
    taps[1] = krvPeakTap(taps[1], outputs[0], frames);
  }
  writeMeters(engine, taps);
}

void renderAll(void* const* begin, const void* end, int channels) {
  for (void* const* it = begin; static_cast<const void*>(it) < end; ++it)
    renderOne(*static_cast<KRVAlgorithmContext*>(*it), channels);
}

}  // namespace

void renderMono(void* const* begin, const void* end) { renderAll(begin, end, 1); }

void renderStereo(void* const* begin, const void* end) { renderAll(begin, end, 2); }
