/*
 * Fills the two GUI settings from a static object's constructor at load, and converts zoom between
 * a percent and a tenth of its factor.
 */
#include "KRVGlobalSettingDefaults.h"

#include "KRVGlobalSetting.h"
#include "KRVParameterModel.h"
#include "KRVZoomRule.h"

int32_t gHintsSetting = 1;
int32_t gDefaultZoomPercent = 100;

namespace {
struct SettingsReader {
  SettingsReader() { krvReadGlobalSettingDefaults(); }
};
const SettingsReader gSettingsReader;
}  // namespace

void krvReadGlobalSettingDefaults() {
  double hints = 1.0;
  readGlobalSetting(kKRVHintsSettingNumber, &hints);
  gHintsSetting = int32_t(hints);

  double stored = 0.1;
  readGlobalSetting(kKRVZoomSettingNumber, &stored);
  double zoom = stored * 10.0;
  clampZoom(&zoom);
  // Adding half rounds: a stored 0.11f is really 0.1099999994 and would truncate to 109.
  gDefaultZoomPercent = int32_t(zoom * 100.0 + 0.5);
}

double krvZoomSettingValue(int32_t zoomPercent) {
  double zoom = zoomPercent * 0.01;
  clampZoom(&zoom);
  return zoom * 0.1;
}
