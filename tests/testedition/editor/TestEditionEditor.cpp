/*
 * Puts six controls into one container and carries values both ways, logging each event before
 * acting on it. Tags double as parameter indices: an incoming parameter value is shown on the
 * control that control() finds for its index, and a control's change passes the same lookup before
 * it goes to the engine. After close() the lookup finds nothing, so values are logged but neither
 * shown nor forwarded.
 */
#include "TestEditionEditor.h"

#include <cstdio>

#include "KRVAnimKnob.h"
#include "KRVCustomControl.h"
#include "KRVDrawContext.h"
#include "KRVKickButton.h"
#include "KRVMasterGraphicalEngine.h"
#include "KRVOnOffButton.h"
#include "KRVParameterModel.h"
#include "KRVProductHooks.h"
#include "KRVTextEdit.h"
#include "KRVVerticalSwitch.h"
#include "KRVViewContainer.h"

namespace {

constexpr uint32_t kPanelImage = 100;
constexpr uint32_t kStripImage = 101;

// A bar whose length follows the value.
class ValueBar : public KRVCustomControl {
 public:
  ValueBar(const KRVRect& r, int32_t tag) : KRVCustomControl(r, tag, nullptr) {}
  void draw(KRVDrawContext* context) override {
    if (!context) return;
    context->setFillColor({20, 20, 20, 255});
    context->drawRect(rect, 1);
    context->setFillColor({240, 180, 40, 255});
    // With value 0.25 in kCustomRect (140 to 200) the bar ends at 140 + 60 x 0.25 = 155.
    context->drawRect({rect.left, rect.top, rect.left + (rect.right - rect.left) * value, rect.bottom}, 1);
  }
};

std::string entry(const char* what, int32_t index, double value) {
  char text[64];
  // %g keeps six significant digits: 0.12345678 is logged as 0.123457.
  std::snprintf(text, sizeof text, "%s %d %g", what, int(index), value);
  return text;
}

}  // namespace

KRVBaseEditor* createProductEditor(KRVMasterGraphicalEngine* engine) { return new TestEditionEditor(engine); }

TestEditionEditor::TestEditionEditor(KRVMasterGraphicalEngine* owner)
    : KRVBaseEditor(kPanel, owner), strip(owner->createBitmap(kStripImage, 0)) {}

// The strip is created once in the constructor and shared by four controls across openings, so it
// is freed here and not in close().
TestEditionEditor::~TestEditionEditor() { delete strip; }

void TestEditionEditor::open() {
  log.push_back("open");
  engine->setBackgroundBitmapId(kPanelImage);
  container = engine->createViewContainer(kContainerRect);
  // Without a container no control is created, and control() skips the null pointers.
  if (!container) return;
  container->setBackgroundColor({60, 70, 80, 255});
  knob = new KRVAnimKnob(kKnobRect, kKnobTag, strip, 3, 1);
  knob->setTooltipText("Alpha");
  button = new KRVOnOffButton(kButtonRect, kButtonTag, strip);
  verticalSwitch = new KRVVerticalSwitch(kSwitchRect, kSwitchTag, strip);
  verticalSwitch->positionCount = 3;
  field = new KRVTextEdit(kFieldRect, kFieldTag);
  char display[32] = {};
  getParameterDisplay(kFieldTag, field->getValue(), display);
  field->setText(display);
  custom = new ValueBar(kCustomRect, kCustomTag);
  kick = new KRVKickButton(kKickRect, kKickTag);
  kick->setBitmap(strip);
  // The casts give the braced list a single element type, without which the loop does not compile.
  for (KRVBaseControl* c : {static_cast<KRVBaseControl*>(knob), static_cast<KRVBaseControl*>(button),
                            static_cast<KRVBaseControl*>(verticalSwitch), static_cast<KRVBaseControl*>(field),
                            static_cast<KRVBaseControl*>(custom), static_cast<KRVBaseControl*>(kick)}) {
    container->addControl(c);
  }
  engine->addViewContainer(container);
}

void TestEditionEditor::close() {
  log.push_back("close");
  knob = nullptr;
  button = nullptr;
  verticalSwitch = nullptr;
  field = nullptr;
  custom = nullptr;
  kick = nullptr;
  container = nullptr;
}

KRVBaseControl* TestEditionEditor::control(int32_t tag) const {
  for (KRVBaseControl* c : {static_cast<KRVBaseControl*>(knob), static_cast<KRVBaseControl*>(button),
                            static_cast<KRVBaseControl*>(verticalSwitch), static_cast<KRVBaseControl*>(field),
                            static_cast<KRVBaseControl*>(custom), static_cast<KRVBaseControl*>(kick)}) {
    if (c && c->getTag() == tag) return c;
  }
  return nullptr;
}

void TestEditionEditor::parameterChanged(int32_t index, double value) {
  log.push_back(entry("parameter", index, value));
  KRVBaseControl* shown = control(index);
  // Parameter 5, for one, has no control: it is logged and ends here.
  if (!shown) return;
  shown->setValue(value);
  shown->redraw();
  if (shown == field) {
    // The text is built from the value the field holds after setValue, not from the argument.
    char display[32] = {};
    getParameterDisplay(index, field->getValue(), display);
    field->setText(display);
  }
}

void TestEditionEditor::controlChanged(int32_t tag, double value) {
  log.push_back(entry("control", tag, value));
  if (control(tag) && tag < kKRVParameterCount) engine->setParameterFromEditor(tag, value);
}

void TestEditionEditor::idle() {
  // Calling an empty std::function throws, so this test is what makes the hook optional.
  if (onIdle) onIdle();
  ++idleTicks;
}
