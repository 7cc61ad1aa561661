/*
 * Returns the installed source's ticks, else steady-clock milliseconds cut to 32 bits: 4294967297
 * comes back as 1, so elapsed time needs unsigned subtraction.
 */
#include "KRVTickCounter.h"

#include <chrono>

namespace {
std::function<uint32_t()>& tickSource() {
  static std::function<uint32_t()> source;
  return source;
}
}  // namespace

uint32_t krvTickCount() {
  if (tickSource()) return tickSource()();
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return uint32_t(uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
}

void krvSetTickSource(std::function<uint32_t()> source) { tickSource() = std::move(source); }
