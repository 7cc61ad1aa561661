// The image table embedded into an edition's library: every entry is a PNG
// that cairo's reader decodes to the size the editor lays out.
#include <gtest/gtest.h>

#include <set>

#include "ExpectedImages.h"
#include "KRVImageTable.h"
#include "PngProbe.h"

namespace {

TEST(GeneratedImageTable, EntriesDecodeToTheListedSizes) {
  const std::vector<ExpectedImage> expected = expectedImages(KRV_IMAGE_EDITION);
  // Equal counts, together with the checks below that no id repeats and each one is listed, leave
  // no room for a listed image to be missing from the table.
  ASSERT_EQ(gKRVImageTable.count, expected.size());
  std::set<uint32_t> seen;
  for (uint32_t i = 0; i < gKRVImageTable.count; ++i) {
    const KRVImageTableEntry& entry = gKRVImageTable.entries[i];
    SCOPED_TRACE(entry.imageId);
    EXPECT_TRUE(seen.insert(entry.imageId).second) << "id listed twice";
    const ExpectedImage* listed = nullptr;
    for (const ExpectedImage& e : expected)
      if (e.id == entry.imageId) listed = &e;
    ASSERT_NE(listed, nullptr) << "id not in the edition's list";
    if (listed->width == 0) {
      EXPECT_FALSE(readPngHeader(entry.bytes, entry.byteCount).signatureOk) << "listed as bytes that are not a PNG";
      continue;
    }

    cairo_surface_t* image = decodePng(entry.bytes, entry.byteCount);
    // Cairo reports a failed decode through an error surface rather than a null pointer, so the
    // status is checked before the format and size are read.
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_format(image), CAIRO_FORMAT_ARGB32);
    EXPECT_EQ(cairo_image_surface_get_width(image), listed->width);
    EXPECT_EQ(cairo_image_surface_get_height(image), listed->height);
    cairo_surface_destroy(image);
    // Read from the stored bytes because the decoded format is not enough: a palette image with
    // transparency also decodes to ARGB32.
    EXPECT_EQ(readPngHeader(entry.bytes, entry.byteCount).colourType, 6);
  }
}

}  // namespace
