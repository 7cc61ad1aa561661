// The plain edition's images: its panel layout and the table built from it.
#include "EditionRegistry.h"
#include "ImageBuilders.h"

namespace krvimg {

namespace {

// Only the two ends of the sweep are labelled: 0.0 carries the low text and 1.0 the high one. The
// ticks between them stay bare.
Dial smallDial(uint32_t id, double left, double top, const std::string& low, const std::string& high) {
  Dial dial{id, left, top, 31, 31, 7, 1, 9.0};
  dial.ticks = 7;
  dial.labels = {{0.0, low}, {1.0, high}};
  dial.labelSize = 5.2;
  return dial;
}

// The one source of geometry for both the panel picture and the knob pictures. images() finds each
// dial here again by its image id, so an id changed in one place must change in the other.
PanelLayout layout() {
  PanelLayout panel;
  panel.product = "KRV quillon";
  panel.tagline = "OPTO COMPRESSOR";
  panel.width = 400;
  panel.height = 275;
  panel.namePlate = {85, 5, 313, 45};
  panel.meterWindow = {150, 66, 250, 109};
  panel.pivotX = 200;
  panel.pivotY = 155;

  // Tick counts and label counts have to agree. Here 21 ticks with a major one at every fifth give
  // majors at 0, 5, 10, 15 and 20, one for each of the five labels. Compression has 11 majors and
  // 11 labels, Output 7 and 7.
  Dial time = bigDial(12173, 28, 143, 21, 5);
  time.ticks = 21;
  time.majorEvery = 5;
  time.labels = evenLabels({"0", "2.5", "5", "7.5", "10"});
  Dial compression = bigDial(12171, 143, 143, 41, 7);
  compression.ticks = 21;
  compression.majorEvery = 2;
  compression.labels = evenLabels({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
  Dial output = bigDial(12177, 258, 143, 61, 8);
  output.ticks = 31;
  output.majorEvery = 5;
  output.labels = evenLabels({"0", "5", "10", "15", "20", "25", "30"});
  // Seven labels for the seven ratio steps of the engine, in step order: "1.2" is step 0 and "10"
  // is step 6.
  Dial ratio{12181, 50, 50, 70, 70, 7, 1, 20.0};
  ratio.ticks = 7;
  ratio.labels = evenLabels({"1.2", "1.5", "2", "3", "4", "6", "10"});
  ratio.labelSize = 6.0;

  panel.dials = {
      time, compression, output, ratio, smallDial(12130, 31, 123, "x.25", "x4"), smallDial(12139, 267, 92, "-3", "+3")};
  panel.captions = {{"RATIO", 85, 42},
                    {"ATTACK RATIO", 46.5, 118.5, 5.2},
                    {"TIME", 85, 136},
                    {"COMPRESSION", 200, 136},
                    {"OUTPUT", 315, 136},
                    {"PROCESS", 315, 40},
                    {"VALVE LEVEL", 304, 108, 5.6, Align::Left}};
  return panel;
}

// Builds the layout once and derives the panel, knobs, meter and patch from it, which keeps them
// aligned. The lit and unlit meters take the same face and differ only in the last argument.
std::vector<ImageRecipe> images() {
  const PanelLayout panel = layout();
  AboutLayout about{400, 275, panel.product,      "Opto compressor",   {18, 62, 98, 142}, 110,
                    74,  21,  {296, 69, 396, 79}, {110, 130, 290, 154}};
  return {panelImage(12128, panel),
          horizontalSwitchImage(12129, 106, 78, {"VALVE", "CLEAR", "OFF"}),
          knobImage(dialFor(panel, 12130)),
          knobImage(dialFor(panel, 12139)),
          meterImage(12151, meterFace(panel), true),
          panelPatchImage(12152, panel, meterPatch(panel, 155)),
          meterImage(12153, meterFace(panel), false),
          knobImage(dialFor(panel, 12171)),
          knobImage(dialFor(panel, 12173)),
          knobImage(dialFor(panel, 12177)),
          knobImage(dialFor(panel, 12181)),
          aboutImage(12200, about),
          logoImage()};
}

// Receives the function rather than its result, so the recipes are not built by this line itself.
const EditionRegistration kImages(KRV_EDITION_ID, images);

}  // namespace

}  // namespace krvimg
