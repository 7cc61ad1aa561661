// The wall-clock time of day in the local time zone; tests may set their own.
#pragma once

#include <ctime>
#include <functional>

std::tm krvLocalTime();

// An empty source restores the system clock.
void krvSetLocalTimeSource(std::function<std::tm()> source);
