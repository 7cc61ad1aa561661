#pragma once

#include "AAX.h"

// The host's services the plug-in library keeps from its start-up.
class AAX_IHostServices {
 public:
  virtual ~AAX_IHostServices() {}
  virtual AAX_Result HandleAssertFailure(const char* file, int32_t line, const char* condition) = 0;
  virtual AAX_Result Trace(int32_t priority, const char* message) = 0;
};

// Kept by the start-up export, dropped by the shut-down export.
void AAX_SetHostServices(AAX_IHostServices* services);
AAX_IHostServices* AAX_GetHostServices();

// Reports a failed step to the host (nothing without host services).
void AAX_ReportAssert(const char* file, int32_t line, const char* condition);
// printf-style trace line to the host.
void AAX_TraceLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
