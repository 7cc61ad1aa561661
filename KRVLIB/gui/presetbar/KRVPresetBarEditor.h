// The preset bar of the editor: the 52-pixel band above the product panel
// with its buttons, the two popups that cover the panel (the preset browser
// and the configuration menu) and the zoom corner at the panel's bottom
// right. A second base of the editor wrapper, which gives it its engine and
// implements its five platform operations. Built afresh at every open.
#pragma once

#include <cstdint>

#include "KRVPoint.h"
#include "KRVRect.h"

class ABCompPresetBarControl;
class ABCopyPresetBarControl;
class KRVKickButton;
class KRVMasterGraphicalEngine;
class KRVPresetState;
class KRVViewContainer;
class PresetBarConfigMenu;
class PresetBarConfigMenuButton;
class PresetBarLabelButton;
class PresetBarNameControl;
class PresetBarNudgeControl;
class PresetBarPresetMenu;
class PresetBarScaleCornerControl;
class PresetBarScaleMenuButton;
class PresetBarScaleOptionMenuHandler;
class PresetBarUndoRedoControl;

// Where everything of the bar lies for a panel of w x h: band rectangles
// relative to the band, the popup areas relative to the frame, the zoom
// corner relative to its container.
struct KRVPresetBarLayout {
  KRVRect browserArea, configArea, cornerArea;
  KRVRect zoomButton, configButton, nameField, nudgeArrows, undoRedo, abSwitch, abCopy;
  KRVRect save, copy, paste, zoomCorner, closeZone1, closeZone2;
};

class KRVPresetBarEditor {
 public:
  static constexpr int kPathBytes = 1024;

  explicit KRVPresetBarEditor(KRVMasterGraphicalEngine* owner);
  KRVPresetBarEditor(const KRVPresetBarEditor&) = delete;
  KRVPresetBarEditor& operator=(const KRVPresetBarEditor&) = delete;

  // Switches this editor's tooltips.
  virtual void setShowHints(bool on) = 0;
  // File dialogs; the chosen path goes into the caller's buffer of kPathBytes.
  virtual bool openPresetFileDialog(const char* title, const char* initialFolder, const char* fileTypeDescription,
                                    const char* fileExtension, char* outPath) = 0;
  virtual bool savePresetFileDialog(const char* title, const char* initialFolder, const char* defaultFileName,
                                    const char* fileTypeDescription, const char* fileExtension, char* outPath) = 0;
  virtual void setZoom(double factor) = 0;
  // A container that lies on the frame above everything, unattached.
  virtual KRVViewContainer* createOverlayContainer(const KRVRect& rect) = 0;

  // Building and laying out, for a panel of w x h unzoomed pixels.
  void createBar(int32_t w, int32_t h);
  void computeLayout(int32_t w, int32_t h);
  void resizeBar(int32_t w, int32_t h);
  // What the closed frame took with it is forgotten; the popups' objects go.
  void forgetClosedViews();

  void togglePresetMenu();
  void toggleConfigMenu();
  void updatePresetName();
  void updateABButtons();
  void syncZoom();
  void updateZoomLabels();
  // After the wrapper's own idle tick: hover fades, the open browser, the zoom corner.
  void idle();

  // Every control change of the editor (before the product editor's).
  void controlChanged(int32_t tag, double value);
  // Every value pushed into the editor (after the product editor's).
  void parameterChanged(int32_t index, double value);

  KRVMasterGraphicalEngine* getEngine() const { return engine; }
  // Set before every open by the host's GUI object; cleared when the editor closes.
  KRVPresetState* getPresetState() const { return presetState; }
  void setPresetState(KRVPresetState* state) { presetState = state; }

