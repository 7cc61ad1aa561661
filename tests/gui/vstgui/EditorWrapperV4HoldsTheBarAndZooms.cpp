// The wrappers with the preset band, on the test edition's 240 x 160 panel:
// the frame 52 pixels taller with the panel below the band, the fixed view
// size, overlay containers above the panel, the mouse with the band taken
// off, zooming the whole editor and keeping the zoom over a close, resizes,
// and the save dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ABCompPresetBarControl.h"
#include "BarWrapper.h"
#include "CKRVViewContainerWrapper.h"
#include "IdleUpdate_KRV_Handler.h"
#include "KRVGuiCommandTag.h"
#include "KRVOpenEditorList.h"
#include "KRVViewContainer.h"
#include "PresetBarConfigMenuButton.h"
#include "PresetBarScaleCornerControl.h"
#include "PresetBarScaleMenuButton.h"
#include "TestEditionEditor.h"
#include "TkViewContainer.h"

namespace {

class EditorWrapperV4 : public BarFixture {
 protected:
  // The product editor stays the same object over a close, so this may be called at any time,
  // whereas rootSize needs an open frame because it uses the root container unchecked.
  TestEditionEditor* panel() { return static_cast<TestEditionEditor*>(wrapper.getEditor()); }
  krvtk::Rect rootSize() { return wrapper.getRootContainer()->getViewSize(); }
};

}  // namespace

// The 160 pixels of the panel and the 52 of the band make the height 212, and this size is known
// before anything is open. The second round shows that a close undoes everything the open set up,
// down to the preset state, which is null until it is set again.
TEST_F(EditorWrapperV4, OpensThePanelBelowTheBandAndJoinsTheOpenEditors) {
  EXPECT_EQ(wrapper.getRect().getWidth(), 240) << "the view's size is known before any open";
  EXPECT_EQ(wrapper.getRect().getHeight(), 212);
  EXPECT_EQ(wrapper.getViewRect(), (KRVRect{0, 0, 240, 212}));
  ASSERT_NE(gIdleHandler, nullptr) << "the process-wide idle timer exists from the first wrapper on";
  EXPECT_TRUE(gIdleHandler->hasTimer());
  EXPECT_EQ(wrapper.getIdleRate(), 17u);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    open();
    EXPECT_EQ(wrapper.frameSize(), (KRVRect{0, 0, 240, 212}));
    EXPECT_EQ(rootSize(), (krvtk::Rect{0, 52, 240, 212}));
    EXPECT_EQ(wrapper.getViewRect(), (KRVRect{0, 0, 240, 212}));
    EXPECT_TRUE(gOpenEditors.contains(&wrapper));
    ASSERT_TRUE(wrapper.isCreated()) << "the bar is built at every open";
    EXPECT_EQ(parentOf(wrapper.getBarContainer()), wrapper.getKRVFrame());
    EXPECT_EQ(parentOf(panel()->container), wrapper.getRootContainer());
    EXPECT_EQ(wrapper.getPresetState(), state.get());
    wrapper.close();
    EXPECT_FALSE(gOpenEditors.contains(&wrapper));
    EXPECT_FALSE(wrapper.isCreated());
    EXPECT_EQ(wrapper.getPresetState(), nullptr) << "the host sets it again before the next open";
    EXPECT_EQ(wrapper.getZoomButton(), nullptr);
  }
}

// The size cannot be chosen by the host: the proposed left and top stay, and right and bottom are
// worked out again from 240 x 212. {10, 20, 100, 50} becomes {10, 20, 250, 232}. The answer is
// true even when the rectangle had to be changed.
TEST_F(EditorWrapperV4, AProposedSizeIsChangedBackToTheOneSize) {
  const struct {
    krvtk::ViewRect proposed, kept;
  } cases[] = {{{0, 0, 700, 400}, {0, 0, 240, 212}},
               {{10, 20, 100, 50}, {10, 20, 250, 232}},
               {{0, 0, 240, 212}, {0, 0, 240, 212}}};
  for (const auto& c : cases) {
    krvtk::ViewRect r = c.proposed;
    EXPECT_TRUE(wrapper.checkSizeConstraint(r));
    EXPECT_EQ((std::vector<int32_t>{r.left, r.top, r.right, r.bottom}),
              (std::vector<int32_t>{c.kept.left, c.kept.top, c.kept.right, c.kept.bottom}));
  }
}

