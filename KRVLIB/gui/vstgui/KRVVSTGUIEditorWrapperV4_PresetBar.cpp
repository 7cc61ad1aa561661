#include "KRVVSTGUIEditorWrapperV4_PresetBar.h"

#include <string>

#include "CKRVPresetFileDialog.h"
#include "CKRVViewContainerWrapper.h"
#include "KRVFrame.h"
#include "KRVMessageBox.h"
#include "KRVNormalizedRect.h"
#include "KRVPresetFileWriter.h"
#include "KRVValueGuards.h"
#include "KRVZoomRule.h"
#include "TkControl.h"
#include "TkFileSelector.h"
#include "TkViewContainer.h"

namespace Halcyra {

namespace {

// Null for a null pointer and for a container of another type.
CKRVViewContainerWrapper* handleOf(KRVViewContainer* container) {
  return dynamic_cast<CKRVViewContainerWrapper*>(container);
}

// A dialog that chose nothing says why, unless the user cancelled it.
void reportDialogFailure(CKRVPresetFileDialog::Failure failure, const char* title) {
  title = title ? title : "";
  if (failure == CKRVPresetFileDialog::Failure::kTooLong) krvMessageBox(kKRVPresetPathTooLong, title);
  if (failure == CKRVPresetFileDialog::Failure::kNoDialog) {
    const std::string text =
        std::string("Could not open the file dialog: ") + krvtk::FileSelector::kDialogProgram + " could not be started";
    krvMessageBox(text.c_str(), title);
  }
}

}  // namespace

// The bar receives this object while it is still being constructed, so a virtual call made from
// the bar's constructor would not reach the overrides below.
KRVVSTGUIEditorWrapperV4_PresetBar::KRVVSTGUIEditorWrapperV4_PresetBar(void* controller, void* size)
    : KRVVSTGUIEditorWrapperV2(controller, size), KRVPresetBarEditor(this) {}

// A virtual call in a destructor stops at this class, so a derived wrapper's close is not reached
// from here.
KRVVSTGUIEditorWrapperV4_PresetBar::~KRVVSTGUIEditorWrapperV4_PresetBar() {
  // While this part still exists, so the bar forgets what goes with the frame.
  close();
}

bool KRVVSTGUIEditorWrapperV4_PresetBar::open(void* parent, krvtk::PlatformType type) {
  // Tested before the window is opened, because the bar's size below comes from the product
  // editor's rectangle.
  if (!productEditor) return false;
  if (!KRVVSTGUIEditorWrapperV2::open(parent, type)) return false;
  if (frame) {
    const KRVRect& p = productEditor->rect;
    createBar(krvTruncToInt(p.right - p.left), krvTruncToInt(p.bottom - p.top));
  }
  return true;
}

void KRVVSTGUIEditorWrapperV4_PresetBar::close() {
  KRVVSTGUIEditorWrapperV2::close();
  forgetClosedViews();
  // The next open starts unzoomed and applies the instance's zoom again, so
  // the frame, the mouse mapping, the labels and the host size agree.
  requestedZoom = exactZoom = 1.0;
  // The reciprocal of the zoom just reset.
  mouseScale = 1.0;
}

void KRVVSTGUIEditorWrapperV4_PresetBar::valueChanged(krvtk::Control* control) {
  if (!control) return;
  const int32_t tag = control->getTag();
  const double value = double(control->getValue());
  controlChanged(tag, value);
  // The product editor is looked up only after the bar has reacted, so a change the bar makes to
  // it is seen here.
  if (productEditor) productEditor->controlChanged(tag, value);
}

// A null result tells both callers to do nothing: the container is of another type, there is no
// frame, or the panel container is missing.
krvtk::ViewContainer* KRVVSTGUIEditorWrapperV4_PresetBar::parentFor(KRVViewContainer* container) const {
  const CKRVViewContainerWrapper* handle = handleOf(container);
  if (!handle || !frame) return nullptr;
  return handle->isOverlay() ? static_cast<krvtk::ViewContainer*>(frame) : rootContainer;
}

void KRVVSTGUIEditorWrapperV4_PresetBar::addViewContainer(KRVViewContainer* container) {
  // A non-null parent proves that the cast in handleOf succeeded, so its result needs no second
  // test.
  if (krvtk::ViewContainer* parent = parentFor(container)) handleOf(container)->attachTo(parent);
}

void KRVVSTGUIEditorWrapperV4_PresetBar::removeViewContainer(KRVViewContainer* container) {
  if (krvtk::ViewContainer* parent = parentFor(container)) handleOf(container)->detachFrom(parent);
}

void KRVVSTGUIEditorWrapperV4_PresetBar::getMousePosition(KRVPoint* where) {
  const KRVPoint p = reportedMouse();
  if (where) *where = {p.x * mouseScale, p.y * mouseScale - KRVEditorBandHeight};
}

void KRVVSTGUIEditorWrapperV4_PresetBar::resizeEditor(int32_t width, int32_t height) {
  // The size from setZoom already holds band and zoom; going on to the code below would apply both
  // twice. The panel container needs no change, as its unzoomed coordinates stay the same.
  if (zoomChangeRunning) {
    if (!frame) return;
    krvtk::ViewRect r = getRect();
    r.right = r.left + width;
    r.bottom = r.top + height;
    setRect(r);
    frame->setSize(width, height);
    viewRect = makeNormalizedRect(r.left, r.top, r.right, r.bottom);
    return;
  }
  // Recorded as passed in, without band or zoom, and the frame keeps its old size for now.
  if (resizeBatchOpen) {
    batchedSize = makeNormalizedRect(0, 0, width, height);
    return;
  }
  // The band is added before zooming, so it scales together with the panel.
  const int32_t h = krvTruncToInt(double(height) + KRVEditorBandHeight);
  const int32_t zw = krvTruncToInt(exactZoom * width);
  const int32_t zh = krvTruncToInt(exactZoom * h);
  if (frame) {
    krvtk::ViewRect r = getRect();
    r.right = r.left + zw;
    r.bottom = r.top + zh;
    setRect(r);
    frame->setSize(zw, zh);
    viewRect = makeNormalizedRect(r.left, r.top, r.right, r.bottom);
  }
  if (rootContainer) {
    // Unzoomed coordinates, starting below the band; the frame's own scale enlarges them.
    const krvtk::Rect panel{0, double(KRVEditorBandHeight), double(width), double(h)};
    rootContainer->setViewSize(panel, true);
    rootContainer->setMouseableArea(panel);
    rootContainer->setDirty(true);
  }
  resizeBar(width, height);
}

void KRVVSTGUIEditorWrapperV4_PresetBar::idle() {
  KRVVSTGUIEditorWrapperV2::idle();
  // The bar's idle work is skipped while no frame is open.
  if (frame) KRVPresetBarEditor::idle();
}

void KRVVSTGUIEditorWrapperV4_PresetBar::setParameterFromHost(int32_t index, double value) {
  if (productEditor) productEditor->parameterChanged(index, value);
  parameterChanged(index, value);
}

void KRVVSTGUIEditorWrapperV4_PresetBar::setPresetState(KRVPresetState* state) {
  // The qualified name picks the bar's implementation; an unqualified call would come back to this
  // override without end.
  KRVPresetBarEditor::setPresetState(state);
}

// The factor really in use, which can differ slightly from the one last asked for.
double KRVVSTGUIEditorWrapperV4_PresetBar::getZoom() { return exactZoom; }

void KRVVSTGUIEditorWrapperV4_PresetBar::setShowHints(bool on) { setHintsShown(on); }

void KRVVSTGUIEditorWrapperV4_PresetBar::setZoom(double factor) {
  if (!frame || !productEditor) return;
  clampZoom(&factor);
  requestedZoom = factor;
  const KRVRect& p = productEditor->rect;
  const int32_t w = krvTruncToInt(p.right - p.left);
  const int32_t h = krvTruncToInt(double(krvTruncToInt(p.bottom - p.top)) + KRVEditorBandHeight);
  const int32_t zw = krvTruncToInt(w * requestedZoom);
  // With h = 333 and a factor of 1.25 the product is 416.25, so zh is 416 and the exact factor
  // becomes 416 / 333, about 1.2492.
  const int32_t zh = krvTruncToInt(h * requestedZoom);
  // Whole window pixels of height, which the frame's scale maps the band and panel onto exactly.
  double exact = h > 0 ? double(zh) / h : 1.0;
  // Whole pixels can move the quotient just past a limit: 0.7 of 333 is 233.1, and 233 / 333 is
  // about 0.6997.
  clampZoom(&exact);
  exactZoom = exact;
  // Scale and mouse factor are set before the resize, so an override of resizeEditor that asks for
  // the zoom gets the new one.
  getKRVFrame()->setZoom(exactZoom);
  mouseScale = 1.0 / exactZoom;
  zoomChangeRunning = 1;
  resizeEditor(zw, zh);  // through the virtual table: a derived wrapper tells its host
  // Must be cleared again, or the next panel resize would be taken as a finished frame size.
  zoomChangeRunning = 0;
  // Tested again because an override of resizeEditor may have run host code in between.
  if (frame) {
    frame->setDirty(true);
    frame->invalid();
  }
}

// Answers null while no frame is open, so callers must test the result.
KRVViewContainer* KRVVSTGUIEditorWrapperV4_PresetBar::createOverlayContainer(const KRVRect& rect) {
  if (!frame) return nullptr;
  auto* handle = new CKRVViewContainerWrapper(this, rect, this, true);
  handle->setMouseableArea(rect);
  return handle;
}

bool KRVVSTGUIEditorWrapperV4_PresetBar::savePresetFileDialog(const char* title, const char* initialFolder,
                                                              const char* defaultFileName,
                                                              const char* fileTypeDescription,
                                                              const char* fileExtension, char* outPath) {
  const CKRVPresetFileDialog::Request request{title, initialFolder, defaultFileName, fileTypeDescription,
                                              fileExtension};
  CKRVPresetFileDialog::Failure failure = CKRVPresetFileDialog::Failure::kNone;
  const bool chosen = CKRVPresetFileDialog::save(frame, request, outPath, kPathBytes, &failure);
  reportDialogFailure(failure, title);
  return chosen;
}

bool KRVVSTGUIEditorWrapperV4_PresetBar::openPresetFileDialog(const char* title, const char* initialFolder,
                                                              const char* fileTypeDescription,
                                                              const char* fileExtension, char* outPath) {
  // The null stands for the default file name, which only the save dialog is given.
  const CKRVPresetFileDialog::Request request{title, initialFolder, nullptr, fileTypeDescription, fileExtension};
  return CKRVPresetFileDialog::open(frame, request, outPath, kPathBytes);
}

}  // namespace Halcyra
