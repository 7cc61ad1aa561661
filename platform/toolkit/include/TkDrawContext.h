#pragma once
// Drawing over a cairo target. Coordinates are those set up by the view tree
// (the coordinates of the container whose child draws); the clip given by the
// view tree is never widened by setClipRect or resetClipRect.
#include <string_view>
#include <vector>

#include "TkBitmap.h"
#include "TkFontDesc.h"
#include "TkGeometry.h"

struct _cairo;

namespace krvtk {

class DrawContext {
 public:
  // context is not owned; deviceClip is the outermost clip in device pixels.
  DrawContext(_cairo* context, const Rect& deviceClip, double scale = 1.0);
  DrawContext(const DrawContext&) = delete;
  DrawContext& operator=(const DrawContext&) = delete;
  virtual ~DrawContext();

  void setLineWidth(double width);
  double getLineWidth() const { return state.lineWidth; }
  void setDrawMode(int32_t mode);
  int32_t getDrawMode() const { return state.drawMode; }
  void setFrameColor(const Color& c) { state.frameColor = c; }
  void setFillColor(const Color& c) { state.fillColor = c; }
  void setFontColor(const Color& c) { state.fontColor = c; }
  Color getFrameColor() const { return state.frameColor; }
  Color getFillColor() const { return state.fillColor; }
  Color getFontColor() const { return state.fontColor; }
  // size 0 keeps the font's size, style -1 its style. Holds a reference.
  void setFont(FontDesc* font, double size = 0, int32_t style = -1);
  FontDesc* getFont() const { return state.font.get(); }

  void drawLine(const Point& from, const Point& to);
  void drawRect(const Rect& rect, int32_t style);
  void drawEllipse(const Rect& rect, int32_t style);
  // Angles in degrees, 0 at three o'clock, growing clockwise on screen.
  void drawArc(const Rect& rect, float startAngle, float endAngle, int32_t style);
  void drawPolygon(const Point* points, int32_t count, int32_t style);
  void drawPoint(const Point& point, const Color& color);
  void drawBitmap(Bitmap& bitmap, const Rect& dest, const Point& offset = {}, float alpha = 1.0f);
  // Text with its left end at the point, the point on the baseline.
  void drawString(std::string_view utf8, const Point& baselineLeft, bool antialias = true);
  // Text in the rectangle: aligned horizontally, centred vertically.
  void drawStringInRect(std::string_view utf8, const Rect& rect, uint32_t align = kAlignCenter, bool antialias = true);
  double getStringWidth(std::string_view utf8);  // -1 without font
  double getLineHeight();                        // of one line in the current font; -1 without font
  void clearRect(const Rect& rect);

  void setClipRect(const Rect& rect);
  Rect& getClipRect(Rect& out) const;  // normalised
  void resetClipRect();

  void beginDraw() {}
  void endDraw();

  // Translation and opacity, used by the view tree and off-screen origins.
  void setOrigin(const Point& origin);
  Point getOrigin() const { return state.origin; }
  float getGlobalAlpha() const { return state.alpha; }
  void setGlobalAlpha(float alpha) { state.alpha = alpha; }
  // Saves origin, clip and alpha; the view tree brackets every child with these.
  void saveState();
  void restoreState();
  // Narrows the outer clip (never widened by setClipRect/resetClipRect).
  void narrowOuterClip(const Rect& rect);
  double getScale() const { return scale; }

  _cairo* cairoContext() const { return cr; }

 protected:
  struct State {
    double lineWidth = 1.0;
    int32_t drawMode = kAntiAliasing;
    Color frameColor{0, 0, 0, 255};
    Color fillColor{255, 255, 255, 255};
    Color fontColor{0, 0, 0, 255};
    Shared<FontDesc> font;
    double fontSize = 0;
    int32_t fontStyle = 0;
    Point origin;
    float alpha = 1.0f;
    Rect outerClip;  // device pixels
    Rect clip;       // device pixels, inside outerClip
  };
  void applyClip();
  Rect toDevice(const Rect& r) const;
  Rect fromDevice(const Rect& r) const;
  void shapePath(int32_t style);
  void setSource(const Color& c);
  void layoutText(std::string_view utf8, bool antialias, void* layoutOut, double& width, double& ascent,
                  double& height);

  _cairo* cr;
  double scale;
  State state;
  std::vector<State> stack;
};

}  // namespace krvtk
