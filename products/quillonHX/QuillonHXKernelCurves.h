// Ratio steps of the mastering kernel: step n uses gain curve n.
#pragma once

#include <cmath>
#include <cstdint>

constexpr int32_t kQuillonHXRatioSteps = 9;

// Per ratio step, the valve's output scale; its drive is the inverse, so the
// valve stays at unity gain for small signals.
constexpr double kQuillonHXRatioDrive[kQuillonHXRatioSteps] = {22.4, 22.4, 22.4, 5.6568 * 2.8, 8, 5.6568, 4, 2.82, 2.8};
