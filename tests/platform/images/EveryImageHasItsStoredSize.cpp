/*
 * Compares what the renderer produces for each edition with that edition's list of expected
 * images. One test compares the ids, one reads the size and pixel format from the PNG header, and
 * one checks that the frame grid adds up to the stored size. The fixture's parameter is the
 * edition id, so all three run once per edition.
 */
#include <gtest/gtest.h>

#include <set>

#include "CaseNames.h"
#include "ExpectedImages.h"
#include "RenderedImages.h"

namespace {

class EditionImages : public testing::TestWithParam<std::string> {};

TEST_P(EditionImages, HoldExactlyTheListedIdsOnce) {
  // Multisets keep repeats, so an id drawn twice but listed once fails; plain sets would hide it.
  std::multiset<uint32_t> drawn, listed;
  for (const RenderedImage& image : renderedEdition(GetParam())) drawn.insert(image.recipe.id);
  for (const ExpectedImage& expected : expectedImages(GetParam())) listed.insert(expected.id);
  EXPECT_EQ(drawn, listed);
}

TEST_P(EditionImages, AreRgbaPngsAtTwiceTheirLogicalSize) {
  for (const ExpectedImage& expected : expectedImages(GetParam())) {
    SCOPED_TRACE(expected.id);
    const RenderedImage& image = renderedImage(GetParam(), expected.id);
    const PngHeader header = readPngHeader(image.png.data(), image.png.size());
    // A listed width of 0 marks an entry that is deliberately no PNG, so it has no header fields
    // to compare.
    if (expected.width == 0) {
      EXPECT_FALSE(header.signatureOk) << "listed as stored bytes that are not a PNG";
      continue;
    }
    ASSERT_TRUE(header.signatureOk);
    EXPECT_EQ(header.bitDepth, 8);
    // Colour type 6 is red, green, blue and alpha in the PNG standard.
    EXPECT_EQ(header.colourType, 6);
    EXPECT_EQ(header.width, static_cast<uint32_t>(expected.width));
    EXPECT_EQ(header.height, static_cast<uint32_t>(expected.height));
  }
}

// The controls cut frames by frame count and columns: the grid must come out in whole frames.
TEST_P(EditionImages, FramesFillTheirGridInWholeFrames) {
  for (const ExpectedImage& expected : expectedImages(GetParam())) {
    SCOPED_TRACE(expected.id);
    const RenderedImage& image = renderedImage(GetParam(), expected.id);
    EXPECT_EQ(image.recipe.frames, expected.frames);
    EXPECT_EQ(image.recipe.columns, expected.columns);
    // Rounds up so a partly filled last column still counts: 61 frames in 2 columns need 31 rows.
    // Entries of width 0 are not skipped here, so they too need at least one column and one frame
    // to avoid a division by zero.
    const int rows = (expected.frames + expected.columns - 1) / expected.columns;
    EXPECT_EQ(expected.width, 2 * expected.frameWidth * expected.columns);
    EXPECT_EQ(expected.height, 2 * expected.frameHeight * rows);
    EXPECT_EQ(image.recipe.width % expected.columns, 0);
    EXPECT_EQ(image.recipe.height % rows, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryEdition, EditionImages, testing::ValuesIn(krvimg::editionIds()), CaseNames());

TEST(EditionImages, UnknownEditionHasNoImages) { EXPECT_FALSE(krvimg::findEdition("noedition").has_value()); }

}  // namespace
