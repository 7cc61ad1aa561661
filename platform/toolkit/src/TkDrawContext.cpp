/*
 * Draws shapes, bitmaps and text with cairo for callers that work in their own units. A point p
 * lands on device position (p + origin) * scale, while both clips are held in device pixels, so
 * moving the origin leaves them in place. applyClip rebuilds cairo's matrix and clip from the
 * state whenever the origin or a clip changes. Shape methods build a path that shapePath fills and
 * strokes; text methods get a Pango layout from layoutText and pass it to showLayout, which paints
 * and releases it.
 */
#include "TkDrawContext.h"

#include <cairo.h>

#include <cmath>

#include "FontSystem.h"

namespace krvtk {

namespace {
constexpr double kPi = 3.14159265358979323846;
bool validStyle(int32_t style) { return style >= kDrawStroked && style <= kDrawFilledAndStroked; }
}  // namespace

// A scale of 0, below 0 or NaN becomes 1. The context takes its own cairo reference, so the caller
// may drop its one as soon as the constructor returns.
DrawContext::DrawContext(cairo_t* context, const Rect& deviceClip, double s) : cr(context), scale(s > 0 ? s : 1.0) {
  state.outerClip = deviceClip.normalized();
  state.clip = state.outerClip;
  cairo_reference(cr);
  applyClip();
  setDrawMode(kAntiAliasing);
}

DrawContext::~DrawContext() {
  endDraw();
  cairo_destroy(cr);
}

// The origin is added before scaling: with origin x 10 and scale 2, x 5 becomes 30. fromDevice is
// the exact inverse, 30 / 2 - 10 = 5.
Rect DrawContext::toDevice(const Rect& r) const {
  const Point o = state.origin;
  return {(r.left + o.x) * scale, (r.top + o.y) * scale, (r.right + o.x) * scale, (r.bottom + o.y) * scale};
}

Rect DrawContext::fromDevice(const Rect& r) const {
  const Point o = state.origin;
  return {r.left / scale - o.x, r.top / scale - o.y, r.right / scale - o.x, r.bottom / scale - o.y};
}

// The clip is set under the identity matrix because it is in device pixels, and after a reset
// because cairo can only shrink a clip. Scale then translate gives the same mapping as toDevice;
// swapping them would leave the origin unscaled.
void DrawContext::applyClip() {
  cairo_identity_matrix(cr);
  cairo_reset_clip(cr);
  const Rect& c = state.clip;
  cairo_rectangle(cr, c.left, c.top, std::max(0.0, c.width()), std::max(0.0, c.height()));
  cairo_clip(cr);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, state.origin.x, state.origin.y);
}

void DrawContext::setOrigin(const Point& origin) {
  state.origin = origin;
  applyClip();
}

void DrawContext::saveState() { stack.push_back(state); }

// Matrix, clip and antialiasing live in cairo and must be applied again; colours and line width
// are handed over at each drawing call. A restore without a matching save does nothing.
void DrawContext::restoreState() {
  if (stack.empty()) return;
  state = stack.back();
  stack.pop_back();
  applyClip();
  setDrawMode(state.drawMode);
}

// The outer clip can only shrink here, and the current clip is reset to it. restoreState brings
// the wider one back.
void DrawContext::narrowOuterClip(const Rect& rect) {
  state.outerClip = state.outerClip.intersect(toDevice(rect.normalized()));
  state.clip = state.outerClip;
  applyClip();
}

// Replaces the previous clip instead of intersecting with it, but can never reach beyond the outer
// clip.
void DrawContext::setClipRect(const Rect& rect) {
  state.clip = toDevice(rect.normalized()).intersect(state.outerClip);
  applyClip();
}

Rect& DrawContext::getClipRect(Rect& out) const {
  out = fromDevice(state.clip).normalized();
  return out;
}

void DrawContext::resetClipRect() {
  state.clip = state.outerClip;
  applyClip();
}

void DrawContext::endDraw() { cairo_surface_flush(cairo_get_target(cr)); }

void DrawContext::setLineWidth(double width) { state.lineWidth = width; }

