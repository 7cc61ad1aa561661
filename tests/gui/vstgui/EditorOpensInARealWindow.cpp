// The test editor in a real X11 window under a private Xvfb: a click and a
// drag through the X server reach the engine, the idle timer driven only by
// pumping the loop polls the server's pointer and shows the tooltip, and the
// window closes and opens again.
#include <gtest/gtest.h>

#include "EditorProbes.h"
#include "KRVAnimKnob.h"
#include "PrivateXServer.h"

namespace {

using Editor = TestEditionEditor;

bool pumpUntil(const std::function<bool()>& condition, int maxMs = 5000) {
  return xtest::waitFor(
      condition, [] { krvtk::RunLoop::get().runFor(20); }, maxMs);
}

std::string pointAt(const KRVPoint& p) { return std::to_string(int(p.x)) + " " + std::to_string(int(p.y)); }

int xdotool(std::vector<std::string> args) {
  args.insert(args.begin(), "xdotool");
  return xtest::runToEnd(args);
}

}  // namespace

TEST(EditorWindow, OpensInARealWindowAndTakesClicksDragsAndIdleTicks) {
  const std::string missing = xtest::PrivateXServer::missingPrograms({"xdotool"});
  if (!missing.empty()) GTEST_SKIP() << missing;
  const xtest::PrivateXServer server;
  ASSERT_TRUE(server.started()) << "Xvfb did not start";
  ASSERT_NE(Halcyra::IdleUpdate_KRV_Handler::initGlobalIdle(), nullptr);

  ListedWrapper wrapper;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    wrapper.sent.clear();
    ASSERT_TRUE(wrapper.open(nullptr, krvtk::PlatformType::kX11Window));
    const std::string window = std::to_string(wrapper.getKRVFrame()->getWindowId());
    ASSERT_NE(window, "0");
    krvtk::RunLoop::get().runFor(300);

    const KRVPoint button = centreOf(Editor::kButtonRect);
    ASSERT_EQ(xdotool({"mousemove", "--window", window, std::to_string(int(button.x)), std::to_string(int(button.y)),
                       "click", "1"}),
              0);
    ASSERT_TRUE(pumpUntil([&] { return wrapper.sent.size() == 1; }));
    EXPECT_EQ(wrapper.sent[0].index, Editor::kButtonTag);

    const KRVPoint knob = centreOf(Editor::kKnobRect);
    ASSERT_EQ(xdotool({"mousemove", "--window", window, std::to_string(int(knob.x)), std::to_string(int(knob.y)),
                       "mousedown", "1", "mousemove_relative", "--", "30", "0", "mouseup", "1"}),
              0);
    ASSERT_TRUE(pumpUntil([&] { return !wrapper.editor()->knob->isEditing() && wrapper.sent.size() >= 3; }));
    EXPECT_EQ(wrapper.sent.back().index, Editor::kKnobTag);
    EXPECT_NEAR(wrapper.sent.back().value, 0.2, 1e-6);
    EXPECT_TRUE(wrapper.sent.back().editing);

    // The pointer rests over the knob: about 1.6 s of ticks bring its tooltip.
    ASSERT_EQ(xdotool({"mousemove", "--window", window, std::to_string(int(knob.x)), std::to_string(int(knob.y))}), 0);
    ASSERT_TRUE(pumpUntil([&] { return wrapper.getKRVFrame()->isTooltipShown(); }, 8000));
    EXPECT_EQ(wrapper.getKRVFrame()->getTooltipShownText(), "Alpha");
    KRVPoint where;
    wrapper.getMousePosition(&where);
    EXPECT_NEAR(where.x, knob.x, 1) << pointAt(where);
    EXPECT_NEAR(where.y, knob.y, 1);
    EXPECT_GT(wrapper.editor()->idleTicks, 40);
    wrapper.editor()->idleTicks = 0;

    wrapper.close();
    EXPECT_EQ(gOpenEditors.size(), 0);
  }
}
