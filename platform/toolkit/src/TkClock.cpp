/*
 * Reads whole milliseconds from a monotonic clock, so only differences between readings carry
 * meaning.
 */
#include "TkClock.h"

#include <chrono>

namespace krvtk {

uint64_t SteadyClock::nowMs() const {
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace krvtk
