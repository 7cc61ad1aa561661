// Base of each edition's product editor: the panel under the preset band.
// The editor wrapper creates it, opens and closes it with the frame, pushes
// values into it and hands it every control change.
#pragma once

#include <cstdint>

#include "KRVRect.h"

class KRVMasterGraphicalEngine;

// Height of the band above the product panel that holds the preset bar.
constexpr int32_t KRVEditorBandHeight = 52;

class KRVBaseEditor {
 public:
  KRVBaseEditor(const KRVRect& panel, KRVMasterGraphicalEngine* owner) : rect(panel), engine(owner) {}
  KRVBaseEditor(const KRVBaseEditor&) = delete;
  KRVBaseEditor& operator=(const KRVBaseEditor&) = delete;
  // Frees nothing of the engine or the panel.
  virtual ~KRVBaseEditor() = default;

  // Builds the panel through the engine, once the frame and its root container exist.
  virtual void open() = 0;
  // Forgets every pointer into the panel; the containers and the frame own the views.
  virtual void close() = 0;
  // Every value pushed into the editor: parameter slots and command notifications.
  virtual void parameterChanged(int32_t index, double value) = 0;
  // Every control change in the editor; tags the editor does not use are ignored.
  virtual void controlChanged(int32_t tag, double value) = 0;
  // Once per idle tick while open.
  virtual void idle() = 0;

  // The panel in unzoomed editor pixels; the editor changes it when its panel resizes.
  KRVRect rect;
  // The wrapper that created the editor; not owned.
  KRVMasterGraphicalEngine* engine;
};

// Each edition provides its product editor under this one name; null while
// the edition has no panel (its wrapper then opens nothing).
KRVBaseEditor* createProductEditor(KRVMasterGraphicalEngine* engine);