// Both kinds go through the same add and remove calls, and the wrapper picks the parent: the frame
// for an overlay, the panel's root container for any other. For that reason even the deep search
// of the panel does not find an overlay.
TEST_F(EditorWrapperV4, OverlaysLieOnTheFrameAndOrdinaryContainersInThePanel) {
  EXPECT_EQ(wrapper.createOverlayContainer({0, 0, 10, 10}), nullptr) << "no frame, no overlay";
  open();
  KRVViewContainer* overlay = wrapper.createOverlayContainer({0, 52, 240, 212});
  KRVViewContainer* ordinary = wrapper.createViewContainer({0, 0, 20, 20});
  wrapper.addViewContainer(overlay);
  wrapper.addViewContainer(ordinary);
  EXPECT_EQ(parentOf(overlay), wrapper.getKRVFrame());
  EXPECT_EQ(parentOf(ordinary), wrapper.getRootContainer());
  EXPECT_FALSE(wrapper.hasViewContainer(overlay, true)) << "an overlay is not part of the panel";
  wrapper.removeViewContainer(overlay);
  wrapper.removeViewContainer(ordinary);
  EXPECT_EQ(parentOf(overlay), nullptr);
  EXPECT_EQ(parentOf(ordinary), nullptr);
  wrapper.addViewContainer(nullptr);
}

// The position is given in panel units: 130 less the band's 52 is 78. The result is the same at
// both zooms, so the factor is divided out before the band is taken off.
TEST_F(EditorWrapperV4, TheMouseHasTheBandTakenOffAndTheZoomDividedOut) {
  open();
  for (const double zoom : {1.0, 2.0}) {
    SCOPED_TRACE(zoom);
    wrapper.setZoom(zoom);
    moveTo(100, 130);
    // The position is taken over by the idle tick, so reading it straight after the move would
    // give an old value.
    wrapper.idle();
    KRVPoint where;
    wrapper.getMousePosition(&where);
    EXPECT_NEAR(where.x, 100, 1e-9);
    EXPECT_NEAR(where.y, 78, 1e-9);
  }
}

// The requested factor is limited to 0.7 to 4 and then adjusted so that the height is a whole
// number; factors as small as 0 or 0.005 count as no zoom and give 1. For 1.1 the height 233.2 is
// cut to 233, the exact factor is 233 / 212, and the width 240 x 233 / 212 = 263.8 becomes 264.
// The mouse scale is the inverse of the exact factor, not of the requested one.
TEST_F(EditorWrapperV4, SetZoomMakesTheFramesHeightWholeAndLimitsTheFactor) {
  const struct {
    double factor, requested, exact;
    KRVRect frame;
  } cases[] = {
      {1.1, 1.1, 233.0 / 212, {0, 0, 264, 233}},  // 212 x 1.1 = 233.2: 233 whole pixels
      {2.0, 2.0, 2.0, {0, 0, 480, 424}},         {0.0, 1.0, 1.0, {0, 0, 240, 212}}, {0.005, 1.0, 1.0, {0, 0, 240, 212}},
      {0.5, 0.7, 0.7, {0, 0, 168, 148}},  // 148 / 212 is below 0.7 and is limited again
      {9.0, 4.0, 4.0, {0, 0, 960, 848}},
  };
  open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.factor);
    wrapper.setZoom(c.factor);
    EXPECT_DOUBLE_EQ(wrapper.getRequestedZoom(), c.requested);
    EXPECT_DOUBLE_EQ(wrapper.getExactZoom(), c.exact);
    EXPECT_DOUBLE_EQ(wrapper.getZoom(), c.exact);
    EXPECT_DOUBLE_EQ(wrapper.getKRVFrame()->getZoomFactor(), c.exact);
    EXPECT_DOUBLE_EQ(wrapper.getMouseScale(), 1.0 / c.exact);
    EXPECT_EQ(wrapper.frameSize(), c.frame);
    EXPECT_EQ(wrapper.getViewRect(), c.frame) << "what the host is told";
    EXPECT_EQ(wrapper.getRect().getHeight(), int32_t(c.frame.bottom));
  }
  EXPECT_TRUE(wrapper.panelResizes.empty()) << "a zoom is no panel resize";
}

