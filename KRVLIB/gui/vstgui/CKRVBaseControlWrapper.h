// The toolkit view of a framework-drawn control (view kinds 1 to 9 and 13):
// forwards drawing and mouse input to the control, is the control's engine
// view, and is the draw context the control draws with.
#pragma once

#include "CKRVDrawContextOps.h"
#include "KRVBaseControl.h"
#include "KRVEngineView.h"
#include "TkControl.h"

class KRVMasterGraphicalEngine;

namespace Halcyra {

class CKRVBaseControlWrapper : public krvtk::Control, public CKRVDrawContextOps<KRVDrawContext>, public KRVEngineView {
 public:
  // The view owns the control from here on; engine may be null.
  CKRVBaseControlWrapper(KRVBaseControl* control, krvtk::ControlListener* listener, KRVMasterGraphicalEngine* engine);
  ~CKRVBaseControlWrapper() override;

  // Toolkit side.
  void draw(krvtk::DrawContext& context) override;
  krvtk::MouseResult onMouseDown(const krvtk::Point& where, uint32_t buttons) override;
  krvtk::MouseResult onMouseUp(const krvtk::Point& where, uint32_t buttons) override;
  krvtk::MouseResult onMouseMoved(const krvtk::Point& where, uint32_t buttons) override;
  krvtk::MouseResult onMouseEntered(const krvtk::Point& where, uint32_t buttons) override;
  krvtk::MouseResult onMouseExited(const krvtk::Point& where, uint32_t buttons) override;
  bool onWheel(const krvtk::Point& where, krvtk::WheelAxis axis, float distance, uint32_t buttons) override;

  // Engine-view side.
  void redraw() override;
  void notifyValueChanged() override;
  void setTooltipText(const char* text) override;
  void setBackgroundColor(const KRVColor& color) override;
  void setValue(double value) override;
  void setViewSize(const KRVRect& rect) override;
  bool isAttached() override;
  KRVOffscreenContext* createOffscreenContext(double width, double height) override;
  void setTag(int32_t tag) override;
  int32_t getTag() override;

 private:
  using MouseOperation = KRVMouseResult (KRVBaseControl::*)(const KRVPoint&, const KRVButtonState&);
  krvtk::MouseResult forwardMouse(MouseOperation operation, const krvtk::Point& where, uint32_t buttons);

  KRVMasterGraphicalEngine* engine;
};

}  // namespace Halcyra
