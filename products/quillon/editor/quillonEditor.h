// The plain edition's panel: 400 x 275 pixels under the preset band, with
// the Process switch, six film-strip knobs, the needle meter, the name plate
// and the about box. It turns control changes into parameter changes, shows
// the values pushed into it, moves the needle at each idle tick, grows while
// the preset browser is open, and shows and hides the about box.
#pragma once

#include <cstdint>

#include "KRVBaseEditor.h"
#include "NeedleMotion.h"

class CInfo;
class CQuillonVuMeter2;
class KRVAnimKnob;
class KRVHorizontalSwitch;
class KRVKickButton;
class KRVViewContainer;

class quillonEditor : public KRVBaseEditor {
 public:
  static constexpr KRVRect kPanelRect{0, 0, 400, 275};
  static constexpr KRVRect kBrowserOpenRect{0, 0, 420, 415};
  static constexpr int32_t kMeterTag = 15;
  static constexpr int32_t kNamePlateTag = 14;
  static constexpr int32_t kAboutBoxTag = 28;

  explicit quillonEditor(KRVMasterGraphicalEngine* engine);
  ~quillonEditor() override;

  void open() override;
  void close() override;
  void parameterChanged(int32_t index, double value) override;
  void controlChanged(int32_t tag, double value) override;
  void idle() override;

  KRVViewContainer* getPanelContainer() const { return panelContainer; }
  KRVViewContainer* getAboutContainer() const { return aboutContainer; }
  KRVHorizontalSwitch* getProcessSwitch() const { return processSwitch; }
  CQuillonVuMeter2* getMeter() const { return meter; }
  CInfo* getAboutBox() const { return aboutBox; }
  const NeedleMotion& getNeedle() const { return needle; }
  // The knob of parameter 2 .. 7, or null.
  KRVAnimKnob* knobOf(int32_t index) const;

 private:
  void buildControls();
  void buildAboutBox();
  void forgetPanel();

  KRVViewContainer* panelContainer = nullptr;
  KRVViewContainer* aboutContainer = nullptr;
  KRVHorizontalSwitch* processSwitch = nullptr;
  KRVAnimKnob* attackRatioKnob = nullptr;
  KRVAnimKnob* timeKnob = nullptr;
  KRVAnimKnob* ratioKnob = nullptr;
  KRVAnimKnob* valveLevelKnob = nullptr;
  KRVAnimKnob* outputKnob = nullptr;
  KRVAnimKnob* compressionKnob = nullptr;
  CQuillonVuMeter2* meter = nullptr;
  KRVKickButton* nameButton = nullptr;
  CInfo* aboutBox = nullptr;
  NeedleMotion needle;
};
