// The base control on its own: where its value starts, what setValue keeps,
// the edit guard, and the links to its view, container and engine.
#include <gtest/gtest.h>

#include <limits>

#include "GuiProbes.h"
#include "KRVCustomControl.h"
#include "KRVParameterModel.h"
#include "KRVProductHooks.h"

namespace {

class PlainControl : public KRVBaseControl {
 public:
  // The default rectangle serves tests that never look at geometry; the size test passes its own.
  PlainControl(int32_t tag, const KRVRect& r = {0, 0, 40, 20}) : KRVBaseControl(r, tag, nullptr, 5) {}
};

class BareCustomControl : public KRVCustomControl {
 public:
  // Nothing is overridden, so the answers checked below are the custom control's own.
  explicit BareCustomControl(int32_t tag) : KRVCustomControl({0, 0, 10, 10}, tag, nullptr) {}
};

}  // namespace

TEST(BaseControl, StartsFromFactoryPresetZeroForStoredSlotsElseFromTheDefault) {
  double preset0[kKRVStoredParameterCount];
  getFactoryPreset(0, preset0, nullptr, nullptr);
  // The tags run from one below the first slot to three rows past the parameter count, so a
  // control whose tag names no slot is covered on both sides.
  for (int32_t tag = -1; tag < kKRVParameterCount + 3; ++tag) {
    SCOPED_TRACE(tag);
    PlainControl control(tag);
    // Both bounds are tested before the conditional below picks its side, which keeps preset0 from
    // being indexed with -1 or beyond its last element.
    const bool stored = tag >= 0 && tag < kKRVStoredParameterCount;
    EXPECT_DOUBLE_EQ(control.getValue(), stored ? preset0[tag] : getParameterDefault(tag));
    EXPECT_DOUBLE_EQ(control.getDefaultValue(), getParameterDefault(tag));
  }
  // The two differ for the test edition's stored slots, so the table tells them apart.
  EXPECT_NE(preset0[3], getParameterDefault(3));
}

TEST(BaseControl, SetValueClampsIgnoresNaNAndWaitsForTheEndOfAnEdit) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double pushed;
    double kept;
  } cases[] = {{0.3, 0.3}, {1.7, 1.0}, {-0.2, 0.0}, {nan, 0.3}, {1.0, 1.0}, {0.0, 0.0}};
  PlainControl control(10);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pushed);
    // Each row starts again from 0.3, so rows do not depend on one another. It also gives the NaN
    // row its expected result: the push is dropped and the earlier 0.3 stays.
    control.setValue(0.3);
    control.setValue(c.pushed);
    EXPECT_DOUBLE_EQ(control.getValue(), c.kept);
  }
  control.setValue(0.6);
  control.beginEdit();
  EXPECT_TRUE(control.isEditing());
  control.setValue(0.3);
  EXPECT_DOUBLE_EQ(control.getValue(), 0.6) << "ignored while edited";
  control.endEdit();
  // The same 0.3 that was refused during the edit is taken once endEdit has closed it.
  control.setValue(0.3);
  EXPECT_DOUBLE_EQ(control.getValue(), 0.3);
}

TEST(BaseControl, ViewFollowsValueTagAndSizeOnlyForAcceptedChanges) {
  EditorProbe editor;
  auto* control = new PlainControl(4, {10, 20, 60, 40});
  ASSERT_TRUE(editor.container->addControl(control));
  auto* view = static_cast<krvtk::Control*>(EditorProbe::viewOf(control));
  control->setValue(1.7);
  EXPECT_FLOAT_EQ(view->getValue(), 1.0f);
  // A negative tag is refused outright: control and view both stay at 4, and the next call shows
  // that a valid tag reaches both.
  control->setTag(-1);
  EXPECT_EQ(control->getTag(), 4);
  EXPECT_EQ(view->getTag(), 4);
  control->setTag(7);
  EXPECT_EQ(view->getTag(), 7);
  control->setViewSize({100, 100, 150, 120});
  // The origin (100, 100) comes from setViewSize, while the size is twice the 50 by 20 of the
  // construction rectangle. That gives right = 100 + 100 = 200 and bottom = 100 + 40 = 140.
  control->scale(2.0);
  const KRVRect& r = control->getRect();
  EXPECT_EQ((krvtk::Rect{r.left, r.top, r.right, r.bottom}), (krvtk::Rect{100, 100, 200, 140}))
      << "sized from the rectangle given at construction";
  EXPECT_EQ(view->getViewSize(), (krvtk::Rect{100, 100, 200, 140}));
}

TEST(BaseControl, ReachesItsEngineThroughTheContainerItIsIn) {
  EditorProbe editor;
  auto* control = new PlainControl(2);
  EXPECT_EQ(control->getEngine(), nullptr);
  editor.container->addControl(control);
  EXPECT_EQ(control->getEngine(), &editor.engine);
  // The control is used and added again afterwards, so removal must leave it alive and only cut
  // its way to the engine.
  editor.container->removeControl(control);
  EXPECT_EQ(control->getEngine(), nullptr);
  editor.container->addControl(control);
  EXPECT_EQ(control->getEngine(), &editor.engine);
}

TEST(CustomControl, KeepsItsOwnDefaultAndLeavesPressesToItsSubclass) {
  // The tags take in a stored slot, an unstored one and one past the parameter count; the default
  // must be 0.5 for each of them.
  for (int32_t tag : {0, 3, 10, kKRVParameterCount + 5}) {
    SCOPED_TRACE(tag);
    BareCustomControl control(tag);
    EXPECT_EQ(control.getViewKind(), kKRVViewKindCustom);
    EXPECT_DOUBLE_EQ(control.getDefaultValue(), 0.5);
    const KRVPoint p{1, 1};
    const KRVButtonState left = kKRVButtonLeft;
    EXPECT_EQ(control.onMouseDown(p, left), kKRVMouseNotHandled);
    EXPECT_EQ(control.onMouseMoved(p, left), kKRVMouseNotHandled);
    EXPECT_EQ(control.onMouseUp(p, left), kKRVMouseNotHandled);
    EXPECT_EQ(control.onMouseEntered(p, left), kKRVMouseNotHandled);
    EXPECT_EQ(control.onMouseExited(p, left), kKRVMouseNotHandled);
    // Unlike the mouse events above, a wheel turn is reported as handled even with no subclass
    // behaviour.
    EXPECT_TRUE(control.onWheel(p, 1.0f, 0));
    control.setDefaultValue(0.8);
    EXPECT_DOUBLE_EQ(control.getDefaultValue(), 0.8);
  }
}
