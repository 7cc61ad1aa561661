// Where the built mastering-edition deliverable and krvhost are.
#pragma once

#include <string>

#ifndef KRV_TEST_HX_LIBRARY
#error "the build passes the deliverable's path"
#endif

inline std::string hxLibrary() { return KRV_TEST_HX_LIBRARY; }
// The bundle folder three levels above a deliverable's library.
inline std::string bundleOf(const std::string& library) {
  std::string path = library;
  for (int up = 0; up < 3; ++up) path = path.substr(0, path.find_last_of('/'));
  return path;
}
inline std::string hxBundle() { return bundleOf(hxLibrary()); }
inline std::string krvhostTool() { return KRV_TEST_KRVHOST; }