// The requested factor is what survives a close, and the exact one is worked out from it again:
// 212 x 1.15 = 243.8 is cut to 243, so the exact factor is 243 / 212. The labels show the
// requested 115%, not the slightly smaller exact value.
TEST_F(EditorWrapperV4, ZoomIsKeptAndShownAgainAfterACloseAndAReopen) {
  open();
  const KRVRect& zoomButton = wrapper.getLayout().zoomButton;
  // A wheel notch over the zoom button changes the factor by 0.05, so three lead from 1.00 to
  // 1.15.
  for (int notch = 0; notch < 3; ++notch) wheel(30, 12, 1.0f);
  ASSERT_DOUBLE_EQ(wrapper.getRequestedZoom(), 1.15);
  ASSERT_EQ(state->zoomPercent, 115);
  const KRVRect zoomed = wrapper.frameSize();
  wrapper.close();
  open();
  EXPECT_DOUBLE_EQ(wrapper.getRequestedZoom(), 1.15);
  EXPECT_DOUBLE_EQ(wrapper.getExactZoom(), double(int(212 * 1.15)) / 212);
  EXPECT_DOUBLE_EQ(wrapper.getKRVFrame()->getZoomFactor(), wrapper.getExactZoom());
  EXPECT_DOUBLE_EQ(wrapper.getMouseScale(), 1.0 / wrapper.getExactZoom());
  EXPECT_EQ(wrapper.frameSize(), zoomed);
  EXPECT_EQ(wrapper.getViewRect(), zoomed);
  EXPECT_STREQ(wrapper.getZoomButton()->getLabel(), "115%");
  EXPECT_STREQ(wrapper.getZoomCorner()->getLabel(), "115%");
  // The mouse mapping agrees: a click in the middle of the zoom button reaches it.
  const size_t before = wrapper.sent.size();
  wheel((zoomButton.left + zoomButton.right) / 2, (zoomButton.top + zoomButton.bottom) / 2, -1.0f);
  EXPECT_DOUBLE_EQ(wrapper.getRequestedZoom(), 1.10);
  EXPECT_EQ(wrapper.sent.size(), before) << "a zoom sends nothing towards the plug-in";
}

// A resize gives the panel's size without band and zoom. 300 x 200 becomes 300 x 252 with the band
// and 375 x 315 on the frame at 1.25, while the root container and the bar keep unzoomed
// coordinates.
TEST_F(EditorWrapperV4, APanelResizeIsZoomedWithTheBandOrWaitsForTheBatch) {
  open();
  wrapper.setZoom(1.25);
  panel()->rect = {0, 0, 300, 200};
  wrapper.resizeEditor(300, 200);
  EXPECT_EQ(wrapper.frameSize(), (KRVRect{0, 0, 375, 315}));
  EXPECT_EQ(wrapper.getViewRect(), (KRVRect{0, 0, 375, 315}));
  EXPECT_EQ(rootSize(), (krvtk::Rect{0, 52, 300, 252}));
  EXPECT_EQ(wrapper.getLayout().configButton, (KRVRect{271, -1, 301, 27})) << "the bar follows";
  EXPECT_EQ(wrapper.getConfigButton()->getRect(), (KRVRect{271, -1, 301, 27}));
  EXPECT_EQ(wrapper.getBarContainer()->getViewSize(), (KRVRect{0, 0, 300, 52}));

  wrapper.batchResize(true);
  wrapper.resizeEditor(240, 160);
  wrapper.resizeEditor(250, 170);
  EXPECT_EQ(wrapper.frameSize(), (KRVRect{0, 0, 375, 315})) << "deferred";
  wrapper.batchResize(false);
  // The height 222 x 1.25 = 277.5 is cut to 277, and the width follows the adjusted factor: 250 x
  // 277 / 222 = 311.9, rounded to 312.
  EXPECT_EQ(wrapper.frameSize(), (KRVRect{0, 0, 312, 277})) << "the last request, 250 x 222 zoomed";
}

