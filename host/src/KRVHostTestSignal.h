#pragma once

#include "KRVHostAudio.h"

// A program-like stereo signal made in code: drum-like transients, a bass
// line and chords, so a compressor has something to work on.
KRVHostAudio krvHostTestSignal(int rate, double seconds);
