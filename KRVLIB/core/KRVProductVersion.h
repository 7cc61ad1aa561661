// The product version both editions show (the about box, the configuration
// menu's version line), shortened to "v." and its first five characters.
#pragma once

constexpr const char* kKRVProductVersion = "2.2.1.0";
