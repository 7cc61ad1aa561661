// Calls a templated lambda with a run-time choice as a compile-time constant,
// so each kernel pass is a loop specialised for its block's settings.
#pragma once

#include <cstdint>
#include <utility>

template <typename F>
void withBool(bool on, F&& f) {
  if (on)
    f.template operator()<true>();
  else
    f.template operator()<false>();
}

template <typename F, int32_t... Steps>
void withStepOf(int32_t step, F&& f, std::integer_sequence<int32_t, Steps...>) {
  (void)((step == Steps ? (f.template operator()<Steps>(), true) : false) || ...);
}

// f<step>() for 0 <= step < Count; nothing for any other step.
template <int32_t Count, typename F>
void withStep(int32_t step, F&& f) {
  withStepOf(step, f, std::make_integer_sequence<int32_t, Count>{});
}
