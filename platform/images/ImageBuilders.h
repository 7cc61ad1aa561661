// Image specs made from the drawing families, so an edition is only its layout
// and a list of these.
#pragma once

#include "AboutBox.h"
#include "ImageSpec.h"
#include "PanelLayout.h"
#include "VuMeter.h"

#include <string>
#include <vector>

namespace krvimg {

ImageSpec panelImage(uint32_t id, const PanelLayout& layout);
ImageSpec panelPatchImage(uint32_t id, const PanelLayout& layout, const Box& box);
ImageSpec knobImage(const Dial& dial);
ImageSpec meterImage(uint32_t id, const MeterFace& face, bool lit);
ImageSpec verticalSwitchImage(uint32_t id, double width, double frameHeight, int positions);
ImageSpec horizontalSwitchImage(uint32_t id, double width, double frameHeight, const std::vector<std::string>& labels);
ImageSpec lampButtonImage(uint32_t id, double width, double frameHeight, const std::string& text);
ImageSpec aboutImage(uint32_t id, const AboutLayout& layout);
ImageSpec logoImage();

const Dial& dialFor(const PanelLayout& layout, uint32_t imageId);

}  // namespace krvimg
