// The option menu and its package handler in a test editor: rows and sizing,
// values to rows, the order of closing and publishing, the margin and the
// catchers, placements, and a handler that reaches no engine.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ControlProbes.h"
#include "DrawingLog.h"
#include "KRVCustomizableOptionMenu.h"
#include "KRVCustomizableOptionMenuMouseCatcher.h"
#include "KRVCustomizableOptionMenuPackageHandler.h"
#include "KRVGuiCommandTag.h"
#include "LayeredEditor.h"

namespace {

// Notes what the menu shows and what was published when the popup closes.
class NotingHandler : public KRVCustomizableOptionMenuPackageHandler {
 public:
  // The base gets the rectangle. The editor is only pointed to, so it has to outlive this handler;
  // MenuBench holds it as a member for that reason.
  NotingHandler(const KRVRect& r, const LayeredEditor* e) : KRVCustomizableOptionMenuPackageHandler(r), editor(e) {}
  void closePopup() override {
    // A close while nothing is open leaves the notes alone, so they keep what the last real close
    // saw.
    if (isOpen) {
      // Read before the base closes the popup. The -2 stands for no menu or no close at all, which
      // keeps it apart from the menu's own -1 for no selected row.
      rowAtClose = menu ? menu->getSelectedRow() : -2;
      heardAtClose = editor->changes.size();
    }
    KRVCustomizableOptionMenuPackageHandler::closePopup();
  }
  const LayeredEditor* editor;
  int32_t rowAtClose = -2;
  size_t heardAtClose = 0;
};

// The handler at (100, 10, 160, 30) in an overlay holder at (400, 102) on the
// frame, as the bar holds its buttons above the panel: the handler's corner
// lies at (500, 60) in the panel, where the popup opens.
struct MenuBench {
  // Builds from the outside in: the holder joins the editor, the handler joins the holder, and
  // getMenu() supplies a menu to fill before any press. The ids start at 100, so a row's id can't
  // be mistaken for its index.
  explicit MenuBench(int rows = 11) : editor(630, 415) {
    holder = editor.overlay({400, 102, 600, 152});
    editor.addViewContainer(holder);
    handler = new NotingHandler({100, 10, 160, 30}, &editor);
    holder->addControl(handler);
    for (int i = 0; i < rows; ++i) handler->getMenu()->addItem(("row " + std::to_string(i)).c_str(), 100 + i);
  }
  KRVCustomizableOptionMenu* menu() { return handler->getMenu(); }
  // The centre of the handler: 400 + 130 across and 102 + 20 = 122 down on the frame, written as
  // 70 in the panel plus the band's 52.
  void clickHandler() { editor.click(530, 52 + 70); }
  // A point of the open menu, in its own coordinates, to frame pixels.
  void clickMenu(double x, double y) {
    const KRVRect& m = handler->getMenuRect();
    // The menu's rectangle is in panel coordinates, so only y needs the band's height added. The
    // rectangle is read at each click because placement and offset can move it.
    editor.click(m.left + x, m.top + y + KRVEditorBandHeight);
  }
  // The layer does not exist before the first opening, and after a close it may exist without
  // being attached, so both are asked.
  bool layerShown() { return handler->getCatcherLayer() && handler->getCatcherLayer()->isAttached(); }

  LayeredEditor editor;
  KRVViewContainer* holder;
  NotingHandler* handler;
};

}  // namespace

