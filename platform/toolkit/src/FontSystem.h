#pragma once
// The text engine's font map, built from the project's fonts.conf only.
#include <pango/pangocairo.h>

namespace krvtk {

class FontDesc;

class FontSystem {
 public:
  static FontSystem& get();
  PangoContext* context() const { return pangoContext; }
  bool hasProjectConfig() const { return projectConfig; }
  // A new description for the font; the caller frees it.
  static PangoFontDescription* describe(const FontDesc& font, double size, int32_t style);

 private:
  FontSystem();
  ~FontSystem();
  PangoFontMap* fontMap = nullptr;
  PangoContext* pangoContext = nullptr;
  bool projectConfig = false;
};

}  // namespace krvtk
