// The mastering edition's panel: 630 x 275 pixels of bitmap-skinned
// controls under the preset band. It turns every control change into a
// parameter change, shows every value pushed into it, moves the
// gain-reduction needle at each idle tick, grows while the preset browser is
// open, and shows and hides the about box.
#pragma once

#include <cstdint>

#include "KRVBaseEditor.h"
#include "NeedleMotion.h"

class CEditKnob;
class CInfo;
class CQuillonVuMeter2;
class CReversedKnob;
class KRVAnimKnob;
class KRVBaseControl;
class KRVKickButton;
class KRVOnOffButton;
class KRVTextEdit;
class KRVVerticalSwitch;
class KRVViewContainer;

class QuillonHXEditor : public KRVBaseEditor {
 public:
  static constexpr KRVRect kPanelRect{0, 0, 630, 275};
  static constexpr KRVRect kBrowserOpenRect{0, 0, 630, 415};
  // Idle ticks during which the edit knobs redraw after a typed value.
  static constexpr int32_t kFieldRedrawTicks = 10;

  explicit QuillonHXEditor(KRVMasterGraphicalEngine* engine);
  ~QuillonHXEditor() override;

  void open() override;
  void close() override;
  void parameterChanged(int32_t index, double value) override;
  void controlChanged(int32_t tag, double value) override;
  void idle() override;

  // Puts the value field of parameter 7, 8, 9, 11 or 13 over its knob's
  // read-out and starts typing into it.
  void showValueField(int32_t index);
  // Ends an entry: sends the typed value, or shows the old one again, and
  // takes the field off the panel.
  void commitValueField(int32_t index, KRVTextEdit* field, CEditKnob* knob);

  KRVViewContainer* getPanelContainer() const { return panelContainer; }
  KRVViewContainer* getAboutContainer() const { return aboutContainer; }
  CQuillonVuMeter2* getMeter() const { return meter; }
  CInfo* getAboutBox() const { return aboutBox; }
  const NeedleMotion& getNeedle() const { return needle; }
  // The edit knob and the value field of parameter 7, 8, 9, 11 or 13.
  CEditKnob* editKnobOf(int32_t index) const;
  KRVTextEdit* valueFieldOf(int32_t index) const;
  int32_t getFieldRedrawCountdown() const { return valueFieldRedrawCountdown; }

 private:
  // One edit knob with its field, by parameter.
  struct TypedEntry {
    int32_t parameter;
    int32_t fieldTag;
    CEditKnob* QuillonHXEditor::*knob;
    KRVTextEdit* QuillonHXEditor::*field;
  };
  static const TypedEntry kTypedEntries[];
  static const TypedEntry* typedEntryOf(int32_t index);
  static const TypedEntry* typedEntryOfField(int32_t tag);

  void buildControls();
  void buildAboutBox();
  // The control that shows a parameter of the plain dispatch, or null.
  KRVBaseControl* controlOf(int32_t index) const;
  void showTypedValue(const TypedEntry& entry, double value);
  void runEditKnobCountdowns();
  void releaseHiddenFields();
  void forgetPanel();

  KRVViewContainer* panelContainer = nullptr;
  KRVViewContainer* aboutContainer = nullptr;
  KRVVerticalSwitch* processSwitch = nullptr;
  KRVOnOffButton* autoTimesButton = nullptr;
  KRVOnOffButton* dryStatusButton = nullptr;
  KRVOnOffButton* wetStatusButton = nullptr;
  KRVAnimKnob* modeKnob = nullptr;
  KRVAnimKnob* attackKnob = nullptr;
  KRVAnimKnob* releaseKnob = nullptr;
  CReversedKnob* valveKnob = nullptr;
  CReversedKnob* sidechainFilterKnob = nullptr;
  CEditKnob* ratioKnob = nullptr;
  CEditKnob* makeupKnob = nullptr;
  CEditKnob* dryKnob = nullptr;
  CEditKnob* wetKnob = nullptr;
  CEditKnob* compressionKnob = nullptr;
  CQuillonVuMeter2* meter = nullptr;
  int32_t valueFieldRedrawCountdown = 0;
  KRVTextEdit* ratioField = nullptr;
  KRVTextEdit* compressionField = nullptr;
  KRVTextEdit* makeupField = nullptr;
  KRVTextEdit* dryField = nullptr;
  KRVTextEdit* wetField = nullptr;
  KRVKickButton* nameButton = nullptr;
  CInfo* aboutBox = nullptr;
  NeedleMotion needle;
};
