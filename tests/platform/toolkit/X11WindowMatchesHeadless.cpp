// One real window under a private Xvfb server: pointer and keys through the X
// server (xdotool as its own process), then the window's pixels against the
// headless rendering of the same frame.
#include <xcb/xcb.h>

#include <cstdlib>

#include "PrivateXServer.h"
#include "ToolkitTestViews.h"

using namespace tktest;
using xtest::runToEnd;

namespace {
// The window lives in this process, so its events are handled only while the loop runs. Waiting
// therefore means running the loop in short slices between checks; a plain sleep would leave
// clicks and keys unhandled.
template <typename Condition>
bool pumpUntil(Condition condition) {
  return xtest::waitFor(condition, [] { RunLoop::get().runFor(20); });
}

// The same little panel for the window and for the headless twin.
struct Panel {
  // The frame takes over the container and, through it, the three child views. button and field
  // are borrowed pointers, good only until the frame is closed.
  explicit Panel(Frame* frame, RecordingListener* listener) {
    frame->setBackgroundColor({30, 30, 30, 255});
    auto* box = new ViewContainer({0, 20, 200, 120});
    box->setBackgroundColor({60, 70, 80, 255});
    button = new RecordingView({10, 10, 50, 40});
    box->addView(button);
    field = new TextEdit({60, 10, 190, 40}, listener, 3, "0.0");
    field->setFont(new FontDesc("Arial", 14));
    // Drops the reference held since new, leaving the field as the font's owner; without this the
    // font would never be deleted.
    field->getFont()->forget();
    field->setBackColor({10, 10, 10, 255});
    field->setFontColor({240, 240, 240, 255});
    box->addView(field);
    auto* label = new TextLabel({10, 60, 190, 90}, "Comic Sans MS label");
    label->setFont(new FontDesc("Comic Sans MS", 16));
    label->getFont()->forget();
    box->addView(label);
    frame->addView(box);
  }
  RecordingView* button;
  TextEdit* field;
};
}  // namespace

