// The toolkit implementation of the graphical engine and the base of every
// editor wrapper: at once the engine, the plug-in view that owns the frame,
// and the control listener of every control in the editor. It creates and
// owns the edition's product editor. V1 has no preset band and no zoom: its
// frame is exactly the product panel.
#pragma once

#include <cstdint>

#include "KRVBaseEditor.h"
#include "KRVMasterGraphicalEngine.h"
#include "TkControlListener.h"
#include "TkEditorView.h"

class KRVPresetState;

namespace krvtk {
class View;
class ViewContainer;
}  // namespace krvtk

namespace Halcyra {

class KRVFrame;

class KRVVSTGUIEditorWrapperV1 : public KRVMasterGraphicalEngine,
                                 public krvtk::EditorView,
                                 public krvtk::ControlListener {
 public:
  static constexpr uint32_t kTooltipDelayTicks = 47;
  static constexpr uint32_t kRedrawCountdown = 100;

  // The two arguments are ignored.
  explicit KRVVSTGUIEditorWrapperV1(void* unusedController = nullptr, void* unusedSize = nullptr);
  ~KRVVSTGUIEditorWrapperV1() override;
  KRVVSTGUIEditorWrapperV1(const KRVVSTGUIEditorWrapperV1&) = delete;
  KRVVSTGUIEditorWrapperV1& operator=(const KRVVSTGUIEditorWrapperV1&) = delete;

  // Graphical engine.
  void setBackgroundBitmap(KRVBitmap* bitmap) override;
  void setBackgroundBitmapId(uint32_t imageId) override;
  void addViewContainer(KRVViewContainer* container) override;
  void removeViewContainer(KRVViewContainer* container) override;
  KRVViewContainer* createViewContainer(const KRVRect& rect) override;
  bool hasViewContainer(KRVViewContainer* container, bool deep) override;
  KRVBitmap* createBitmap(uint32_t imageId, int32_t kind) override;
  void getMousePosition(KRVPoint* where) override;
  uint32_t* getButtonState(uint32_t* buttons) override;
  void setKnobMode(uint32_t mode) override;
  void setParameterFromEditor(int32_t index, double value) override;
  void resizeEditor(int32_t width, int32_t height) override;
  void batchResize(bool open) override;
  void invalidate() override;
  KRVBaseParametersController* getParametersController() override;
  KRVBaseEditor* getEditor() override;
  void onControlMouseDown(int32_t tag, const KRVButtonState& buttons) override;

  // What the framework calls on the wrapper.
  // One idle tick: mouse poll, the product editor's idle, hints, tooltips, the full redraw.
  virtual void idle();
  // A value or notification from the plug-in side into the editor.
  virtual void setParameterFromHost(int32_t index, double value);
  virtual void setPresetState(KRVPresetState* state);
  virtual void setParametersController(KRVBaseParametersController* controller);
  virtual double getZoom();

  // Plug-in view. Opening an open editor closes it first; without a product
  // editor, or when the frame cannot open its window, nothing opens.
  bool open(void* parent, krvtk::PlatformType type) override;
  void close() override;

  // Control listener: every control change goes to the product editor.
  void valueChanged(krvtk::Control* control) override;

  // Whether this editor shows tooltips (the configuration menu switches it).
  void setHintsShown(bool on) { hintsShown = on ? 1 : 0; }
  bool areHintsShown() const { return hintsShown != 0; }
  KRVFrame* getKRVFrame() const;
  const KRVRect& getViewRect() const { return viewRect; }
  krvtk::ViewContainer* getRootContainer() const { return rootContainer; }
  bool isTooltipShown() const { return tooltipShown != 0; }

 protected:
  // The mouse as the engine reports it (window pixels): where the last
  // press went down when one came after the tick's poll, else the poll.
  KRVPoint reportedMouse() const;
  // The tooltip part of the tick (steps over the view under the mouse).
  void updateTooltip();
  void hideTooltip();

  uint8_t mouseInside = 0;
  KRVBaseEditor* productEditor = nullptr;
  KRVPoint mousePosition{-1, -1};
  KRVPoint previousMousePosition{-1, -1};
  uint32_t pressesPolled = 0;
  uint32_t buttonState = 0;
  double mouseScale = 1.0;
  uint8_t tooltipShown = 0;
  uint32_t stillTicks = 0;
  uint32_t tooltipDelay = kTooltipDelayTicks;
  krvtk::View* tooltipView = nullptr;
  uint32_t hintsShown = 1;
  KRVRect viewRect{0, 0, 0, 0};
  krvtk::ViewContainer* rootContainer = nullptr;
  uint8_t resizeBatchOpen = 0;
  KRVRect batchedSize{0, 0, 0, 0};
  KRVBaseParametersController* parametersController = nullptr;
  uint32_t redrawCountdown = kRedrawCountdown;
};

}  // namespace Halcyra
