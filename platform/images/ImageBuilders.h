// Image recipes made from the drawing families, so an edition is only its layout
// and a list of these.
#pragma once

#include <string>
#include <vector>

#include "AboutBox.h"
#include "ImageRecipe.h"
#include "PanelLayout.h"
#include "VuMeter.h"

namespace krvimg {

ImageRecipe panelImage(uint32_t id, const PanelLayout& layout);
ImageRecipe panelPatchImage(uint32_t id, const PanelLayout& layout, const Box& box);
ImageRecipe knobImage(const Dial& dial);
ImageRecipe meterImage(uint32_t id, const MeterFace& face, bool lit);
ImageRecipe verticalSwitchImage(uint32_t id, double width, double frameHeight, int positions);
ImageRecipe horizontalSwitchImage(uint32_t id, double width, double frameHeight,
                                  const std::vector<std::string>& labels);
ImageRecipe lampButtonImage(uint32_t id, double width, double frameHeight, const std::string& text);
ImageRecipe aboutImage(uint32_t id, const AboutLayout& layout);
ImageRecipe logoImage();

// The needle meter's face fills the layout's meter window around its pivot;
// the patch of panel under it is 113 wide from the window down to bottom.
MeterFace meterFace(const PanelLayout& layout);
Box meterPatch(const PanelLayout& layout, double bottom);

// The big dial of the editions' lower rows: 114 x 114 frames, cap radius 31.
Dial bigDial(uint32_t id, double left, double top, int frames, int columns);

const Dial& dialFor(const PanelLayout& layout, uint32_t imageId);

}  // namespace krvimg
