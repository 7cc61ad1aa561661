// What editors, controls and the preset bar build and drive the GUI through.
// Implemented by the editor wrappers.
#pragma once

#include <cstdint>

#include "KRVBaseControl.h"
#include "KRVPoint.h"
#include "KRVRect.h"

class KRVBaseEditor;
class KRVBaseParametersController;
class KRVBitmap;
class KRVViewContainer;

class KRVMasterGraphicalEngine {
 public:
  virtual ~KRVMasterGraphicalEngine() = default;

  virtual void setBackgroundBitmap(KRVBitmap* bitmap) = 0;
  virtual void setBackgroundBitmapId(uint32_t imageId) = 0;
  virtual void addViewContainer(KRVViewContainer* container) = 0;
  virtual void removeViewContainer(KRVViewContainer* container) = 0;
  virtual KRVViewContainer* createViewContainer(const KRVRect& rect) = 0;
  virtual bool hasViewContainer(KRVViewContainer* container, bool deep) = 0;
  virtual KRVBitmap* createBitmap(uint32_t imageId, int32_t kind) = 0;
  virtual void getMousePosition(KRVPoint* where) = 0;
  virtual uint32_t* getButtonState(uint32_t* buttons) = 0;
  virtual void setKnobMode(uint32_t mode) = 0;
  virtual void setParameterFromEditor(int32_t index, double value) = 0;
  virtual void resizeEditor(int32_t width, int32_t height) = 0;
  virtual void batchResize(bool open) = 0;
  virtual void invalidate() = 0;
  virtual KRVBaseParametersController* getParametersController() = 0;
  virtual KRVBaseEditor* getEditor() = 0;
  virtual void onControlMouseDown(int32_t tag, const KRVButtonState& buttons) = 0;
};
