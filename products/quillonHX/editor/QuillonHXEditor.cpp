/*
 * Lays out the controls of a bitmap-skinned compressor panel and links five of its knobs to text
 * fields for typed values, leaving the common panel behaviour to ProductPanel. One table,
 * kTypedEntries, ties a parameter to its knob, its field and the field's tag, and the building,
 * display, entry and clean-up code all go through it. A pushed value reaches showTypedValue, which
 * updates knob and field text together. A typed value travels the other way: showValueField puts
 * the field on the panel, controlChanged recognises its tag, and commitValueField sends the number
 * to the engine. Hidden fields must be released before the base closes the panel.
 */
#include "QuillonHXEditor.h"

#include <cstring>
#include <initializer_list>

#include "CEditKnob.h"
#include "CReversedKnob.h"
#include "KRVEngineTextEdit.h"
#include "KRVMasterGraphicalEngine.h"
#include "KRVOnOffButton.h"
#include "KRVProductHooks.h"
#include "KRVTextEdit.h"
#include "KRVVerticalSwitch.h"
#include "KRVViewContainer.h"
#include "PanelControls.h"
#include "QuillonHXFont.h"
#include "QuillonHXPanelImages.h"
#include "QuillonHXParameterTable.h"
#include "QuillonHXTextToValue.h"

