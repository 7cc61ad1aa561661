#pragma once

#include <string>

#include "KRVHostDescription.h"

// A stable text of everything a library described (the golden dump).
std::string krvHostDescriptionText(const KRVHostPackage& package);