// Row i spans 4 + 20 * i to 24 + 20 * i, so row 10 ends at 224 and the opened menu is 224 + 4 =
// 228 high. Adding rows only marks the layout dirty; the opening shrinks the drawn rectangle and
// leaves the hit rectangle at its made height of 340.
TEST(OptionMenu, ElevenRowsStackUnderTheMarginAndTheFirstOpeningSizesThem) {
  MenuBench bench;
  KRVCustomizableOptionMenu* menu = bench.menu();
  ASSERT_EQ(menu->getItemCount(), 11);
  EXPECT_EQ(menu->getItem(0).rect, (KRVRect{4, 4, 196, 24}));
  EXPECT_EQ(menu->getItem(10).rect, (KRVRect{4, 204, 196, 224}));
  EXPECT_EQ(menu->getItem(3).id, 103);
  EXPECT_TRUE(menu->isLayoutDirty());
  bench.clickHandler();
  EXPECT_TRUE(bench.handler->isPopupOpen());
  EXPECT_TRUE(bench.layerShown());
  EXPECT_EQ(menu->getRect(), (KRVRect{0, 0, 200, 228}));
  EXPECT_EQ(menu->getHitRect(), (KRVRect{0, 0, 200, 340})) << "clicks still count within the made rectangle";
  EXPECT_FALSE(menu->isLayoutDirty());

  KRVCustomizableOptionMenu longText({0, 0, 200, 340}, 1);
  // Of 80 characters the row keeps the first 63 and drops the rest without failing.
  longText.addItem(std::string(80, 'x').c_str(), 1);
  EXPECT_EQ(std::string(longText.getItem(0).text), std::string(63, 'x'));
}

// With 11 rows the row is the value times 10, rounded: 0.55 gives 5.5 and so row 6, -0.04 gives
// -0.4 and so row 0, 1.04 gives row 10. A result off the rows, such as 12 for 1.2, clears the
// selection to -1. The values 1e300 and infinity cover products that no int32_t could hold.
TEST(OptionMenu, ValuesSelectTheirRowAndValuesOffTheRowsClearIt) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    int32_t row;
  } cases[] = {{0.55, 6}, {0.0, 0},   {1.0, 10},   {0.3, 3},  {-0.04, 0}, {-0.2, -1},
               {1.2, -1}, {1.04, 10}, {1e300, -1}, {inf, -1}, {-inf, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    MenuBench bench;
    RecordingView view(bench.menu());
    bench.menu()->setValue(c.value);
    EXPECT_EQ(bench.menu()->getSelectedRow(), c.row);
    EXPECT_EQ(view.redraws, c.row >= 0 ? 1 : 0) << "a cleared selection is not redrawn";
    // The view is declared after the bench and goes first, so the menu has to let go of it while
    // both still exist.
    bench.menu()->setEngineView(nullptr);
  }
  MenuBench bench;
  bench.menu()->setValue(0.3);
  // NaN has no row and compares with nothing, so the menu must keep both its row and its value
  // from the call before.
  bench.menu()->setValue(std::nan(""));
  EXPECT_EQ(bench.menu()->getSelectedRow(), 3) << "NaN changes nothing";
  EXPECT_DOUBLE_EQ(bench.menu()->getValue(), 0.3);
}

TEST(OptionMenu, AClickOnARowClosesThePopupBeforeItPublishes) {
  MenuBench bench;
  bench.clickHandler();
  // Row 3 spans 64 to 84 in the menu, and y = 74 is its middle. Its value is 3 / 10 = 0.3.
  bench.clickMenu(50, 4 + 3 * 20 + 10);
  EXPECT_FALSE(bench.handler->isPopupOpen());
  EXPECT_FALSE(bench.layerShown());
  // The selection changes first, then the popup closes, then the value is published. An owner that
  // reads the menu in closePopup() relies on the first two steps, and a listener that finds the
  // popup closed relies on the last two.
  EXPECT_EQ(bench.handler->rowAtClose, 3) << "the owner sees the new row when it closes";
  EXPECT_EQ(bench.handler->heardAtClose, 0u) << "nothing was published before the close";
  ASSERT_EQ(bench.editor.changes.size(), 1u);
  EXPECT_EQ(bench.editor.changes[0].index, kTagZoom);
  EXPECT_NEAR(bench.editor.changes[0].value, 0.3, 1e-6);
  EXPECT_EQ(bench.menu()->getHoveredRow(), -1);
}

