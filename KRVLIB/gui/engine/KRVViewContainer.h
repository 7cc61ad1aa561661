// A rectangle of the editor that holds controls and other containers. The
// handle belongs to its creator; deleting it leaves the toolkit view alone.
#pragma once

#include <cstdint>

#include "KRVColor.h"
#include "KRVPoint.h"
#include "KRVRect.h"

class KRVBaseControl;
class KRVBitmap;
class KRVMasterGraphicalEngine;

class KRVViewContainer {
 public:
  virtual ~KRVViewContainer() = default;

  virtual void setViewSize(const KRVRect& rect) = 0;
  virtual KRVRect getViewSize() = 0;
  virtual void setBackgroundBitmap(KRVBitmap* bitmap) = 0;
  virtual void setBackgroundBitmapId(uint32_t imageId) = 0;
  virtual void setBackgroundColor(const KRVColor& color) = 0;
  virtual void setAlphaValue(float alpha) = 0;
  virtual void setMouseEnabled(bool enabled) = 0;
  virtual void setMouseableArea(const KRVRect& rect) = 0;
  virtual bool isAttached() = 0;
  virtual void setContinuousRedraw(bool on) = 0;
  virtual bool addSubContainer(KRVViewContainer* container) = 0;
  virtual bool addControl(KRVBaseControl* control) = 0;
  virtual bool removeSubContainer(KRVViewContainer* container) = 0;
  virtual bool removeControl(KRVBaseControl* control) = 0;
  virtual int32_t getTagAt(const KRVPoint& point, bool deep) = 0;
  virtual bool containsSubContainer(KRVViewContainer* container, bool deep) = 0;
  virtual bool containsControl(KRVBaseControl* control, bool deep) = 0;
  // The engine that made the container, so that its controls reach it.
  virtual KRVMasterGraphicalEngine* getEngine() = 0;
};
