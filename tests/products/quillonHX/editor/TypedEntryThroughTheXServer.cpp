// The panel in a real window under a private Xvfb: a double click on the
// Compression knob through the X server opens its value field, the typed
// value and Enter reach the host, and the host's echo turns the knob.
#include <functional>

#include "CEditKnob.h"
#include "KRVTextEdit.h"
#include "PanelFixture.h"
#include "PrivateXServer.h"
#include "TkFrame.h"
#include "TkRunLoop.h"

namespace {

bool pumpUntil(const std::function<bool()>& condition, int maxMs = 5000) {
  return xtest::waitFor(
      condition, [] { krvtk::RunLoop::get().runFor(20); }, maxMs);
}

int xdotool(std::vector<std::string> args) {
  args.insert(args.begin(), "xdotool");
  return xtest::runToEnd(args);
}

TEST(TypedEntryWindow, DoubleClickTypeAndEnterChangeTheHostValue) {
  const std::string missing = xtest::PrivateXServer::missingPrograms({"xdotool"});
  if (!missing.empty()) GTEST_SKIP() << missing;
  const xtest::PrivateXServer server;
  ASSERT_TRUE(server.started()) << "Xvfb did not start";

  PanelHost host;
  ASSERT_TRUE(host.open(nullptr, krvtk::PlatformType::kX11Window));
  host.pushValues(kKnownValues);
  const std::string window = std::to_string(host.getKRVFrame()->getWindowId());
  ASSERT_NE(window, "0");
  krvtk::RunLoop::get().runFor(300);

  CEditKnob* knob = host.panel()->editKnobOf(8);
  KRVTextEdit* field = host.panel()->valueFieldOf(8);
  const KRVPoint centre = centreOf(knob->getKnobRect());
  ASSERT_EQ(xdotool({"mousemove", "--window", window, std::to_string(int(centre.x)), std::to_string(int(centre.y)),
                     "click", "--repeat", "2", "--delay", "60", "1"}),
            0);
  ASSERT_TRUE(pumpUntil([&] {
    auto* view = dynamic_cast<krvtk::View*>(field->getEngineView());
    return view && host.getKRVFrame()->getFocusView() == view;
  })) << "the field takes the keyboard";
  host.sent.clear();

  // The field opens on the shown value, "6.50", selected: the first key replaces it.
  ASSERT_EQ(xdotool({"key", "4", "period", "5", "Return"}), 0);
  ASSERT_TRUE(pumpUntil([&] { return !host.sent.empty(); }));
  ASSERT_EQ(host.sent.size(), 1u);
  EXPECT_EQ(host.sent[0].index, 8);
  EXPECT_EQ(host.sent[0].value, double(float(0.45)));
  EXPECT_EQ(knob->getValue(), double(float(0.45))) << "the host's echo";
  EXPECT_STREQ(field->getText(), "4.50");
  EXPECT_FALSE(host.panel()->getPanelContainer()->containsControl(field, false));
  host.close();
}

}  // namespace
