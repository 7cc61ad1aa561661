// Runs part of a test as the ordinary user "nobody": tests run as root, for
// whom no permission binds. Only the effective ids change, so the scope ends
// as root again; a process that is not root already is an ordinary user.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace krvtest {

class OrdinaryUser {
 public:
  static constexpr uid_t kNobody = 65534;

  OrdinaryUser() {
    if (::geteuid() != 0) return;
    groups.resize(size_t(::getgroups(0, nullptr)));
    groups.resize(size_t(::getgroups(int(groups.size()), groups.data())));
    group = ::getegid();
    dropped = true;
    if (::setgroups(0, nullptr) != 0 || ::setegid(kNobody) != 0 || ::seteuid(kNobody) != 0) {
      ADD_FAILURE() << "could not become an ordinary user";
      restore();
    }
  }
  ~OrdinaryUser() { restore(); }
  OrdinaryUser(const OrdinaryUser&) = delete;
  OrdinaryUser& operator=(const OrdinaryUser&) = delete;

  // The folder can be entered as this user: a checkout or temporary folder
  // in a home that only its owner may enter cannot.
  static bool canEnter(const std::string& folder) {
    return ::faccessat(AT_FDCWD, folder.c_str(), X_OK, AT_EACCESS) == 0;
  }

  // Gives a folder or file to this user, as a user's own files are.
  static void give(const std::string& path) {
    if (::geteuid() == 0 && ::chown(path.c_str(), kNobody, kNobody) != 0) ADD_FAILURE() << "chown " << path;
  }

 private:
  void restore() {
    if (!dropped) return;
    dropped = false;
    if (::seteuid(0) != 0 || ::setegid(group) != 0 || ::setgroups(groups.size(), groups.data()) != 0)
      ADD_FAILURE() << "could not become root again";
  }

  std::vector<gid_t> groups;
  gid_t group = 0;
  bool dropped = false;
};

}  // namespace krvtest
