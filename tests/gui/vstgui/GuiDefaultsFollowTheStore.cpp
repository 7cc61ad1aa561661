// Built once per edition: the GUI settings read at load over what the store
// holds under the edition's own setting numbers, and the fonts, colours and
// logo made at load.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "CKRVFontWrapper.h"
#include "EditionExpectations.h"
#include "KRVGlobalSetting.h"
#include "KRVGuiDefaults.h"
#include "KRVParameterModel.h"
#include "KRVPresetDatabase.h"
#include "KRVRegistry.h"
#include "PresetTestEnvironment.h"

namespace {

// Fixture for settings that live in process-wide variables as well as in the store, so both have
// to be put back between cases.
class GuiDefaults : public PresetTestEnvironment {
 protected:
  // Restores the values expected when nothing is stored, hints 1 and zoom 100, before the base
  // class tears down its environment. Otherwise one case's result could pass for the next one's
  // default.
  void TearDown() override {
    gHintsSetting = 1;
    gDefaultZoomPercent = 100;
    PresetTestEnvironment::TearDown();
  }
  // Writes the float's four raw bytes as a binary value under the name derived from the setting
  // number. A failed ASSERT leaves this helper only, and the calling test carries on.
  static void store(int32_t number, float value) {
    char name[32];
    globalSettingValueName(number, name, sizeof name);
    const KRVRegistry registry = KRVRegistry::currentUser();
    ASSERT_EQ(registry.createKey(kKRVGlobalSettingKey), 0);
    ASSERT_EQ(registry.setValue(kKRVGlobalSettingKey, name, kKRVRegistryBinary, &value, 4), 0);
  }
};

}  // namespace

TEST_F(GuiDefaults, SettingsAreTheEditionsNumbersAfterItsParameters) {
  const EditionExpectations* want = editionExpectations(KRV_EDITION_ID);
  ASSERT_NE(want, nullptr) << "no expectations of " << KRV_EDITION_ID;
  EXPECT_EQ(kKRVHintsSettingNumber, want->hintsSetting);
  EXPECT_EQ(kKRVZoomSettingNumber, want->zoomSetting);
}

TEST_F(GuiDefaults, DefaultZoomAndHintsFollowWhatTheStoreHolds) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The two flags separate an absent value from a stored 0.0. Stored zooms of 0.05, 0.25 and 0.5
  // give 70, 250 and 400 percent, while 0, negative, NaN and 2.0 fall back to 100. Hints are not
  // rounded: 0.7 gives 0, and 1.0 gives 1.
  const struct {
    const char* what;
    bool storeZoom;
    float zoom;
    bool storeHints;
    float hints;
    int32_t zoomPercent, hintsSetting;
  } cases[] = {
      {"nothing stored", false, 0, false, 0, 100, 1}, {"zoom 0.25", true, 0.25f, false, 0, 250, 1},
      {"zoom 0.05", true, 0.05f, false, 0, 70, 1},    {"zoom 0.0", true, 0.0f, false, 0, 100, 1},
      {"zoom 0.5", true, 0.5f, false, 0, 400, 1},     {"zoom NaN", true, nan, false, 0, 100, 1},
      {"zoom -1", true, -1.0f, false, 0, 100, 1},     {"zoom 2.0", true, 2.0f, false, 0, 100, 1},
      {"hints 0.7", false, 0, true, 0.7f, 100, 0},    {"hints 1.0", false, 0, true, 1.0f, 100, 1},
      {"hints 0.0", false, 0, true, 0.0f, 100, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The framework has already run SetUp once, so each round tears down first and then sets up
    // again. The last round's environment is left for the framework's own TearDown.
    TearDown();
    SetUp();
    if (c.storeZoom) store(kKRVZoomSettingNumber, c.zoom);
    if (c.storeHints) store(kKRVHintsSettingNumber, c.hints);
    // The read at load happened before this case stored anything, so it is repeated by hand.
    krvReadGlobalSettingDefaults();
    EXPECT_EQ(gDefaultZoomPercent, c.zoomPercent);
    EXPECT_EQ(gHintsSetting, c.hintsSetting);
  }
}

TEST_F(GuiDefaults, FontsColoursAndTheLogoAreMadeAtLoad) {
  const struct {
    KRVFont* font;
    const char* name;
    double size;
  } fonts[] = {{gFontArial12, "Arial", 12}, {gFontArial10, "Arial", 10},     {gFontArial14, "Arial", 14},
               {gFontMenu, "Arial", 14},    {gFontInfoArial10, "Arial", 10}, {gFontComicSans32, "Comic Sans MS", 32}};
  for (const auto& f : fonts) {
    ASSERT_NE(f.font, nullptr) << f.name << " " << f.size;
    EXPECT_STREQ(f.font->getName(), f.name);
    EXPECT_DOUBLE_EQ(f.font->getSize(), f.size);
  }
  EXPECT_EQ(gFontMenu, gFontArial14) << "one font under two names";
  // Two names share the font but hold one reference between them, so releasing it through both
  // would be one release too many.
  EXPECT_EQ(dynamic_cast<Halcyra::CKRVFontWrapper*>(gFontArial14)->getCount(), 1) << "with one reference";
  EXPECT_NE(gFontInfoArial10, gFontArial10) << "a font object of its own";

  const struct {
    KRVColor colour;
    int value;
  } colours[] = {{gColorBarGrey, 184}, {gColorBarLight, 219}, {gColorBarWhite, 250}};
  for (const auto& c : colours) {
    EXPECT_EQ(c.colour.red, c.value);
    EXPECT_EQ(c.colour.green, c.value);
    EXPECT_EQ(c.colour.blue, c.value);
    EXPECT_EQ(c.colour.alpha, 255);
  }

  ASSERT_NE(gLogoBitmap, nullptr);
  EXPECT_DOUBLE_EQ(gLogoBitmap->getWidth(), 120);
  EXPECT_DOUBLE_EQ(gLogoBitmap->getHeight(), 120);
  KRVBitmap* photo = nullptr;
  // Null is passed for the details this test does not need. The photo is then compared by pointer,
  // so an equal copy of the logo would not pass.
  getDesignerInfo(0, nullptr, &photo, nullptr);
  EXPECT_EQ(photo, gLogoBitmap) << "the maker's designer photo";
}
