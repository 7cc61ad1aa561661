// A draw context that keeps what was drawn, with the colours, line width,
// font and clip in force at that moment: the golden tables of the
// self-drawn controls are read from it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "KRVDrawContext.h"
#include "KRVFont.h"
#include "KRVRecordsCompare.h"

class DrawingLog : public KRVDrawContext {
 public:
  // The state that the setters change. Each polygon, shape, text and line stores a copy, so a
  // later colour or clip change does not alter what was logged before.
  struct Pen {
    KRVColor fill{}, frame{}, font{};
    double lineWidth = 1;
    KRVFont* typeface = nullptr;
    // Wide enough to stand for no clipping; resetClipRect returns to this same default.
    KRVRect clip{-1e6, -1e6, 1e6, 1e6};
  };
  struct Polygon {
    std::vector<KRVPoint> points;
    KRVDrawStyle style;
    Pen pen;
  };
  struct Shape {
    std::string kind;  // "rect", "ellipse"
    KRVRect rect;
    KRVDrawStyle style;
    Pen pen;
  };
  struct Text {
    std::string text;
    KRVRect rect;
    KRVTextAlign align;
    Pen pen;
  };
  struct Line {
    KRVPoint from, to;
    Pen pen;
  };
  // Carries no pen, so the clip and colours in force are not kept for bitmaps.
  struct Picture {
    KRVBitmap* bitmap;
    KRVRect dest;
    KRVPoint offset;
    float alpha;
  };

  // Each kind has its own list. Order holds within a list, but the log cannot tell whether a line
  // came before or after a shape.
  std::vector<Polygon> polygons;
  std::vector<Shape> shapes;
  std::vector<Text> texts;
  std::vector<Line> lines;
  std::vector<Picture> pictures;
  Pen pen;

  void setLineWidth(double width) override { pen.lineWidth = width; }
  void moveTo(const KRVPoint& point) override { at = point; }
  void lineTo(const KRVPoint& point) override {
    // The end point becomes the next start, so moveTo (0,0), lineTo (10,0), lineTo (10,5) logs two
    // joined lines: (0,0) to (10,0) and (10,0) to (10,5).
    lines.push_back({at, point, pen});
    at = point;
  }
  void drawRect(const KRVRect& rect, KRVDrawStyle style) override { shapes.push_back({"rect", rect, style, pen}); }
  void drawArc(const KRVRect&, float, float, KRVDrawStyle) override {}
  void drawEllipse(const KRVRect& rect, KRVDrawStyle style) override {
    shapes.push_back({"ellipse", rect, style, pen});
  }
  void drawPoint(const KRVPoint&, const KRVColor&) override {}
  void drawPolygon(const KRVPoint* points, int32_t count, KRVDrawStyle style) override {
    // Copies the points, as the caller's array may be gone when the log is read.
    polygons.push_back({std::vector<KRVPoint>(points, points + count), style, pen});
  }
  void drawBitmap(KRVBitmap* bitmap, const KRVRect& dest, const KRVPoint& offset, float alpha) override {
    pictures.push_back({bitmap, dest, offset, alpha});
  }
  void drawText(const char* text, const KRVPoint& point) override {
    // Text placed at a point is stored as a rectangle of no size with left alignment, so both text
    // calls share one list.
    texts.push_back({text, {point.x, point.y, point.x, point.y}, kKRVTextAlignLeft, pen});
  }
  void drawTextInRect(const char* text, const KRVRect& rect, KRVTextAlign align) override {
    texts.push_back({text, rect, align, pen});
  }
  // Only the pointer is kept; the font must still be alive if a test looks into it later.
  void setFont(KRVFont* font) override { pen.typeface = font; }
  void clearRect(const KRVRect&) override {}
  void setFillColor(const KRVColor& color) override { pen.fill = color; }
  void setFrameColor(const KRVColor& color) override { pen.frame = color; }
  void setFontColor(const KRVColor& color) override { pen.font = color; }
  void setClipRect(const KRVRect& rect) override { pen.clip = rect; }
  // Fills the caller's rectangle and returns a reference to that same object, so either way of
  // reading gives the current clip.
  KRVRect& getClipRect(KRVRect& out) override { return out = pen.clip; }
  void resetClipRect() override { pen.clip = Pen{}.clip; }
  void beginDraw() override {}
  void endDraw() override {}
  void setDrawMode(int32_t) override {}
  // Leaves the moveTo position as it was, so a following lineTo does not continue from here.
  void drawLine(double x1, double y1, double x2, double y2) override { lines.push_back({{x1, y1}, {x2, y2}, pen}); }
  double getStringWidth(const char*) override { return 0; }

  // The texts drawn, in order.
  std::vector<std::string> textList() const {
    std::vector<std::string> out;
    for (const Text& t : texts) out.push_back(t.text);
    return out;
  }

 private:
  KRVPoint at;
};
