/*
 * Describes the panel's switch and six knobs as constant rows and hands the rest of the layout to
 * the ProductPanel base as one traits value. The constructor only passes these constants on.
 * buildControls creates the controls, adds them to panelContainer and keeps plain pointers to
 * them, and forgetControls clears those pointers again. knobOf and controlOf turn a parameter
 * index into such a pointer, so they give null for a slot whose control is not built. One set of
 * slot numbers serves both as control tags and as lookup indices.
 */
#include "quillonEditor.h"

#include "KRVAnimKnob.h"
#include "KRVHorizontalSwitch.h"
#include "PanelControls.h"
#include "quillonPanelImages.h"

namespace {

// The numbers leave gaps: 1 and 8 to 12 have no control here. Each control takes its slot as its
// tag, so changing a value moves both the tag and the index that knobOf and controlOf answer to.
enum QuillonSlot : int32_t {
  kProcess = 0,
  kRatio = 2,
  kAttackRatio = 3,
  kTime = 4,
  kCompression = 5,
  kOutput = 6,
  kValveLevel = 7,
  kGainReductionMeter = 13,
};

constexpr const char* kProcessTip = "Engages compression (Valve / Clear) or disengages (Off) plug-in's processing";
constexpr const char* kTimeTip = "Sets up the combined attack and release time";
constexpr const char* kCompressionTip = "Controls the amount of gain reduction by adjusting the threshold point";
constexpr const char* kOutputTip = "Controls the level of the processed signal";
constexpr const char* kRatioTip = "Controls current compression ratio";
constexpr const char* kAttackRatioTip = "Controls the ratio between the attack and release";
constexpr const char* kValveLevelTip = "Sets up a valve processing reference level";
constexpr const char* kCreditLine = "AAX Native by Avid Technology";

// The three stepped knobs drag over the same range with shift held.
constexpr PanelKnobRow kTimeRow{.tag = kTime,
                                .left = 28,
                                .top = 143,
                                .image = kQuillonImageTimeKnob,
                                .frames = 21,
                                .columns = 5,
                                .reset = 0.5,
                                .dragRange = 300,
                                .wheelStep = 0.1,
                                .fineWheelFactor = 0.5,
                                .tooltip = kTimeTip};
// A frame is shown 114 pixels wide, so this knob spans x 143 to 257 and fits between the time
// knob, which ends at 142, and the output knob, which starts at 258.
constexpr PanelKnobRow kCompressionRow{.tag = kCompression,
                                       .left = 143,
                                       .top = 143,
                                       .image = kQuillonImageCompressionKnob,
                                       .frames = 41,
                                       .columns = 7,
                                       .reset = 0.5,
                                       .dragRange = 300,
                                       .wheelStep = 0.05,
                                       .fineWheelFactor = 0.2,
                                       .tooltip = kCompressionTip};
// The output knob resets to 0, not to the parameter's default.
constexpr PanelKnobRow kOutputRow{.tag = kOutput,
                                  .left = 258,
                                  .top = 143,
                                  .image = kQuillonImageOutputKnob,
                                  .frames = 61,
                                  .columns = 8,
                                  .reset = 0.0,
                                  .dragRange = 300,
                                  .wheelStep = 1.0 / 60,
                                  .fineWheelFactor = 0.2,
                                  .tooltip = kOutputTip};
// Seven frames leave six gaps, so a wheel step of 1/6 is one ratio step: 0.5 is step 3 in the
// engine, 6 * 0.5 + 0.5 truncated, and 4/6 is step 4.
constexpr PanelKnobRow kRatioRow{.tag = kRatio,
                                 .left = 50,
                                 .top = 50,
                                 .image = kQuillonImageRatioKnob,
                                 .frames = 7,
                                 .columns = 1,
                                 .reset = 0.5,
                                 .dragRange = 150,
                                 .wheelStep = 1.0 / 6,
                                 .fineWheelFactor = 1,
                                 .tooltip = kRatioTip,
                                 .fineDragRange = 150};
// The reset value 0.5 is step 3 in the engine, which runs the time filter 10 times per sample
// while the detector rises.
constexpr PanelKnobRow kAttackRatioRow{.tag = kAttackRatio,
                                       .left = 31,
                                       .top = 123,
                                       .image = kQuillonImageAttackRatioKnob,
                                       .frames = 7,
                                       .columns = 1,
                                       .reset = 0.5,
                                       .dragRange = 100,
                                       .wheelStep = 1.0 / 7,
                                       .fineWheelFactor = 1,
                                       .tooltip = kAttackRatioTip,
                                       .fineDragRange = 100};
// The reset value 0.5 selects the engine's neutral pair, where drive and output factors are both
// 1.
constexpr PanelKnobRow kValveLevelRow{.tag = kValveLevel,
                                      .left = 267,
                                      .top = 92,
                                      .image = kQuillonImageValveLevelKnob,
                                      .frames = 7,
                                      .columns = 1,
                                      .reset = 0.5,
                                      .dragRange = 100,
                                      .wheelStep = 1.0 / 7,
                                      .fineWheelFactor = 1,
                                      .tooltip = kValveLevelTip,
                                      .fineDragRange = 100};

// A row names its film strip by id alone. The bitmap is looked up here, when the knob is made, so
// the rows can stay compile-time constants.
KRVAnimKnob* makeKnob(const PanelKnobRow& row) { return makePanelKnob<KRVAnimKnob>(row, quillonPanelImage(row.image)); }

// The about box covers the whole panel, 400 by 275. The rectangles derived from it in kTraits
// follow its size: the first comes to 110, 130, 290, 154 and the last is 400 wide.
constexpr KRVRect kAboutRect = quillonEditor::kPanelRect;
// Entries are matched to the fields of Traits by position, so they must keep that struct's order.
// Swapping neighbours of one type, such as kRatio and kValveLevel, would still compile.
constexpr ProductPanel::Traits kTraits{
    quillonEditor::kBrowserOpenRect,
    quillonPanelImage,
    kQuillonImagePanel,
    kProcess,
    kRatio,
    kValveLevel,
    kGainReductionMeter,
    quillonEditor::kMeterTag,
    {150, 66},
    {200, 155},
    kQuillonImageMeterLit,
    kQuillonImageMeterPatch,
    kQuillonImageMeterUnlit,
    {85, 5, 313, 45},
    quillonEditor::kNamePlateTag,
    {kAboutRect,
     quillonEditor::kAboutBoxTag,
     {kAboutRect.left + 110, kAboutRect.top + 130, kAboutRect.right - 110, kAboutRect.top + 154},
     {296, 69, 396, 79},
     kCreditLine,
     {0, 208, kAboutRect.right - kAboutRect.left, 218}},
    kQuillonImageAboutBox,
};

}  // namespace

