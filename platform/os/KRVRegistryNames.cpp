/*
 * Escapes names byte by byte, so different names give different results: "a.b" becomes "a%2Eb".
 */
#include "KRVRegistryNames.h"

namespace {
constexpr size_t kMaxEncodedName = 240;

bool plain(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}
}  // namespace

bool krvEncodeRegistryName(const std::string& name, std::string* encoded) {
  static const char digits[] = "0123456789ABCDEF";
  if (name.empty()) return false;
  std::string out;
  for (unsigned char c : name) {
    if (plain(c)) {
      out.push_back(char(c));
    } else {
      out.push_back('%');
      out.push_back(digits[c >> 4]);
      out.push_back(digits[c & 15]);
    }
  }
  // The limit applies after escaping: 80 escaped bytes make 240 characters and fit, 81 do not.
  if (out.size() > kMaxEncodedName) return false;
  *encoded = out;
  return true;
}
