/*
 * Checks shapes, lines and clipping of a DrawContext by reading back single pixels. Most tests
 * draw into a small off-screen Surface whose fill and frame colours differ, so one pixel tells
 * whether it was filled, stroked or left empty. The last test does the same through a View in a
 * headless frame, where the clip has to hold against the view's own drawing code.
 */
#include "ToolkitTestViews.h"

using namespace tktest;

namespace {
const Color kFill{0, 200, 0, 255};
const Color kFrame{200, 0, 0, 255};
const Color kNone{0, 0, 0, 0};

// A 40 x 40 off-screen surface with a shape drawn in it; hard edges.
struct Surface {
  Surface() : context(OffscreenContext::create(nullptr, 40, 40)) {
    // Without smoothing, a pixel on an edge has the full colour and can be compared exactly.
    context->setDrawMode(kAliasing);
    context->setFillColor(kFill);
    context->setFrameColor(kFrame);
    context->setLineWidth(2);
  }
  ~Surface() { context->forget(); }
  // Ends the drawing before each read. More drawing may follow, as the clearRect test does between
  // two reads.
  Color at(uint32_t x, uint32_t y) {
    context->endDraw();
    PixelAccess* p = PixelAccess::create(context->getBitmap());
    Color c{};
    p->setPosition(x, y);
    p->getColor(c);
    p->forget();
    return c;
  }
  OffscreenContext* context;
};
}  // namespace

TEST(DrawStyles, StrokedFilledAndBothForEveryShape) {
  struct Shape {
    const char* name;
    std::function<void(DrawContext&, int32_t)> draw;
  };
  const Rect box{10, 10, 30, 30};
  const std::vector<Shape> shapes{
      {"rect", [&](DrawContext& c, int32_t s) { c.drawRect(box, s); }},
      {"ellipse", [&](DrawContext& c, int32_t s) { c.drawEllipse(box, s); }},
      {"polygon",
       [&](DrawContext& c, int32_t s) {
         // The left side, where the edge pixel is taken, is the closing segment from the last
         // point back to the first. The stroke therefore has to close the polygon by itself.
         const Point pts[] = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
         c.drawPolygon(pts, 4, s);
       }},
  };
  for (const Shape& shape : shapes) {
    // (style, expected centre, expected edge at the left middle)
    for (auto [style, centre, edge] :
         std::vector<std::tuple<int32_t, Color, Color>>{{kDrawStroked, kNone, kFrame},
                                                        {kDrawFilled, kFill, kFill},
                                                        {kDrawFilledAndStroked, kFill, kFrame},
                                                        {3, kNone, kNone},
                                                        {-1, kNone, kNone}}) {
      // A fresh surface for each pair of shape and style, so no earlier drawing can supply the
      // expected colour. Styles 3 and -1 name no drawing mode and must leave it empty.
      Surface s;
      shape.draw(*s.context, style);
      EXPECT_EQ(s.at(20, 20), centre) << shape.name << " style " << style;
      // The line is 2 wide and centred on x = 10, so it covers 9 to 11 and includes pixel 10.
      EXPECT_EQ(s.at(10, 20), edge) << shape.name << " style " << style;
    }
  }
}

TEST(DrawStyles, PolygonWithoutPointsDrawsNothing) {
  Surface s;
  // The triangle would cover (35, 5), so an empty pixel there shows that neither call filled it.
  const Point pts[] = {{0, 0}, {40, 0}, {40, 40}};
  s.context->drawPolygon(pts, 0, kDrawFilled);
  s.context->drawPolygon(nullptr, 3, kDrawFilled);
  EXPECT_EQ(s.at(35, 5), kNone);
}

TEST(DrawStyles, ArcAnglesStartAtThreeOClockAndTurnClockwise) {
  Surface s;
  // The centre is (20, 20) and y grows downwards, so turning clockwise from the right sweeps the
  // quarter that holds (30, 30).
  s.context->drawArc({0, 0, 40, 40}, 0, 90, kDrawFilled);  // the lower right quarter on screen
  EXPECT_EQ(s.at(30, 30), kFill);
  EXPECT_EQ(s.at(30, 10), kNone);
  EXPECT_EQ(s.at(10, 30), kNone);
}

TEST(DrawStyles, LinesPointsAndClearRect) {
  Surface s;
  s.context->setLineWidth(1);
  // Centred on 5.5 with width 1, the line fills exactly pixel row 5.
  s.context->drawLine({0, 5.5}, {40, 5.5});
  s.context->drawPoint({3, 30}, {1, 2, 3, 255});
  EXPECT_EQ(s.at(20, 5), kFrame);
  EXPECT_EQ(s.at(3, 30), (Color{1, 2, 3, 255}));
  // Clearing makes the pixels transparent again; it does not paint them with the fill colour.
  s.context->clearRect({0, 0, 40, 10});
  EXPECT_EQ(s.at(20, 5), kNone);
}

TEST(DrawClip, SetGetAndResetNeverWidenTheOuterClip) {
  Surface s;
  Rect out;
  // Right and bottom are smaller than left and top, so the edges are swapped to give 0, 0, 20, 20.
  s.context->setClipRect({20, 20, 0, 0});
  EXPECT_EQ(s.context->getClipRect(out), (Rect{0, 0, 20, 20})) << "normalised";
  s.context->drawRect({0, 0, 40, 40}, kDrawFilled);
  EXPECT_EQ(s.at(10, 10), kFill);
  EXPECT_EQ(s.at(30, 30), kNone);
  s.context->resetClipRect();
  EXPECT_EQ(s.context->getClipRect(out), (Rect{0, 0, 40, 40}));
  // The outer clip bounds all that follows: a larger clip is cut to 10 wide, and a reset returns
  // to this limit, not to the whole surface.
  s.context->narrowOuterClip({0, 0, 10, 40});
  s.context->setClipRect({0, 0, 40, 40});
  EXPECT_EQ(s.context->getClipRect(out), (Rect{0, 0, 10, 40}));
  s.context->resetClipRect();
  EXPECT_EQ(s.context->getClipRect(out), (Rect{0, 0, 10, 40}));
}

TEST(DrawClip, ViewCannotDrawOutsideItsRectangleEvenByResettingTheClip) {
  // A view that tries to paint far beyond its own 10 x 10 area, first dropping the clip and then
  // setting a huge one.
  struct Escaper : View {
    using View::View;
    void draw(DrawContext& c) override {
      c.resetClipRect();
      c.setClipRect({-100, -100, 400, 400});
      c.setFillColor({255, 255, 255, 255});
      c.drawRect({-100, -100, 400, 400}, kDrawFilled);
    }
  };
  ManualClock clock;
  RunLoop::get().setClock(&clock);
  auto* frame = new Frame({0, 0, 60, 60});
  frame->open(nullptr, PlatformType::kHeadless);
  frame->addView(new Escaper({10, 10, 20, 20}));
  Color c;
  frame->readPixel(15, 15, c);
  EXPECT_EQ(c, (Color{255, 255, 255, 255}));
  // Outside the view the frame keeps its opaque black.
  frame->readPixel(25, 25, c);
  EXPECT_EQ(c, (Color{0, 0, 0, 255}));
  frame->close();
  // The run loop holds a pointer to the local clock, so it is taken back before the clock goes out
  // of scope.
  RunLoop::get().setClock(nullptr);
}
