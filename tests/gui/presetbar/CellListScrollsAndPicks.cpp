// The browser's scrolling cell list and its two columns on their own: the
// grid at the browser's rectangles, the thumb of a list that fits and of one
// with nothing in it, the drawing of the visible band only, the scroll bar's
// jump, drag and fine drag, the wheel and the shift-wheel, clicks beside the
// cells, the double click's note, and the designer the group column names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ControlProbes.h"
#include "ControllerStateFixture.h"
#include "DrawingLog.h"
#include "KRVCategoryColumn.h"
#include "KRVDesignerLogo.h"
#include "KRVGuiCommandTag.h"
#include "KRVPresetColumns.h"
#include "KRVPresetCustomMenu.h"
#include "KRVPresetDatabase.h"
#include "TestEditionController.h"

namespace {

// The test edition's database: "All" of 43 entries, groups First and Second.
class CellList : public ControllerStateFixture<TestEditionController> {};

// The preset columns of the mastering browser, here on the 43 entries of "All".
constexpr KRVRect kWideColumns{201, 31, 631, 386};

// Sees whether the double click was noted when the list tells its listener.
class NoteWatcher : public RecordingView {
 public:
  // The base class takes the same control, but the typed pointer is needed to ask for the double
  // click flag. It is not owned, so the columns are declared before the watcher and outlive it.
  explicit NoteWatcher(KRVPresetColumns* columns) : RecordingView(columns), watched(columns) {}
  void notifyValueChanged() override {
    // The base class still records the published value. The flag is then sampled during the
    // notification itself, since reading it after the press could not tell which of the two came
    // first.
    RecordingView::notifyValueChanged();
    notedAtNotification.push_back(watched->wasDoubleClicked());
  }
  KRVPresetColumns* watched;
  std::vector<bool> notedAtNotification;
};

double height(const KRVRect& r) { return r.bottom - r.top; }

}  // namespace

TEST_F(CellList, TheGridAtTheBrowsersRectangles) {
  // The list ends 19 pixels before the view's right edge: 16 for the bar and 3 for the gap. The
  // mastering list is 612 - 201 = 411 wide and holds two cells of 200, the plain one 201 and holds
  // one. The group column's 181 is narrower than 200, so its single cell takes the list's width.
  // Rows are whole ones only: 215 / 20 gives 10 and 355 / 20 gives 17.
  const struct {
    const char* what;
    KRVRect rect;
    double listRight, cellWidth;
    int32_t columns, rows;
  } cases[] = {
      {"group column", {0, 31, 200, 246}, 181, 181, 1, 10},
      {"user group column", {0, 31, 200, 386}, 181, 181, 1, 17},
      {"mastering preset columns", {201, 31, 631, 386}, 612, 200, 2, 17},
      {"plain preset columns", {201, 31, 421, 386}, 402, 200, 1, 17},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    KRVPresetCustomMenu list(c.rect, kTagPresetColumns);
    EXPECT_EQ(list.getListRect(), (KRVRect{c.rect.left, c.rect.top, c.listRight, c.rect.bottom}));
    EXPECT_EQ(list.getScrollBarRect(), (KRVRect{c.rect.right - 16, c.rect.top, c.rect.right, c.rect.bottom}));
    EXPECT_EQ(list.getCellWidth(), c.cellWidth);
    EXPECT_EQ(list.getColumns(), c.columns);
    EXPECT_EQ(list.getRowsVisible(), c.rows);
    EXPECT_EQ(list.getItemCount(), 512) << "the base list's placeholders";
    EXPECT_EQ(list.getItem(0).rect,
              (KRVRect{c.rect.left + 4, c.rect.top + 4, c.rect.left + 4 + c.cellWidth, c.rect.top + 24}));
  }
}

