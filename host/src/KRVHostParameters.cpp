/*
 * Reads the published parameters of an instance and turns their values into text. The positions of
 * a stepped parameter are found by asking for the text at many points along its travel and
 * watching where it changes. These functions only query the plug-in and set no value.
 */
#include "KRVHostParameters.h"

#include <cmath>

#include "KRVHostInstance.h"
#include "KRVHostSession.h"

namespace {

// A parameter whose texts take more values than this reads as a number.
constexpr size_t kMostSteps = 16;
// Probes over 0..1, finer than the narrowest step of any display table.
constexpr int kProbes = 1000;

// "3: Drive" in slot 3 gives "Drive". An identifier that does not start with its own slot number
// is kept whole.
std::string shortName(const std::string& id, int32_t slot) {
  const std::string number = std::to_string(slot) + ": ";
  return id.rfind(number, 0) == 0 ? id.substr(number.size()) : id;
}

}  // namespace

std::vector<KRVHostParameter> krvHostParameters(const KRVHostInstance& instance) {
  std::vector<KRVHostParameter> list;
  // Null before the instance has a parameters object, but the list of identifiers is then empty
  // and the loop does not run.
  AAX_IEffectParameters* p = instance.parameters();
  for (const std::string& id : instance.parameterIds()) {
    KRVHostParameter parameter;
    parameter.id = id;
    parameter.slot = id == kKRVHostBypassId ? -1 : KRVHostSession::slotOf(id);
    if (parameter.slot < 0 && id != kKRVHostBypassId) continue;  // neither a slot nor the bypass
    parameter.name = parameter.isBypass() ? "bypass" : shortName(id, parameter.slot);
    AAX_CString published;
    p->GetParameterName(id.c_str(), &published);
    parameter.publishedName = published.Get();
    p->GetParameterType(id.c_str(), &parameter.type);
    p->GetParameterNumberOfSteps(id.c_str(), &parameter.steps);
    p->GetParameterDefaultNormalizedValue(id.c_str(), &parameter.defaultValue);
    list.push_back(std::move(parameter));
  }
  return list;
}

std::string krvHostValueText(const KRVHostInstance& instance, const KRVHostParameter& parameter, double value) {
  // The bypass switches at the middle: 0.5 is "on", 0.49 is "off".
  if (parameter.isBypass()) return value >= 0.5 ? "on" : "off";
  AAX_CString text;
  if (instance.parameters()->GetParameterStringFromValue(parameter.id.c_str(), value, &text, -1) != AAX_SUCCESS)
    return "?";
  return text.Get();
}

std::vector<KRVHostStep> krvHostSteps(const KRVHostInstance& instance, const KRVHostParameter& parameter) {
  // The runs of equal text along the travel.
  std::vector<std::string> runs;
  for (int k = 0; k <= kProbes; ++k) {
    const std::string text = krvHostValueText(instance, parameter, double(k) / kProbes);
    // Compares only with the run before, so a text that returns later in the travel counts as a
    // new run.
    if (runs.empty() || runs.back() != text) runs.push_back(text);
    // Gives up at the 17th run, which spares a finely graded parameter most of the probes.
    if (runs.size() > kMostSteps) return {};
  }
  // A single text offers no positions to choose from, and the division below needs at least two
  // runs.
  if (runs.size() < 2) return {};
  // Steps spread evenly when the texts do; else each run's first value.
  std::vector<KRVHostStep> steps;
  // Three runs give a spacing of 0.5 and so the values 0, 0.5 and 1. They are kept only if the
  // plug-in shows the expected text at each of them.
  const double spacing = 1.0 / double(runs.size() - 1);
  for (size_t s = 0; s < runs.size(); ++s) steps.push_back({double(s) * spacing, runs[s]});
  bool even = true;
  for (const KRVHostStep& step : steps) even = even && krvHostValueText(instance, parameter, step.value) == step.text;
  if (even) return steps;
  // Suppose the text is A below 0.2, B below 0.4 and C from there on. The even guess fails because
  // 0.5 already shows C, so the result is 0, 0.2 and 0.4, the first probe of each run.
  steps.clear();
  for (int k = 0; k <= kProbes; ++k) {
    const double value = double(k) / kProbes;
    const std::string text = krvHostValueText(instance, parameter, value);
    if (steps.empty() || steps.back().text != text) steps.push_back({value, text});
  }
  return steps;
}
