// Holds one process-wide bitmap and deletes it when the library unloads.
#pragma once

#include "KRVBitmap.h"

class KRVBitmapAutoReleaseHandler {
 public:
  explicit KRVBitmapAutoReleaseHandler(KRVBitmap* owned = nullptr) : bitmap(owned) {}
  KRVBitmapAutoReleaseHandler(const KRVBitmapAutoReleaseHandler&) = delete;
  KRVBitmapAutoReleaseHandler& operator=(const KRVBitmapAutoReleaseHandler&) = delete;
  virtual ~KRVBitmapAutoReleaseHandler() {
    delete bitmap;
    bitmap = nullptr;
  }

  KRVBitmap* bitmap;
};
