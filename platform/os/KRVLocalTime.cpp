/*
 * Answers with the installed source's time when one is set, else converts the system clock through
 * the reentrant localtime_r.
 */
#include "KRVLocalTime.h"

namespace {
std::function<std::tm()>& timeSource() {
  static std::function<std::tm()> source;
  return source;
}
}  // namespace

std::tm krvLocalTime() {
  if (timeSource()) return timeSource()();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

void krvSetLocalTimeSource(std::function<std::tm()> source) { timeSource() = std::move(source); }
