// The process's file size limit for the length of a scope, as a full disk
// looks to a writer: writes beyond it fail (SIGXFSZ ignored).
#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace krvtest {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &kept);
    previous = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = kept;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &kept);
    signal(SIGXFSZ, previous);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit kept{};
  sighandler_t previous;
};

}  // namespace krvtest