// Only the low four bits select the mode; a value other than kAliasing there means antialiasing.
void DrawContext::setDrawMode(int32_t mode) {
  state.drawMode = (mode & 0xF) == kAliasing ? kAliasing : kAntiAliasing;
  cairo_set_antialias(cr, state.drawMode == kAliasing ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
}

// A size of 0 or less, or a negative style, selects the font's own value when the text is laid
// out.
void DrawContext::setFont(FontDesc* font, double size, int32_t style) {
  if (!font) return;
  state.font.reset(font);
  state.fontSize = size;
  state.fontStyle = style;
}

void DrawContext::setSource(const Color& c) {
  cairo_set_source_rgba(cr, c.red / 255.0, c.green / 255.0, c.blue / 255.0, c.alpha / 255.0 * state.alpha);
}

// Consumes the current path. Filling for kDrawFilledAndStroked has to preserve the path, or
// nothing would be left to stroke.
void DrawContext::shapePath(int32_t style) {
  if (style == kDrawFilled || style == kDrawFilledAndStroked) {
    setSource(state.fillColor);
    if (style == kDrawFilled)
      cairo_fill(cr);
    else
      cairo_fill_preserve(cr);
  }
  if (style == kDrawStroked || style == kDrawFilledAndStroked) {
    setSource(state.frameColor);
    cairo_set_line_width(cr, state.lineWidth);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
}

void DrawContext::drawLine(const Point& from, const Point& to) {
  cairo_move_to(cr, from.x, from.y);
  cairo_line_to(cr, to.x, to.y);
  shapePath(kDrawStroked);
}

void DrawContext::drawRect(const Rect& r, int32_t style) {
  if (!validStyle(style)) return;
  cairo_rectangle(cr, r.left, r.top, r.width(), r.height());
  shapePath(style);
}

void DrawContext::drawEllipse(const Rect& r, int32_t style) {
  if (!validStyle(style)) return;
  const Rect n = r.normalized();
  // A zero scale factor would put the cairo context into an error state that stops all later
  // drawing.
  if (n.width() <= 0 || n.height() <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, (n.left + n.right) / 2, (n.top + n.bottom) / 2);
  cairo_scale(cr, n.width() / 2, n.height() / 2);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  // The path survives the restore but the stretched matrix does not, so the outline has the same
  // width all round.
  cairo_restore(cr);
  shapePath(style);
}

// Angles are in degrees, from the right-hand side and clockwise on screen. They are taken on the
// unit circle before stretching: in a 200 by 100 rectangle, 45 degrees ends about (70.7, 35.4)
// from the centre.
void DrawContext::drawArc(const Rect& r, float startAngle, float endAngle, int32_t style) {
  if (!validStyle(style)) return;
  const Rect n = r.normalized();
  if (n.width() <= 0 || n.height() <= 0) return;
  const double cx = (n.left + n.right) / 2, cy = (n.top + n.bottom) / 2;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, n.width() / 2, n.height() / 2);
  if (style != kDrawStroked) cairo_move_to(cr, 0, 0);  // a filled arc is a pie slice
  cairo_arc(cr, 0, 0, 1, startAngle * kPi / 180.0, endAngle * kPi / 180.0);
  if (style != kDrawStroked) cairo_close_path(cr);
  cairo_restore(cr);
  shapePath(style);
}

void DrawContext::drawPolygon(const Point* points, int32_t count, int32_t style) {
  if (!validStyle(style) || !points || count <= 0) return;
  cairo_move_to(cr, points[0].x, points[0].y);
  for (int32_t i = 1; i < count; ++i) cairo_line_to(cr, points[i].x, points[i].y);
  cairo_close_path(cr);
  shapePath(style);
}

void DrawContext::drawPoint(const Point& p, const Color& color) {
  setSource(color);
  cairo_rectangle(cr, p.x, p.y, 1, 1);
  cairo_fill(cr);
}

// offset is the bitmap point shown at the top-left of dest, in drawing units because it is applied
// before the bitmap's scale. With a scale factor of 2, 200 pixels cover 100 units; parts of dest
// beyond the image stay unpainted.
void DrawContext::drawBitmap(Bitmap& bitmap, const Rect& dest, const Point& offset, float alpha) {
  cairo_surface_t* image = bitmap.imageSurface();
  const Rect d = dest.normalized();
  if (!image || d.isEmpty()) return;
  cairo_save(cr);
  cairo_rectangle(cr, d.left, d.top, d.width(), d.height());
  cairo_clip(cr);
  cairo_translate(cr, d.left - offset.x, d.top - offset.y);
  const double s = 1.0 / bitmap.getScaleFactor();
  cairo_scale(cr, s, s);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_NONE);
  cairo_paint_with_alpha(cr, std::clamp(static_cast<double>(alpha) * state.alpha, 0.0, 1.0));
  cairo_restore(cr);
}