TEST_F(CellList, AListThatFitsOrHoldsNothingHasAFullThumbAndDoesNotMove) {
  KRVCategoryColumn groups({0, 31, 200, 246}, kTagGroupColumn, nullptr);
  ASSERT_EQ(groups.getItemCount(), 3);
  // The column asks for nine rows although it holds three groups here. Nine is still below the ten
  // visible, so the thumb stays full.
  EXPECT_EQ(groups.getRowsNeeded(), 9);
  EXPECT_EQ(height(groups.getThumbRect()), height(groups.getScrollBarRect()));
  groups.onWheel({100, 100}, -1.0f, 0);
  groups.onWheel({100, 100}, -1.0f, 0);
  EXPECT_EQ(groups.getOffsetY(), 0) << "the content does not move";

  // The first rectangle has room for one row, the second, 5 pixels high, for none. Without items
  // as well, a plain ratio of visible to needed rows could become 0 / 0, which the check for a
  // finite offset would catch.
  for (const KRVRect rect : {KRVRect{0, 0, 100, 25}, KRVRect{0, 0, 100, 5}}) {
    KRVPresetColumns empty(rect, kTagPresetColumns);
    empty.group = 99;  // no such group
    // Setting the group alone changes nothing in the list; the cells are collected again by this
    // call, and an unknown group yields none.
    empty.rebuildItems();
    ASSERT_EQ(empty.getItemCount(), 0);
    EXPECT_EQ(height(empty.getThumbRect()), height(empty.getScrollBarRect())) << "a full thumb, never a division";
    EXPECT_TRUE(std::isfinite(empty.getOffsetY()));
    EXPECT_EQ(empty.getOffsetY(), 0);
    EXPECT_TRUE(empty.onWheel({50, 10}, -1.0f, kKRVButtonShift)) << "an empty list ignores the shift-wheel";
    EXPECT_EQ(empty.cursor, -1);
    DrawingLog log;
    empty.draw(&log);
    EXPECT_TRUE(log.texts.empty());
  }
}

TEST_F(CellList, OnlyTheVisibleBandIsDrawnAndTheLastCellIsTheLast) {
  KRVPresetCustomMenu list({0, 0, 220, 100}, kTagPresetColumns);
  ASSERT_EQ(list.getRowsVisible(), 5);
  DrawingLog top;
  list.draw(&top);
  EXPECT_EQ(top.textList(),
            (std::vector<std::string>{"00. Cell txt", "01. Cell txt", "02. Cell txt", "03. Cell txt", "04. Cell txt"}));
  // The cell is {4, 4, 204, 24}; its text is shifted 5 to the right and 1 up.
  EXPECT_EQ(top.texts[0].rect, (KRVRect{9, 3, 209, 23})) << "the cell moved by the text inset";
  EXPECT_EQ(top.texts[0].align, kKRVTextAlignLeft);

  // The thumb's centre cannot reach the foot of the bar, so the jump is limited to the end of its
  // travel, position 1.
  list.onMouseDown({210, 100}, kKRVButtonLeft | kKRVButtonControl);  // the bar's foot: the end of the list
  EXPECT_EQ(list.getScrollPosition(), 1);
  DrawingLog end;
  list.draw(&end);
  ASSERT_FALSE(end.texts.empty());
  EXPECT_EQ(end.texts.back().text, "511. Cell txt");
  // Five whole rows fit, and one more may be partly visible when the offset cuts through cells.
  // Drawing the 512 cells without regard to the band would fail here.
  EXPECT_LE(end.texts.size(), 6u);
}

TEST_F(CellList, TheBarJumpsOnAControlClickDragsFromTheThumbAndTenTimesSlowerWithShift) {
  KRVPresetColumns columns(kWideColumns, kTagPresetColumns);
  RecordingView view(&columns);
  columns.rebuildItems();
  ASSERT_EQ(columns.getItemCount(), 43);
  const KRVRect bar = columns.getScrollBarRect();
  const double thumb = height(columns.getThumbRect());
  EXPECT_NEAR(thumb, 355.0 * 17 / 22, 1e-9);
  // The thumb is about 274.3 of the bar's 355 pixels, so its top can move by about 80.7. Positions
  // from 0 to 1 are spread over this distance.
  const double travel = 355 - thumb;

  columns.onMouseDown({620, 380}, kKRVButtonLeft);  // on the bar below the thumb
  EXPECT_EQ(columns.getScrollPosition(), 0) << "neither drags nor pages";
  // The button is held, but the press did not hit the thumb, which ends at about 305, so the move
  // must not start a drag.
  columns.onMouseMoved({620, 300}, kKRVButtonLeft);
  EXPECT_EQ(columns.getScrollPosition(), 0);
  columns.onMouseUp({620, 300}, 0);

  // This is where the thumb's centre lies at half its travel: 31 + 137.2 + 40.3, about 208.5.
  const double y = bar.top + thumb / 2 + travel / 2;
  columns.onMouseDown({620, y}, kKRVButtonLeft | kKRVButtonControl);
  EXPECT_NEAR(columns.getScrollPosition(), 0.5, 1e-9);
  const KRVRect t = columns.getThumbRect();
  EXPECT_NEAR((t.top + t.bottom) / 2, y, 1e-9) << "the thumb's centre under the pointer";
  // Five of the 22 rows are hidden, 100 pixels, so position 0.5 moves the content up by 50.
  EXPECT_NEAR(columns.getOffsetY(), -50, 1e-9);

  // A drag of 10 pixels moves the position by 10 / 80.7, about 0.124, and with shift by a tenth of
  // that. Both drags start near the middle, so the end of the bar does not cut them short.
  const struct {
    KRVButtonState modifier;
    double moved;
  } drags[] = {{0, 10.0 / travel}, {kKRVButtonShift, 1.0 / travel}};
  for (const auto& d : drags) {
    const double start = columns.getScrollPosition();
    // The thumb's place is read anew in each pass, because the drag before has moved it.
    const double grab = (columns.getThumbRect().top + columns.getThumbRect().bottom) / 2;
    columns.onMouseDown({620, grab}, kKRVButtonLeft);
    columns.onMouseMoved({620, grab + 10}, kKRVButtonLeft | d.modifier);
    EXPECT_NEAR(columns.getScrollPosition() - start, d.moved, 1e-9);
    EXPECT_TRUE(columns.isThumbHighlighted());
    columns.onMouseUp({620, grab + 10}, 0);
  }
  EXPECT_TRUE(view.published.empty()) << "scrolling picks nothing";
}