TEST(OptionMenu, MarginAndCatcherClicksCloseAndPublishTheUnchangedValue) {
  const struct {
    const char* what;
    double x, y;  // frame pixels
  } cases[] = {
      {"the menu's 4-pixel margin", 360 + 2, 81 + 2 + KRVEditorBandHeight},
      {"below the rows, inside the made rectangle", 360 + 100, 81 + 226 + KRVEditorBandHeight},
      {"the left catcher where the layer lies over a row's place", 10, 30 + KRVEditorBandHeight},
      {"the right catcher", 600, 200},
      {"the bottom catcher", 100, 320 + KRVEditorBandHeight},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MenuBench bench;
    // Row 5 is chosen before the opening, so a click that wrongly picked a row would show up as
    // another selection and another value.
    bench.menu()->setValue(0.5);
    bench.clickHandler();
    ASSERT_TRUE(bench.handler->isPopupOpen());
    bench.editor.click(c.x, c.y);
    EXPECT_FALSE(bench.handler->isPopupOpen());
    EXPECT_EQ(bench.menu()->getSelectedRow(), 5) << "never a new row";
    // Closing without a choice still publishes, and exactly once: the listener hears 0.5 again and
    // has to cope with a value that did not change.
    ASSERT_EQ(bench.editor.changes.size(), 1u);
    EXPECT_NEAR(bench.editor.changes[0].value, 0.5, 1e-6);
  }
}

// The menu is 200 by 228 and the handler covers (500, 60, 560, 80) in the panel. Placements 1 and
// 3 align the right edges, 560 - 200 = 360, and open one pixel below, at 81. Placement 8 aligns
// the left edges below, and 4 does so above, from 59 - 228 = -169. The offset is added afterwards:
// 500 - 60 = 440 and 81 + 26 = 107.
TEST(OptionMenu, PlacementsAndTheOffsetPutTheMenuAndItsCatchers) {
  const struct {
    int32_t placement;
    KRVPoint offset;
    KRVRect menu;
  } cases[] = {
      {1, {0, 0}, {360, 81, 560, 309}},     {4, {0, 0}, {500, -169, 700, 59}}, {8, {0, 0}, {500, 81, 700, 309}},
      {8, {-60, 26}, {440, 107, 640, 335}}, {3, {0, 0}, {360, 81, 560, 309}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.placement);
    MenuBench bench;
    bench.handler->setPlacement(c.placement);
    bench.handler->setPopupOffset(c.offset);
    bench.clickHandler();
    EXPECT_EQ(bench.handler->getAnchor(), (KRVPoint{500, 60}));
    EXPECT_EQ(bench.handler->getMenuRect(), c.menu);
  }
  MenuBench bench;
  bench.clickHandler();
  // The catchers go round the menu at (360, 81, 560, 309) in the order left, top, right, bottom.
  // Each stops one pixel short of it, at 359, 80, 561 and 310, so that none covers a row. Outwards
  // they reach far beyond the 630 by 415 panel.
  const KRVRect expected[] = {{0, 0, 359, 309}, {360, 0, 1920, 80}, {561, 81, 1920, 1080}, {0, 310, 560, 1080}};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(bench.handler->getCatcher(i)->getRect(), expected[i]) << "catcher " << i;
}

TEST(OptionMenuHandler, RightClickOnlyAnswersAndASecondPressCloses) {
  MenuBench bench;
  // The call goes straight to the handler in the holder's coordinates, where (110, 15) lies inside
  // it. The press is answered as final, yet the popup stays closed.
  EXPECT_EQ(bench.handler->onMouseDown({110, 15}, kKRVButtonRight), kKRVMouseHandledNoMoreEvents);
  EXPECT_FALSE(bench.handler->getCatcherLayer()) << "nothing is made for a right click";
  bench.clickHandler();
  EXPECT_TRUE(bench.handler->isPopupOpen());
  // Frame (510, 117) is (110, 15) in the holder, so this press reaches the handler itself and not
  // a catcher. That is why nothing is published here, unlike a click on a catcher.
  bench.editor.click(510, 52 + 65);  // the holder lies above the catchers
  EXPECT_FALSE(bench.handler->isPopupOpen());
  EXPECT_TRUE(bench.editor.changes.empty()) << "opening and closing publish nothing";
  bench.clickHandler();
  EXPECT_TRUE(bench.handler->isPopupOpen()) << "the layers are reused";
}

