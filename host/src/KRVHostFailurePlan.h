#pragma once

#include <string>

#include "AAX.h"

// Failures a test asks the host's descriptors to inject.
struct KRVHostFailurePlan {
  bool nullDescriptor = false;            // NewDescriptor yields none
  bool nullComponentDescriptor = false;   // NewComponentDescriptor yields none
  bool nullComponentPropertyMap = false;  // a component's NewPropertyMap yields none
  int nullMeterPropertyMapAt = -1;        // the effect's k-th NewPropertyMap yields none
  std::string failingCall;                // this descriptor call answers failingResult
  AAX_Result failingResult = -1;

  AAX_Result answer(const char* call) const { return failingCall == call ? failingResult : AAX_SUCCESS; }
};
