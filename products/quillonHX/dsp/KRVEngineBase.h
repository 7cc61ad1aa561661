// The entry points both engines answer alike. Derived provides process and
// setupFilters/resetFilterStates and keeps sampleRate, meterFilter and
// meterValue; the rest (bypass, latency 0, the rate limit) lives here once.
#pragma once

#include <cmath>
#include <cstdint>

#include "KRVBaseAudioProcessor.h"
#include "KRVEngineBypass.h"

template <typename Derived>
class KRVEngineBase : public KRVBaseAudioProcessor {
 public:
  void processFloat(float** inputs, float** outputs, int32_t frames) override {
    self().process(inputs, outputs, frames);
  }
  void processDouble(double** inputs, double** outputs, int32_t frames) override {
    self().process(inputs, outputs, frames);
  }
  void bypassFloat(float** inputs, float** outputs, int32_t frames) override { bypass(inputs, outputs, frames); }
  void bypassDouble(double** inputs, double** outputs, int32_t frames) override { bypass(inputs, outputs, frames); }
  int32_t getLatency() override { return 0; }
  int32_t getReservedValue() override { return 0; }
  bool reservedCheckA() override { return true; }
  bool reservedCheckB() override { return true; }

  // A rate outside 22050..192000 is limited (and answered false); one that is
  // not a number keeps the current rate.
  bool setSampleRate(double rate) override {
    if (!std::isfinite(rate)) return false;
    const double stored = rate < kMinRate ? kMinRate : (rate > kMaxRate ? kMaxRate : rate);
    self().sampleRate = stored;
    self().setupFilters();
    return stored == rate;
  }

  void reset() override {
    self().resetFilterStates();
    self().setupFilters();
  }

 protected:
  static constexpr double kMinRate = 22050.0;
  static constexpr double kMaxRate = 192000.0;

  template <typename Sample>
  void bypass(Sample** inputs, Sample** outputs, int32_t frames) {
    self().meterValue = krvBypass(inputs, outputs, frames, *self().meterFilter, self().meterValue);
  }

 private:
  Derived& self() { return static_cast<Derived&>(*this); }
};
