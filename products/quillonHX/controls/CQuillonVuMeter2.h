// The gain-reduction meter of both panels: a scale image with the needle
// drawn as a line from a pivot below it. A passive display: the panel sets
// its value and redraws it, and switches it between a lit and an unlit face
// as processing goes on and off. It ignores the mouse and the wheel.
#pragma once

#include "KRVCustomControl.h"

class CQuillonVuMeter2 : public KRVCustomControl {
 public:
  // The scale is drawn at the rectangle's whole-pixel top-left corner in the
  // lit image's size; the pivot is in panel coordinates, and only the part of
  // the needle inside the rectangle shows.
  CQuillonVuMeter2(const KRVRect& rect, int32_t tag, KRVBitmap* litFace, KRVBitmap* coverPatch, KRVBitmap* unlitFace,
                   const KRVPoint& pivot, double innerRadius, double outerRadius);
  ~CQuillonVuMeter2() override;

  void draw(KRVDrawContext* context) override;

  // Lit: the lit scale and the light needle; unlit: the dark pair.
  void setFaceLit(bool lit) { faceLit = lit ? 1 : 0; }
  bool isFaceLit() const { return faceLit != 0; }
  const KRVRect& getFaceRect() const { return faceRect; }
  const KRVPoint& getNeedlePivot() const { return needlePivot; }
  double getInnerRadius() const { return innerRadius; }
  double getOuterRadius() const { return outerRadius; }
  KRVBitmap* getLitFace() const { return litFace; }
  KRVBitmap* getCoverPatch() const { return coverPatch; }
  KRVBitmap* getUnlitFace() const { return unlitFace; }

  // Where the needle line starts and ends for a value.
  void needleLine(double v, KRVPoint* start, KRVPoint* end) const;

 private:
  int32_t faceLit = 1;
  KRVBitmap* litFace;
  // Held for the panel, never drawn.
  KRVBitmap* coverPatch;
  KRVBitmap* unlitFace;
  double innerRadius;
  double outerRadius;
  KRVRect faceRect;
  KRVPoint needlePivot;
};
