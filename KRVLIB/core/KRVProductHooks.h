// The seven functions every edition provides under these names.
#pragma once

#include <cstdint>

void getFactoryPreset(int32_t index, double* values, char* name, int32_t* info);
void getParameterName(int32_t index, char* name);
void getParameterDisplay(int32_t index, double value, char* text);
int32_t getParameterSteps(int32_t index);
int32_t getParameterCoarseSteps(int32_t index);
double getParameterDefault(int32_t index);
int32_t getParameterKind(int32_t index);
