// Golden text files under the source tree; KRV_UPDATE_GOLDEN=1 rewrites
// them from what the code produces now (review the diff before committing).
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

inline std::string goldenPath(const std::string& relative) {
  const char* root = std::getenv("KRV_TEST_SOURCE_DIR");
  return std::string(root ? root : ".") + "/" + relative;
}

inline std::string readGolden(const std::string& relative, const std::string& actual) {
  if (std::getenv("KRV_UPDATE_GOLDEN")) std::ofstream(goldenPath(relative)) << actual;
  std::ifstream file(goldenPath(relative));
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}