TEST(OptionMenuHandler, ValueAndTagReachTheMenuAndCatchersOnlyOnceTheyExist) {
  KRVCustomizableOptionMenuPackageHandler alone({0, 0, 60, 20});
  alone.setValue(0.4);
  alone.setTag(kTagZoom + 1);  // no menu yet, no catchers: nothing to reach
  EXPECT_EQ(alone.getTag(), kTagZoom + 1);
  // Without a container there is nowhere to lay the popup, so the press is handled and ends with
  // the menu made but not open.
  EXPECT_EQ(alone.onMouseDown({5, 5}, kKRVButtonLeft), kKRVMouseHandled);
  ASSERT_NE(alone.getMenu(), nullptr) << "in no container the press makes the menu";
  EXPECT_FALSE(alone.getCatcherLayer());
  EXPECT_FALSE(alone.isPopupOpen());

  MenuBench bench;
  bench.clickHandler();
  bench.handler->setValue(0.3);
  EXPECT_EQ(bench.menu()->getSelectedRow(), 3);
  // A negative tag is not handed on: the menu keeps the tag it had, and the next valid tag reaches
  // the menu and all four catchers.
  bench.handler->setTag(-1);
  EXPECT_EQ(bench.menu()->getTag(), kTagZoom);
  bench.handler->setTag(kTagZoom + 2);
  EXPECT_EQ(bench.menu()->getTag(), kTagZoom + 2);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(bench.handler->getCatcher(i)->getTag(), kTagZoom + 2);
  bench.menu()->setTag(kTagZoom + 3);
  EXPECT_EQ(bench.handler->getTag(), kTagZoom + 3) << "the menu hands its tag to its owner";
}

TEST(OptionMenu, OneRowNeverDividesByZeroAndHoverFollowsTheRows) {
  MenuBench single(1);
  // With one row the number of steps between rows is zero, so neither the row nor the published
  // value may come from a division by it. The value 0.7 selects row 0, and clicking that row
  // publishes exactly 0.
  single.menu()->setValue(0.7);
  EXPECT_EQ(single.menu()->getSelectedRow(), 0);
  single.clickHandler();
  single.clickMenu(20, 10);
  ASSERT_EQ(single.editor.changes.size(), 1u);
  EXPECT_EQ(single.editor.changes[0].value, 0.0);

  MenuBench bench;
  KRVCustomizableOptionMenu* menu = bench.menu();
  EXPECT_EQ(menu->onMouseMoved({50, 4 + 2 * 20 + 5}, 0), kKRVMouseHandled);
  EXPECT_EQ(menu->getHoveredRow(), 2);
  // Row 0 ends at y = 24 and row 1 begins there, so both contain the point; the first match wins.
  menu->onMouseMoved({50, 24}, 0);
  EXPECT_EQ(menu->getHoveredRow(), 0) << "a shared edge belongs to the first row";
  menu->onMouseMoved({1, 30}, 0);
  EXPECT_EQ(menu->getHoveredRow(), -1) << "the margin is no row";
  // Row 1 is hovered again first, so that the exit has something to clear.
  menu->onMouseMoved({50, 30}, 0);
  EXPECT_EQ(menu->onMouseExited({50, 30}, 0), kKRVMouseHandled);
  EXPECT_EQ(menu->getHoveredRow(), -1);
  EXPECT_EQ(menu->onMouseDown({50, 30}, kKRVButtonRight), kKRVMouseHandled);
  EXPECT_TRUE(bench.editor.changes.empty());
}

