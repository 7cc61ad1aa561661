// The toolkit bitmap that stands for one embedded image id. Its PNG is
// decoded from the edition's image table on first use, once.
#pragma once

#include <cstdint>

#include "TkBitmap.h"

class CKRVBitmap : public krvtk::Bitmap {
 public:
  // An id the table lacks gives a transparent image of this many pixels.
  static constexpr int32_t kMissingPixelWidth = 400;
  static constexpr int32_t kMissingPixelHeight = 350;
  static constexpr double kStoredScale = 2.0;

  explicit CKRVBitmap(uint32_t id) : imageId(id) {}

  double getWidth() override;
  double getHeight() override;
  void draw(krvtk::DrawContext& context, const krvtk::Rect& dest, const krvtk::Point& offset = {},
            float alpha = 1.0f) override;

  uint32_t getImageId() const { return imageId; }
  bool isLoaded() const { return loaded; }
  void load();

 private:
  uint32_t imageId;
  bool loaded = false;
};
