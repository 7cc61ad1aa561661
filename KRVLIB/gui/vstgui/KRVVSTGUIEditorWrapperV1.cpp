#include "KRVVSTGUIEditorWrapperV1.h"

#include <cmath>

#include "CKRVBitmap.h"
#include "CKRVBitmapWrapper.h"
#include "CKRVEngineViewRegistry.h"
#include "CKRVViewContainer.h"
#include "CKRVViewContainerWrapper.h"
#include "KRVAnimKnob.h"
#include "KRVFrame.h"
#include "KRVGlobalSettingDefaults.h"
#include "KRVNormalizedRect.h"
#include "KRVOpenEditorList.h"
#include "KRVParameterModel.h"
#include "TkControl.h"

namespace Halcyra {

namespace {

const krvtk::Color kFrameBackground{30, 30, 30, 255};

krvtk::Rect toToolkit(const KRVRect& r) { return {r.left, r.top, r.right, r.bottom}; }

// Gives null for a null container and for one of another class, so callers need only one test.
CKRVViewContainerWrapper* handleOf(KRVViewContainer* container) {
  return dynamic_cast<CKRVViewContainerWrapper*>(container);
}

}  // namespace

KRVVSTGUIEditorWrapperV1::KRVVSTGUIEditorWrapperV1(void*, void*) {
  // Last, so that the product editor finds the engine's fields set.
  productEditor = createProductEditor(this);
}

KRVVSTGUIEditorWrapperV1::~KRVVSTGUIEditorWrapperV1() {
  // A wrapper that goes while open takes its frame with it first.
  close();
  // Deleted only after close, which still calls the product editor.
  delete productEditor;
  productEditor = nullptr;
}

KRVFrame* KRVVSTGUIEditorWrapperV1::getKRVFrame() const { return static_cast<KRVFrame*>(frame); }

bool KRVVSTGUIEditorWrapperV1::open(void* parent, krvtk::PlatformType type) {
  if (frame) close();
  if (!productEditor) return false;
  stillTicks = 0;
  pressesPolled = 0;  // the new frame counts its presses from 0
  viewRect = makeNormalizedRect(productEditor->rect);
  auto* newFrame = new KRVFrame(toToolkit(productEditor->rect), this);
  newFrame->setBackgroundColor(kFrameBackground);
  if (!newFrame->open(parent, type)) {
    newFrame->close();
    return false;
  }
  frame = newFrame;
  rootContainer = new krvtk::ViewContainer(toToolkit(productEditor->rect));
  rootContainer->setViewSize(toToolkit(productEditor->rect));
  rootContainer->setMouseableArea(toToolkit(productEditor->rect));
  frame->addView(rootContainer);
  productEditor->open();
  return true;
}

void KRVVSTGUIEditorWrapperV1::close() {
  // Nothing may reach the editor while it closes.
  gOpenEditors.remove(this);
  if (frame) {
    // A press still held gets its release, so every begun edit ends.
    frame->platformCaptureLost();
    hideTooltip();
  }
  // Runs while frame and rootContainer are still set, so the panel can still take its containers
  // out through removeViewContainer.
  if (productEditor) productEditor->close();
  if (frame) {
    krvtk::Frame* closing = frame;
    // The fields are cleared before the window closes, so a call that comes back in during closing
    // finds the editor already closed.
    frame = nullptr;
    rootContainer = nullptr;
    tooltipView = nullptr;
    closing->close();
    // The container handles and the views taken out of the panel go with the window.
    CKRVEngineViewRegistry::releaseAll(this);
  }
  mouseInside = 0;
}

void KRVVSTGUIEditorWrapperV1::valueChanged(krvtk::Control* control) {
  if (control && productEditor) productEditor->controlChanged(control->getTag(), double(control->getValue()));
}

void KRVVSTGUIEditorWrapperV1::setBackgroundBitmap(KRVBitmap* bitmap) {
  if (frame) frame->setBackgroundColor(kFrameBackground);
  if (rootContainer) rootContainer->setBackground(CKRVBitmapWrapper::toolkitBitmapOf(bitmap));
}

void KRVVSTGUIEditorWrapperV1::setBackgroundBitmapId(uint32_t imageId) {
  if (frame) frame->setBackgroundColor(kFrameBackground);
  if (!rootContainer) return;
  auto* bitmap = new CKRVBitmap(imageId);
  rootContainer->setBackground(bitmap);
  bitmap->forget();  // the container keeps its own reference
}

void KRVVSTGUIEditorWrapperV1::addViewContainer(KRVViewContainer* container) {
  CKRVViewContainerWrapper* handle = handleOf(container);
  if (frame && rootContainer && handle) handle->attachTo(rootContainer);
}

void KRVVSTGUIEditorWrapperV1::removeViewContainer(KRVViewContainer* container) {
  CKRVViewContainerWrapper* handle = handleOf(container);
  if (frame && rootContainer && handle) handle->detachFrom(rootContainer);
}

KRVViewContainer* KRVVSTGUIEditorWrapperV1::createViewContainer(const KRVRect& rect) {
  if (!frame) return nullptr;
  return new CKRVViewContainerWrapper(this, rect, this, false);
}

bool KRVVSTGUIEditorWrapperV1::hasViewContainer(KRVViewContainer* container, bool deep) {
  CKRVViewContainerWrapper* handle = handleOf(container);
  if (!frame || !rootContainer || !handle) return false;
  return rootContainer->isChild(handle->getContainer(), deep);
}

KRVBitmap* KRVVSTGUIEditorWrapperV1::createBitmap(uint32_t imageId, int32_t kind) {
  // Kind 0 is the only one made here; any other gives null.
  return kind == 0 ? new CKRVBitmapWrapper(imageId) : nullptr;
}

KRVPoint KRVVSTGUIEditorWrapperV1::reportedMouse() const {
  const KRVFrame* f = getKRVFrame();
  if (!f || f->getPressCount() == pressesPolled) return mousePosition;
  const krvtk::Point& p = f->getLastPressPoint();
  return {p.x, p.y};
}

void KRVVSTGUIEditorWrapperV1::getMousePosition(KRVPoint* where) {
  const KRVPoint p = reportedMouse();
  if (where) *where = {p.x * mouseScale, p.y * mouseScale};
}

uint32_t* KRVVSTGUIEditorWrapperV1::getButtonState(uint32_t* buttons) {
  // Reads as 0 while a resize batch is open too, since idle then treats the mouse as outside.
  if (buttons) *buttons = mouseInside ? (buttonState & kKRVButtonMask) : 0;
  return buttons;
}

// The mode is a global and not a field of this wrapper, so it is not limited to this editor.
void KRVVSTGUIEditorWrapperV1::setKnobMode(uint32_t mode) { gKnobMode = mode; }

void KRVVSTGUIEditorWrapperV1::setParameterFromEditor(int32_t, double) {}

void KRVVSTGUIEditorWrapperV1::resizeEditor(int32_t width, int32_t height) {
  // Within a batch only the last size counts: 400 by 300 and then 500 by 350 leaves 500 by 350.
  // Outside a batch this class does nothing.
  if (resizeBatchOpen) batchedSize = makeNormalizedRect(0, 0, width, height);
}

void KRVVSTGUIEditorWrapperV1::batchResize(bool open) {
  if (open) {
    resizeBatchOpen = 1;
    batchedSize = {0, 0, 0, 0};
    return;
  }
  // Cleared before the call below, so that an override of resizeEditor sees the batch as finished.
  // A batch without any size leaves the zero rectangle and makes no call.
  resizeBatchOpen = 0;
  const double w = batchedSize.right - batchedSize.left;
  const double h = batchedSize.bottom - batchedSize.top;
  if (w > 0 && h > 0) resizeEditor(int32_t(w), int32_t(h));
}

void KRVVSTGUIEditorWrapperV1::invalidate() {
  if (frame) frame->invalid();
}

KRVBaseParametersController* KRVVSTGUIEditorWrapperV1::getParametersController() { return parametersController; }

KRVBaseEditor* KRVVSTGUIEditorWrapperV1::getEditor() { return productEditor; }

void KRVVSTGUIEditorWrapperV1::onControlMouseDown(int32_t, const KRVButtonState&) {}

void KRVVSTGUIEditorWrapperV1::setParameterFromHost(int32_t index, double value) {
  if (productEditor) productEditor->parameterChanged(index, value);
}

void KRVVSTGUIEditorWrapperV1::setPresetState(KRVPresetState*) {}

void KRVVSTGUIEditorWrapperV1::setParametersController(KRVBaseParametersController* controller) {
  parametersController = controller;
}

double KRVVSTGUIEditorWrapperV1::getZoom() { return 1.0; }

void KRVVSTGUIEditorWrapperV1::idle() {
  KRVFrame* f = getKRVFrame();
  if (!f) return;
  mouseInside = (f->isMouseInside() && !resizeBatchOpen) ? 1 : 0;
  krvtk::Point pointer{-1, -1};
  if (f->getCurrentMouseLocation(pointer)) mousePosition = {pointer.x, pointer.y};
  pressesPolled = f->getPressCount();
  // Mouse buttons count only while the frame saw them go down inside it; modifiers as they are.
  const uint32_t platform = f->getCurrentMouseButtons();
  buttonState = (platform & f->getPressedButtons() & kKRVMouseButtonBits) | (platform & kKRVModifierBits);

  if (productEditor) productEditor->idle();
  if (!frame) return;  // the editor's idle closed the window

  if (hintsShown != uint32_t(gHintsSetting)) setParameterFromHost(kKRVHintsSettingNumber, double(gHintsSetting));
  if (!frame) return;

  updateTooltip();
  previousMousePosition = mousePosition;

  if (redrawCountdown == 0) {
    invalidate();
    redrawCountdown = kRedrawCountdown;
  } else {
    --redrawCountdown;
  }
}

// The flag is cleared even without a frame, but the toolkit is told only while one exists, so
// close calls this before it drops the frame.
void KRVVSTGUIEditorWrapperV1::hideTooltip() {
  if (tooltipShown && frame) frame->hideTooltip();
  tooltipShown = 0;
}

void KRVVSTGUIEditorWrapperV1::updateTooltip() {
  if (!hintsShown || !mouseInside) {
    hideTooltip();
    stillTicks = 0;
    tooltipView = nullptr;
    return;
  }
  const krvtk::Point where = frame->windowToFrame({mousePosition.x, mousePosition.y});
  krvtk::View* under = frame->getViewAtPoint(where, true);
  const uint32_t pressed = buttonState & kKRVMouseButtonBits;
  // Up to one unit per axis and tick counts as still: from 10 to 11 is no move, from 10 to 12 is
  // one.
  const bool moved = std::fabs(mousePosition.x - previousMousePosition.x) > 1.0 ||
                     std::fabs(mousePosition.y - previousMousePosition.y) > 1.0;
  if (pressed == kKRVButtonLeft || pressed == kKRVButtonRight || moved) {
    hideTooltip();
    stillTicks = 0;
  } else if (under == tooltipView) {
    if (!tooltipShown) {
      // Counts only ticks in a row over the same view: with a delay of 47 the tooltip comes on the
      // 47th, about 1.5 seconds at 33 ms.
      if (++stillTicks >= tooltipDelay) {
        if (under && !under->getTooltipText().empty()) {
          frame->showTooltip({where.x, where.y, where.x + 25, where.y + 15}, under->getTooltipText());
        }
        tooltipShown = 1;  // over a view without text the count does not start again
      }
    }
  } else {
    hideTooltip();
    stillTicks = 0;
  }
  // Kept only to compare with the view found on the next tick; it is not dereferenced here.
  tooltipView = under;
}

}  // namespace Halcyra
