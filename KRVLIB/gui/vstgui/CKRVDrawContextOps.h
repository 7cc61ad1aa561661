// The drawing operations of KRVDrawContext over a toolkit draw context, shared
// by the control view (which draws into the frame's context during its draw)
// and the off-screen surface. The origin is added to every coordinate that
// goes to the toolkit and taken off the clip that comes back; it stays (0, 0)
// for the control view.
#pragma once

#include "KRVDrawContext.h"
#include "TkDrawContext.h"

namespace Halcyra {

template <class Interface>
class CKRVDrawContextOps : public Interface {
 public:
  void setLineWidth(double width) override;
  void moveTo(const KRVPoint& point) override;
  void lineTo(const KRVPoint& point) override;
  void drawRect(const KRVRect& rect, KRVDrawStyle style) override;
  void drawArc(const KRVRect& rect, float startAngle, float endAngle, KRVDrawStyle style) override;
  void drawEllipse(const KRVRect& rect, KRVDrawStyle style) override;
  void drawPoint(const KRVPoint& point, const KRVColor& color) override;
  void drawPolygon(const KRVPoint* points, int32_t count, KRVDrawStyle style) override;
  void drawBitmap(KRVBitmap* bitmap, const KRVRect& dest, const KRVPoint& offset, float alpha) override;
  void drawText(const char* text, const KRVPoint& point) override;
  void drawTextInRect(const char* text, const KRVRect& rect, KRVTextAlign align) override;
  void setFont(KRVFont* font) override;
  void clearRect(const KRVRect& rect) override;
  void setFillColor(const KRVColor& color) override;
  void setFrameColor(const KRVColor& color) override;
  void setFontColor(const KRVColor& color) override;
  void setClipRect(const KRVRect& rect) override;
  KRVRect& getClipRect(KRVRect& out) override;
  void resetClipRect() override;
  void beginDraw() override;
  void endDraw() override;
  void setDrawMode(int32_t mode) override;
  void drawLine(double x1, double y1, double x2, double y2) override;
  double getStringWidth(const char* text) override;

  krvtk::DrawContext* getDrawTarget() const { return drawTarget; }
  const KRVPoint& getPen() const { return pen; }

 protected:
  krvtk::Point translated(const KRVPoint& p) const { return {p.x + origin.x, p.y + origin.y}; }
  krvtk::Rect translated(const KRVRect& r) const {
    return {r.left + origin.x, r.top + origin.y, r.right + origin.x, r.bottom + origin.y};
  }

  krvtk::DrawContext* drawTarget = nullptr;
  KRVPoint pen;  // with the origin added
  KRVPoint origin;
};

bool isShapeStyle(KRVDrawStyle style);
krvtk::Color toToolkitColor(const KRVColor& color);

}  // namespace Halcyra
