#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

// The files one run of krvhost has opened (its input, the plug-in's
// library, an automation file). No output of the run may replace one of
// them, whatever name or link it is given: files are told apart by device
// and inode.
class KRVHostOpenedFiles {
 public:
  // `what` names the file in messages ("the input file in.wav").
  void add(const struct stat& status, const std::string& what);
  // The file at `path`, when there is one.
  void add(const std::string& path, const std::string& what);
  // What `status` is, when this run opened it; else empty.
  std::string find(const struct stat& status) const;

 private:
  struct File {
    dev_t device;
    ino_t inode;
    std::string what;
  };
  std::vector<File> mFiles;
};
