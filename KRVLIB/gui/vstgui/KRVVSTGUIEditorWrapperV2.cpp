/*
 * Adds a band above the product panel, a fixed view size and a place in the idle list to the base
 * wrapper. The constructor works out the size and starts the shared timer; open builds the window
 * itself without calling the base open, while close is inherited and takes the wrapper off the
 * list again.
 */
#include "KRVVSTGUIEditorWrapperV2.h"

#include "IdleUpdate_KRV_Handler.h"
#include "KRVFrame.h"
#include "KRVNormalizedRect.h"
#include "KRVOpenEditorList.h"
#include "KRVValueGuards.h"
#include "TkViewContainer.h"

namespace Halcyra {

namespace {

const krvtk::Color kFrameBackground{30, 30, 30, 255};

int32_t clampedTo(int32_t value, double minimum, double maximum) {
  if (value < minimum) return krvTruncToInt(minimum);
  return value < maximum ? value : krvTruncToInt(maximum);
}

}  // namespace

KRVVSTGUIEditorWrapperV2::KRVVSTGUIEditorWrapperV2(void* controller, void* size)
    : KRVVSTGUIEditorWrapperV1(controller, size) {
  setIdleRate(kEditorIdleRate);
  IdleUpdate_KRV_Handler::initGlobalIdle();
  const KRVRect panel = productEditor ? productEditor->rect : KRVRect{};
  const int32_t w = krvTruncToInt(panel.right);
  // The size comes from the panel's right and bottom edges: a panel of 0, 0, 600, 400 gives a view
  // of 600 by 452.
  const int32_t h = krvTruncToInt(double(krvTruncToInt(panel.bottom)) + KRVEditorBandHeight);
  setRect({0, 0, w, h});
  // Equal limits leave one allowed size, which checkSizeConstraint then enforces.
  minimumWidth = maximumWidth = w;
  minimumHeight = maximumHeight = h;
  viewRect = makeNormalizedRect(0, 0, w, h);
}

bool KRVVSTGUIEditorWrapperV2::open(void* parent, krvtk::PlatformType type) {
  if (frame) close();
  if (!productEditor) return false;
  stillTicks = 0;
  const KRVRect& p = productEditor->rect;
  const krvtk::Rect frameRect{p.left, p.top, p.right, p.bottom + KRVEditorBandHeight};
  auto* newFrame = new KRVFrame(frameRect, this);
  newFrame->setBackgroundColor(kFrameBackground);
  if (!newFrame->open(parent, type)) {
    newFrame->close();
    return false;
  }
  frame = newFrame;
  // For that same panel the frame is 0, 0, 600, 452 and the root container lies at 0, 52, 600,
  // 452.
  const krvtk::Rect panelRect{p.left, p.top + KRVEditorBandHeight, p.right, p.bottom + KRVEditorBandHeight};
  rootContainer = new krvtk::ViewContainer(panelRect);
  rootContainer->setViewSize(panelRect);
  rootContainer->setMouseableArea(panelRect);
  frame->addView(rootContainer);
  productEditor->open();
  if (!frame) return false;  // the panel closed the editor while it opened
  viewRect = makeNormalizedRect(frameRect.left, frameRect.top, frameRect.right, frameRect.bottom);
  // Joins the list last, so no idle tick reaches a panel that is still being built or has failed
  // to open.
  gOpenEditors.append(this);
  return true;
}

bool KRVVSTGUIEditorWrapperV2::checkSizeConstraint(krvtk::ViewRect& proposed) {
  const int32_t w = clampedTo(proposed.getWidth(), minimumWidth, maximumWidth);
  const int32_t h = clampedTo(proposed.getHeight(), minimumHeight, maximumHeight);
  if (w != proposed.getWidth() || h != proposed.getHeight()) {
    // The left and top edges stay put: with a fixed size of 600 by 452, a proposal 700 wide at
    // left 10 ends at right 610.
    proposed.right = proposed.left + w;
    proposed.bottom = proposed.top + h;
  }
  return true;
}

}  // namespace Halcyra
