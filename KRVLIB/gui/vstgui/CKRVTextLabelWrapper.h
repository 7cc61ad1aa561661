// The engine view of a text label (view kind 10).
#pragma once

#include "CKRVTextEngineOps.h"
#include "CKRVTextLabel.h"

namespace Halcyra {

class CKRVTextLabelWrapper : public CKRVTextEngineOps<CKRVTextLabel> {
 public:
  CKRVTextLabelWrapper(KRVBaseControl* control, KRVMasterGraphicalEngine* engine, const krvtk::Rect& size)
      : CKRVTextEngineOps<CKRVTextLabel>(control, engine, size) {}

  void notifyValueChanged() override {}
  void setText(const char* text) override;
  void beginTextInput() override {}
};

}  // namespace Halcyra
