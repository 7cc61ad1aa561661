// KRVViewContainer over a CKRVViewContainer. The handle keeps one reference
// on its view, so a view that is never attached (or taken out again) goes
// with the handle, while an attached one stays with the toolkit tree.
#pragma once

#include "CKRVViewContainer.h"
#include "KRVViewContainer.h"
#include "TkControlListener.h"

class KRVMasterGraphicalEngine;

namespace Halcyra {

class CKRVViewContainerWrapper : public KRVViewContainer {
 public:
  // A new container view of that rectangle (size and mouseable area).
  CKRVViewContainerWrapper(KRVMasterGraphicalEngine* engine, const KRVRect& rect, krvtk::ControlListener* listener,
                           bool overlay = false);
  ~CKRVViewContainerWrapper() override;
  CKRVViewContainerWrapper(const CKRVViewContainerWrapper&) = delete;
  CKRVViewContainerWrapper& operator=(const CKRVViewContainerWrapper&) = delete;

  void setViewSize(const KRVRect& rect) override;
  KRVRect getViewSize() override;
  void setBackgroundBitmap(KRVBitmap* bitmap) override;
  void setBackgroundBitmapId(uint32_t imageId) override;
  void setBackgroundColor(const KRVColor& color) override;
  void setAlphaValue(float alpha) override;
  void setMouseEnabled(bool enabled) override;
  void setMouseableArea(const KRVRect& rect) override;
  bool isAttached() override;
  void setContinuousRedraw(bool on) override;
  bool addSubContainer(KRVViewContainer* other) override;
  bool addControl(KRVBaseControl* control) override;
  bool removeSubContainer(KRVViewContainer* other) override;
  bool removeControl(KRVBaseControl* control) override;
  int32_t getTagAt(const KRVPoint& point, bool deep) override;
  bool containsSubContainer(KRVViewContainer* other, bool deep) override;
  bool containsControl(KRVBaseControl* control, bool deep) override;

  // Puts the view into a toolkit parent (the panel, the frame) and takes it
  // out again; the handle's own reference is kept either way. False for a
  // view that already has a parent, or that is not a child of that parent.
  bool attachTo(krvtk::ViewContainer* parent);
  bool detachFrom(krvtk::ViewContainer* parent);

  KRVMasterGraphicalEngine* getEngine() override { return engine; }
  bool isOverlay() const { return overlay; }
  CKRVViewContainer* getContainer() const { return container; }
  krvtk::ControlListener* getControlListener() const { return controlListener; }

  // The toolkit view a control's engine view stands for; null while it has none.
  static krvtk::View* toolkitViewOf(KRVBaseControl* control);

 private:
  KRVMasterGraphicalEngine* engine;
  bool overlay;
  CKRVViewContainer* container;
  krvtk::ControlListener* controlListener;
};

}  // namespace Halcyra
