// A draw context that also records the lines, texts and colours a control draws.
#pragma once

#include <string>
#include <vector>

#include "ControlProbes.h"

// Keeps the pen position, line width, colours and font as they are set, and copies them into each
// line or text at the moment it is drawn. Setters called later therefore leave earlier records
// unchanged, and a test can check the state a control drew with.
class LineRecordingContext : public RecordingDrawContext {
 public:
  struct Line {
    KRVPoint from, to;
    KRVColor color;
    double width;
  };
  struct Text {
    std::string text;
    KRVRect rect;
    KRVTextAlign align;
    // Only the pointer is kept, so tests compare fonts by identity.
    KRVFont* font;
    KRVColor color;
  };

  void setLineWidth(double w) override { width = w; }
  void setFrameColor(const KRVColor& c) override { frame = c; }
  void setFontColor(const KRVColor& c) override { fontColor = c; }
  void setFont(KRVFont* f) override { font = f; }
  void moveTo(const KRVPoint& p) override { pen = p; }
  // The pen moves on to the end point, so successive calls record joined segments.
  void lineTo(const KRVPoint& p) override {
    lines.push_back({pen, p, frame, width});
    pen = p;
  }
  // Takes both ends from its arguments and leaves the pen where it was.
  void drawLine(double x1, double y1, double x2, double y2) override {
    lines.push_back({{x1, y1}, {x2, y2}, frame, width});
  }
  void drawTextInRect(const char* t, const KRVRect& r, KRVTextAlign a) override {
    texts.push_back({t, r, a, font, fontColor});
  }

  std::vector<Line> lines;
  std::vector<Text> texts;

 private:
  KRVPoint pen;
  KRVColor frame{}, fontColor{};
  KRVFont* font = nullptr;
  double width = 1;
};

inline bool sameColor(const KRVColor& a, const KRVColor& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
}
