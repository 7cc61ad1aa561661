/*
 * Repeats positioned reads and writes until the range is done, since one pread or pwrite may move
 * fewer bytes than asked.
 */
#include "KRVHostFileBytes.h"

#include <unistd.h>

#include <cerrno>

bool krvHostReadAt(int fd, int64_t offset, uint8_t* into, size_t size, size_t* got) {
  *got = 0;
  while (*got < size) {
    const ssize_t n = pread(fd, into + *got, size - *got, off_t(offset) + off_t(*got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    // End of file: the result is still true, and *got tells how much was read.
    if (n == 0) break;
    *got += size_t(n);
  }
  return true;
}

bool krvHostWriteAt(int fd, int64_t offset, const uint8_t* from, size_t size) {
  for (size_t done = 0; done < size;) {
    const ssize_t n = pwrite(fd, from + done, size - done, off_t(offset) + off_t(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}
