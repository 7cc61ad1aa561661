#pragma once

#include <cstdint>

// What the test edition's hooks answer; tests may change these tables.
struct TestEditionHookTable {
  const char* names[20];
  int32_t kinds[20];
  double defaults[20];
};

TestEditionHookTable& testEditionHooks();
