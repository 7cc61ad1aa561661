#pragma once

#include "AAX_ITransport.h"

// A MIDI node of the algorithm context; the transport node hands out the transport.
class AAX_IMIDINode {
 public:
  virtual ~AAX_IMIDINode() {}
  virtual AAX_ITransport* GetTransport() = 0;
};
