/*
 * Implements the drawing calls once for both the control view and the off-screen surface.
 * Coordinates are shifted by origin, converted to toolkit types and passed to drawTarget; while
 * that is null nothing is drawn. Line width, font, colours and clip are handed to the toolkit
 * context, while the pen is kept here, because the toolkit takes a line with both its end points.
 */
#include "CKRVDrawContextOps.h"

#include <vector>

#include "CKRVBitmapWrapper.h"
#include "CKRVFontWrapper.h"
#include "KRVOffscreenContext.h"

namespace Halcyra {

// Gate for the shape calls: a style outside these three draws nothing rather than reaching the
// toolkit.
bool isShapeStyle(KRVDrawStyle style) {
  return style == kKRVDrawStroked || style == kKRVDrawFilled || style == kKRVDrawFilledAndStroked;
}

krvtk::Color toToolkitColor(const KRVColor& c) { return {c.red, c.green, c.blue, c.alpha}; }

template <class I>
void CKRVDrawContextOps<I>::setLineWidth(double width) {
  if (drawTarget) drawTarget->setLineWidth(width);
}

// Needs no drawTarget, so a pen position set before drawing starts is kept.
template <class I>
void CKRVDrawContextOps<I>::moveTo(const KRVPoint& point) {
  pen = {point.x + origin.x, point.y + origin.y};
}

template <class I>
void CKRVDrawContextOps<I>::lineTo(const KRVPoint& point) {
  const krvtk::Point to = translated(point);
  if (drawTarget) drawTarget->drawLine({pen.x, pen.y}, to);
  // Already shifted, so the origin must not be added again: with origin (10, 20), lineTo (5, 5)
  // leaves the pen at (15, 25), where the next line starts. It moves even when nothing is drawn.
  pen = {to.x, to.y};
}

template <class I>
void CKRVDrawContextOps<I>::drawRect(const KRVRect& rect, KRVDrawStyle style) {
  if (drawTarget && isShapeStyle(style)) drawTarget->drawRect(translated(rect), style);
}

template <class I>
void CKRVDrawContextOps<I>::drawArc(const KRVRect& rect, float startAngle, float endAngle, KRVDrawStyle style) {
  if (drawTarget && isShapeStyle(style)) drawTarget->drawArc(translated(rect), startAngle, endAngle, style);
}

template <class I>
void CKRVDrawContextOps<I>::drawEllipse(const KRVRect& rect, KRVDrawStyle style) {
  if (drawTarget && isShapeStyle(style)) drawTarget->drawEllipse(translated(rect), style);
}

template <class I>
void CKRVDrawContextOps<I>::drawPoint(const KRVPoint& point, const KRVColor& color) {
  if (drawTarget) drawTarget->drawPoint(translated(point), toToolkitColor(color));
}

template <class I>
void CKRVDrawContextOps<I>::drawPolygon(const KRVPoint* points, int32_t count, KRVDrawStyle style) {
  if (!drawTarget || !isShapeStyle(style)) return;
  std::vector<krvtk::Point> list;
  // Null points or a count of 0 or less leave the list empty, and the toolkit is still called,
  // with a count of 0.
  if (points && count > 0) {
    list.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) list.push_back(translated(points[i]));
  }
  drawTarget->drawPolygon(list.data(), int32_t(list.size()), style);
}

template <class I>
void CKRVDrawContextOps<I>::drawBitmap(KRVBitmap* bitmap, const KRVRect& dest, const KRVPoint& offset, float alpha) {
  krvtk::Bitmap* image = CKRVBitmapWrapper::toolkitBitmapOf(bitmap);
  // Only dest is shifted by origin; offset goes on as given. Drawing goes through the bitmap's own
  // virtual draw, so an embedded image is decoded first if it has to be.
  if (drawTarget && image) image->draw(*drawTarget, translated(dest), {offset.x, offset.y}, alpha);
}

template <class I>
void CKRVDrawContextOps<I>::drawText(const char* text, const KRVPoint& point) {
  if (drawTarget && text) drawTarget->drawString(text, translated(point), true);
}

template <class I>
void CKRVDrawContextOps<I>::drawTextInRect(const char* text, const KRVRect& rect, KRVTextAlign align) {
  if (!drawTarget || !text) return;
  // Any other value falls back to centred text.
  if (align != kKRVTextAlignLeft && align != kKRVTextAlignRight) align = kKRVTextAlignCenter;
  drawTarget->drawStringInRect(text, translated(rect), align, true);
}

template <class I>
void CKRVDrawContextOps<I>::setFont(KRVFont* font) {
  CKRVFontDesc* desc = CKRVFontWrapper::fontDescOf(font);
  if (drawTarget && desc) drawTarget->setFont(desc, 0, -1);
}

template <class I>
void CKRVDrawContextOps<I>::clearRect(const KRVRect& rect) {
  if (drawTarget) drawTarget->clearRect(translated(rect));
}

template <class I>
void CKRVDrawContextOps<I>::setFillColor(const KRVColor& color) {
  if (drawTarget) drawTarget->setFillColor(toToolkitColor(color));
}

template <class I>
void CKRVDrawContextOps<I>::setFrameColor(const KRVColor& color) {
  if (drawTarget) drawTarget->setFrameColor(toToolkitColor(color));
}

template <class I>
void CKRVDrawContextOps<I>::setFontColor(const KRVColor& color) {
  if (drawTarget) drawTarget->setFontColor(toToolkitColor(color));
}

template <class I>
void CKRVDrawContextOps<I>::setClipRect(const KRVRect& rect) {
  // Normalised on the way in so a reversed clip is still the same area.
  if (drawTarget) drawTarget->setClipRect(translated(rect).normalized());
}

// Takes off the origin that setClipRect adds, so a clip read here can be put back unchanged: with
// origin (10, 20), a toolkit left of 15 is returned as 5 and set again as 15. Without a target,
// out keeps what the caller put in.
template <class I>
KRVRect& CKRVDrawContextOps<I>::getClipRect(KRVRect& out) {
  if (!drawTarget) return out;
  krvtk::Rect clip;
  drawTarget->getClipRect(clip);
  clip = clip.normalized();
  out = {clip.left - origin.x, clip.top - origin.y, clip.right - origin.x, clip.bottom - origin.y};
  return out;
}

template <class I>
void CKRVDrawContextOps<I>::resetClipRect() {
  if (drawTarget) drawTarget->resetClipRect();
}

template <class I>
void CKRVDrawContextOps<I>::beginDraw() {
  if (drawTarget) drawTarget->beginDraw();
}

template <class I>
void CKRVDrawContextOps<I>::endDraw() {
  if (drawTarget) drawTarget->endDraw();
}

template <class I>
void CKRVDrawContextOps<I>::setDrawMode(int32_t mode) {
  if (drawTarget) drawTarget->setDrawMode(mode);
}

template <class I>
void CKRVDrawContextOps<I>::drawLine(double x1, double y1, double x2, double y2) {
  if (drawTarget) drawTarget->drawLine(translated(KRVPoint{x1, y1}), translated(KRVPoint{x2, y2}));
}

template <class I>
double CKRVDrawContextOps<I>::getStringWidth(const char* text) {
  return drawTarget && text ? drawTarget->getStringWidth(text) : 0.0;
}

// The member bodies are visible only here, so an interface used with the template has to be
// instantiated here too; another one would compile but fail to link.
template class CKRVDrawContextOps<KRVDrawContext>;
template class CKRVDrawContextOps<KRVOffscreenContext>;

}  // namespace Halcyra