// The path buffer is written only on success. A closed editor fails without asking, a cancel fails
// silently, and a path too long for the buffer fails with one message under the dialog's title.
TEST_F(EditorWrapperV4, TheSaveDialogCopiesOneChosenPathAndTellsWhenItDoesNotFit) {
  char path[KRVPresetBarEditor::kPathBytes] = "untouched";
  EXPECT_FALSE(wrapper.savePresetFileDialog("Save preset", "/p", "a.krv", "KRV Preset", "krv", path)) << "closed";
  EXPECT_TRUE(asked.empty());
  open();
  dialogAnswer = {"/p/b.krv"};
  EXPECT_TRUE(wrapper.savePresetFileDialog("Save preset", "/p", "a.krv", "KRV Preset", "krv", path));
  EXPECT_STREQ(path, "/p/b.krv");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].style, krvtk::FileSelector::Style::kSave);
  EXPECT_EQ(asked[0].defaultName, "a.krv");
  EXPECT_EQ(asked[0].extensions[0].description, "KRV Preset");

  dialogAnswer = {};
  EXPECT_FALSE(wrapper.savePresetFileDialog("Save preset", "/p", "a.krv", "KRV Preset", "krv", path));
  EXPECT_TRUE(messages.empty()) << "a cancel is no error";
  // With the slash and the extension this is 1105 characters, more than the buffer takes. It must
  // not be cut short, so the buffer still holds the path from the earlier success.
  dialogAnswer = {"/" + std::string(1100, 'x') + ".krv"};
  EXPECT_FALSE(wrapper.savePresetFileDialog("Save preset", "/p", "a.krv", "KRV Preset", "krv", path));
  EXPECT_STREQ(path, "/p/b.krv");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Save preset");

  dialogAnswer = {"/p/c.krv"};
  EXPECT_TRUE(wrapper.openPresetFileDialog("Load preset", "/p", "KRV Preset", "krv", path));
  EXPECT_EQ(asked.back().style, krvtk::FileSelector::Style::kOpen);
  EXPECT_FALSE(asked.back().multiple);
}

// A click on the A/B switch is handled by the bar before the panel is told. The bar brings back
// setup B's values at once, so by the time the panel hears of the click it already has them.
TEST_F(EditorWrapperV4, ControlChangesReachTheBarBeforeThePanel) {
  open();
  // Opening the editor may log lines of its own; clearing them makes sure that both searches find
  // entries caused by the click.
  panel()->log.clear();
  clickBand(wrapper.getLayout().abSwitch);
  ASSERT_EQ(state->activeWorking, &state->setupB.working);
  const std::vector<std::string>& log = panel()->log;
  const auto applied = std::find(log.begin(), log.end(), "parameter " + std::to_string(kTagBatchBegin) + " 1");
  // Compares only the start of the line, as the text after the tag is of no interest. Both
  // iterators point into the same log, so comparing them gives the order of the two events.
  const auto control = std::find_if(log.begin(), log.end(), [](const std::string& line) {
    return line.rfind("control " + std::to_string(kTagABSwitch), 0) == 0;
  });
  ASSERT_NE(applied, log.end());
  ASSERT_NE(control, log.end());
  EXPECT_LT(applied, control) << "the bar switched (and setup B's values came back) before the panel heard the click";
}

TEST_F(EditorWrapperV4, HintsAndTheIdleTickReachTheBar) {
  open();
  wrapper.setShowHints(false);
  EXPECT_FALSE(wrapper.areHintsShown());
  wrapper.setShowHints(true);
  EXPECT_TRUE(wrapper.areHintsShown());
  PresetBarBasicControl* ab = wrapper.getABSwitch();
  clickBand(wrapper.getLayout().abSwitch);  // the press starts the fade countdown
  // Read after the click instead of being written as a fixed number, so the test depends only on
  // one idle tick taking off exactly 1.
  const int32_t countdown = ab->getHoverCountdown();
  ASSERT_GT(countdown, 0);
  wrapper.idle();
  EXPECT_EQ(ab->getHoverCountdown(), countdown - 1);
  EXPECT_EQ(panel()->idleTicks, 1) << "the panel's idle first";
}
