#pragma once

// A zoom factor of 0.01 or less becomes 1.0; then it is limited to 0.7 .. 4.0.
void clampZoom(double* zoom);
