/*
 * Paints the about box in logical pixels from an AboutLayout: first the card, which covers the
 * full area, then the badge, the name, the version heading and the smaller lines on top. Some text
 * styles are copied from earlier ones, so a change to name also reaches version, description and
 * small.
 */
#include "AboutBox.h"

#include "Logo.h"

namespace krvimg {

namespace {

void card(cairo_t* cr, const AboutLayout& layout) {
  paintGrainedGradient(cr, layout.width, layout.height, {0.15, 0.145, 0.14}, {0.07, 0.068, 0.065}, 0.05, 11);
  cairo_set_line_width(cr, 1.0);
  setColour(cr, rgb(214, 176, 104, 0.7));
  // The stroke is 1 wide and centred on 8.5, so it covers exactly 8 to 9 and keeps a sharp edge.
  roundedRect(cr, {8.5, 8.5, layout.width - 8.5, layout.height - 8.5}, 6.0);
  cairo_stroke(cr);
}

}  // namespace

void paintAboutBox(cairo_t* cr, const AboutLayout& layout) {
  card(cr, layout);
  paintLogo(cr, layout.logo.left, layout.logo.top, layout.logo.width());

  TextStyle name;
  name.size = layout.nameSize;
  name.align = Align::Left;
  name.colour = rgb(236, 230, 214);
  drawText(cr, layout.product, layout.nameX, layout.nameY, name);

  // A small heading over the version number, parted from the name by a rule.
  setColour(cr, rgb(214, 176, 104, 0.55));
  cairo_set_line_width(cr, 0.8);
  cairo_move_to(cr, layout.versionText.left - 12.5, layout.versionText.top - 14);
  cairo_line_to(cr, layout.versionText.left - 12.5, layout.versionText.bottom + 30);
  cairo_stroke(cr);
  TextStyle version = name;
  version.size = 6.5;
  version.letterSpacing = 1.5;
  version.colour = rgb(214, 176, 104);
  drawText(cr, "VERSION", layout.versionText.left, layout.versionText.top - 8.0, version);

  TextStyle description = name;
  description.size = 11.0;
  description.bold = false;
  description.colour = rgb(196, 190, 176);
  drawText(cr, layout.description, layout.nameX, layout.nameY + layout.nameSize * 0.5 + 12.0, description);

  TextStyle link;
  link.size = 12.0;
  link.bold = false;
  link.colour = rgb(54, 151, 206);
  drawText(cr, "Visit the Halcyra web site", layout.link.centreX(), layout.link.bottom - 11.0, link);

  TextStyle small = description;
  small.size = 8.0;
  small.align = Align::Centre;
  small.colour = rgb(120, 116, 108);
  drawText(cr, "Click anywhere to close", layout.width * 0.5, layout.height - 22.0, small);
  small.size = 8.5;
  small.colour = rgb(170, 164, 150);
  drawText(cr, "Designed and built by Halcyra", layout.link.centreX(), layout.link.bottom + 24.0, small);
}

}  // namespace krvimg
