/*
 * Checks the drawing context in its two forms, the off-screen surface and the control view, mostly
 * by drawing and then reading pixels back. OffscreenProbe makes a surface on a headless frame with
 * known ink, a test sets an origin, style, clip or font and draws, and inked ends the draw and
 * looks at the image. Coordinates given to a context are relative to its origin, while the pixel
 * reads are in surface coordinates, so the expected places have the origin added. The remaining
 * tests cover who owns the surface and its bitmap, and what calls do when there is nothing to draw
 * on.
 */
#include <gtest/gtest.h>

#include "CKRVBaseControlWrapper.h"
#include "CKRVBitmapWrapper.h"
#include "CKRVFontWrapper.h"
#include "CKRVOffscreenContextWrapper.h"
#include "GuiProbes.h"

namespace {

using Halcyra::CKRVOffscreenContextWrapper;

const KRVColor kInk{255, 0, 0, 255};

// An off-screen wrapper with hard edges and red ink, and a pixel read of its image.
class OffscreenProbe {
 public:
  // Hard edges make a pixel either fully covered or blank, so counts are exact. All three colours
  // are set to the same red, so a test need not care whether a shape uses the fill, frame or font
  // colour.
  OffscreenProbe(double width = 60, double height = 60)
      : surface(new CKRVOffscreenContextWrapper(frame.get(), width, height)) {
    surface->setDrawMode(0);
    surface->setFillColor(kInk);
    surface->setFrameColor(kInk);
    surface->setFontColor(kInk);
  }
  // The wrapper is reference counted, so it is released with forget and not deleted. This happens
  // before the members go, while the frame it was made from still exists.
  ~OffscreenProbe() { surface->forget(); }
  OffscreenProbe(const OffscreenProbe&) = delete;
  OffscreenProbe& operator=(const OffscreenProbe&) = delete;

  // The draw has to be ended before the bitmap is read. Since inkedCount calls this for 3600
  // pixels, endDraw is also called many times on a draw that has already ended.
  bool inked(uint32_t x, uint32_t y) {
    surface->endDraw();
    return pixelOf(surface->getSurface()->getBitmap(), x, y).alpha > 0;
  }
  // Scans a fixed 60 x 60 area, the default size; a probe made smaller must not be counted with
  // it.
  int inkedCount() {
    int n = 0;
    for (uint32_t y = 0; y < 60; ++y)
      for (uint32_t x = 0; x < 60; ++x) n += inked(x, y);
    return n;
  }

