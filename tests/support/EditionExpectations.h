// What the tests built once per edition expect of an edition. Each edition
// states its own in KRVEditionExpectations.h beside its KRVEditionConfig.h;
// a test program links those of its edition (of every edition, for the image
// tests) and looks them up by the edition's id.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// One image id with its stored size and frame grid, as the editor lays it
// out. A size of 0 marks stored bytes that are not a PNG.
struct ExpectedImage {
  uint32_t id;
  int width, height;  // stored pixels
  int frames, columns;
  int frameWidth, frameHeight;  // logical pixels of one frame
};

struct EditionExpectations {
  // The load-time tables: some slots with their identifiers, the host slots
  // flagged 1, and the meter list before its first -1.
  std::vector<std::pair<int32_t, std::string>> parameterIds;
  std::vector<int32_t> publishedSlots;
  std::vector<int32_t> meterList;
  // The global-setting numbers of the hints and the zoom.
  int32_t hintsSetting;
  int32_t zoomSetting;
  // The configuration menu's version line.
  std::string versionLine;
  // The image table, in any order.
  std::vector<ExpectedImage> images;
};

inline std::map<std::string, const EditionExpectations*>& editionExpectationsRegistry() {
  static std::map<std::string, const EditionExpectations*> registry;
  return registry;
}

// Null for an edition whose expectations the program does not link.
inline const EditionExpectations* editionExpectations(const std::string& edition) {
  const auto found = editionExpectationsRegistry().find(edition);
  return found == editionExpectationsRegistry().end() ? nullptr : found->second;
}

struct EditionExpectationsRegistration {
  EditionExpectationsRegistration(const char* edition, const EditionExpectations& expectations) {
    editionExpectationsRegistry()[edition] = &expectations;
  }
};