namespace {

// These share one number space with the parameter tags and the field tags 50 to 54. controlChanged
// tests for field tags first, so a control numbered inside that range would be taken for a value
// field.
constexpr int32_t kNamePlateTag = 18;
constexpr int32_t kMeterTag = 20;
constexpr int32_t kAboutBoxTag = 55;

constexpr const char* kProcessTip = "Engages compression (Valve / Clear) or disengages (Off) plug-in's processing";
constexpr const char* kAttackTip = "Controls the attack time of the compressor";
constexpr const char* kReleaseTip = "Controls the release time of the compressor";
constexpr const char* kScHpfTip = "Controls the frequency of the side chain high pass filter";
constexpr const char* kValveTip = "Sets valve processing reference level";
constexpr const char* kMakeupTip = "Sets the compression make-up gain";
constexpr const char* kCompressionTip = "Controls the amount of gain reduction by adjusting the threshold point";
constexpr const char* kWetTip = "Controls the level of the processed signal";

// The tag of a row is the parameter index itself, so a knob's change needs no translation. The
// wheel step is 1 / (frames - 1): five frames leave four intervals, hence 0.25 a notch.
constexpr PanelKnobRow kModeRow{.tag = kQuillonHXMode,
                                .left = 394,
                                .top = 48,
                                .image = kImageModeKnob,
                                .frames = 5,
                                .columns = 1,
                                .reset = 0.5,
                                .dragRange = 150,
                                .wheelStep = 0.25,
                                .fineWheelFactor = 1,
                                .tooltip = nullptr};
// Thirteen frames leave twelve intervals, so the wheel step is written as 1.0 / 12; change the two
// together.
constexpr PanelKnobRow kAttackRow{.tag = kQuillonHXAttack,
                                  .left = 48,
                                  .top = 45,
                                  .image = kImageAttackKnob,
                                  .frames = 13,
                                  .columns = 1,
                                  .reset = 0.5,
                                  .dragRange = 150,
                                  .wheelStep = 1.0 / 12,
                                  .fineWheelFactor = 1,
                                  .tooltip = kAttackTip};
constexpr PanelKnobRow kReleaseRow{.tag = kQuillonHXRelease,
                                   .left = 165,
                                   .top = 45,
                                   .image = kImageReleaseKnob,
                                   .frames = 13,
                                   .columns = 1,
                                   .reset = 0.5,
                                   .dragRange = 150,
                                   .wheelStep = 1.0 / 12,
                                   .fineWheelFactor = 1,
                                   .tooltip = kReleaseTip};
// Built as a CReversedKnob, like kValveRow, so dragging up or turning the wheel up lowers the
// value. Nine frames give eight steps of 0.125.
constexpr PanelKnobRow kScHpfRow{.tag = kQuillonHXScHpf,
                                 .left = 469,
                                 .top = 85,
                                 .image = kImageScHpfKnob,
                                 .frames = 9,
                                 .columns = 1,
                                 .reset = 0.5,
                                 .dragRange = 100,
                                 .wheelStep = 0.125,
                                 .fineWheelFactor = 1,
                                 .tooltip = kScHpfTip};
constexpr PanelKnobRow kValveRow{.tag = kQuillonHXValve,
                                 .left = 469,
                                 .top = 46,
                                 .image = kImageValveKnob,
                                 .frames = 5,
                                 .columns = 1,
                                 .reset = 0.5,
                                 .dragRange = 100,
                                 .wheelStep = 0.25,
                                 .fineWheelFactor = 1,
                                 .tooltip = kValveTip};
// The make-up knob resets to 0.2, not to the parameter's default.
constexpr PanelKnobRow kMakeupRow{.tag = kQuillonHXMakeup,
                                  .left = 258,
                                  .top = 141,
                                  .image = kImageMakeupKnob,
                                  .frames = 61,
                                  .columns = 8,
                                  .reset = 0.2,
                                  .dragRange = 300,
                                  .wheelStep = 1.0 / 60,
                                  .fineWheelFactor = 0.2,
                                  .tooltip = kMakeupTip};
// Resets to 0 while kWetRow resets to 0.8, so resetting both knobs does not give equal levels.
constexpr PanelKnobRow kDryRow{.tag = kQuillonHXDry,
                               .left = 379,
                               .top = 148,
                               .image = kImageDryKnob,
                               .frames = 61,
                               .columns = 8,
                               .reset = 0.0,
                               .dragRange = 300,
                               .wheelStep = 1.0 / 60,
                               .fineWheelFactor = 0.2,
                               .tooltip = nullptr};
// Here a notch spans two frames: 41 frames leave 40 intervals of 0.025, and the wheel step is
// 0.05.
constexpr PanelKnobRow kCompressionRow{.tag = kQuillonHXCompression,
                                       .left = 143,
                                       .top = 141,
                                       .image = kImageCompressionKnob,
                                       .frames = 41,
                                       .columns = 7,
                                       .reset = 0.5,
                                       .dragRange = 300,
                                       .wheelStep = 0.05,
                                       .fineWheelFactor = 0.2,
                                       .tooltip = kCompressionTip};
constexpr PanelKnobRow kWetRow{.tag = kQuillonHXWet,
                               .left = 493,
                               .top = 148,
                               .image = kImageWetKnob,
                               .frames = 61,
                               .columns = 8,
                               .reset = 0.8,
                               .dragRange = 300,
                               .wheelStep = 1.0 / 60,
                               .fineWheelFactor = 0.2,
                               .tooltip = kWetTip};
// One notch of the nine the wheel needs over the whole travel leaves the ratio where it is.
constexpr PanelKnobRow kRatioRow{.tag = kQuillonHXRatio,
                                 .left = 28,
                                 .top = 141,
                                 .image = kImageRatioKnob,
                                 .frames = 9,
                                 .columns = 1,
                                 .reset = 0.5,
                                 .dragRange = 300,
                                 .wheelStep = 1.0 / 9,
                                 .fineWheelFactor = 1,
                                 .tooltip = nullptr};

// An edit knob's strip of read-out text below the frame.
constexpr double kReadoutExtraHeight = 10;

// The result can be null, which buildControls checks before it uses an edit knob. The extra height
// is passed only for knobs with a read-out strip.
template <class Knob>
Knob* makeKnob(const PanelKnobRow& row, double extraHeight = 0) {
  return makePanelKnob<Knob>(row, quillonHXImage(row.image), extraHeight);
}

// The image holds two states one above the other, so the button is as wide as the image and half
// as high: a 20 x 40 image gives a 20 x 20 button. Without an image there is no size to take, and
// the result is null.
KRVOnOffButton* makeOnOffButton(int32_t tag, double left, double top, uint32_t imageId) {
  KRVBitmap* image = quillonHXImage(imageId);
  if (!image) return nullptr;
  return new KRVOnOffButton({left, top, left + image->getWidth(), top + image->getHeight() / 2}, tag, image);
}

// Spans its knob's width, from 14 pixels above to 2 below the knob's bottom edge.
KRVTextEdit* makeValueField(int32_t tag, const KRVRect& knob) {
  // The field is 16 pixels high: for a knob whose bottom edge is at 200 it runs from 186 to 202.
  // The edge is that of the whole control, read-out strip included.
  auto* field = new KRVTextEdit({knob.left, knob.bottom - 14, knob.right, knob.bottom + 2}, tag);
  field->setFont(gFontHelvetica12);
  field->setTextColor({90, 85, 70, 255});
  field->setBackgroundColor({208, 206, 197, 255});
  // A placeholder until showTypedValue writes the parameter's display text.
  field->setText("-");
  return field;
}

// The about box covers the whole panel, so the insets below count from the panel's edges: with a
// width of 630, right - 224 is 406, and the inner rectangle becomes {224, 130, 406, 153}.
constexpr KRVRect kAboutRect = QuillonHXEditor::kPanelRect;
// The initialisers are positional and must follow the member order of ProductPanel::Traits.
// Neighbours of the same kind, such as the three meter images, would still compile if swapped.
constexpr ProductPanel::Traits kTraits{
    QuillonHXEditor::kBrowserOpenRect,
    quillonHXImage,
    kImagePanel,
    kQuillonHXProcess,
    kQuillonHXMode,
    kQuillonHXWet,
    kQuillonHXGainReductionMeter,
    kMeterTag,
    {265, 66},
    {315, 154},
    kImageMeterLit,
    kImageMeterPatch,
    kImageMeterUnlit,
    {218, 5, 446, 45},
    kNamePlateTag,
    {kAboutRect,
     kAboutBoxTag,
     {kAboutRect.left + 224, kAboutRect.top + 130, kAboutRect.right - 224, kAboutRect.top + 153},
     {425, 70, 525, 80},
     nullptr,
     {}},
    kImageAboutBox,
};

}  // namespace

