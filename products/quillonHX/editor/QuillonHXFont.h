// The mastering panel's own font, for its value fields and the edit knobs'
// read-out; made when the library loads and kept for the life of the process.
#pragma once

#include "KRVFont.h"

extern KRVFont* gFontHelvetica12;
