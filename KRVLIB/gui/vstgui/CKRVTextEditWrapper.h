// The engine view of a text field (view kind 11).
#pragma once

#include "CKRVTextEdit2.h"
#include "CKRVTextEngineOps.h"

namespace Halcyra {

class CKRVTextEditWrapper : public CKRVTextEngineOps<CKRVTextEdit2> {
 public:
  CKRVTextEditWrapper(KRVBaseControl* control, KRVMasterGraphicalEngine* engine, const krvtk::Rect& size,
                      krvtk::ControlListener* listener, int32_t tag)
      : CKRVTextEngineOps<CKRVTextEdit2>(control, engine, size, listener, tag) {}

  void notifyValueChanged() override;
  void setText(const char* text) override;
  void beginTextInput() override;

  // A left click (a double click with the double-click style) starts typing.
  krvtk::MouseResult onMouseDown(const krvtk::Point& where, uint32_t buttons) override;
  // The end of typing: the control's text, the listener, the control's endEdit, a full redraw.
  void valueChanged() override;

 private:
  void invalidateEditor();
  // The toolkit edit opened by beginTextInput, closed when typing ends.
  bool inputBegun = false;
};

}  // namespace Halcyra
