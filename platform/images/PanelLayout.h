// Where the controls of a panel sit, so that the background's scales and the
// film strips drawn over them agree.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Paint.h"

namespace krvimg {

struct DialLabel {
  double value;  // parameter value 0..1 the label names
  std::string text;
};

struct Dial {
  Dial(uint32_t id, double left, double top, int frameWidth, int frameHeight, int frames, int columns, double capRadius,
       bool reversed = false)
      : imageId(id),
        left(left),
        top(top),
        frameWidth(frameWidth),
        frameHeight(frameHeight),
        frames(frames),
        columns(columns),
        capRadius(capRadius),
        reversed(reversed) {}

  uint32_t imageId;
  double left, top;  // panel position of the frame
  int frameWidth, frameHeight;
  int frames, columns;
  double capRadius;       // radius of the knob body
  bool reversed = false;  // value 0 at the right end of the travel
  int ticks = 0;          // scale marks over the travel (0: none)
  int majorEvery = 1;     // every n-th mark is long
  std::vector<DialLabel> labels;
  double labelSize = 7.0;
  double labelGap = 0.0;  // extra distance of the labels from the marks

  double centreX() const { return left + frameWidth * 0.5; }
  double centreY() const { return top + frameHeight * 0.5; }
  // Where on the 270 degree travel a parameter value points.
  double position(double value) const { return reversed ? 1.0 - value : value; }
  double tickInner() const { return capRadius + 1.5 + capRadius * 0.05; }
  double tickOuter(bool major) const { return tickInner() + (major ? 2.0 : 1.2) + capRadius * 0.06; }
  double labelRadius() const { return tickOuter(true) + labelSize * 0.75 + labelGap; }
};

struct Caption {
  std::string text;
  double x, y;
  double size = 7.0;
  Align align = Align::Centre;
};

struct PanelLayout {
  std::string product;  // the name the panel shows
  std::string tagline;  // a line under the name
  double width, height;
  Box namePlate;          // the click zone over the name
  Box meterWindow;        // where the meter's scale image lies
  double pivotX, pivotY;  // the needle's pivot in panel pixels
  std::vector<Dial> dials;
  std::vector<Caption> captions;
};

}  // namespace krvimg

namespace krvimg {

// Labels spread evenly over the whole travel, first at value 0, last at 1.
inline std::vector<DialLabel> evenLabels(const std::vector<std::string>& texts) {
  std::vector<DialLabel> labels;
  for (size_t i = 0; i < texts.size(); ++i)
    labels.push_back({texts.size() > 1 ? static_cast<double>(i) / (texts.size() - 1) : 0.5, texts[i]});
  return labels;
}

}  // namespace krvimg
