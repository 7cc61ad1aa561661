// One process-wide image of the edition's embedded table, made when the
// library loads and deleted when it unloads. An id the table lacks makes no
// bitmap, so the panel leaves out the control that needs it.
#pragma once

#include <cstdint>

#include "KRVBitmapAutoReleaseHandler.h"

class ProductImage : public KRVBitmapAutoReleaseHandler {
 public:
  explicit ProductImage(uint32_t imageId);

  const uint32_t id;
};