TEST_F(CellList, AClickOnACellPicksItAndBesideTheCellsItTellsTheBrowser) {
  KRVPresetColumns columns(kWideColumns, kTagPresetColumns);
  NoteWatcher view(&columns);
  columns.rebuildItems();
  // One control takes the clicks in turn, so the last two rows expect the cursor 4 left by the
  // double click. Cell 25 is row 3 of the second column, 22 + 3. The gap at x 613 lies between the
  // list's edge 612 and the bar at 615.
  const struct {
    const char* where;
    KRVPoint point;
    KRVButtonState buttons;
    int32_t cursor;
    bool beside, doubleClick;
  } clicks[] = {
      {"cell 3", {300, 35 + 3 * 20 + 10}, kKRVButtonLeft, 3, false, false},
      {"cell 25 in the second column", {500, 35 + 3 * 20 + 10}, kKRVButtonLeft, 25, false, false},
      {"a double click on cell 4", {300, 35 + 4 * 20 + 10}, kKRVButtonLeft | kKRVButtonDoubleClick, 4, false, true},
      {"the gap before the bar", {613, 100}, kKRVButtonLeft, 4, true, false},
      {"right button on cell 5", {300, 35 + 5 * 20 + 10}, kKRVButtonRight, 4, false, false},
  };
  for (const auto& c : clicks) {
    SCOPED_TRACE(c.where);
    // Both notes stay set until someone clears them, so they are reset to keep one click from
    // answering for the next.
    columns.clearClickedBeside();
    columns.clearDoubleClicked();
    EXPECT_EQ(columns.onMouseDown(c.point, c.buttons), kKRVMouseHandled);
    EXPECT_EQ(columns.cursor, c.cursor);
    EXPECT_EQ(columns.wasClickedBeside(), c.beside);
    EXPECT_EQ(columns.wasDoubleClicked(), c.doubleClick);
  }
  // Four entries for five clicks: the three picks and the click in the gap notify, the right
  // button does not.
  EXPECT_EQ(view.notedAtNotification, (std::vector<bool>{false, false, true, false}))
      << "the double click is noted before the browser hears of the cell";
  EXPECT_EQ(columns.cursorValue(), 4);

  KRVCategoryColumn groups({0, 31, 200, 246}, kTagGroupColumn, nullptr);
  RecordingView groupView(&groups);
  // y 105 falls in row 3, while the groups occupy rows 0 to 2.
  groups.onMouseDown({100, 35 + 3 * 20 + 10}, kKRVButtonLeft);  // below the three groups
  EXPECT_TRUE(groups.wasClickedBeside());
  EXPECT_EQ(groupView.published.size(), 1u);
}

