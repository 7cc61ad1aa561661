#pragma once

#include "AAX_IMIDINode.h"
#include "AAX_ITransport.h"

// The host's transport, as the test or the tool sets it.
class KRVHostTransport : public AAX_ITransport {
 public:
  AAX_Result GetCurrentTempo(double* t) const override {
    *t = tempo;
    return AAX_SUCCESS;
  }
  AAX_Result GetCurrentNativeSampleLocation(int64_t* l) const override {
    *l = sampleLocation;
    return AAX_SUCCESS;
  }
  AAX_Result GetCurrentTickPosition(int64_t* t) const override {
    *t = ticks;
    return AAX_SUCCESS;
  }
  AAX_Result IsTransportPlaying(bool* p) const override {
    *p = playing;
    return AAX_SUCCESS;
  }

  double tempo = 120.0;
  int64_t sampleLocation = 0;
  int64_t ticks = 0;
  bool playing = false;
};

// A MIDI node of the context: the transport node hands out the transport.
class KRVHostMIDINode : public AAX_IMIDINode {
 public:
  explicit KRVHostMIDINode(AAX_ITransport* transport) : mTransport(transport) {}
  AAX_ITransport* GetTransport() override { return mTransport; }
  // A host without a transport hands out none.
  void setTransport(AAX_ITransport* transport) { mTransport = transport; }

 private:
  AAX_ITransport* mTransport;
};
