/*
 * Turns layouts and sizes into ImageRecipe records: stored pixel size, frame grid and a paint
 * function to be run later. The lambdas capture by value, so a recipe stays usable after the
 * layout or labels it was made from are gone. Sizes here and the drawing in the paint functions
 * are worked out separately and have to be changed together.
 */
#include "ImageBuilders.h"

#include <cmath>
#include <stdexcept>

#include "Backgrounds.h"
#include "KnobStrip.h"
#include "Logo.h"
#include "Switches.h"

namespace krvimg {

namespace {

// Doubles and rounds to the nearest pixel: 56.5 becomes 113.
int stored(double logical) { return static_cast<int>(std::lround(logical * 2.0)); }

}  // namespace

ImageRecipe panelImage(uint32_t id, const PanelLayout& layout) {
  return {id, stored(layout.width), stored(layout.height), 1, 1, [layout](cairo_t* cr) { paintPanel(cr, layout); }};
}

ImageRecipe panelPatchImage(uint32_t id, const PanelLayout& layout, const Box& box) {
  return {id,
          stored(box.width()),
          stored(box.height()),
          1,
          1,
          [layout, box](cairo_t* cr) { paintPanelPatch(cr, layout, box); }};
}

ImageRecipe knobImage(const Dial& dial) {
  // Rounds up with the same formula as paintKnobStrip, and both must agree: 61 frames in 8 columns
  // take 68 / 8 = 8 rows. columns must not be zero.
  const int rows = (dial.frames + dial.columns - 1) / dial.columns;
  return {dial.imageId, stored(dial.frameWidth * dial.columns),           stored(dial.frameHeight * rows), dial.frames,
          dial.columns, [dial](cairo_t* cr) { paintKnobStrip(cr, dial); }};
}

ImageRecipe meterImage(uint32_t id, const MeterFace& face, bool lit) {
  return {
      id, stored(face.width), stored(face.height), 1, 1, [face, lit](cairo_t* cr) { paintMeterFace(cr, face, lit); }};
}

ImageRecipe verticalSwitchImage(uint32_t id, double width, double frameHeight, int positions) {
  return {id, stored(width), stored(frameHeight * positions), positions, 1, [=](cairo_t* cr) {
            paintVerticalSwitch(cr, width, frameHeight, positions);
          }};
}

ImageRecipe horizontalSwitchImage(uint32_t id, double width, double frameHeight,
                                  const std::vector<std::string>& labels) {
  // Each label is one position, so the strip's height follows from the label count.
  const int positions = static_cast<int>(labels.size());
  return {id, stored(width), stored(frameHeight * positions), positions, 1, [=](cairo_t* cr) {
            paintHorizontalSwitch(cr, width, frameHeight, labels);
          }};
}

ImageRecipe lampButtonImage(uint32_t id, double width, double frameHeight, const std::string& text) {
  return {id,
          stored(width),
          stored(frameHeight * 2),
          2,
          1,
          [=](cairo_t* cr) { paintLampButton(cr, width, frameHeight, text); }};
}

ImageRecipe aboutImage(uint32_t id, const AboutLayout& layout) {
  return {id, stored(layout.width), stored(layout.height), 1, 1, [layout](cairo_t* cr) { paintAboutBox(cr, layout); }};
}

ImageRecipe logoImage() {
  // paintLogo draws 120 logical units here, hence 240 stored pixels.
  return {90001, 240, 240, 1, 1, [](cairo_t* cr) { paintLogo(cr, 0, 0, 120); }};
}

MeterFace meterFace(const PanelLayout& layout) {
  const Box& window = layout.meterWindow;
  // The pivot is moved into the window's own coordinates: pivotX 100 with a window left of 20
  // gives 80.
  return {window.width(), window.height(), layout.pivotX - window.left, layout.pivotY - window.top};
}

Box meterPatch(const PanelLayout& layout, double bottom) {
  return {layout.pivotX - 56.5, layout.meterWindow.bottom, layout.pivotX + 56.5, bottom};
}

Dial bigDial(uint32_t id, double left, double top, int frames, int columns) {
  return {id, left, top, 114, 114, frames, columns, 31.0};
}

// Returns the first match as a reference into layout.dials, so it is valid only while that layout
// and its list stay unchanged. An id without a dial throws.
const Dial& dialFor(const PanelLayout& layout, uint32_t imageId) {
  for (const Dial& dial : layout.dials)
    if (dial.imageId == imageId) return dial;
  throw std::logic_error("no dial for image " + std::to_string(imageId));
}

}  // namespace krvimg
