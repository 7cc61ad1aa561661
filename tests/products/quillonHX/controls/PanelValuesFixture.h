// Both panels' value tests: the panel opened headless in the echoing host
// with its controls in drawing order, and the runs both panels go through
// alike, each over its own cases where they differ.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "CQuillonVuMeter2.h"
#include "EchoingPanelHost.h"
#include "KRVBaseControl.h"
#include "PanelTableText.h"

struct ControlChangeCase {
  int32_t tag;
  double value;
  int32_t index;  // -1: nothing goes out
  double sent;
};

template <class Wrapper, size_t kControlCount>
class PanelValuesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(wrapper.openHeadless());
    controls = controlsOf(wrapper.panel()->getPanelContainer());
    ASSERT_EQ(controls.size(), kControlCount);
  }
  KRVBaseControl* control(int32_t tag) {
    for (KRVBaseControl* c : controls)
      if (c->getTag() == tag) return c;
    return nullptr;
  }
  std::vector<double> values() {
    std::vector<double> v;
    for (KRVBaseControl* c : controls) v.push_back(c->getValue());
    return v;
  }

  // Slot 0 shows inverted on the switch; its Off step unlights the meter's face.
  void expectProcessShowsInvertedAndLightsTheMeterFace() {
    const struct {
      double value;
      double switchShows;
      bool lit;
    } cases[] = {{1.0, 0.0, true}, {0.5, 0.5, true}, {0.0, 1.0, false}, {0.24, 0.76, false}, {0.25, 0.75, true}};
    for (const auto& c : cases) {
      wrapper.setParameterFromHost(0, c.value);
      EXPECT_DOUBLE_EQ(control(0)->getValue(), c.switchShows) << c.value;
      EXPECT_EQ(wrapper.panel()->getMeter()->isFaceLit(), c.lit) << c.value;
    }
  }

  template <size_t N>
  void expectControlChangesSend(const ControlChangeCase (&cases)[N]) {
    wrapper.echo = false;
    for (const ControlChangeCase& c : cases) {
      SCOPED_TRACE(testing::Message() << "tag " << c.tag << " = " << c.value);
      wrapper.sent.clear();
      wrapper.panel()->controlChanged(c.tag, c.value);
      if (c.index < 0) {
        EXPECT_TRUE(wrapper.sent.empty());
        continue;
      }
      ASSERT_EQ(wrapper.sent.size(), 1u);
      EXPECT_EQ(wrapper.sent[0].index, c.index);
      EXPECT_DOUBLE_EQ(wrapper.sent[0].value, c.sent);
    }
  }

  Wrapper wrapper;
  std::vector<KRVBaseControl*> controls;
};
