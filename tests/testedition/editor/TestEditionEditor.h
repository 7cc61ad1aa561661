// The test edition's product editor: one container with one control of each
// framework kind, values shown both ways, and what reached it recorded.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "KRVBaseEditor.h"

class KRVAnimKnob;
class KRVBaseControl;
class KRVBitmap;
class KRVCustomControl;
class KRVKickButton;
class KRVOnOffButton;
class KRVTextEdit;
class KRVVerticalSwitch;
class KRVViewContainer;

class TestEditionEditor : public KRVBaseEditor {
 public:
  static constexpr int32_t kKnobTag = 0;
  static constexpr int32_t kButtonTag = 1;
  static constexpr int32_t kSwitchTag = 2;
  static constexpr int32_t kFieldTag = 3;
  static constexpr int32_t kCustomTag = 4;
  static constexpr int32_t kKickTag = 13;
  static constexpr KRVRect kPanel{0, 0, 240, 160};
  // Where each control sits in the panel (the container starts at 10, 10).
  static constexpr KRVRect kContainerRect{10, 10, 230, 150};
  static constexpr KRVRect kKnobRect{10, 10, 50, 50};
  static constexpr KRVRect kButtonRect{60, 10, 100, 30};
  static constexpr KRVRect kSwitchRect{110, 10, 130, 94};
  static constexpr KRVRect kFieldRect{10, 60, 100, 80};
  static constexpr KRVRect kCustomRect{140, 40, 200, 70};
  static constexpr KRVRect kKickRect{140, 10, 180, 30};

  explicit TestEditionEditor(KRVMasterGraphicalEngine* engine);
  ~TestEditionEditor() override;

  void open() override;
  void close() override;
  void parameterChanged(int32_t index, double value) override;
  void controlChanged(int32_t tag, double value) override;
  void idle() override;

  // The control of a tag while open; null otherwise.
  KRVBaseControl* control(int32_t tag) const;
  KRVAnimKnob* knob = nullptr;
  KRVOnOffButton* button = nullptr;
  KRVVerticalSwitch* verticalSwitch = nullptr;
  KRVTextEdit* field = nullptr;
  KRVCustomControl* custom = nullptr;
  KRVKickButton* kick = nullptr;
  KRVViewContainer* container = nullptr;

  // What reached the editor, in order ("open", "close", "parameter 3 0.5", "control 0 0.4").
  std::vector<std::string> log;
  int32_t idleTicks = 0;
  // Runs at every idle tick, before the count.
  std::function<void()> onIdle;

 private:
  KRVBitmap* strip;
};
