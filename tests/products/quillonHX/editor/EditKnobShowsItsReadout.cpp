// The edit knob on its own: its frame in the upper part of its rectangle,
// the read-out text centred in the bottom strip while highlighted, and a
// knob without a panel that behaves as a plain film-strip knob.
#include <gtest/gtest.h>

#include "CEditKnob.h"
#include "LineRecordingContext.h"
#include "QuillonHXFont.h"

namespace {

constexpr int32_t kMakeup = 9;
const KRVRect kRect{258, 141, 372, 265};

TEST(EditKnob, DrawsItsFrameAboveTheStripAndTheReadoutWhileHighlighted) {
  SizedBitmap strip(912, 912);  // 61 frames of 114 x 114 in 8 columns
  CEditKnob knob(kRect, kMakeup, &strip, 61, 8);
  EXPECT_EQ(knob.getKnobRect().bottom, 141 + 114);
  EXPECT_EQ(knob.getKnobRect().right, 372);
  EXPECT_EQ(knob.getReadoutRect().top, 253);
  EXPECT_EQ(knob.getReadoutRect().bottom, 265);
  knob.setValue(0.5);  // frame 30: column 3, row 6
  LineRecordingContext plain;
  knob.draw(&plain);
  ASSERT_EQ(plain.bitmaps.size(), 1u);
  EXPECT_EQ(plain.bitmaps[0].dest.bottom, 255) << "the frame, not the whole rectangle";
  EXPECT_EQ(plain.bitmaps[0].offset.x, 3 * 114);
  EXPECT_EQ(plain.bitmaps[0].offset.y, 6 * 114);
  EXPECT_TRUE(plain.texts.empty());

  knob.setHighlighted(true);
  LineRecordingContext lit;
  knob.draw(&lit);
  ASSERT_EQ(lit.texts.size(), 1u);
  EXPECT_EQ(lit.texts[0].text, "15.00");
  EXPECT_EQ(lit.texts[0].rect.top, 253);
  EXPECT_EQ(lit.texts[0].align, kKRVTextAlignCenter);
  EXPECT_EQ(lit.texts[0].font, gFontHelvetica12);
  EXPECT_TRUE(sameColor(lit.texts[0].color, {90, 85, 70, 255}));
  EXPECT_STREQ(knob.getReadoutText(), "15.00");
  knob.draw(nullptr);
}

TEST(EditKnob, WithoutAPanelADoubleClickResetsAsOnAnyKnob) {
  CEditKnob knob(kRect, kMakeup, nullptr, 61, 8);
  knob.setDefaultValue(0.2);
  RecordingView view(&knob);
  knob.setValue(0.9);
  EXPECT_EQ(knob.onMouseDown({300, 200}, kLeft | kKRVButtonDoubleClick), kKRVMouseHandledNoMoreEvents);
  EXPECT_EQ(view.values(), std::vector<double>{0.2});
  EXPECT_EQ(knob.onMouseDown({300, 260}, kKRVButtonRight), kKRVMouseNotHandled);
  EXPECT_EQ(knob.getKnobRect().right, 0) << "no bitmap, no frame";
  EXPECT_EQ(knob.onMouseEntered({300, 200}, 0), kKRVMouseHandled);
  EXPECT_TRUE(knob.isHighlighted());
  EXPECT_EQ(knob.onMouseExited({300, 200}, 0), kKRVMouseHandled);
  EXPECT_TRUE(knob.isHighlighted()) << "the text stays while the countdown runs";
  EXPECT_EQ(knob.getHoverCountdown(), 90);
}

}  // namespace
