#pragma once

#include <string>
#include <vector>

#include "KRVHostSession.h"

// What the command line asks for.
struct KRVHostArguments {
  std::string command;  // describe, render, state
  std::string action;   // state: save or load
  std::string bundle;
  std::string inPath;
  std::string outPath;
  std::string chunkPath;
  std::string automationPath;
  int32_t preset = -1;
  std::vector<std::pair<int32_t, double>> params;
  int32_t block = 512;
  int rate = 0;  // 0: the input's own rate (48000 for the built-in signal)
  bool mono = false;
};

// False with a one-line reason for anything it cannot take.
bool krvHostParseArguments(int argc, char** argv, KRVHostArguments* args, std::string* error);
const char* krvHostUsage();
