#pragma once

#include <string>
#include <utility>
#include <vector>

struct KRVHostCommand;

// What the command line asks for.
struct KRVHostArguments {
  const KRVHostCommand* command = nullptr;
  bool help = false;  // the command's --help
  std::string bundle;
  std::string chunkPath;
  std::string inPath;
  std::string outPath;
  std::string automationPath;
  std::string preset;                                  // a factory preset's number or name; empty: none
  std::vector<std::pair<std::string, double>> params;  // target (slot or name), normalised value
  int32_t block = 512;
  int rate = 0;  // 0: the input's own rate (48000 for the built-in signal)
  bool mono = false;
  bool verbose = false;
  int32_t zoomPercent = 0;  // 0: the instance's own
  bool browser = false;
  std::string screenshotPath;
  bool window = false;
};
