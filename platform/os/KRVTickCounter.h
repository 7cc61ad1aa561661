// Millisecond tick count that wraps at 32 bits; tests may drive their own clock.
#pragma once

#include <cstdint>
#include <functional>

uint32_t krvTickCount();

// An empty source restores the system clock.
void krvSetTickSource(std::function<uint32_t()> source);