// Needs a font in the state, which the callers check. A non-null out points to a PangoLayout
// pointer and receives a reference the caller must release; otherwise the layout is freed here.
void DrawContext::layoutText(std::string_view utf8, bool antialias, void* out, double& width, double& ascent,
                             double& height) {
  PangoContext* pc = FontSystem::get().context();
  pango_cairo_update_context(cr, pc);
  PangoLayout* layout = pango_layout_new(pc);
  PangoFontDescription* d = FontSystem::describe(*state.font.get(), state.fontSize, state.fontStyle);
  pango_layout_set_font_description(layout, d);
  pango_font_description_free(d);
  // Bytes that are not UTF-8 (a file name from another system) show as
  // replacement characters: the text engine takes nothing else.
  gchar* valid = g_utf8_validate_len(utf8.data(), utf8.size(), nullptr)
                     ? nullptr
                     : g_utf8_make_valid(utf8.data(), static_cast<gssize>(utf8.size()));
  // The repaired copy is null-terminated, hence -1; the original view may not be, so its length is
  // passed. Pango copies the text, so the repaired string can be freed at once.
  pango_layout_set_text(layout, valid ? valid : utf8.data(), valid ? -1 : static_cast<int>(utf8.size()));
  g_free(valid);
  pango_layout_set_single_paragraph_mode(layout, TRUE);
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  width = logical.width / static_cast<double>(PANGO_SCALE);
  height = logical.height / static_cast<double>(PANGO_SCALE);
  ascent = pango_layout_get_baseline(layout) / static_cast<double>(PANGO_SCALE);
  if (out)
    *static_cast<PangoLayout**>(out) = layout;
  else
    g_object_unref(layout);
  (void)antialias;
}

namespace {
// Takes over the layout's reference. y is the top of the text, not its baseline.
void showLayout(cairo_t* cr, PangoLayout* layout, double x, double y, bool antialias) {
  cairo_save(cr);
  cairo_set_antialias(cr, antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
  g_object_unref(layout);
}
}  // namespace

void DrawContext::drawString(std::string_view utf8, const Point& p, bool antialias) {
  if (!state.font || utf8.empty()) return;
  PangoLayout* layout = nullptr;
  double w, ascent, h;
  layoutText(utf8, antialias, &layout, w, ascent, h);
  setSource(state.fontColor);
  // p lies on the baseline: with p.y 100 and an ascent of 12, the layout starts at 88.
  showLayout(cr, layout, p.x, p.y - ascent, antialias);
}

void DrawContext::drawStringInRect(std::string_view utf8, const Rect& r, uint32_t align, bool antialias) {
  if (!state.font || utf8.empty()) return;
  PangoLayout* layout = nullptr;
  double w, ascent, h;
  layoutText(utf8, antialias, &layout, w, ascent, h);
  // Centred unless left or right is asked for. Text of width 140 in a rectangle from 0 to 100
  // starts at -20 and overflows both sides, as nothing is clipped here.
  double x = r.left + (r.width() - w) / 2;
  if (align == kAlignLeft) x = r.left;
  if (align == kAlignRight) x = r.right - w;
  setSource(state.fontColor);
  showLayout(cr, layout, x, r.top + (r.height() - h) / 2, antialias);
}

double DrawContext::getStringWidth(std::string_view utf8) {
  if (!state.font) return -1;
  double w, ascent, h;
  layoutText(utf8, true, nullptr, w, ascent, h);
  return w;
}

double DrawContext::getLineHeight() {
  if (!state.font) return -1;
  double w, ascent, h;
  layoutText("Ag", true, nullptr, w, ascent, h);
  return h;
}

// Makes the pixels transparent, whatever the fill colour; the restore puts the normal operator
// back.
void DrawContext::clearRect(const Rect& r) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr, r.left, r.top, r.width(), r.height());
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace krvtk
