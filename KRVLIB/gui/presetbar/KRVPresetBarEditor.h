// The preset bar of the editor: a second base of the editor wrapper, which
// gives it its engine and implements its five platform operations. For now
// what its popups and controls rely on: the engine, the instance's preset
// state and the platform operations; the bar's layout, popups and commands
// build on it.
#pragma once

#include <cstdint>

#include "KRVRect.h"

class KRVMasterGraphicalEngine;
class KRVPresetState;
class KRVViewContainer;

class KRVPresetBarEditor {
 public:
  explicit KRVPresetBarEditor(KRVMasterGraphicalEngine* owner) : engine(owner) {}
  KRVPresetBarEditor(const KRVPresetBarEditor&) = delete;
  KRVPresetBarEditor& operator=(const KRVPresetBarEditor&) = delete;

  // Switches this editor's tooltips.
  virtual void setShowHints(bool on) = 0;
  // File dialogs; the chosen path goes into the caller's buffer.
  virtual bool openPresetFileDialog(const char* title, const char* initialFolder, const char* fileTypeDescription,
                                    const char* fileExtension, char* outPath) = 0;
  virtual bool savePresetFileDialog(const char* title, const char* initialFolder, const char* defaultFileName,
                                    const char* fileTypeDescription, const char* fileExtension, char* outPath) = 0;
  virtual void setZoom(double factor) = 0;
  // A container that lies on the frame above everything, unattached.
  virtual KRVViewContainer* createOverlayContainer(const KRVRect& rect) = 0;

  KRVMasterGraphicalEngine* getEngine() const { return engine; }
  // Set before every open by the host's GUI object; cleared when the editor closes.
  KRVPresetState* getPresetState() const { return presetState; }
  void setPresetState(KRVPresetState* state) { presetState = state; }

 protected:
  // Not virtual: the wrapper's destructor runs it.
  ~KRVPresetBarEditor() = default;

  KRVPresetState* presetState = nullptr;
  KRVMasterGraphicalEngine* engine;
};
