// Filter set-up that both engines do alike.
#pragma once

#include <initializer_list>
#include <memory>

#include "KRVBiquad.h"

// A filter designed at 44.1 kHz until the engine's rate is known.
std::unique_ptr<KRVBiquad> krvMakeFilter(KRVBiquadType type, double frequency, double q);

// Settles the meter smoother at 1.0, "no reduction", for a meter at rest.
void krvPrimeMeterFilter(KRVBiquad& meter);

// On a new rate: the meter smoother moves to 7/3 Hz at the engine's rate and
// keeps its state; at the filters' limit rate the envelope pair becomes 5 Hz
// and 2 Hz (Q 0.5), and every filter in `others` is redesigned at its own
// corner. All but the meter start from silence.
void krvSetupEngineFilters(double sampleRate, KRVBiquad& meter, KRVBiquad& fastEnvelope, KRVBiquad& slowEnvelope,
                           std::initializer_list<KRVBiquad*> others);
