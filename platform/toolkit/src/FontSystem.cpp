#include "FontSystem.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "EmbeddedFontsConf.h"
#include "TkFontDesc.h"

namespace krvtk {

namespace {
FcConfig* loadProjectConfig() {
  const char* path = std::getenv("KRVTK_FONTS_CONF");
  if (!path || !*path) path = KRVTK_FONTS_CONF;
  FcConfig* config = FcConfigCreate();
  const bool loaded =
      access(path, R_OK) == 0
          ? FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(path), FcTrue)
          : FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kEmbeddedFontsConf), FcTrue);
  if (!loaded || !FcConfigBuildFonts(config)) {
    std::fprintf(stderr, "krvtk: cannot load the fonts file, using the system fonts\n");
    FcConfigDestroy(config);
    return nullptr;
  }
  return config;
}
}  // namespace

FontSystem& FontSystem::get() {
  static FontSystem system;
  return system;
}

FontSystem::FontSystem() {
  fontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  if (!fontMap) fontMap = pango_cairo_font_map_new();
  if (FcConfig* config = loadProjectConfig(); config && PANGO_IS_FC_FONT_MAP(fontMap)) {
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap), config);
    FcConfigDestroy(config);  // the font map holds its own reference
    projectConfig = true;
  }
  pangoContext = pango_font_map_create_context(fontMap);
  // Unhinted outlines: the same glyph positions at every zoom and on every machine.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(pangoContext, options);
  cairo_font_options_destroy(options);
}

// Freed at exit so leak checkers see only what the program itself forgot.
FontSystem::~FontSystem() {
  if (pangoContext) g_object_unref(pangoContext);
  if (fontMap) g_object_unref(fontMap);
}

PangoFontDescription* FontSystem::describe(const FontDesc& font, double size, int32_t style) {
  PangoFontDescription* d = pango_font_description_new();
  pango_font_description_set_family(d, font.getName().c_str());
  pango_font_description_set_absolute_size(d, (size > 0 ? size : font.getSize()) * PANGO_SCALE);
  const int32_t s = style >= 0 ? style : font.getStyle();
  pango_font_description_set_weight(d, (s & kBoldFace) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(d, (s & kItalicFace) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return d;
}

}  // namespace krvtk

// fontconfig keeps its default configuration for the whole process (the text
// engine loads it once while starting); that is not a leak of ours.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
