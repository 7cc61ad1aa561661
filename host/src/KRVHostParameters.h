#pragma once

#include <string>
#include <vector>

#include "AAX.h"

class KRVHostInstance;

// A published parameter as the tool shows it to a person.
struct KRVHostParameter {
  std::string id;
  int32_t slot = -1;          // -1: the master bypass
  std::string name;           // the slot's name without its number; "bypass" for the master bypass
  std::string publishedName;  // as the plug-in publishes it
  AAX_EParameterType type = AAX_eParameterType_Continuous;
  int32_t steps = 0;
  double defaultValue = 0.0;

  bool isBypass() const { return slot < 0; }
};

// One position of a stepped parameter: a normalised value and its text.
struct KRVHostStep {
  double value;
  std::string text;
};

// The master bypass, which every host publishes under this identifier.
constexpr char kKRVHostBypassId[] = "MasterBypassID";

// The published parameters in their order.
std::vector<KRVHostParameter> krvHostParameters(const KRVHostInstance& instance);
// What the plug-in shows for a value; the bypass, which the plug-in gives no
// text, shows "off" or "on".
std::string krvHostValueText(const KRVHostInstance& instance, const KRVHostParameter& parameter, double value);
// The positions of a parameter whose texts take a few values, each at a
// value that selects it; empty for a parameter that reads as a number.
std::vector<KRVHostStep> krvHostSteps(const KRVHostInstance& instance, const KRVHostParameter& parameter);
