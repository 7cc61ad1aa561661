#include "KRVHostOutputFile.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// Temporary files that a terminating signal removes; the handler may only
// touch these fixed buffers.
constexpr int kSlots = 4;
char gTemporary[kSlots][PATH_MAX];
// The handler uses a slot's name only while its flag is set, so the flag goes up after the name is
// complete.
volatile sig_atomic_t gInUse[kSlots];
const int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

void removeAndEnd(int signal) {
  for (int s = 0; s < kSlots; ++s)
    if (gInUse[s]) unlink(gTemporary[s]);
  // The default action ends the process once the handler returns.
  ::signal(signal, SIG_DFL);
  // The signal is blocked while its own handler runs, so this one stays pending until the return.
  // The process then ends by the signal itself, which is what its parent sees.
  raise(signal);
}

// Blocks the ending signals while the slots change.
class HoldSignals {
 public:
  HoldSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : kEndingSignals) sigaddset(&set, s);
    sigprocmask(SIG_BLOCK, &set, &mOld);
  }
  // Puts back the earlier mask instead of unblocking, so signals the caller had blocked stay
  // blocked.
  ~HoldSignals() { sigprocmask(SIG_SETMASK, &mOld, nullptr); }

 private:
  sigset_t mOld;
};

void handleEndingSignals() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (int s : kEndingSignals) {
    struct sigaction action = {};
    action.sa_handler = removeAndEnd;
    sigemptyset(&action.sa_mask);
    // Holds back the other ending signals too, so that a second one cannot interrupt the removal.
    for (int other : kEndingSignals) sigaddset(&action.sa_mask, other);
    struct sigaction old = {};
    // A signal the caller ignores stays ignored (nohup, a shell's background job).
    if (sigaction(s, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    sigaction(s, &action, nullptr);
  }
}

// "a/b.wav" gives "a", "/b.wav" gives "/" and "b.wav" gives ".".
std::string folderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The mask can be read only by setting it, so it is set and put straight back. A mask of 022 gives
// mode 0644.
mode_t newFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The owner and mode of the file it replaces, as far as the process may:
// another user's file keeps its owner only where root writes it.
void keepOwnerAndMode(int fd, const struct stat& existing) {
  if (fchown(fd, existing.st_uid, existing.st_gid) != 0 && fchown(fd, uid_t(-1), existing.st_gid) != 0) {
    // The file becomes the user's own, as any new file would.
  }
  fchmod(fd, existing.st_mode & 07777);
}

}  // namespace

std::unique_ptr<KRVHostOutputFile> KRVHostOutputFile::create(const std::string& target,
                                                             const KRVHostOpenedFiles& opened, std::string* error) {
  std::unique_ptr<KRVHostOutputFile> file(new KRVHostOutputFile());
  file->mTarget = file->mPath = target;
  // A link stays a link: its target is what gets replaced.
  struct stat link;
  if (lstat(target.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    char* resolved = realpath(target.c_str(), nullptr);
    if (!resolved) return *error = file->failure("cannot follow the link"), nullptr;
    file->mPath = resolved;
    std::free(resolved);
  }
  struct stat existing;
  const bool exists = stat(file->mPath.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) return *error = "cannot write " + target + ": not a regular file", nullptr;
  const std::string inUse = exists ? opened.find(existing) : "";
  if (!inUse.empty()) return *error = file->failure("it is " + inUse + "; writing it would destroy it"), nullptr;
  // A file the user may not write is left alone, as other tools leave it,
  // though its folder would let it be renamed over; access() asks for the
  // real user's rights.
  if (exists && access(file->mPath.c_str(), W_OK) != 0) return *error = file->failure(std::strerror(errno)), nullptr;
  if (nameOf(file->mPath).empty()) return *error = "cannot write " + target + ": no file name", nullptr;
  const std::string folder = folderOf(file->mPath);
  std::string pattern = folder + "/." + nameOf(file->mPath) + ".krvhost-XXXXXX";
  if (pattern.size() >= PATH_MAX) return *error = "cannot write " + target + ": the name is too long", nullptr;

  handleEndingSignals();
  {
    HoldSignals hold;
    for (int s = 0; s < kSlots && file->mSlot < 0; ++s)
      if (!gInUse[s]) file->mSlot = s;
    if (file->mSlot < 0) return *error = "cannot write " + target + ": too many open outputs", nullptr;
    char* slot = gTemporary[file->mSlot];
    std::memcpy(slot, pattern.c_str(), pattern.size() + 1);
    file->mFd = mkstemp(slot);
    if (file->mFd < 0) {
      const int cause = errno;
      file->mSlot = -1;
      return *error = "cannot create a file in " + folder + ": " + std::strerror(cause), nullptr;
    }
    file->mTemporary = slot;
    gInUse[file->mSlot] = 1;
  }
  if (exists)
    keepOwnerAndMode(file->mFd, existing);
  else
    fchmod(file->mFd, newFileMode());
  return file;
}

bool KRVHostOutputFile::namesAFile(const std::string& target, std::string* error) {
  if (target != "-") return true;
  *error = "cannot write -: krvhost writes into files, not to standard output; name a file";
  return false;
}

KRVHostOutputFile::~KRVHostOutputFile() {
  if (mFd >= 0) close(mFd);
  HoldSignals hold;
  if (!mCommitted && !mTemporary.empty()) unlink(mTemporary.c_str());
  if (mSlot >= 0) gInUse[mSlot] = 0;
}

std::string KRVHostOutputFile::failure(const std::string& what) const {
  return "cannot write " + mTarget + ": " + what;
}

// The system may accept fewer bytes than offered: if 60 of 100 are taken, the loop goes on at byte
// 60 with 40 left. An interrupted call is repeated.
bool KRVHostOutputFile::write(const void* data, size_t size, std::string* error) {
  const char* at = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(mFd, at, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return *error = failure(n < 0 ? std::strerror(errno) : "nothing written"), false;
    at += n;
    size -= size_t(n);
  }
  return true;
}

bool KRVHostOutputFile::commit(std::string* error) {
  // The data reaches the disk before the rename, so the target's name does not come to stand for
  // contents still waiting to be written.
  if (fsync(mFd) != 0) return *error = failure(std::strerror(errno)), false;
  const int fd = mFd;
  // Cleared before the close, so the destructor does not close the descriptor again even if the
  // close fails.
  mFd = -1;
  if (close(fd) != 0) return *error = failure(std::strerror(errno)), false;
  HoldSignals hold;
  if (rename(mTemporary.c_str(), mPath.c_str()) != 0) return *error = failure(std::strerror(errno)), false;
  mCommitted = true;
  gInUse[mSlot] = 0;
  mSlot = -1;
  return true;
}
