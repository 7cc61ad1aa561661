/*
 * Runs the plug-in's description and turns a failing result or an exception into one AAX_Result
 * for the caller. A failing result is thrown and caught again within the same function, so it gets
 * a trace line just as other exceptions do.
 */
#include "AAX_Register.h"

#include <cstdio>
#include <exception>

#include "AAX_IHostServices.h"

namespace {

// A description result carried as an exception, as the SDK's result test does.
struct AAX_CheckedResult : std::exception {
  explicit AAX_CheckedResult(AAX_Result r) : result(r) { std::snprintf(text, sizeof text, "AAX result %d", int(r)); }
  const char* what() const noexcept override { return text; }
  AAX_Result result;
  char text[48];
};

void checkResult(AAX_Result result) {
  if (result != AAX_SUCCESS) throw AAX_CheckedResult(result);
}

}  // namespace

AAX_Result AAXRegisterPlugin(AAX_ICollection* collection, AAX_CDescribeProc describe) {
  try {
    if (!describe) return AAX_ERROR_NULL_OBJECT;
    checkResult(describe(collection));
    return AAX_SUCCESS;
  } catch (const AAX_CheckedResult& failed) {
    // This handler has to stand before the std::exception one: AAX_CheckedResult derives from it,
    // and the code in result would otherwise be replaced by AAX_ERROR_UNKNOWN_EXCEPTION.
    AAX_TraceLine("AAXRegisterPlugin exception caught: %s", failed.what());
    return failed.result;
  } catch (const std::exception& other) {
    AAX_TraceLine("AAXRegisterPlugin exception caught: %s", other.what());
    return AAX_ERROR_UNKNOWN_EXCEPTION;
  } catch (...) {
    AAX_TraceLine("AAXRegisterPlugin exception caught: unknown");
    return AAX_ERROR_UNKNOWN_EXCEPTION;
  }
}
