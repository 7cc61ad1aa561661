#pragma once

#include <string>

class KRVHostInstance;
class KRVHostSession;

// The published parameters as a person reads them: slot, name, the texts
// at 0, at the default and at 1, and the positions of a stepped parameter;
// `verbose` adds each one's identifier, type and step count.
std::string krvHostParametersText(const KRVHostInstance& instance, bool verbose);
// Every parameter's name, value and text now; `withBypass` adds the bypass.
std::string krvHostSettingsText(const KRVHostInstance& instance, bool withBypass);
// The factory presets by number and name. Selects each one in turn.
std::string krvHostPresetsText(KRVHostSession& session);
// What `krvhost describe` prints: the parameters, the factory presets and,
// when verbose, everything the library described (fields, meter taps).
// Selects each factory preset in turn.
std::string krvHostDescribeText(KRVHostSession& session, bool verbose);
