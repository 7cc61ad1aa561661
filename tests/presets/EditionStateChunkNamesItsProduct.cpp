// Built once per edition: the edition's controller heads its state chunk with
// the edition's own product code, the one the preset blob in it carries.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "ControllerStateFixture.h"
#include "KRVEditionConfig.h"
#include "KRVParameterModel.h"
#include KRV_EDITION_CONTROLLER_HEADER

namespace {

using EditionStateChunk = ControllerStateFixture<KRV_EDITION_CONTROLLER_CLASS>;

// Stored last character first: 'KPQH' as "HQPK".
uint32_t storedCode(const uint8_t* bytes) {
  uint32_t code = 0;
  for (int i = 3; i >= 0; --i) code = (code << 8) | bytes[i];
  return code;
}

}  // namespace

TEST_F(EditionStateChunk, HeadAndBlobNameTheEditionsProduct) {
  const std::vector<uint8_t> chunk = saveChunk();
  ASSERT_GE(chunk.size(), kKRVStateChunkHeadSize + 4);
  EXPECT_EQ(storedCode(chunk.data() + 4), krvFourCC(KRV_EDITION_PRODUCT_ID)) << "the head";
  EXPECT_EQ(storedCode(chunk.data() + kKRVStateChunkHeadSize), krvFourCC(KRV_EDITION_PRODUCT_ID)) << "the blob";
}
