// Bypass of both engines: the input passes untouched while the meter settles
// back to "no reduction".
#pragma once

#include <cstdint>

#include "KRVBiquad.h"

// A null second channel means mono. Both inputs are read before either output
// is written, since an output may share its buffer with either input. Returns
// the meter smoother's last output (meterValue when there are no frames).
template <typename Sample>
double krvBypass(Sample** inputs, Sample** outputs, int32_t frames, KRVBiquad& meterFilter, double meterValue) {
  const Sample* in0 = inputs[0];
  const Sample* in1 = inputs[1] ? inputs[1] : in0;
  Sample* out0 = outputs[0];
  Sample* out1 = outputs[1] ? outputs[1] : out0;
  KRVBiquad meter = meterFilter;
  double value = meterValue;
  for (int32_t i = 0; i < frames; ++i) {
    const Sample l = in0[i];
    const Sample r = in1[i];
    out0[i] = l;
    out1[i] = r;
    value = meter.tickSecondOrder(1.0);
  }
  meterFilter = meter;
  return value;
}
