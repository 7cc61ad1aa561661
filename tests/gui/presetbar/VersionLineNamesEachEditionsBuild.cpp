// Built once per edition: the configuration menu's version line.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "KRVEditionConfig.h"
#include "PresetBarConfigMenu.h"

// Composes the version line of the edition being built and compares it with the row whose name
// equals KRV_EDITION_DELIVERABLE_NAME.
TEST(VersionLine, EachEditionNamesItsOwnBuild) {
  const std::pair<std::string, const char*> lines[] = {
      {"KRV quillonHX", "v.2.2.1 (sh.6.4.6) build:07041404aax.x64"},
      {"KRV quillon", "v.2.2.1 (sh.6.4.6) build:07041413aax.x64"},
      {"KRV testedition", "v.2.2.1 (sh.6.4.6) build:01020304aax.x64"},
  };
  char line[PresetBarConfigMenu::kVersionBytes];
  PresetBarConfigMenu::composeVersionLine(line);
  int found = 0;
  for (const auto& [deliverable, expected] : lines) {
    if (deliverable != KRV_EDITION_DELIVERABLE_NAME) continue;
    EXPECT_EQ(std::string(line), expected);
    ++found;
  }
  // Without this count an edition missing from the table would skip each row and pass unchecked.
  EXPECT_EQ(found, 1) << KRV_EDITION_DELIVERABLE_NAME;
}
