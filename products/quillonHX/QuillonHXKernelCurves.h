// Ratio steps of the mastering kernel: step n uses gain curve n.
#pragma once

#include <cmath>
#include <cstdint>

constexpr int32_t kQuillonHXRatioSteps = 9;

// Ratio drive K per step; the kernel uses J = 1 / K as well.
constexpr double kQuillonHXRatioDrive[kQuillonHXRatioSteps] = {22.4, 22.4, 22.4, 5.6568 * 2.8, 8, 5.6568, 4, 2.82, 2.8};
