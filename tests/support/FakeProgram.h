// A stand-in program put first on PATH for a test's lifetime.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace krvtest {

class FakeProgram {
 public:
  FakeProgram(const std::string& name, const std::string& script) {
    // One folder per process: ctest runs these cases side by side.
    dir = ::testing::TempDir() + "/krv_fake_bin_" + std::to_string(getpid());
    mkdir(dir.c_str(), 0755);
    const std::string path = dir + "/" + name;
    std::ofstream(path) << "#!/bin/sh\n" << script << "\n";
    chmod(path.c_str(), 0755);
    oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (dir + ":" + oldPath).c_str(), 1);
  }
  ~FakeProgram() { setenv("PATH", oldPath.c_str(), 1); }
  std::string dir;

 private:
  std::string oldPath;
};

}  // namespace krvtest
