// The about box: a dark card as large as the panel. The box control writes the
// version and (plain edition) a credit line over it, so those places stay clear.
#pragma once

#include <cairo.h>

#include <string>

#include "Paint.h"

namespace krvimg {

struct AboutLayout {
  double width, height;
  std::string product;
  std::string description;
  Box logo;  // square the maker's badge fills
  double nameX, nameY, nameSize;
  Box versionText;  // written by the control
  Box link;         // click zone of the maker's web page
};

void paintAboutBox(cairo_t* cr, const AboutLayout& layout);

}  // namespace krvimg
