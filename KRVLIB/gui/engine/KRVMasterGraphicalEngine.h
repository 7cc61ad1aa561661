// What editors, controls and the preset bar build and drive the GUI through.
// Implemented by the editor wrappers. Values are normalised doubles 0..1; an
// index is a parameter slot or a GUI command tag.
#pragma once

#include <cstdint>

#include "KRVButtonState.h"
#include "KRVPoint.h"
#include "KRVRect.h"

class KRVBaseEditor;
class KRVBaseParametersController;
class KRVBitmap;
class KRVViewContainer;

class KRVMasterGraphicalEngine {
 public:
  // The wrapper's destructor deletes its product editor.
  virtual ~KRVMasterGraphicalEngine() = default;

  // The panel's background; the frame's background colour becomes (30, 30, 30, 255).
  virtual void setBackgroundBitmap(KRVBitmap* bitmap) = 0;
  virtual void setBackgroundBitmapId(uint32_t imageId) = 0;
  // Attaches a container to the panel (an overlay container above everything);
  // null or a closed editor is ignored.
  virtual void addViewContainer(KRVViewContainer* container) = 0;
  // Detaches it the same way; it is not destroyed.
  virtual void removeViewContainer(KRVViewContainer* container) = 0;
  // A new unattached container, or null while no frame is open.
  virtual KRVViewContainer* createViewContainer(const KRVRect& rect) = 0;
  // Whether the container sits in the panel (at any depth with deep).
  virtual bool hasViewContainer(KRVViewContainer* container, bool deep) = 0;
  // A new bitmap for the image id, owned by the caller; null for a kind other than 0.
  virtual KRVBitmap* createBitmap(uint32_t imageId, int32_t kind) = 0;
  // The mouse at the last idle tick, in unzoomed panel pixels.
  virtual void getMousePosition(KRVPoint* where) = 0;
  // The buttons at the last idle tick masked with 0x7fe; 0 while the mouse is outside.
  virtual uint32_t* getButtonState(uint32_t* buttons) = 0;
  virtual void setKnobMode(uint32_t mode) = 0;
  // A value or notification from the editor towards the plug-in.
  virtual void setParameterFromEditor(int32_t index, double value) = 0;
  // A new panel size in unzoomed pixels, without the band.
  virtual void resizeEditor(int32_t width, int32_t height) = 0;
  // true defers resizes until false, which applies the last request.
  virtual void batchResize(bool open) = 0;
  // Redraws the whole frame.
  virtual void invalidate() = 0;
  virtual KRVBaseParametersController* getParametersController() = 0;
  virtual KRVBaseEditor* getEditor() = 0;
  // A press on a host-automatable control, after the control answered it.
  virtual void onControlMouseDown(int32_t tag, const KRVButtonState& buttons) = 0;
};
