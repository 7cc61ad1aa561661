#pragma once

#include <memory>
#include <string>

#include "KRVHostOpenedFiles.h"

// A file that takes its target's place only once it is whole: it is
// written under a temporary name in the target's folder and renamed over
// the target by `commit`. Dropped without a commit, or when SIGINT, SIGTERM,
// SIGHUP, SIGQUIT or SIGPIPE end the process, the temporary file goes and
// the target stays as it was. A file it replaces keeps its mode and, where
// the process may, its owner.
class KRVHostOutputFile {
 public:
  // Null with a one-line reason when nothing can be created in the folder,
  // the target is no regular file, one of the `opened` files, or a file the
  // user may not write.
  static std::unique_ptr<KRVHostOutputFile> create(const std::string& target, const KRVHostOpenedFiles& opened,
                                                   std::string* error);
  // False with a one-line reason for "-": no output goes to standard output.
  // A wrong name on the command line, so the commands ask before `create`.
  static bool namesAFile(const std::string& target, std::string* error);
  ~KRVHostOutputFile();
  KRVHostOutputFile(const KRVHostOutputFile&) = delete;
  KRVHostOutputFile& operator=(const KRVHostOutputFile&) = delete;

  int fd() const { return mFd; }
  const std::string& target() const { return mTarget; }
  // Every byte of `size`; false with a reason on a short write.
  bool write(const void* data, size_t size, std::string* error);
  // Flushes, closes and renames over the target; false with a reason.
  bool commit(std::string* error);

 private:
  KRVHostOutputFile() = default;
  std::string failure(const std::string& what) const;

  std::string mTarget;  // as the user named it
  std::string mPath;    // the file that is replaced (a link's target)
  std::string mTemporary;
  int mFd = -1;
  int mSlot = -1;
  bool mCommitted = false;
};
