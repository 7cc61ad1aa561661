/*
 * Builds the control panel of the plug-in and carries values between its controls and the engine.
 * open() creates the panel and the about layer, and the editor keeps plain pointers to the views
 * until close() clears them. Values from the engine arrive in parameterChanged(), which updates
 * the process switch or a knob and leaves the rest to the shared panel code. User actions arrive
 * in controlChanged() and go to the engine as parameter changes. The needle state is shared by
 * notifications and idle(), which moves the meter.
 */
#include "quillonEditor.h"

#include "CInfo.h"
#include "CQuillonVuMeter2.h"
#include "KRVAnimKnob.h"
#include "KRVGuiCommandTag.h"
#include "KRVHorizontalSwitch.h"
#include "KRVKickButton.h"
#include "KRVMasterGraphicalEngine.h"
#include "KRVProductHooks.h"
#include "KRVProductVersion.h"
#include "KRVViewContainer.h"
#include "PanelControls.h"
#include "PanelNotifications.h"
#include "quillonPanelImages.h"

namespace {

// These numbers serve both as parameter indices and as control tags. kRatio to kValveLevel must
// stay contiguous, because controlChanged() tests them as a range, and each of them needs a case
// in knobOf(). The meter slot equals KRV_EDITION_METER_SLOT in the edition's configuration.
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

// Tells the shared notification code which slot is the meter and which panel rectangles this
// editor uses.
constexpr PanelTraits kTraits{kGainReductionMeter, quillonEditor::kPanelRect, quillonEditor::kBrowserOpenRect};

constexpr const char* kProcessTip = "Engages compression (Valve / Clear) or disengages (Off) plug-in's processing";
constexpr const char* kTimeTip = "Sets up the combined attack and release time";
constexpr const char* kCompressionTip = "Controls the amount of gain reduction by adjusting the threshold point";
constexpr const char* kOutputTip = "Controls the level of the processed signal";
constexpr const char* kRatioTip = "Controls current compression ratio";
constexpr const char* kAttackRatioTip = "Controls the ratio between the attack and release";
constexpr const char* kValveLevelTip = "Sets up a valve processing reference level";
constexpr const char* kCreditLine = "AAX Native by Avid Technology";

// The three stepped knobs drag over the same range with shift held.
constexpr PanelKnobRow kTimeRow{kTime, 28, 143, kQuillonImageTimeKnob, 21, 5, 0.5, 300, 0.1, 0.5, kTimeTip};
constexpr PanelKnobRow kCompressionRow{
    kCompression, 143, 143, kQuillonImageCompressionKnob, 41, 7, 0.5, 300, 0.05, 0.2, kCompressionTip};
// The output knob resets to 0, not to the parameter's default.
constexpr PanelKnobRow kOutputRow{kOutput,  258, 143,       kQuillonImageOutputKnob, 61, 8, 0.0, 300,
                                  1.0 / 60, 0.2, kOutputTip};
constexpr PanelKnobRow kRatioRow{kRatio, 50, 50, kQuillonImageRatioKnob, 7, 1, 0.5, 150, 1.0 / 6, 1, kRatioTip, 150};
constexpr PanelKnobRow kAttackRatioRow{
    kAttackRatio, 31, 123, kQuillonImageAttackRatioKnob, 7, 1, 0.5, 100, 1.0 / 7, 1, kAttackRatioTip, 100};
constexpr PanelKnobRow kValveLevelRow{kValveLevel,    267, 92, kQuillonImageValveLevelKnob, 7, 1, 0.5, 100, 1.0 / 7, 1,
                                      kValveLevelTip, 100};

// The row supplies the tag, position and behaviour, and its image id selects the picture.
KRVAnimKnob* makeKnob(const PanelKnobRow& row) { return makePanelKnob<KRVAnimKnob>(row, quillonPanelImage(row.image)); }

}  // namespace

quillonEditor::quillonEditor(KRVMasterGraphicalEngine* owner) : KRVBaseEditor(kPanelRect, owner) {}

quillonEditor::~quillonEditor() = default;