  // Must stay declared before the surface: members are built in this order, and the surface's
  // initialiser already calls frame.get().
  HeadlessFrame frame;
  CKRVOffscreenContextWrapper* surface;
};

// Each operation is drawn with the origin (10, 20) and checked twice: the shape must appear at the
// moved place and must be gone from the unmoved one. The rectangle's pixel (2, 2), for example, is
// expected at (12, 22) and (2, 2) itself must be blank.
TEST(OffscreenContext, OriginMovesEveryDrawingOperation) {
  const KRVPoint triangle[] = {{0, 0}, {8, 0}, {0, 8}};
  struct Case {
    const char* name;
    std::function<void(KRVDrawContext*)> draw;
    uint32_t x, y;  // a pixel the shape covers at the origin (0, 0)
  };
  const Case cases[] = {
      {"rect",
       [](KRVDrawContext* c) {
         c->drawRect({0, 0, 5, 5}, kKRVDrawFilled);
       },
       2, 2},
      {"ellipse",
       [](KRVDrawContext* c) {
         c->drawEllipse({0, 0, 8, 8}, kKRVDrawFilled);
       },
       4, 4},
      {"line",
       [](KRVDrawContext* c) {
         // At width 3 the line around y = 2 spans 0.5 to 3.5, so pixel row 2 is covered whole and
         // the check does not hang on rounding.
         c->setLineWidth(3);
         c->drawLine(0, 2, 8, 2);
       },
       4, 2},
      {"polygon", [&](KRVDrawContext* c) { c->drawPolygon(triangle, 3, kKRVDrawFilled); }, 1, 1},
      {"lineTo",
       [](KRVDrawContext* c) {
         c->setLineWidth(3);
         c->moveTo({0, 2});
         c->lineTo({8, 2});
       },
       4, 2},
      {"point",
       [](KRVDrawContext* c) {
         c->drawPoint({3, 3}, kInk);
       },
       3, 3},
      {"bitmap",
       [](KRVDrawContext* c) {
         Halcyra::CKRVBitmapWrapper plate(100);
         c->drawBitmap(&plate, {0, 0, 10, 5}, {0, 0}, 1.0f);
       },
       2, 2},
  };
  for (const Case& k : cases) {
    // A new probe for each case keeps the ink of one shape from showing up in the next check.
    OffscreenProbe probe;
    probe.surface->setOrigin({10, 20});
    k.draw(probe.surface);
    EXPECT_TRUE(probe.inked(k.x + 10, k.y + 20)) << k.name;
    EXPECT_FALSE(probe.inked(k.x, k.y)) << k.name;
  }
}

// A rectangle covers its left and top edge but not its right and bottom one: 0 to 5 moved by (10,
// 20) fills columns 10 to 14 and rows 20 to 24, which is 25 pixels.
TEST(OffscreenContext, RectangleLandsAtTheOrigin) {
  OffscreenProbe probe;
  probe.surface->setOrigin({10, 20});
  probe.surface->drawRect({0, 0, 5, 5}, kKRVDrawFilled);
  EXPECT_EQ(probe.inkedCount(), 25);
  EXPECT_TRUE(probe.inked(10, 20));
  EXPECT_TRUE(probe.inked(14, 24));
  EXPECT_FALSE(probe.inked(15, 25));
}

// The origin is added when the clip is set and taken off when it is read, so {0, 0, 20, 20} is
// {10, 20, 30, 40} on the surface and reads back unchanged. A rectangle given with its corners
// swapped is put in order first and gives the same result.
TEST(OffscreenContext, ClipIsSetAndReadInOriginCoordinates) {
  for (KRVRect given : {KRVRect{0, 0, 20, 20}, KRVRect{20, 20, 0, 0}}) {
    OffscreenProbe probe;
    probe.surface->setOrigin({10, 20});
    probe.surface->setClipRect(given);
    krvtk::Rect onSurface;
    probe.surface->getSurface()->getClipRect(onSurface);
    EXPECT_EQ(onSurface, (krvtk::Rect{10, 20, 30, 40}));
    KRVRect answer;
    probe.surface->getClipRect(answer);
    EXPECT_DOUBLE_EQ(answer.left, 0);
    EXPECT_DOUBLE_EQ(answer.top, 0);
    EXPECT_DOUBLE_EQ(answer.right, 20);
    EXPECT_DOUBLE_EQ(answer.bottom, 20);
  }
}

// A style outside the known ones is not replaced by a default: none of the four shape calls leaves
// a single pixel.
TEST(OffscreenContext, UnknownShapeStyleDrawsNothing) {
  for (KRVDrawStyle style : {3, -1, 100}) {
    OffscreenProbe probe;
    probe.surface->drawRect({0, 0, 20, 20}, style);
    probe.surface->drawEllipse({0, 0, 20, 20}, style);
    probe.surface->drawArc({0, 0, 20, 20}, 0, 180, style);
    const KRVPoint triangle[] = {{0, 0}, {20, 0}, {0, 20}};
    probe.surface->drawPolygon(triangle, 3, style);
    EXPECT_EQ(probe.inkedCount(), 0) << style;
  }
}

TEST(OffscreenContext, FilledAndStrokedStyleFillsAndOutlines) {
  // The frame colour stays the probe's red; only the fill is changed, so the two parts can be told
  // apart.
  OffscreenProbe probe;
  probe.surface->setFillColor({0, 0, 255, 255});
  probe.surface->setLineWidth(2);
  probe.surface->drawRect({10, 10, 30, 30}, kKRVDrawFilledAndStroked);
  probe.surface->endDraw();
  krvtk::Bitmap* image = probe.surface->getSurface()->getBitmap();
  EXPECT_EQ(pixelOf(image, 20, 20).blue, 255);
  EXPECT_EQ(pixelOf(image, 20, 20).red, 0);
  // Column 10 belongs to the filled area too, so red here shows that the outline is drawn over the
  // fill.
  EXPECT_EQ(pixelOf(image, 10, 20).red, 255);
}

// An unknown alignment falls back to centred, unlike an unknown style, which draws nothing. The
// whole ink pattern is compared instead of single pixels, so the test needs no knowledge of the
// glyphs.
TEST(OffscreenContext, UnknownAlignmentCentresText) {
  auto* font = new Halcyra::CKRVFontWrapper("Arial", 12);
  auto render = [&](KRVTextAlign align) {
    OffscreenProbe probe;
    probe.surface->setFont(font);
    probe.surface->drawTextInRect("Hi", {0, 0, 60, 20}, align);
    std::vector<bool> ink;
    for (uint32_t y = 0; y < 20; ++y)
      for (uint32_t x = 0; x < 60; ++x) ink.push_back(probe.inked(x, y));
    return ink;
  };
  const auto centred = render(kKRVTextAlignCenter);
  // Without this check two empty images would compare equal and hide that no text was drawn; the
  // left-aligned render further down shows that the comparison can tell alignments apart.
  EXPECT_NE(std::count(centred.begin(), centred.end(), true), 0);
  EXPECT_EQ(render(9), centred);
  EXPECT_EQ(render(7), centred);
  EXPECT_NE(render(kKRVTextAlignLeft), centred);
  font->forget();
}

// At a width of 0.5 no surface is made, but the wrapper exists and must accept every call used
// here: drawing does nothing, text has width 0, and getClipRect leaves the caller's rectangle as
// it was. It still has to be released.
TEST(OffscreenContext, TooSmallSurfaceDrawsNothing) {
  HeadlessFrame frame;
  auto* surface = new CKRVOffscreenContextWrapper(frame.get(), 0.5, 40);
  EXPECT_EQ(surface->getSurface(), nullptr);
  EXPECT_EQ(surface->getBitmap(), nullptr);
  surface->drawRect({0, 0, 5, 5}, kKRVDrawFilled);
  EXPECT_DOUBLE_EQ(surface->getStringWidth("text"), 0.0);
  KRVRect untouched{1, 2, 3, 4};
  surface->getClipRect(untouched);
  EXPECT_DOUBLE_EQ(untouched.right, 3);
  surface->forget();
}

// The wrapper passes its own count on to the surface. The surface starts at 1, our remember makes
// it 2 and the wrapper's makes it 3; two forgets on the wrapper bring it back to 1, which is ours
// to release.
TEST(OffscreenContext, CountsInStepWithTheSurface) {
  HeadlessFrame frame;
  auto* surface = new CKRVOffscreenContextWrapper(frame.get(), 20, 20);
  krvtk::OffscreenContext* inner = surface->getSurface();
  inner->remember();  // our own, to watch the count
  surface->remember();
  EXPECT_EQ(inner->getNbReference(), 3);
  surface->forget();
  EXPECT_EQ(inner->getNbReference(), 2);
  surface->forget();  // the wrapper goes here
  EXPECT_EQ(inner->getNbReference(), 1);
  inner->forget();
}

// The bitmap handed out stays valid after the surface is gone, and the caller has to delete it.
// The draw is ended before the bitmap is taken, so the image is complete.
TEST(OffscreenContext, BitmapOfTheSurfaceOutlivesIt) {
  HeadlessFrame frame;
  auto* surface = new CKRVOffscreenContextWrapper(frame.get(), 20, 10);
  surface->setFillColor(kInk);
  surface->drawRect({0, 0, 20, 10}, kKRVDrawFilled);
  surface->endDraw();
  KRVBitmap* bitmap = surface->getBitmap();
  surface->forget();
  ASSERT_NE(bitmap, nullptr);
  EXPECT_DOUBLE_EQ(bitmap->getWidth(), 20.0);
  EXPECT_EQ(pixelOf(Halcyra::CKRVBitmapWrapper::toolkitBitmapOf(bitmap), 5, 5).red, 255);
  delete bitmap;
}

TEST(OffscreenContext, CopiesIntoAControlViewDuringItsDraw) {
  EditorProbe editor;
  auto* knob = new ProbeControl({0, 0, 40, 40}, 3, kKRVViewKindAnimKnob);
  editor.container->addControl(knob);
  KRVOffscreenContext* surface = knob->getEngineView()->createOffscreenContext(20, 20);
  ASSERT_NE(surface, nullptr);
  surface->setFillColor({0, 255, 0, 255});
  surface->drawRect({0, 0, 20, 20}, kKRVDrawFilled);
  surface->endDraw();

  // Not a control view's context in a draw: nothing.
  surface->copyTo(surface, {0, 0, 20, 20});
  knob->painter = [&](KRVDrawContext* context) { surface->copyTo(context, {10, 10, 30, 30}); };
  EXPECT_EQ(editor.frame.pixel(20, 20).green, 255);
  EXPECT_NE(editor.frame.pixel(5, 5).green, 255);
  // The painter uses the surface through a reference, so it is removed before the surface is
  // released; a later draw would otherwise copy from a dead one.
  knob->painter = nullptr;
  surface->forget();
}

// Outside a draw the view has no target: text measures 0 and getClipRect hands back the caller's
// rectangle unchanged, while moveTo is still remembered for the next draw.
TEST(ControlViewContext, WithoutATargetOnlyThePenMoves) {
  EditorProbe editor;
  auto* knob = new ProbeControl({0, 0, 40, 40}, 3, kKRVViewKindAnimKnob);
  editor.container->addControl(knob);
  auto* view = dynamic_cast<Halcyra::CKRVBaseControlWrapper*>(knob->getEngineView());
  EXPECT_EQ(view->getDrawTarget(), nullptr);
  view->moveTo({5, 6});
  EXPECT_DOUBLE_EQ(view->getPen().y, 6);
  EXPECT_DOUBLE_EQ(view->getStringWidth("abc"), 0.0);
  KRVRect untouched{1, 2, 3, 4};
  EXPECT_DOUBLE_EQ(view->getClipRect(untouched).bottom, 4);
}

}  // namespace
