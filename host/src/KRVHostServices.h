/*
 * Collects what a plug-in library reports, in order of arrival, and answers success each time. A
 * null string is stored as empty, because constructing a std::string from a null pointer is
 * undefined.
 */
#pragma once

#include <string>
#include <vector>

#include "AAX_IHostServices.h"

struct KRVHostAssert {
  std::string file;
  int32_t line;
  std::string condition;
};

// Keeps every assert and trace a library reports.
class KRVHostServices : public AAX_IHostServices {
 public:
  AAX_Result HandleAssertFailure(const char* file, int32_t line, const char* condition) override {
    asserts.push_back({file ? file : "", line, condition ? condition : ""});
    return AAX_SUCCESS;
  }
  AAX_Result Trace(int32_t, const char* message) override {
    traces.emplace_back(message ? message : "");
    return AAX_SUCCESS;
  }
  std::vector<KRVHostAssert> asserts;
  std::vector<std::string> traces;
};
