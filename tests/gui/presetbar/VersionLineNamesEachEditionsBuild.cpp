// Built once per edition: the configuration menu's version line.
#include <gtest/gtest.h>

#include <string>

#include "KRVParameterModel.h"
#include "PresetBarConfigMenu.h"

TEST(VersionLine, EachEditionNamesItsOwnBuild) {
  ASSERT_TRUE(kKRVParameterCount == 56 || kKRVParameterCount == 29) << "a deliverable edition";
  char line[PresetBarConfigMenu::kVersionBytes];
  PresetBarConfigMenu::composeVersionLine(line);
  EXPECT_EQ(std::string(line), kKRVParameterCount == 56 ? "v.2.2.1 (sh.6.4.6) build:07041404aax.x64"
                                                        : "v.2.2.1 (sh.6.4.6) build:07041413aax.x64");
}
