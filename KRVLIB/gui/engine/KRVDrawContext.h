// What a control draws with. Coordinates are those of the control's own
// rectangle (the coordinates of the container that holds it). A context
// handed to a control's draw is valid only during that call.
#pragma once

#include <cstdint>

#include "KRVColor.h"
#include "KRVDrawStyle.h"
#include "KRVPoint.h"
#include "KRVRect.h"
#include "KRVTextAlign.h"

class KRVBitmap;
class KRVFont;

// Drawing goes through current settings: the bar controls set line width, font and colours before
// the calls that use them, and change the font colour between two texts to get two shades. A
// control must therefore set what it needs itself before it draws.
class KRVDrawContext {
 public:
  virtual ~KRVDrawContext() = default;

  virtual void setLineWidth(double width) = 0;
  virtual void moveTo(const KRVPoint& point) = 0;
  virtual void lineTo(const KRVPoint& point) = 0;
  virtual void drawRect(const KRVRect& rect, KRVDrawStyle style) = 0;
  virtual void drawArc(const KRVRect& rect, float startAngle, float endAngle, KRVDrawStyle style) = 0;
  virtual void drawEllipse(const KRVRect& rect, KRVDrawStyle style) = 0;
  virtual void drawPoint(const KRVPoint& point, const KRVColor& color) = 0;
  // The count is the number of points in the array. The copy arrow passes 8 points whose last
  // repeats the first, which closes its outline explicitly.
  virtual void drawPolygon(const KRVPoint* points, int32_t count, KRVDrawStyle style) = 0;
  virtual void drawBitmap(KRVBitmap* bitmap, const KRVRect& dest, const KRVPoint& offset, float alpha) = 0;
  virtual void drawText(const char* text, const KRVPoint& point) = 0;
  // Takes a rectangle instead of a point, so a caller can centre a letter in a box without
  // measuring it through getStringWidth.
  virtual void drawTextInRect(const char* text, const KRVRect& rect, KRVTextAlign align) = 0;
  virtual void setFont(KRVFont* font) = 0;
  virtual void clearRect(const KRVRect& rect) = 0;
  virtual void setFillColor(const KRVColor& color) = 0;
  virtual void setFrameColor(const KRVColor& color) = 0;
  virtual void setFontColor(const KRVColor& color) = 0;
  virtual void setClipRect(const KRVRect& rect) = 0;
  virtual KRVRect& getClipRect(KRVRect& out) = 0;
  virtual void resetClipRect() = 0;
  virtual void beginDraw() = 0;
  virtual void endDraw() = 0;
  virtual void setDrawMode(int32_t mode) = 0;
  virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
  virtual double getStringWidth(const char* text) = 0;
};
