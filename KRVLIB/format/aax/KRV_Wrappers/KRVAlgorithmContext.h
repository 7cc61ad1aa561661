#pragma once

#include <cstddef>
#include <cstdint>

#include "AAX.h"
#include "AAX_IMIDINode.h"
#include "KRVParameterExchangeBlock.h"

class KRVBaseAudioProcessor;

// The per-instance context the host hands to the render procedures; each
// member is one field, numbered by its position.
struct KRVAlgorithmContext {
  int32_t* masterBypass;                     // 0
  float* hostPorts[kKRVHostParameterCount];  // 1 .. H
  float** audioInputs;                       // H+1
  float** audioOutputs;                      // H+2
  int32_t* bufferLength;                     // H+3
  AAX_CSampleRate* sampleRate;               // H+4
  float** meterTaps;                         // H+5: 67 consecutive taps behind the first
  AAX_IMIDINode* midiInput;                  // H+6 (declared, never read)
  void* unusedField;                         // H+7 (not declared)
  AAX_IMIDINode* transportNode;              // H+8
  KRVParameterExchangeBlock* exchange;       // H+9
  int32_t* latency;                          // H+10
  float* lastRate;                           // H+11
  void* engineBlock;                         // H+12: the engine, constructed in place at its start
};

enum KRVContextField : AAX_CFieldIndex {
  kKRVFieldBypass = 0,
  kKRVFieldFirstHostPort = 1,
  kKRVFieldAudioIn = kKRVHostParameterCount + 1,
  kKRVFieldAudioOut = kKRVHostParameterCount + 2,
  kKRVFieldBufferLength = kKRVHostParameterCount + 3,
  kKRVFieldSampleRate = kKRVHostParameterCount + 4,
  kKRVFieldMeters = kKRVHostParameterCount + 5,
  kKRVFieldMidiInput = kKRVHostParameterCount + 6,
  kKRVFieldTransport = kKRVHostParameterCount + 8,
  kKRVFieldExchange = kKRVHostParameterCount + 9,
  kKRVFieldLatency = kKRVHostParameterCount + 10,
  kKRVFieldLastRate = kKRVHostParameterCount + 11,
  kKRVFieldEngine = kKRVHostParameterCount + 12,
  kKRVFieldCount = kKRVHostParameterCount + 13,
};

static_assert(offsetof(KRVAlgorithmContext, audioInputs) == kKRVFieldAudioIn * sizeof(void*));
static_assert(offsetof(KRVAlgorithmContext, engineBlock) == kKRVFieldEngine * sizeof(void*));
static_assert(sizeof(KRVAlgorithmContext) == kKRVFieldCount * sizeof(void*));

constexpr int kKRVMeterTapCount = 67;
