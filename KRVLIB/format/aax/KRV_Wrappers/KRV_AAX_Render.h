#pragma once

#include "KRVAlgorithmContext.h"

// The host's native process procedures: an array of instance contexts [begin, end).
void renderMono(void* const* begin, const void* end);
void renderStereo(void* const* begin, const void* end);
