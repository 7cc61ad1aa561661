// The two GUI settings that live for the whole process, read when the library loads.
#pragma once

#include <cstdint>

extern int32_t gHintsSetting;        // 1 hints on, 0 off
extern int32_t gDefaultZoomPercent;  // 70 .. 400

// Reads both from the registry (hints default on, zoom default 100 %); runs
// at load and is exposed for tests.
void krvReadGlobalSettingDefaults();

// The zoom setting's stored form of a zoom percent: the ruled factor x 0.1.
double krvZoomSettingValue(int32_t zoomPercent);
