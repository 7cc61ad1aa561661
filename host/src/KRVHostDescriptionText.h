#pragma once

#include <string>

#include "KRVHostDescription.h"

class KRVHostInstance;

// A stable text of everything a library described (the golden dump).
std::string krvHostDescriptionText(const KRVHostPackage& package);
// The published parameters of an instance: identifier, name, type, steps,
// default and display texts.
std::string krvHostParametersText(KRVHostInstance& instance);
