// The editor wrapper with the preset bar: the bar in the band (this wrapper
// is also the bar and implements its platform operations), zoom of the
// whole editor from 70 % to 400 %, overlay containers on the frame above
// the panel, and the bar's file dialogs. The host binding's editor wrapper
// derives from it.
#pragma once

#include "KRVPresetBarEditor.h"
#include "KRVVSTGUIEditorWrapperV2.h"

namespace Halcyra {

class KRVVSTGUIEditorWrapperV4_PresetBar : public KRVVSTGUIEditorWrapperV2, public KRVPresetBarEditor {
 public:
  explicit KRVVSTGUIEditorWrapperV4_PresetBar(void* unusedController = nullptr, void* unusedSize = nullptr);
  ~KRVVSTGUIEditorWrapperV4_PresetBar() override;

  // V2's open, then the bar for the panel's size.
  bool open(void* parent, krvtk::PlatformType type) override;
  // V2's close; the bar forgets what went with the frame.
  void close() override;

  // Control listener: the bar first, then the product editor.
  void valueChanged(krvtk::Control* control) override;

  // Overlay containers go onto the frame, the others into the panel.
  void addViewContainer(KRVViewContainer* container) override;
  void removeViewContainer(KRVViewContainer* container) override;
  // In unzoomed panel pixels: the band taken off.
  void getMousePosition(KRVPoint* where) override;
  // From setZoom: the zoomed frame size as it is; during a resize batch:
  // recorded; otherwise a new panel size, zoomed, with the band.
  void resizeEditor(int32_t width, int32_t height) override;
  void idle() override;
  void setParameterFromHost(int32_t index, double value) override;
  void setPresetState(KRVPresetState* state) override;
  double getZoom() override;

  // The bar's platform operations.
  void setShowHints(bool on) override;
  bool openPresetFileDialog(const char* title, const char* initialFolder, const char* fileTypeDescription,
                            const char* fileExtension, char* outPath) override;
  bool savePresetFileDialog(const char* title, const char* initialFolder, const char* defaultFileName,
                            const char* fileTypeDescription, const char* fileExtension, char* outPath) override;
  void setZoom(double factor) override;
  KRVViewContainer* createOverlayContainer(const KRVRect& rect) override;

  bool isZoomChangeRunning() const { return zoomChangeRunning != 0; }
  double getMouseScale() const { return mouseScale; }

 private:
  // The frame's parent for a container: the frame itself for an overlay.
  krvtk::ViewContainer* parentFor(KRVViewContainer* container) const;

  uint8_t zoomChangeRunning = 0;
};

}  // namespace Halcyra