// Pointers to members let one loop serve all five knobs and fields of any panel instance. A row
// added to the edit-knob loop in buildControls needs an entry here too, because that loop uses the
// lookup result without a null test.
const QuillonHXEditor::TypedEntry QuillonHXEditor::kTypedEntries[] = {
    {kQuillonHXRatio, 50, &QuillonHXEditor::ratioKnob, &QuillonHXEditor::ratioField},
    {kQuillonHXCompression, 51, &QuillonHXEditor::compressionKnob, &QuillonHXEditor::compressionField},
    {kQuillonHXMakeup, 52, &QuillonHXEditor::makeupKnob, &QuillonHXEditor::makeupField},
    {kQuillonHXDry, 53, &QuillonHXEditor::dryKnob, &QuillonHXEditor::dryField},
    {kQuillonHXWet, 54, &QuillonHXEditor::wetKnob, &QuillonHXEditor::wetField},
};

// Null means the parameter has no typed entry, which callers use to fall back on ProductPanel.
const QuillonHXEditor::TypedEntry* QuillonHXEditor::typedEntryOf(int32_t index) {
  for (const TypedEntry& entry : kTypedEntries)
    if (entry.parameter == index) return &entry;
  return nullptr;
}

// Looks up by the field's own tag, not by parameter: tag 52 finds the make-up entry.
const QuillonHXEditor::TypedEntry* QuillonHXEditor::typedEntryOfField(int32_t tag) {
  for (const TypedEntry& entry : kTypedEntries)
    if (entry.fieldTag == tag) return &entry;
  return nullptr;
}

// Creates no controls itself; the pointers start out null. kTraits has static storage, so it
// outlives every panel built from it.
QuillonHXEditor::QuillonHXEditor(KRVMasterGraphicalEngine* owner) : ProductPanel(kPanelRect, kTraits, owner) {}

// Frees no control by itself, since the members are raw pointers; fields that never had a view are
// deleted in close().
QuillonHXEditor::~QuillonHXEditor() = default;

// Null for a parameter without a typed entry, and also for one of the five while its knob does not
// exist.
CEditKnob* QuillonHXEditor::editKnobOf(int32_t index) const {
  const TypedEntry* entry = typedEntryOf(index);
  return entry ? this->*(entry->knob) : nullptr;
}

KRVTextEdit* QuillonHXEditor::valueFieldOf(int32_t index) const {
  const TypedEntry* entry = typedEntryOf(index);
  return entry ? this->*(entry->field) : nullptr;
}