TEST_F(CellList, TheWheelScrollsAndTheShiftWheelStepsTheCursorIntoView) {
  KRVPresetColumns columns(kWideColumns, kTagPresetColumns);
  RecordingView view(&columns);
  columns.rebuildItems();
  columns.onWheel({620, 100}, -1.0f, 0);  // over the bar
  EXPECT_NEAR(columns.getScrollPosition(), 0.02, 1e-12);
  EXPECT_TRUE(columns.isThumbHighlighted());
  // x 20 is left of the list, which starts at 201, so the position stays where the turn over the
  // bar left it.
  columns.onWheel({20, 100}, -1.0f, 0);  // outside the list and the bar
  EXPECT_NEAR(columns.getScrollPosition(), 0.02, 1e-12);
  columns.onWheel({300, 100}, 0.05f, 0);  // too small a turn
  EXPECT_NEAR(columns.getScrollPosition(), 0.02, 1e-12);

  columns.cursor = 16;
  columns.onWheel({300, 100}, -1.0f, kKRVButtonShift);
  EXPECT_EQ(columns.cursor, 17);
  const KRVRect& cell = columns.getItem(17).rect;
  // Cell 17 ends at 35 + 18 * 20 = 395 and the list at 386, so the content moves up by 9 and no
  // further. With 100 pixels of travel that is position 0.09.
  EXPECT_NEAR(cell.bottom + columns.getOffsetY(), columns.getListRect().bottom, 1e-9) << "just in view";
  EXPECT_NEAR(columns.getScrollPosition(), 9.0 / 100, 1e-9);
  columns.cursor = 42;
  columns.onWheel({300, 100}, -1.0f, kKRVButtonShift);
  EXPECT_EQ(columns.cursor, 42) << "the last cell stays, and is picked again";
  // The two shift turns published, the second one even though the cursor stayed; the plain turns
  // before them only scrolled.
  EXPECT_EQ(view.published.size(), 2u);

  columns.cursor = -1;
  // Rebuilding also places the list again, which resets the scroll position when the cursor is -1.
  columns.rebuildItems();
  EXPECT_EQ(columns.getScrollPosition(), 0) << "a list without selection starts at its top";
  EXPECT_EQ(columns.getOffsetY(), 0);
}

TEST_F(CellList, TheHoveredCellIsFramedAndTheSelectedOneFilled) {
  KRVPresetColumns columns(kWideColumns, kTagPresetColumns);
  columns.rebuildItems();
  columns.cursor = 1;
  // The hovered cell, row 2 at y 85, differs from the selected cell 1, so the frame and the fill
  // are counted on separate cells.
  columns.onMouseMoved({300, 35 + 2 * 20 + 10}, 0);
  EXPECT_EQ(columns.getHoverCell(), 2);
  DrawingLog log;
  columns.draw(&log);
  int filledInAccent = 0, stroked = 0;
  for (const DrawingLog::Polygon& p : log.polygons) {
    if (p.style == kKRVDrawFilled && p.pen.fill == (KRVColor{50, 88, 141, 255})) ++filledInAccent;
    if (p.style == kKRVDrawStroked && p.pen.frame == (KRVColor{208, 224, 238, 200})) ++stroked;
  }
  EXPECT_EQ(filledInAccent, 1);
  EXPECT_EQ(stroked, 1);
  const std::vector<std::string> texts = log.textList();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "01. Test 1"), 2) << "the selected cell's text again, brighter";
  columns.onMouseExited({0, 0}, 0);
  EXPECT_EQ(columns.getHoverCell(), -1);
}

TEST_F(CellList, TheGroupColumnNamesTheShownPresetsDesigner) {
  KRVDesignerLogo photo({0, 246, 200, 386}, kTagDesignerPhoto);
  // The column keeps the photo it is given and writes the designer into it, so the photo is
  // declared first and outlives the column.
  KRVCategoryColumn groups({0, 31, 200, 246}, kTagGroupColumn, &photo);
  // Neighbouring rows expect different designers, so an update that left the photo untouched would
  // fail. With a preset shown, the designer comes from its entry. Without one, the designer bank
  // goes by the group under the cursor, where cursor 2 gives designer 1, and the category bank
  // gives -1.
  const struct {
    int32_t bankKind, group, index, cursor, designer;
  } cases[] = {
      {kKRVCategoryBank, 0, 1, 0, 1},    // "Test 1": designer 1 of the test edition
      {kKRVCategoryBank, 0, 7, 0, 0},    // an "Init" entry
      {kKRVCategoryBank, 0, -1, 0, -1},  // nothing shown
      {kKRVDesignerBank, 0, 2, 0, 2},    // "All": the entry's own designer
      {kKRVDesignerBank, 0, -1, 2, 1},   // a designer's group names it
      {kKRVUserBank, 0, 0, 0, -1},
  };
  for (const auto& c : cases) {
    groups.setBankKind(c.bankKind);
    groups.selectedGroup = c.group;
    groups.selectedIndex = c.index;
    groups.cursor = c.cursor;
    groups.updateDesignerLogo();
    EXPECT_EQ(photo.designerId, c.designer) << c.bankKind << " " << c.index << " " << c.cursor;
  }
  groups.setBankKind(kKRVUserBank);
  EXPECT_EQ(groups.getHighlightColor(), (KRVColor{49, 139, 119, 255}));
}
