// Each edition's image ids with their stored size and frame grid, from the
// edition's expectations.
#pragma once

#include <string>
#include <vector>

#include "EditionExpectations.h"

// Empty for an edition whose expectations the program does not link.
inline std::vector<ExpectedImage> expectedImages(const std::string& edition) {
  const EditionExpectations* expectations = editionExpectations(edition);
  return expectations ? expectations->images : std::vector<ExpectedImage>();
}
