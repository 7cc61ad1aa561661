// Every bar control at the bar's rectangles in a headless editor: the band
// painted to a screenshot in the build tree, with the open zoom menu, and a
// few pixels read back where the controls must have drawn.
#include <gtest/gtest.h>

#include "FullBar.h"

TEST(BarScreenshot, TheBandWithEveryControlAtRest) {
  FullBar bar;
  bar.name->setNameText("Warm Glue Bus");
  bar.showCorner();
  ASSERT_TRUE(bar.editor.screenshot(screenshotPath("bar-controls")));
  EXPECT_TRUE(close(bar.pixel(140, 13), 223, 223, 223)) << "the name plate";
  EXPECT_TRUE(close(bar.pixel(56, 50), 30, 30, 30)) << "an unhovered button shows the bar";
  EXPECT_TRUE(close(bar.pixel(80, 13), 106, 106, 104)) << "the left arrow's body, 200 of 255 over the bar";
  EXPECT_GT(bar.pixel(614, 52 + 271).red, 90) << "a grip line of the corner";
  EXPECT_TRUE(close(bar.pixel(612, 52 + 266), 30, 30, 30)) << "above the corner's diagonal";
}

TEST(BarScreenshot, HoveredModifiedSetupBAndTheOpenZoomMenu) {
  FullBar bar;
  bar.name->setNameText("MAXIMUM WIDE MASTER BUS *");
  bar.name->setModified(true);
  bar.ab->setValue(1);
  bar.copy->setCopyFromA(false);
  bar.config->setValue(1);
  bar.zoomButton->setZoomLabel(1.25);
  bar.editor.moveTo(280, 40);  // over the A/B copy button
  bar.clickZoomButton();
  ASSERT_TRUE(bar.zoomHandler->isPopupOpen());
  bar.zoomHandler->getMenu()->setValue(0.3);        // "125%" selected
  bar.editor.moveTo(60, 52 + 2 + 4 + 20 * 4 + 10);  // hovering "150%"
  // Lit as the mouse left them; the bar's idle would fade them after 30 ticks.
  bar.labels[2]->onMouseEntered({150, 40}, 0);
  bar.undo->onMouseEntered({365, 40}, 0);
  ASSERT_TRUE(bar.editor.screenshot(screenshotPath("bar-zoom-menu")));
  EXPECT_EQ(bar.zoomHandler->getMenu()->getHoveredRow(), 4);
  EXPECT_FALSE(close(bar.pixel(130, 30), 30, 30, 30)) << "the hovered Paste button's plate";
  EXPECT_TRUE(close(bar.pixel(150, 52 + 2 + 4 + 20 * 3 + 10), 50, 88, 141, 3)) << "the selected row";
  EXPECT_TRUE(close(bar.pixel(150, 52 + 2 + 4 + 20 * 1 + 10), 22, 23, 26, 12)) << "the menu's dark plate";
}
