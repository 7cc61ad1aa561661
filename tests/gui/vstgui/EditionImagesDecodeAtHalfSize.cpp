// Built once per real edition: every id of the edition's table decodes
// through CKRVBitmap at half its stored size.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "CKRVBitmap.h"
#include "KRVImageTable.h"

namespace {

struct Expected {
  uint32_t id;
  double width, height;
};

const std::vector<Expected> kMastering = {
    {12128, 630, 275}, {12129, 60, 252}, {12151, 100, 42}, {12152, 113, 47},   {12153, 100, 42},
    {12171, 798, 684}, {12172, 74, 962}, {12173, 71, 962}, {12176, 816, 856},  {12177, 816, 856},
    {12178, 912, 912}, {12179, 72, 370}, {12180, 38, 190}, {12181, 114, 1026}, {12182, 38, 342},
    {12185, 44, 144},  {12190, 46, 38},  {12191, 45, 38},  {12200, 630, 275},  {90001, 120, 120},
};

const std::vector<Expected> kPlain = {
    {12128, 400, 275}, {12129, 106, 234}, {12130, 31, 217},  {12139, 31, 217},  {12151, 100, 43},
    {12152, 113, 46},  {12153, 100, 43},  {12171, 798, 684}, {12173, 570, 570}, {12177, 912, 912},
    {12181, 70, 490},  {12200, 400, 275}, {90001, 120, 120},
};

const std::vector<Expected>& expected() { return std::strcmp(KRV_EDITION_ID, "quillon") == 0 ? kPlain : kMastering; }

TEST(EditionImages, EveryIdDecodesAtHalfItsStoredSize) {
  EXPECT_EQ(gKRVImageTable.count, expected().size());
  for (const Expected& e : expected()) {
    CKRVBitmap bitmap(e.id);
    EXPECT_DOUBLE_EQ(bitmap.getWidth(), e.width) << e.id;
    EXPECT_DOUBLE_EQ(bitmap.getHeight(), e.height) << e.id;
    EXPECT_EQ(bitmap.getPixelWidth(), int32_t(2 * e.width)) << e.id;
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
