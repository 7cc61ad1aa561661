#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "AAX_HeadlessView.h"
#include "KRVHostViewContainer.h"

// A window without a screen: the plug-in draws its view into the host's
// picture, and the host plays pointer input into the view as a screen would.
class KRVHostHeadlessView : public KRVHostViewContainer {
 public:
  KRVHostHeadlessView() : KRVHostViewContainer(AAX_eViewContainer_Type_Headless) {}

  void resize(int32_t width, int32_t height) override;

  // Pointer input in view pixels, taken by the plug-in at its next wake-up.
  // Buttons as the view gets them: left 2, right 8, shift 16, control 32, alt 64.
  void press(float x, float y, uint32_t buttons = 2);
  void move(float x, float y, uint32_t buttons = 0);
  void release(float x, float y, uint32_t buttons = 2);
  void click(float x, float y, uint32_t buttons = 2);
  // Pressed at from, moved in steps to to, released there.
  void drag(float fromX, float fromY, float toX, float toY, int steps = 8, uint32_t buttons = 2);

  // The pictures the plug-in delivered so far.
  uint32_t pictures() const { return mView.pictures; }
  // The picture as PNG bytes; false with a reason when there is none.
  bool png(std::vector<uint8_t>* bytes, std::string* error) const;

 protected:
  void* nativeWindow() override { return &mView; }

 private:
  void queue(int32_t kind, float x, float y, uint32_t buttons);

  AAX_SHeadlessView mView;
  std::vector<uint8_t> mPixels;
};
