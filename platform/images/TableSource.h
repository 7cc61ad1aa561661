// The C++ source that embeds an edition's PNG files as its image table.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace krvimg {

struct EncodedImage {
  uint32_t id;
  std::vector<unsigned char> png;
};

void writeTableSource(std::ostream& out, const std::string& editionId, const std::vector<EncodedImage>& images);

}  // namespace krvimg
