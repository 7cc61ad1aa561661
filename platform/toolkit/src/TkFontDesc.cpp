/*
 * Describes a font by name, size and style, and asks the shared Pango font map for its real family
 * and metrics. Each query builds a temporary description that it must free itself.
 */
#include "TkFontDesc.h"

#include "FontSystem.h"

namespace krvtk {

FontDesc::FontDesc(std::string_view n, double s, int32_t st) : name(n), size(s), style(st) {}

FontDesc* FontDesc::systemFont() {
  // Created on first use and kept for the life of the process, shared by every caller.
  static FontDesc* font = new FontDesc("Liberation Sans", 12);
  return font;
}

// Gives the family that Pango really loads, which may be a substitute for the one asked for, or an
// empty string if no font loads.
std::string FontDesc::resolveFamily(std::string_view family) {
  FontDesc probe(family, 12);
  PangoFontDescription* d = FontSystem::describe(probe, 0, -1);
  std::string result;
  if (PangoFont* f = pango_font_map_load_font(pango_context_get_font_map(FontSystem::get().context()),
                                              FontSystem::get().context(), d)) {
    PangoFontDescription* actual = pango_font_describe(f);
    // The name belongs to the description, so it is copied before that is freed.
    if (const char* fam = pango_font_description_get_family(actual)) result = fam;
    pango_font_description_free(actual);
    g_object_unref(f);
  }
  pango_font_description_free(d);
  return result;
}

namespace {
double metric(const FontDesc& font, bool ascent) {
  PangoFontDescription* d = FontSystem::describe(font, 0, -1);
  PangoFontMetrics* m = pango_context_get_metrics(FontSystem::get().context(), d, nullptr);
  // Pango counts in units of 1/PANGO_SCALE: with a scale of 1024, 12288 is 12.
  const double v = (ascent ? pango_font_metrics_get_ascent(m) : pango_font_metrics_get_descent(m)) /
                   static_cast<double>(PANGO_SCALE);
  pango_font_metrics_unref(m);
  pango_font_description_free(d);
  return v;
}
}  // namespace

double FontDesc::getAscent() const { return metric(*this, true); }
double FontDesc::getDescent() const { return metric(*this, false); }

}  // namespace krvtk
