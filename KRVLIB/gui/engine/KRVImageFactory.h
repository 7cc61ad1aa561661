// Images of the edition's embedded table for the platform-neutral side, made
// by the toolkit implementation without an open editor (process-wide images
// are made when the library loads).
#pragma once

#include <cstdint>

#include "KRVBitmap.h"

// A new bitmap of the embedded image with that id, owned by the caller (it
// counts no references: delete it); null when the table lacks the id.
KRVBitmap* krvCreateImage(uint32_t imageId);
