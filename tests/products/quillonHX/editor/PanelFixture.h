// The mastering panel in the echoing stand-in for the host, and the same
// scripted with double clicks and keys for typed entry.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CKRVViewContainerWrapper.h"
#include "EchoingPanelHost.h"
#include "KRVBaseControl.h"
#include "KRVFrame.h"
#include "KRVParameterModel.h"
#include "KRVProductHooks.h"
#include "KRVTickCounter.h"
#include "KRVVSTGUIEditorWrapperV1.h"
#include "KRVValueGuards.h"
#include "ManualLoopClock.h"
#include "PanelTableText.h"
#include "QuillonHXEditor.h"
#include "TkKeyEvent.h"

using PanelHost = EchoingPanelHost<QuillonHXEditor>;

class PanelWrapper : public ScriptedPanel<QuillonHXEditor> {
 public:
  void doubleClick(const KRVPoint& p) {
    click(p);
    loopClock.advance(100);
    press(p);
  }
  void type(const std::string& text) {
    for (char c : text) frame->platformKeyDown({uint32_t(static_cast<unsigned char>(c)), krvtk::VirtualKey::kNone, 0});
  }
  void key(krvtk::VirtualKey k) { frame->platformKeyDown({0, k, 0}); }
  // Empties the field being typed into, then types.
  void retype(const std::string& text) {
    for (int i = 0; i < 40; ++i) key(krvtk::VirtualKey::kBackspace);
    type(text);
  }
};

// A known set of host values: Valve, L, SC-HPF 380, Valve Mid, Auto, attack
// 2, release 4, 3:1, Compression 6.5, make-up 4.5 dB, Dry off at -24 dB, Wet
// on at -1.5 dB.
constexpr double kKnownValues[14] = {1.0,   0.25, 0.375, 0.5, 1.0, 4 / 12.0, 8 / 12.0,
                                     0.625, 0.65, 0.15,  0.0, 0.0, 1.0,      225 / 300.0};

// A replaceable tick count for the needle, put back when the test ends.
class TestTicks {
 public:
  explicit TestTicks(uint32_t start) : now(start) {
    krvSetTickSource([this] { return now; });
  }
  ~TestTicks() { krvSetTickSource(nullptr); }
  TestTicks(const TestTicks&) = delete;
  TestTicks& operator=(const TestTicks&) = delete;
  uint32_t now;
};
