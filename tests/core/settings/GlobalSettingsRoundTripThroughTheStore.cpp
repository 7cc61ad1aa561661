/*
 * Pins how the zoom and hints settings are stored and which limits apply when they are loaded.
 * Each value lies in the registry as a four-byte float from 0 to 1. krvReadGlobalSettingDefaults
 * turns the stored values into the process-wide gDefaultZoomPercent and gHintsSetting, and a
 * KRVPresetState writes them back when its zoom is set and when it is destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "KRVGlobalSetting.h"
#include "KRVGlobalSettingDefaults.h"
#include "KRVParameterModel.h"
#include "KRVPresetState.h"
#include "KRVRegistry.h"
#include "PresetTestEnvironment.h"
#include "RecordingMasterController.h"

namespace {

class GlobalSettings : public PresetTestEnvironment {
 protected:
  // Both globals outlive a test, so a value left by one case would leak into the next.
  void TearDown() override {
    gHintsSetting = 1;
    gDefaultZoomPercent = 100;
    PresetTestEnvironment::TearDown();
  }
  // Writes the bytes without going through writeGlobalSetting, so a case can plant malformed data.
  // A failed ASSERT leaves only this helper, and the calling test runs on.
  static void storeRaw(int32_t number, const std::vector<uint8_t>& bytes) {
    char name[32];
    globalSettingValueName(number, name, sizeof name);
    const KRVRegistry registry = KRVRegistry::currentUser();
    ASSERT_EQ(registry.createKey(kKRVGlobalSettingKey), 0);
    ASSERT_EQ(registry.setValue(kKRVGlobalSettingKey, name, kKRVRegistryBinary, bytes.data(), uint32_t(bytes.size())),
              0);
  }
  static void storeFloat(int32_t number, float value) {
    std::vector<uint8_t> bytes(4);
    std::memcpy(bytes.data(), &value, 4);
    storeRaw(number, bytes);
  }
  // A rejected or missing value shows up as the fallback, so a test of a successful read passes a
  // fallback other than the stored value.
  static double read(int32_t number, double fallback) {
    double value = fallback;
    readGlobalSetting(number, &value);
    return value;
  }
};

}  // namespace

TEST_F(GlobalSettings, ValuesRoundTripAsFloatsUnderTheEditionsName) {
  EXPECT_EQ(writeGlobalSetting(kKRVZoomSettingNumber, 0.123), 0);
  EXPECT_EQ(writeGlobalSetting(kKRVHintsSettingNumber, 0.0), 0);
  // The store narrows to float, so 0.123 comes back as double(0.123f) and not as the double 0.123.
  EXPECT_DOUBLE_EQ(read(kKRVZoomSettingNumber, 0.1), double(0.123f));
  EXPECT_DOUBLE_EQ(read(kKRVHintsSettingNumber, 1.0), 0.0);
  char name[32];
  globalSettingValueName(kKRVZoomSettingNumber, name, sizeof name);
  EXPECT_STREQ(name, "KRVTEST: 50");
  uint8_t bytes[4];
  uint32_t size = 4, type = 0;
  ASSERT_EQ(KRVRegistry::currentUser().queryValue("SOFTWARE\\Halcyra\\KRVQLHX1", name, &type, bytes, &size), 0);
  EXPECT_EQ(type, uint32_t(kKRVRegistryBinary));
  const float expected = 0.123f;
  EXPECT_EQ(std::memcmp(bytes, &expected, 4), 0);
}

TEST_F(GlobalSettings, ValuesThatAreNoFloatWithinZeroToOneAreIgnored) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"-1", {0x00, 0x00, 0x80, 0xBF}},
      {"2.0", {0x00, 0x00, 0x00, 0x40}},
      {"NaN", {reinterpret_cast<const uint8_t*>(&nan), reinterpret_cast<const uint8_t*>(&nan) + 4}},
      {"two bytes", {0x00, 0x00}},
      {"eight bytes", {0, 0, 0, 0, 0, 0, 0, 0}},
      {"empty", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    storeRaw(kKRVZoomSettingNumber, c.bytes);
    EXPECT_DOUBLE_EQ(read(kKRVZoomSettingNumber, 0.1), 0.1);
  }
  EXPECT_DOUBLE_EQ(read(kKRVHintsSettingNumber, 0.75), 0.75) << "missing value";
}

TEST_F(GlobalSettings, LoadTimeDefaultsFollowTheStoredValues) {
  krvReadGlobalSettingDefaults();
  EXPECT_EQ(gHintsSetting, 1);
  EXPECT_EQ(gDefaultZoomPercent, 100);
  // Percent is the stored value times 1000, held within 70 to 400: 0.25 gives 250, 0.05 would give
  // 50 and becomes 70, 0.5 would give 500 and becomes 400. A stored 0 stands apart and gives 100.
  const struct {
    float stored;
    int32_t percent;
  } zooms[] = {{0.25f, 250}, {0.05f, 70}, {0.0f, 100}, {0.5f, 400}, {0.123f, 123}};
  for (const auto& z : zooms) {
    storeFloat(kKRVZoomSettingNumber, z.stored);
    krvReadGlobalSettingDefaults();
    EXPECT_EQ(gDefaultZoomPercent, z.percent) << z.stored;
  }
  // Hints are on at 1.0 but off at 0.7, so the stored value is not rounded.
  for (const auto& [stored, hints] : {std::pair{0.7f, 0}, std::pair{0.5f, 0}, std::pair{1.0f, 1}}) {
    storeFloat(kKRVHintsSettingNumber, stored);
    krvReadGlobalSettingDefaults();
    EXPECT_EQ(gHintsSetting, hints) << stored;
  }
}

TEST_F(GlobalSettings, ZoomSetInTheEditorIsStoredAndReadBack) {
  RecordingMasterController owner;
  {
    KRVPresetState state(&owner);
    state.setZoom(1.234);
    EXPECT_DOUBLE_EQ(read(kKRVZoomSettingNumber, 0.1), double(0.123f));
    gHintsSetting = 0;
  }
  EXPECT_DOUBLE_EQ(read(kKRVHintsSettingNumber, 1.0), 0.0) << "written when the state goes";
  gDefaultZoomPercent = 0;
  krvReadGlobalSettingDefaults();
  EXPECT_EQ(gDefaultZoomPercent, 123);
  EXPECT_EQ(gHintsSetting, 0);
}

TEST_F(GlobalSettings, FailedWriteIsReported) {
  // A plain file stands where a folder is needed, so the registry cannot be created below it and
  // the write has to fail.
  writeFile(base / "not-a-folder", {1});
  ::setenv("KRV_REGISTRY_ROOT", (base / "not-a-folder" / "registry").c_str(), 1);
  EXPECT_NE(writeGlobalSetting(kKRVZoomSettingNumber, 0.2), 0);
  EXPECT_DOUBLE_EQ(read(kKRVZoomSettingNumber, 0.1), 0.1);
}

TEST_F(GlobalSettings, AStateThatGoesStoresTheDefaultZoomByTheZoomRule) {
  RecordingMasterController owner;
  const struct {
    int32_t percent;
    double stored;
  } cases[] = {{0, 0.1}, {1, 0.1}, {50, 0.07}, {250, 0.25}, {500, 0.4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percent);
    {
      KRVPresetState state(&owner);
      // Set before the scope ends because the destructor does the storing: 50 is raised to 70 and
      // stored as 0.07, while 0 and 1 both count as 100 and give 0.1.
      gDefaultZoomPercent = c.percent;
    }
    // The fallback of -5 lies outside the valid range, so a match proves that a value was stored.
    EXPECT_DOUBLE_EQ(read(kKRVZoomSettingNumber, -5.0), double(float(c.stored)));
  }
}
