// The gain-reduction meter's display text of both editions' tables.
#pragma once

// "%4.2f" of the gain in dB, with a '.' whatever the process locale says;
// "-oo" below a gain of 0.0001; at most 7 characters and the NUL.
void krvWriteMeterText(double gain, char* text);
