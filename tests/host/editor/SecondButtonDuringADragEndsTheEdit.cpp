// A knob drag cut by a second mouse button, through the host stand-in: the
// knob keeps the mouse until its own button comes up, so its edit ends and
// the host's values reach it again; a later plain click sends the host's
// value, not the one the drag left behind.
#include "EditorHostFixture.h"
#include "KRVGuiCommandTag.h"

namespace {

class SecondButton : public EditorHost {
 protected:
  void SetUp() override {
    EditorHost::SetUp();
    ASSERT_TRUE(openEditor());
    knob = controlTagged(slotNamed("Compression"));
    ASSERT_NE(knob, nullptr);
    id = gParameterIds[knob->getTag()];
  }
  KRVBaseControl* knob = nullptr;
  const char* id = nullptr;
};

}  // namespace

TEST_F(SecondButton, RightClickOnTheBarDuringAKnobDragLeavesTheKnobToTheHost) {
  KRVBaseControl* copy = controlTagged(kTagCopy);
  ASSERT_NE(copy, nullptr);
  const KRVPoint from = centreInView(knob);
  const KRVPoint bar = centreInView(copy);
  const struct {
    const char* what;
    bool rightReleasedFirst;
  } orders[] = {{"right released first", true}, {"left released first", false}};
  for (const auto& order : orders) {
    SCOPED_TRACE(order.what);
    ASSERT_EQ(instance->automate(id, 0.5), AAX_SUCCESS);
    view.press(float(from.x), float(from.y), kKRVButtonLeft);
    view.move(float(from.x), float(from.y - 40), kKRVButtonLeft);
    view.press(float(bar.x), float(bar.y), kKRVButtonRight);
    if (order.rightReleasedFirst) view.release(float(bar.x), float(bar.y), kKRVButtonRight);
    view.release(float(bar.x), float(bar.y), kKRVButtonLeft);
    if (!order.rightReleasedFirst) view.release(float(bar.x), float(bar.y), kKRVButtonRight);
    wake();
    EXPECT_FALSE(knob->isEditing()) << "the press that began the edit ended it";
    EXPECT_EQ(instance->automation.touches[id], 0);

    ASSERT_EQ(instance->automate(id, 0.25), AAX_SUCCESS);
    EXPECT_FLOAT_EQ(float(knob->getValue()), 0.25f) << "automation reaches the knob again";
    view.click(float(from.x), float(from.y));
    wake();
    EXPECT_FLOAT_EQ(float(instance->value(id)), 0.25f) << "a plain click sends the host's value back";
  }
}
