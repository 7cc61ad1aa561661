/*
 * Draws a meter face with a straight needle over it. The constructor takes hold of the three
 * images and the destructor lets them go, so those calls must stay paired. While drawing,
 * needleLine turns the value into two points, and one flag picks both the face and the needle
 * colour, which keeps them matched.
 */
#include "CQuillonVuMeter2.h"

#include <cmath>
#include <numbers>

#include "KRVDrawContext.h"

namespace {

void take(KRVBitmap* image) {
  if (image) image->remember();
}

void release(KRVBitmap* image) {
  if (image) image->forget();
}

constexpr KRVColor kLitNeedle{170, 165, 160, 255};
constexpr KRVColor kUnlitNeedle{140, 135, 130, 255};

}  // namespace

CQuillonVuMeter2::CQuillonVuMeter2(const KRVRect& r, int32_t t, KRVBitmap* lit, KRVBitmap* patch, KRVBitmap* unlit,
                                   const KRVPoint& pivot, double inner, double outer)
    : KRVCustomControl(r, t, nullptr),
      litFace(lit),
      coverPatch(patch),
      unlitFace(unlit),
      innerRadius(inner),
      outerRadius(outer),
      needlePivot(pivot) {
  take(litFace);
  take(coverPatch);
  take(unlitFace);
  const double left = std::trunc(r.left);
  const double top = std::trunc(r.top);
  // The lit image sets the size for both faces; without it the rectangle is empty.
  faceRect = {left, top, left + (litFace ? litFace->getWidth() : 0.0), top + (litFace ? litFace->getHeight() : 0.0)};
  value = 0.0;
}

CQuillonVuMeter2::~CQuillonVuMeter2() {
  release(litFace);
  release(coverPatch);
  release(unlitFace);
}

void CQuillonVuMeter2::needleLine(double v, KRVPoint* start, KRVPoint* end) const {
  using std::numbers::pi;
  // 120 degrees (upper left) at 0, straight up at 0.5, 60 degrees at 1.
  const double angle = 2 * pi / 3 - v * pi / 3;
  // The half pixel aims at the middle of the pivot pixel. Screen y grows downwards, so the sine is
  // subtracted: pivot (100, 100), radii 3 and 86 and v = 0.5 give a line from (100.5, 97.5) to
  // (100.5, 14.5).
  const double px = needlePivot.x + 0.5;
  const double py = needlePivot.y + 0.5;
  *start = {px + innerRadius * std::cos(angle), py - innerRadius * std::sin(angle)};
  *end = {px + outerRadius * std::cos(angle), py - outerRadius * std::sin(angle)};
}

void CQuillonVuMeter2::draw(KRVDrawContext* context) {
  if (!context) return;
  context->setLineWidth(2);
  KRVPoint start, end;
  needleLine(value, &start, &end);
  KRVBitmap* face = faceLit ? litFace : unlitFace;
  if (face) context->drawBitmap(face, faceRect, {0, 0}, 1.0f);
  context->setFrameColor(faceLit ? kLitNeedle : kUnlitNeedle);
  context->moveTo(start);
  context->lineTo(end);
}
