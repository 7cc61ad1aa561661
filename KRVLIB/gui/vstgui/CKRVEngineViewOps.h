// The engine-view operations every toolkit view of a control shares: the
// view owns its control, and tag, value, size and tooltip go to the toolkit
// control underneath.
#pragma once

#include <utility>

#include "KRVBaseControl.h"
#include "KRVEngineView.h"
#include "TkControl.h"

class KRVMasterGraphicalEngine;

namespace Halcyra {

inline krvtk::Rect toToolkitRect(const KRVRect& r) { return {r.left, r.top, r.right, r.bottom}; }

template <class ToolkitView, class EngineInterface>
class CKRVEngineViewOps : public ToolkitView, public EngineInterface {
 public:
  template <class... ToolkitArgs>
  CKRVEngineViewOps(KRVBaseControl* shown, KRVMasterGraphicalEngine* owner, ToolkitArgs&&... args)
      : ToolkitView(std::forward<ToolkitArgs>(args)...), EngineInterface(shown), engine(owner) {}

  // Clears the control's link to this view, then deletes the control.
  ~CKRVEngineViewOps() override {
    if (!this->control) return;
    this->control->setEngineView(nullptr);
    delete this->control;
    this->control = nullptr;
  }

  void redraw() override { this->setDirty(true); }
  void setTooltipText(const char* text) override {
    if (text) krvtk::View::setTooltipText(text);
  }
  void setValue(double value) override {
    toolkitView()->setValue(float(value));  // the toolkit limits it to its range
    this->setDirty(true);
  }
  void setViewSize(const KRVRect& rect) override {
    const krvtk::Rect r = toToolkitRect(rect);
    this->setMouseableArea(r);
    toolkitView()->setViewSize(r, true);
  }
  bool isAttached() override { return krvtk::View::isAttached(); }
  KRVOffscreenContext* createOffscreenContext(double, double) override { return nullptr; }
  void setTag(int32_t tag) override {
    if (tag >= 0) krvtk::Control::setTag(tag);
  }
  int32_t getTag() override { return krvtk::Control::getTag(); }

  KRVMasterGraphicalEngine* getEngine() const { return engine; }

 protected:
  // Calls through here reach the toolkit's overrides, not the engine-view ones.
  ToolkitView* toolkitView() { return this; }

  KRVMasterGraphicalEngine* engine;
};

}  // namespace Halcyra