void QuillonHXEditor::open() {
  ProductPanel::open();
  valueFieldRedrawCountdown = 0;
}

// Fills the control pointers that the rest of the class reads. Plain controls come first, then the
// five edit knobs, each with a field created beside it.
void QuillonHXEditor::buildControls() {
  // The order is the drawing order.
  processSwitch =
      addToPanel(panelContainer, makeProcessSwitch<KRVVerticalSwitch>(
                                     516, 42, kQuillonHXProcess, quillonHXImage(kImageProcessSwitch), kProcessTip));
  dryStatusButton = addToPanel(panelContainer, makeOnOffButton(kQuillonHXDryStatus, 408, 128, kImageDryStatusButton));
  wetStatusButton = addToPanel(panelContainer, makeOnOffButton(kQuillonHXWetStatus, 523, 128, kImageWetStatusButton));
  autoTimesButton = addToPanel(panelContainer, makeOnOffButton(kQuillonHXAutoTimes, 120, 48, kImageAutoTimesButton));
  modeKnob = addToPanel(panelContainer, makeKnob<KRVAnimKnob>(kModeRow));
  attackKnob = addToPanel(panelContainer, makeKnob<KRVAnimKnob>(kAttackRow));
  releaseKnob = addToPanel(panelContainer, makeKnob<KRVAnimKnob>(kReleaseRow));
  sidechainFilterKnob = addToPanel(panelContainer, makeKnob<CReversedKnob>(kScHpfRow));
  valveKnob = addToPanel(panelContainer, makeKnob<CReversedKnob>(kValveRow));
  for (const PanelKnobRow* row : {&kMakeupRow, &kDryRow, &kCompressionRow, &kWetRow, &kRatioRow}) {
    const TypedEntry* entry = typedEntryOf(row->tag);
    CEditKnob* knob = makeKnob<CEditKnob>(*row, kReadoutExtraHeight);
    // Skipping here leaves both the knob and its field null, so the pair exists together or not at
    // all.
    if (!knob) continue;
    // Gives the knob the panel to ask for its value field; without it there is no typed entry.
    knob->setEditor(this);
    this->*(entry->knob) = addToPanel(panelContainer, knob);
    // Off the panel until the user types into it.
    this->*(entry->field) = makeValueField(entry->fieldTag, knob->getRect());
  }
}

// The fields go first: releaseHiddenFields asks each one for its view, and a field that had a view
// may no longer exist once the base has closed the panel.
void QuillonHXEditor::close() {
  releaseHiddenFields();
  ProductPanel::close();
}

// A field the user never typed into has no view and is in no container, so
// nothing else would delete it; a field that had a view goes with it.
void QuillonHXEditor::releaseHiddenFields() {
  for (const TypedEntry& entry : kTypedEntries) {
    // A reference to the member itself, so the assignment at the end of the loop clears the
    // panel's pointer and not a copy.
    KRVTextEdit*& field = this->*(entry.field);
    if (field && !field->getEngineView()) delete field;
    field = nullptr;
  }
}

// Drops the pointers without deleting anything. The value fields are not listed because
// releaseHiddenFields has its own reset for them.
void QuillonHXEditor::forgetControls() {
  processSwitch = nullptr;
  autoTimesButton = dryStatusButton = wetStatusButton = nullptr;
  modeKnob = attackKnob = releaseKnob = nullptr;
  valveKnob = sidechainFilterKnob = nullptr;
  ratioKnob = makeupKnob = dryKnob = wetKnob = compressionKnob = nullptr;
  valueFieldRedrawCountdown = 0;
}

// The five typed parameters give null here; parameterChanged handles them before the base class
// gets a turn.
KRVBaseControl* QuillonHXEditor::controlOf(int32_t index) const {
  switch (index) {
    case kQuillonHXProcess:
      return processSwitch;
    case kQuillonHXMode:
      return modeKnob;
    case kQuillonHXScHpf:
      return sidechainFilterKnob;
    case kQuillonHXValve:
      return valveKnob;
    case kQuillonHXAutoTimes:
      return autoTimesButton;
    case kQuillonHXAttack:
      return attackKnob;
    case kQuillonHXRelease:
      return releaseKnob;
    case kQuillonHXDryStatus:
      return dryStatusButton;
    case kQuillonHXWetStatus:
      return wetStatusButton;
    default:
      return nullptr;
  }
}

