// The mastering edition's images: its panel layout and the table built from it.
#include "EditionRegistry.h"
#include "ImageBuilders.h"

namespace krvimg {

namespace {

std::vector<DialLabel> timeLabels() { return evenLabels({"Fast", "1", "2", "3", "4", "5", "Slow"}); }

// The 61 frames make 60 steps of 0.5 over the range -24 to +6. Eleven ticks stand 3 apart, and
// every second one is major, which gives six major ticks for the six labels.
Dial mixDial(uint32_t id, double left, double top) {
  Dial dial{id, left, top, 102, 107, 61, 8, 28.0};
  dial.ticks = 11;
  dial.majorEvery = 2;
  dial.labels = evenLabels({"-24", "-18", "-12", "-6", "0", "+6"});
  return dial;
}

// Positions here are repeated in the editor's knob rows and traits, so a dial, the name plate or
// the pivot has to move in both places.
PanelLayout layout() {
  PanelLayout panel;
  panel.product = "KRV quillonHX";
  panel.tagline = "CLASSIC MASTERING COMPRESSOR";
  panel.width = 630;
  panel.height = 275;
  panel.namePlate = {218, 5, 446, 45};
  panel.meterWindow = {265, 66, 365, 108};
  panel.pivotX = 315;
  panel.pivotY = 154;

  // Thirteen ticks with every second one major give seven major ticks, one for each of the seven
  // time labels.
  Dial attack{12172, 48, 45, 74, 74, 13, 1, 21.0};
  attack.ticks = 13;
  attack.majorEvery = 2;
  attack.labels = timeLabels();
  attack.labelSize = 6.0;
  // Copies the ticks and labels set so far, so they must be complete before this line. Only the
  // id, position and frame width differ.
  Dial release = attack;
  release.imageId = 12173;
  release.left = 165;
  release.frameWidth = 71;

  Dial mode{12179, 394, 48, 72, 74, 5, 1, 21.0};
  mode.ticks = 5;
  mode.labels = evenLabels({"M", "L", "OO", "R", "S"});

  // Both small knobs turn the other way: their value 0 is the right end.
  Dial valve{12180, 469, 46, 38, 38, 5, 1, 11.0, true};
  valve.ticks = 5;
  // Labels are placed by value. As the dial is reversed, value 1 is the left end, so LO still
  // stands left and HI right.
  valve.labels = {{1.0, "LO"}, {0.0, "HI"}};
  valve.labelSize = 5.2;
  Dial filter{12182, 469, 85, 38, 38, 9, 1, 11.0, true};
  filter.ticks = 9;
  filter.labels = {{1.0, "30"}, {0.0, "1.5k"}};
  filter.labelSize = 5.2;

  // The nine labels are the nine steps a typed ratio can select: 3 is below 3.5 and gives 0.625,
  // which is 5/8 and so the sixth label.
  Dial ratio = bigDial(12181, 28, 141, 9, 1);
  ratio.ticks = 9;
  ratio.labels = evenLabels({"1.1", "1.2", "1.3", "1.5", "2", "3", "4", "6", "10"});
  // Forty steps between 41 frames make 0.25 each; the 21 ticks stand 0.5 apart and every second
  // one carries a label.
  Dial compression = bigDial(12171, 143, 141, 41, 7);
  compression.ticks = 21;
  compression.majorEvery = 2;
  compression.labels = evenLabels({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
  Dial makeup = bigDial(12178, 258, 141, 61, 8);
  makeup.ticks = 31;
  makeup.majorEvery = 5;
  makeup.labels = evenLabels({"0", "5", "10", "15", "20", "25", "30"});

  // dialFor takes its dial from this panel, so each knob id requested in images has to be in the
  // list.
  panel.dials = {attack,
                 release,
                 mode,
                 valve,
                 filter,
                 ratio,
                 compression,
                 makeup,
                 mixDial(12176, 379, 148),
                 mixDial(12177, 493, 148)};
  // Dial captions are centred on the frame: ATTACK at 48 + 74 / 2 = 85, RELEASE at 165 + 71 / 2 =
  // 200.5.
  panel.captions = {{"ATTACK", 85, 37},      {"RELEASE", 200.5, 37},    {"MODE", 430, 40},
                    {"VALVE", 488, 40},      {"SC HPF", 488, 132, 6.0}, {"PROCESS", 546, 36},
                    {"VALVE", 603, 56, 6.0}, {"CLEAR", 603, 84, 6.0},   {"OFF", 603, 112, 6.0},
                    {"RATIO", 85, 134},      {"COMPRESSION", 200, 134}, {"MAKE-UP", 315, 134}};
  return panel;
}

std::vector<ImageRecipe> images() {
  const PanelLayout panel = layout();
  AboutLayout about{630,
                    275,
                    panel.product,
                    "Classic mastering compressor",
                    {64, 74, 184, 194},
                    224,
                    75,
                    22,
                    {425, 70, 525, 80},
                    {224, 130, 406, 153}};
  return {panelImage(12128, panel),
          verticalSwitchImage(12129, 60, 84, 3),
          meterImage(12151, meterFace(panel), true),
          panelPatchImage(12152, panel, meterPatch(panel, 155)),
          meterImage(12153, meterFace(panel), false),
          knobImage(dialFor(panel, 12171)),
          knobImage(dialFor(panel, 12172)),
          knobImage(dialFor(panel, 12173)),
          knobImage(dialFor(panel, 12176)),
          knobImage(dialFor(panel, 12177)),
          knobImage(dialFor(panel, 12178)),
          knobImage(dialFor(panel, 12179)),
          knobImage(dialFor(panel, 12180)),
          knobImage(dialFor(panel, 12181)),
          knobImage(dialFor(panel, 12182)),
          lampButtonImage(12185, 44, 72, "AUTO"),
          lampButtonImage(12190, 46, 19, "DRY"),
          lampButtonImage(12191, 45, 19, "WET"),
          aboutImage(12200, about),
          logoImage()};
}

// Constructing this object at load time registers the image function under the edition's id;
// nothing needs to refer to it by name.
const EditionRegistration kImages(KRV_EDITION_ID, images);

}  // namespace

}  // namespace krvimg
