// One step of a control smoother toward its target. The offset added and taken
// away again flushes what is too small to matter; each engine has its own.
#pragma once

// T is double or a vector of doubles.
template <typename T>
inline T krvGlide(T target, T current, double offset) {
  return ((target - current) * 0.001 + current + offset) - offset;
}
