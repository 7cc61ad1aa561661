// Built once per edition: every id of the edition's table decodes through
// CKRVBitmap at half its stored size (an entry that is not a PNG at size 0).
#include <gtest/gtest.h>

#include "CKRVBitmap.h"
#include "ExpectedImages.h"
#include "KRVImageTable.h"

namespace {

TEST(EditionImages, EveryIdDecodesAtHalfItsStoredSize) {
  const std::vector<ExpectedImage> expected = expectedImages(KRV_EDITION_ID);
  EXPECT_EQ(gKRVImageTable.count, expected.size());
  for (const ExpectedImage& e : expected) {
    CKRVBitmap bitmap(e.id);
    EXPECT_DOUBLE_EQ(bitmap.getWidth(), e.width / 2.0) << e.id;
    EXPECT_DOUBLE_EQ(bitmap.getHeight(), e.height / 2.0) << e.id;
    EXPECT_EQ(bitmap.getPixelWidth(), e.width) << e.id;
  }
}

TEST(EditionImages, IdsOutsideTheTableGiveTheEmptyImage) {
  for (uint32_t id : {0u, 12127u, 12201u}) {
    CKRVBitmap bitmap(id);
    EXPECT_DOUBLE_EQ(bitmap.getWidth(), 200.0) << id;
    EXPECT_DOUBLE_EQ(bitmap.getHeight(), 175.0) << id;
  }
}

}  // namespace
