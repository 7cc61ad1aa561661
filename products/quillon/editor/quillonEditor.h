// The plain edition's panel: 400 x 275 pixels under the preset band, with
// the Process switch, six film-strip knobs, the needle meter, the name plate
// and the about box. It turns control changes into parameter changes, shows
// the values pushed into it, moves the needle at each idle tick, grows while
// the preset browser is open, and shows and hides the about box.
#pragma once

#include <cstdint>

#include "ProductPanel.h"

class KRVAnimKnob;
class KRVHorizontalSwitch;

class quillonEditor : public ProductPanel {
 public:
  static constexpr KRVRect kPanelRect{0, 0, 400, 275};
  static constexpr KRVRect kBrowserOpenRect{0, 0, 420, 415};
  static constexpr int32_t kMeterTag = 15;
  static constexpr int32_t kNamePlateTag = 14;
  static constexpr int32_t kAboutBoxTag = 28;

  explicit quillonEditor(KRVMasterGraphicalEngine* engine);
  ~quillonEditor() override;

  KRVHorizontalSwitch* getProcessSwitch() const { return processSwitch; }
  // The knob of parameter 2 .. 7, or null.
  KRVAnimKnob* knobOf(int32_t index) const;

 private:
  void buildControls() override;
  KRVBaseControl* controlOf(int32_t index) const override;
  void forgetControls() override;

  KRVHorizontalSwitch* processSwitch = nullptr;
  KRVAnimKnob* attackRatioKnob = nullptr;
  KRVAnimKnob* timeKnob = nullptr;
  KRVAnimKnob* ratioKnob = nullptr;
  KRVAnimKnob* valveLevelKnob = nullptr;
  KRVAnimKnob* outputKnob = nullptr;
  KRVAnimKnob* compressionKnob = nullptr;
};