// The text is made from the value the knob holds after setValue, so dial and field agree. It is
// written even while the field is off the panel, so the field opens with the current value and
// commitValueField can tell whether the user changed it.
void QuillonHXEditor::showTypedValue(const TypedEntry& entry, double value) {
  CEditKnob* knob = this->*(entry.knob);
  if (!knob) return;
  knob->setValue(value);
  knob->redraw();
  if (KRVTextEdit* field = this->*(entry.field)) {
    char text[32] = {};
    getParameterDisplay(entry.parameter, knob->getValue(), text);
    field->setText(text);
  }
}

// Only displays; for a typed parameter nothing is sent to the engine from here.
void QuillonHXEditor::parameterChanged(int32_t index, double value) {
  if (const TypedEntry* entry = typedEntryOf(index)) return showTypedValue(*entry, value);
  ProductPanel::parameterChanged(index, value);
}

// For a value field the value argument is ignored, because the entry is in the field's text. An
// edit knob carries its parameter index as tag, so its own movement takes the ordinary path below.
void QuillonHXEditor::controlChanged(int32_t tag, double value) {
  if (const TypedEntry* entry = typedEntryOfField(tag)) {
    commitValueField(entry->parameter, this->*(entry->field), this->*(entry->knob));
    return;
  }
  ProductPanel::controlChanged(tag, value);
}

// Does nothing while there is no panel or engine, or for a parameter without a field.
void QuillonHXEditor::showValueField(int32_t index) {
  if (!panelContainer || !engine) return;
  KRVTextEdit* field = valueFieldOf(index);
  if (!field) return;
  // On top of every control; the view made on the first add is kept.
  if (!panelContainer->containsControl(field, false)) panelContainer->addControl(field);
  if (auto* view = dynamic_cast<KRVEngineTextEdit*>(field->getEngineView())) view->beginTextInput();
}

// Compares the field with the display text of the knob's current value, then either sends the
// entry or restores the old display. In both cases the field then leaves the panel and the knob's
// read-out comes back.
void QuillonHXEditor::commitValueField(int32_t index, KRVTextEdit* field, CEditKnob* knob) {
  if (!panelContainer || !engine || !field || !knob) return;
  char shown[32] = {};
  getParameterDisplay(index, knob->getValue(), shown);
  double value = 0.0;
  // An entry that leaves the shown text as it was (Escape, or Enter without
  // typing) keeps the old value instead of sending it rounded to the grid.
  const bool typed = std::strcmp(field->getText(), shown) != 0;
  // Text that cannot be converted ends up in the same branch as unchanged text: knob and field are
  // set back to the current value and the engine receives nothing.
  if (typed && quillonHXTextToValue(index, field->getText(), &value))
    engine->setParameterFromEditor(index, value);
  else
    parameterChanged(index, knob->getValue());
  if (auto* view = dynamic_cast<KRVEngineTextEdit*>(field->getEngineView())) view->reservedA();
  // The member pointer is kept, so the next showValueField adds the same field again.
  panelContainer->removeControl(field);
  // Keeps the read-out visible without a countdown, so the result of the entry can be seen where
  // the field was.
  knob->setHighlighted(true);
  valueFieldRedrawCountdown = kFieldRedrawTicks;
}

void QuillonHXEditor::idle() {
  ProductPanel::idle();
  runEditKnobCountdowns();
}

// Runs once per idle tick. The hover countdown of every knob advances each time, while redraws
// happen only for a while after an entry.
void QuillonHXEditor::runEditKnobCountdowns() {
  // Tested before the decrement, so a countdown of 10 gives exactly ten redraws: the tick that
  // takes it from 1 to 0 still redraws, the next does not.
  const bool redrawKnobs = valueFieldRedrawCountdown > 0;
  if (redrawKnobs) --valueFieldRedrawCountdown;
  for (const TypedEntry& entry : kTypedEntries) {
    CEditKnob* knob = this->*(entry.knob);
    if (!knob) continue;
    knob->tickHover();
    if (redrawKnobs) knob->redraw();
  }
}