// Null for a slot without a knob, and also for a knob slot while the panel is closed, since the
// pointers are cleared then. parameterChanged() relies on this to avoid touching views that are
// gone.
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

// Does nothing without an engine. If the panel container can't be made, the control pointers stay
// null, but the about layer is still attempted.
void quillonEditor::open() {
  if (!engine) return;
  panelContainer = attachPanelContainer(engine, kPanelRect, quillonPanelImage(kQuillonImagePanel));
  if (panelContainer) buildControls();
  buildAboutBox();
  // Starts the meter from a clean state, so nothing from an earlier session of the window moves
  // the needle.
  needle.clear();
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
  valveLevelKnob = addToPanel(panelContainer, makeKnob(kValveLevelRow));
  // The meter is added after the knobs and carries its own tag, kMeterTag, rather than its
  // parameter slot; its values come through the notification path.
  meter = addToPanel(panelContainer, makePanelMeter(150, 66, kMeterTag, quillonPanelImage(kQuillonImageMeterLit),
                                                    quillonPanelImage(kQuillonImageMeterPatch),
                                                    quillonPanelImage(kQuillonImageMeterUnlit), {200, 155}));
  nameButton = addToPanel(panelContainer, makeNamePlate({85, 5, 313, 45}, kNamePlateTag));
}

void quillonEditor::buildAboutBox() {
  const KRVRect box = kPanelRect;
  const CInfo::Layout layout{box,
                             kAboutBoxTag,
                             {box.left + 110, box.top + 130, box.right - 110, box.top + 154},
                             {296, 69, 396, 79},
                             kCreditLine,
                             {0, 208, box.right - box.left, 218}};
  // Returns the layer and also fills in aboutBox, so both pointers have to be cleared together in
  // forgetPanel().
  aboutContainer = makeAboutLayer(engine, layout, quillonPanelImage(kQuillonImageAboutBox), &aboutBox);
}

// Drops the pointers only; no view is released here.
void quillonEditor::close() { forgetPanel(); }

// Every view pointer must be listed here. One left out would dangle after the window closes, and a
// late parameterChanged() could use it. A new control therefore needs a line here as well as in
// buildControls().
void quillonEditor::forgetPanel() {
  panelContainer = aboutContainer = nullptr;
  processSwitch = nullptr;
  attackRatioKnob = timeKnob = ratioKnob = valveLevelKnob = outputKnob = compressionKnob = nullptr;
  meter = nullptr;
  nameButton = nullptr;
  aboutBox = nullptr;
  needle.clear();
}

void quillonEditor::parameterChanged(int32_t index, double value) {
  // The left position of the Process switch is Valve, the right one Off.
  if (index == kProcess) return showPanelProcess(processSwitch, meter, value);
  if (KRVAnimKnob* knob = knobOf(index)) {
    knob->setValue(value);
    knob->redraw();
    return;
  }
  // Reached by the meter slot, the about commands and any other index without a control of its
  // own.
  handlePanelNotification(*this, kTraits, needle, meter, aboutContainer, index, value);
}

void quillonEditor::controlChanged(int32_t tag, double value) {
  if (!engine) return;
  // The switch runs opposite to the parameter: its left end, 0, sends 1.0, and its right end, 1,
  // sends 0.0.
  if (tag == kProcess) return engine->setParameterFromEditor(kProcess, 1.0 - value);
  // Knob tags are the parameter indices, 2 to 7, so tag and value pass through unchanged.
  if (tag >= kRatio && tag <= kValveLevel) return engine->setParameterFromEditor(tag, value);
  // The about layer is not shown directly. The request goes to the engine as a command with a
  // fixed 1.0, whatever value the button reports, and the about box asks to be hidden in the same
  // way.
  if (tag == kNamePlateTag) return engine->setParameterFromEditor(kTagShowAbout, 1.0);
  if (tag == kAboutBoxTag) engine->setParameterFromEditor(kTagHideAbout, 1.0);
}

// Has to be called repeatedly for the needle to move; with the panel closed, meter is null and the
// needle state is cleared.
void quillonEditor::idle() { movePanelNeedle(needle, meter); }
