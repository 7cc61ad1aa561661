// Built once per edition: the configuration menu's version line.
#include <gtest/gtest.h>

#include <string>

#include "EditionExpectations.h"
#include "PresetBarConfigMenu.h"

TEST(VersionLine, EachEditionNamesItsOwnBuild) {
  const EditionExpectations* want = editionExpectations(KRV_EDITION_ID);
  // Stops an edition without expectations before want is dereferenced; the line buffer takes its
  // size from the class that fills it.
  ASSERT_NE(want, nullptr) << "no expectations of " << KRV_EDITION_ID;
  char line[PresetBarConfigMenu::kVersionBytes];
  PresetBarConfigMenu::composeVersionLine(line);
  EXPECT_EQ(std::string(line), want->versionLine);
}