TEST(OptionMenu, DrawsItsPlateRowsSelectionAndHover) {
  KRVCustomizableOptionMenu menu({0, 0, 200, 340}, 1);
  for (const char* row : {"70%", "85%", "100%"}) menu.addItem(row, 1);
  // With three rows 0.5 * 2 = 1 selects row 1, and y = 50 falls in row 2, from 44 to 64. The menu
  // is drawn without ever being opened, so its plate keeps the made height of 340.
  menu.setValue(0.5);
  menu.onMouseMoved({50, 50}, 0);
  DrawingLog log;
  menu.draw(&log);
  ASSERT_EQ(log.shapes.size(), 1u);
  EXPECT_EQ(log.shapes[0].rect, (KRVRect{0, 0, 200, 340}));
  EXPECT_EQ(log.shapes[0].style, kKRVDrawFilledAndStroked);
  EXPECT_EQ(log.shapes[0].pen.fill, (KRVColor{22, 23, 26, 200}));
  EXPECT_EQ(log.shapes[0].pen.frame, (KRVColor{208, 224, 238, 200}));
  EXPECT_EQ(log.shapes[0].pen.lineWidth, 2);
  // All rows are written first, then the selected one once more in its brighter colour over its
  // filled bar.
  EXPECT_EQ(log.textList(), (std::vector<std::string>{"70%", "85%", "100%", "85%"}));
  EXPECT_EQ(log.texts[0].rect, (KRVRect{9, 3, 201, 23})) << "moved by the inset and the offset";
  EXPECT_EQ(log.texts[0].align, kKRVTextAlignLeft);
  EXPECT_EQ(log.texts[3].pen.font, (KRVColor{245, 246, 249, 255}));
  ASSERT_EQ(log.polygons.size(), 2u);
  EXPECT_EQ(log.polygons[0].style, kKRVDrawFilled);
  EXPECT_EQ(log.polygons[0].pen.fill, (KRVColor{50, 88, 141, 255}));
  EXPECT_EQ(log.polygons[0].points.front(), (KRVPoint{8, 24})) << "row 1 with radius 4";
  EXPECT_EQ(log.polygons[1].style, kKRVDrawStroked);
  EXPECT_EQ(log.polygons[1].points.front(), (KRVPoint{8, 44})) << "the hovered row 2";
}

namespace {

// Counts the living menus. A count of 1 after a scope would mean a leak and -1 a second deletion,
// so each test scope must bring it back to 0.
struct CountedMenu : KRVCustomizableOptionMenu {
  CountedMenu(const KRVRect& r, int32_t t) : KRVCustomizableOptionMenu(r, t) { ++alive; }
  ~CountedMenu() override { --alive; }
  static inline int alive = 0;
};

struct CountingHandler : KRVCustomizableOptionMenuPackageHandler {
  using KRVCustomizableOptionMenuPackageHandler::KRVCustomizableOptionMenuPackageHandler;
  // The handler makes its menu through this virtual call, so the counted type takes the place of
  // the plain one with the same rectangle and tag.
  KRVCustomizableOptionMenu* newMenu() override { return new CountedMenu(menuRect, tag); }
};

}  // namespace

// Ownership changes with the first opening: until then the handler has to delete its menu, and
// afterwards the layer's teardown does. A change to either side must keep exactly one of them
// responsible.
TEST(OptionMenuHandler, AMenuNeverShownGoesWithItsHandlerAndAShownOneWithItsLayer) {
  {
    CountingHandler unshown({0, 0, 60, 20});
    unshown.getMenu()->addItem("70%", 70);  // filled, as the bar fills its menu, but never pressed
    EXPECT_EQ(CountedMenu::alive, 1);
  }
  EXPECT_EQ(CountedMenu::alive, 0) << "no view would ever free it";
  {
    LayeredEditor editor;
    KRVViewContainer* holder = editor.overlay({0, 0, 200, 52});
    editor.addViewContainer(holder);
    auto* handler = new CountingHandler({10, 10, 70, 30});
    holder->addControl(handler);
    handler->getMenu()->addItem("70%", 70);
    editor.click(20, 20);
    ASSERT_TRUE(handler->isPopupOpen());
    EXPECT_EQ(CountedMenu::alive, 1);
  }
  EXPECT_EQ(CountedMenu::alive, 0) << "freed once, with the layers at the editor's close";
}
