/*
 * Keeps one library-wide pointer to the host's services and routes assertion and trace messages
 * through it; without services they are dropped.
 */
#include <cstdarg>
#include <cstdio>

#include "AAX_IHostServices.h"

namespace {
AAX_IHostServices* gHostServices = nullptr;
}

void AAX_SetHostServices(AAX_IHostServices* services) { gHostServices = services; }

AAX_IHostServices* AAX_GetHostServices() { return gHostServices; }

void AAX_ReportAssert(const char* file, int32_t line, const char* condition) {
  if (gHostServices) gHostServices->HandleAssertFailure(file, line, condition);
}

void AAX_TraceLine(const char* format, ...) {
  if (!gHostServices) return;
  // Longer messages are cut to 511 characters plus the terminator.
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  gHostServices->Trace(0, text);
}