// kTraits has static storage, so it outlives the editor whether the base copies it or refers to
// it.
quillonEditor::quillonEditor(KRVMasterGraphicalEngine* owner) : ProductPanel(kPanelRect, kTraits, owner) {}

quillonEditor::~quillonEditor() = default;

// The process slot and the meter slot fall to the default and give null, since neither belongs to
// a knob.
KRVAnimKnob* quillonEditor::knobOf(int32_t index) const {
  switch (index) {
    case kRatio:
      return ratioKnob;
    case kAttackRatio:
      return attackRatioKnob;
    case kTime:
      return timeKnob;
    case kCompression:
      return compressionKnob;
    case kOutput:
      return outputKnob;
    case kValveLevel:
      return valveLevelKnob;
    default:
      return nullptr;
  }
}

// The process switch is not a KRVAnimKnob, so it is answered here and the other indices go to
// knobOf.
KRVBaseControl* quillonEditor::controlOf(int32_t index) const {
  if (index == kProcess) return processSwitch;
  return knobOf(index);
}

void quillonEditor::buildControls() {
  // The order is the drawing order: the attack-ratio knob lies above the
  // time knob where their rectangles overlap.
  processSwitch =
      addToPanel(panelContainer, makeProcessSwitch<KRVHorizontalSwitch>(
                                     262, 46, kProcess, quillonPanelImage(kQuillonImageProcessSwitch), kProcessTip));
  timeKnob = addToPanel(panelContainer, makeKnob(kTimeRow));
  compressionKnob = addToPanel(panelContainer, makeKnob(kCompressionRow));
  outputKnob = addToPanel(panelContainer, makeKnob(kOutputRow));
  ratioKnob = addToPanel(panelContainer, makeKnob(kRatioRow));
  attackRatioKnob = addToPanel(panelContainer, makeKnob(kAttackRatioRow));
  // This knob, 31 pixels square at 267, 92, lies wholly inside the switch's rectangle, which is
  // 106 by 78 at 262, 46. The switch must therefore be added before it, or it would cover the
  // knob.
  valveLevelKnob = addToPanel(panelContainer, makeKnob(kValveLevelRow));
}

// Clears each pointer that buildControls sets and deletes nothing. A control added there needs
// clearing here too, or the lookups could return a pointer to a control that is gone.
void quillonEditor::forgetControls() {
  processSwitch = nullptr;
  attackRatioKnob = timeKnob = ratioKnob = valveLevelKnob = outputKnob = compressionKnob = nullptr;
}