TEST(X11Window, ClicksAndKeysThroughTheServerAndPixelsMatchHeadless) {
  const std::string missing = xtest::PrivateXServer::missingPrograms({"xdotool"});
  if (!missing.empty()) GTEST_SKIP() << missing;
  // Declared before the frames, so the server is still there when they close at the end of the
  // test.
  const xtest::PrivateXServer server;
  ASSERT_TRUE(server.started()) << "Xvfb did not start";
  const std::string& name = server.displayName();

  RecordingListener listener;
  auto* frame = new Frame({0, 0, 200, 120});
  Panel panel(frame, &listener);
  ASSERT_TRUE(frame->open(nullptr, PlatformType::kX11Window));
  ASSERT_NE(frame->getWindowId(), 0u);
  RunLoop::get().runFor(300);

  const std::string window = std::to_string(frame->getWindowId());
  // Window point (20, 40) is (20, 20) inside the container, whose top edge is at y 20, and that
  // hits the button at 10 to 50 by 10 to 40.
  ASSERT_EQ(runToEnd({"xdotool", "mousemove", "--window", window, "20", "40", "click", "1"}), 0);
  pumpUntil([&] { return panel.button->count("up") >= 1; });
  EXPECT_EQ(panel.button->count("down"), 1);
  EXPECT_EQ(panel.button->count("up"), 1);
  ASSERT_TRUE(panel.button->last("down"));
  EXPECT_EQ(panel.button->last("down")->where.x, 20);
  EXPECT_EQ(panel.button->last("down")->where.y, 20) << "in the container's coordinates";

  // In container coordinates this is (100, 25), inside the field.
  ASSERT_EQ(runToEnd({"xdotool", "mousemove", "--window", window, "100", "45", "click", "1"}), 0);
  ASSERT_TRUE(pumpUntil([&] { return panel.field->isTyping(); }));
  // Three BackSpaces remove the initial 0.0, so the text that Return commits is just 42.
  ASSERT_EQ(runToEnd({"xdotool", "key", "BackSpace", "BackSpace", "BackSpace", "4", "2", "Return"}), 0);
  pumpUntil([&] { return !panel.field->isTyping(); });
  EXPECT_FALSE(panel.field->isTyping());
  EXPECT_EQ(listener.texts, (std::vector<std::string>{"42"}));

  // Typing again, then the keyboard goes to another window: the field ends.
  auto* other = new Frame({0, 0, 40, 40});
  ASSERT_TRUE(other->open(nullptr));
  RunLoop::get().runFor(100);
  ASSERT_EQ(runToEnd({"xdotool", "mousemove", "--window", window, "100", "45", "click", "1"}), 0);
  ASSERT_TRUE(pumpUntil([&] { return panel.field->isTyping(); }));
  ASSERT_EQ(runToEnd({"xdotool", "windowfocus", "--sync", std::to_string(other->getWindowId())}), 0);
  pumpUntil([&] { return !panel.field->isTyping(); });
  EXPECT_FALSE(panel.field->isTyping());
  // The text did not change the second time, yet losing the focus reports it once more.
  EXPECT_EQ(listener.texts, (std::vector<std::string>{"42", "42"}));
  other->close();

  // Move the pointer off so nothing hovers, then compare with a headless twin.
  runToEnd({"xdotool", "mousemove", "--window", window, "199", "0"});
  // The corner (199, 0) is above the container, which starts at y 20. The loop has to handle the
  // pointer's move before the pixels are read.
  RunLoop::get().runFor(200);
  auto* twin = new Frame({0, 0, 200, 120});
  RecordingListener twinListener;
  Panel twinPanel(twin, &twinListener);
  // A new panel shows 0.0 while the window's field now holds 42; without the same text the pixels
  // would differ.
  twinPanel.field->setText("42");
  ASSERT_TRUE(twin->open(nullptr, PlatformType::kHeadless));

  xcb_connection_t* c = xcb_connect(name.c_str(), nullptr);
  // xcb_connect returns a connection object even when it fails, so a null check would not notice;
  // the error state must be asked for.
  ASSERT_FALSE(xcb_connection_has_error(c));
  xcb_get_image_reply_t* image = xcb_get_image_reply(
      c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, frame->getWindowId(), 0, 0, 200, 120, ~0u), nullptr);
  ASSERT_NE(image, nullptr);
  // The loop below relies on four bytes per pixel and no padding at row ends. Pixel (3, 2) then
  // starts at (2 * 200 + 3) * 4 = 1612.
  ASSERT_EQ(xcb_get_image_data_length(image), 200 * 120 * 4);
  const uint8_t* data = xcb_get_image_data(image);
  int different = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 200; ++x) {
      const uint8_t* p = data + (y * 200 + x) * 4;  // B, G, R, pad
      Color expected;
      twin->readPixel(x, y, expected);
      if (p[2] != expected.red || p[1] != expected.green || p[0] != expected.blue) ++different;
    }
  EXPECT_EQ(different, 0) << "pixels that differ between the window and the headless frame";
  if (different) {
    twin->writePng((::testing::TempDir() + "/krvtk_headless.png").c_str());
  }
  // xcb replies are allocated with malloc and belong to the caller, hence free and not delete.
  std::free(image);

  // A frame opened inside another window (as in a host) is that window's child.
  auto* embedded = new Frame({0, 0, 50, 40});
  ASSERT_TRUE(embedded->open(reinterpret_cast<void*>(static_cast<uintptr_t>(frame->getWindowId()))));
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, embedded->getWindowId()), nullptr);
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->parent, frame->getWindowId());
  std::free(tree);
  embedded->close();
  auto* orphan = new Frame({0, 0, 50, 40});
  EXPECT_FALSE(orphan->open(reinterpret_cast<void*>(static_cast<uintptr_t>(0x7ffffff0u))))
      << "a parent window that does not exist";
  // open failed, so there is no window to close and the test's own reference is dropped directly.
  orphan->forget();
  xcb_disconnect(c);

  twin->close();
  frame->close();
  // The last window closed the connection; a new window makes a new one.
  auto* again = new Frame({0, 0, 30, 30});
  EXPECT_TRUE(again->open(nullptr));
  RunLoop::get().runFor(50);
  again->close();
}