  const KRVPresetBarLayout& getLayout() const { return layout; }
  bool isCreated() const { return created != 0; }
  bool isBrowserOpen() const { return browserOpen != 0; }
  bool isConfigOpen() const { return configOpen != 0; }
  bool isCornerShown() const { return cornerShown != 0; }
  bool isCornerDragRunning() const { return cornerDragRunning != 0; }
  double getRequestedZoom() const { return requestedZoom; }
  double getExactZoom() const { return exactZoom; }
  PresetBarPresetMenu* getBrowser() const { return browser; }
  PresetBarConfigMenu* getConfigMenu() const { return configMenu; }
  KRVViewContainer* getBarContainer() const { return barContainer; }
  KRVViewContainer* getBrowserContainer() const { return browserContainer; }
  KRVViewContainer* getConfigContainer() const { return configContainer; }
  KRVViewContainer* getCornerContainer() const { return cornerContainer; }
  PresetBarScaleMenuButton* getZoomButton() const { return zoomButton; }
  PresetBarScaleCornerControl* getZoomCorner() const { return zoomCorner; }
  PresetBarScaleOptionMenuHandler* getZoomMenuHandler() const { return zoomMenuHandler; }
  PresetBarNameControl* getNameField() const { return nameField; }
  ABCompPresetBarControl* getABSwitch() const { return abSwitch; }
  ABCopyPresetBarControl* getABCopy() const { return abCopy; }
  PresetBarConfigMenuButton* getConfigButton() const { return configButton; }
  KRVKickButton* getCloseZone(int k) const { return k == 1 ? closeZone1 : closeZone2; }

 protected:
  // Not virtual: the wrapper's destructor runs it. The popups' objects go;
  // the containers own the controls.
  ~KRVPresetBarEditor();

  // The zoom the user asked for and the factor actually applied; the
  // wrapper's setZoom writes both.
  double requestedZoom = 1.0;
  double exactZoom = 1.0;

 private:
  void createBandControls();
  void createPopups();
  void deletePopups();
  void notify(int32_t tag);

  // The commands.
  void previousPreset();
  void nudgePreset(double value);
  void savePreset();
  void copyPreset();
  void pastePreset();
  void switchSetup(double value);
  void copySetup();
  void undoRedo(double value);
  void applyZoom();
  void closePopups();
  void aboutShown(int32_t index, double value);
  void aboutHidden(int32_t index, double value);
  void takeSnapshot();
  // After previous/next and the A/B switch: the name and the browser follow.
  void refreshAfterSelection();
  void refreshAll();
  void idleZoomCorner();

  KRVPresetState* presetState = nullptr;
  KRVMasterGraphicalEngine* engine;
  KRVViewContainer* barContainer = nullptr;
  KRVViewContainer* browserContainer = nullptr;
  KRVViewContainer* configContainer = nullptr;
  KRVViewContainer* cornerContainer = nullptr;
  PresetBarPresetMenu* browser = nullptr;
  PresetBarConfigMenu* configMenu = nullptr;
  PresetBarScaleMenuButton* zoomButton = nullptr;
  PresetBarScaleCornerControl* zoomCorner = nullptr;
  PresetBarScaleOptionMenuHandler* zoomMenuHandler = nullptr;
  PresetBarLabelButton* copyButton = nullptr;
  PresetBarLabelButton* pasteButton = nullptr;
  PresetBarLabelButton* saveButton = nullptr;
  PresetBarUndoRedoControl* undoRedoArrows = nullptr;
  ABCompPresetBarControl* abSwitch = nullptr;
  ABCopyPresetBarControl* abCopy = nullptr;
  PresetBarNameControl* nameField = nullptr;
  PresetBarNudgeControl* nudgeArrows = nullptr;
  PresetBarConfigMenuButton* configButton = nullptr;
  KRVKickButton* closeZone1 = nullptr;
  KRVKickButton* closeZone2 = nullptr;
  KRVPresetBarLayout layout;
  uint8_t created = 0;
  uint8_t browserOpen = 0;
  uint8_t configOpen = 0;
  uint8_t cornerShown = 0;
  // Set while the bar itself handles the about box's show and hide.
  uint8_t notificationGuard = 0;
  KRVPoint idleMouse{-1, -1};
  uint32_t idleButtons = 0;
  uint8_t cornerDragRunning = 0;
  KRVPoint dragStart{0, 0};
  double dragStartZoom = 1.0;
};
