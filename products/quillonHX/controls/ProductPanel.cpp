/*
 * Runs a plug-in panel described by a Traits table: it builds the controls, shows incoming values
 * on them and passes user changes on to the engine. Values arrive in parameterChanged, which tries
 * the Process slot, then a control with that index, then the shared notifications. Edits leave
 * through controlChanged. Meter values take a detour through the needle motion and are shown by
 * idle. The container and control pointers are set in open and dropped in close, so code running
 * outside that span has to expect null.
 */
#include "ProductPanel.h"

#include "CQuillonVuMeter2.h"
#include "KRVBaseControl.h"
#include "KRVGuiCommandTag.h"
#include "KRVKickButton.h"
#include "KRVMasterGraphicalEngine.h"
#include "KRVProductVersion.h"
#include "KRVTickCounter.h"
#include "KRVValueGuards.h"
#include "KRVViewContainer.h"
#include "PanelControls.h"

namespace {

// The panel's container with its background, attached, the background also
// given to the engine; null before the frame is open.
KRVViewContainer* attachPanelContainer(KRVMasterGraphicalEngine* engine, const KRVRect& r, KRVBitmap* background) {
  if (background) engine->setBackgroundBitmap(background);
  KRVViewContainer* panel = engine->createViewContainer(r);
  // The background has already gone to the engine here, even if no container could be made.
  if (!panel) return nullptr;
  if (background) panel->setBackgroundBitmap(background);
  engine->addViewContainer(panel);
  return panel;
}

// The needle meter at (left, top) in the lit face's size; it needs all three images.
CQuillonVuMeter2* makePanelMeter(const KRVPoint& at, int32_t tag, KRVBitmap* lit, KRVBitmap* patch, KRVBitmap* unlit,
                                 const KRVPoint& pivot) {
  if (!lit || !patch || !unlit) return nullptr;
  const KRVRect r{at.x, at.y, at.x + lit->getWidth(), at.y + lit->getHeight()};
  auto* meter = new CQuillonVuMeter2(r, tag, lit, patch, unlit, pivot, 3, 86);
  meter->setDefaultValue(0.0);
  meter->setValue(0.0);
  return meter;
}

// The product name on the panel, which opens the about box.
KRVKickButton* makeNamePlate(const KRVRect& r, int32_t tag) {
  auto* plate = new KRVKickButton(r, tag);
  plate->setTooltipText("Click on the plug-in's name to open the about box");
  return plate;
}

}  // namespace

// closedRect keeps the starting size, because resizePanel overwrites rect and the panel must find
// its way back when the browser closes.
ProductPanel::ProductPanel(const KRVRect& panelRect, const Traits& t, KRVMasterGraphicalEngine* owner)
    : KRVBaseEditor(panelRect, owner), traits(t), closedRect(panelRect) {}

void ProductPanel::open() {
  if (!engine) return;
  panelContainer = attachPanelContainer(engine, closedRect, traits.image(traits.backgroundImage));
  if (panelContainer) {
    buildControls();
    // addToPanel passes null through, so a missing image leaves meter null, and the later users of
    // meter check for that.
    meter =
        addToPanel(panelContainer, makePanelMeter(traits.meterAt, traits.meterTag, traits.image(traits.meterLitImage),
                                                  traits.image(traits.meterPatchImage),
                                                  traits.image(traits.meterUnlitImage), traits.meterPivot));
    nameButton = addToPanel(panelContainer, makeNamePlate(traits.namePlate, traits.namePlateTag));
  }
  // Built even when the panel's container could not be made; the two do not depend on each other.
  buildAboutBox();
  // With both times at 0 the needle rests at 0 until meter values arrive.
  needle.clear();
}

// Uses engine unchecked, so it must be called with one present, as open does. The container is
// made but not attached; that waits for kTagShowAbout.
void ProductPanel::buildAboutBox() {
  aboutBox = nullptr;
  aboutContainer = engine->createViewContainer(traits.about.box);
  if (!aboutContainer) return;
  // As large as the panel and transparent, holding the box.
  aboutContainer->setBackgroundColor({0, 0, 0, 0});
  aboutBox = addToPanel(aboutContainer, new CInfo(traits.about, traits.image(traits.aboutImage), kKRVProductVersion));
}

// Drops the pointers without deleting anything itself, so later values and ticks find null instead
// of stale controls.
void ProductPanel::close() {
  forgetControls();
  panelContainer = aboutContainer = nullptr;
  meter = nullptr;
  nameButton = nullptr;
  aboutBox = nullptr;
  needle.clear();
}

void ProductPanel::parameterChanged(int32_t index, double value) {
  if (index == traits.processSlot) {
    // The switch's first position is Valve, its last Off; Off (step 0) unlights the meter's face.
    if (KRVBaseControl* processSwitch = controlOf(index)) {
      // Mirrors the inversion in controlChanged; the two must change together. Off, 0, puts the
      // switch at 1.
      processSwitch->setValue(1.0 - value);
      processSwitch->redraw();
    }
    if (meter) {
      meter->setFaceLit(krvTruncToInt(2 * value + 0.5) != 0);
      meter->redraw();
    }
    // Returns even when there is no switch, so the plain path below never shows this value
    // uninverted.
    return;
  }
  // An index that has a control stops here and never reaches the notifications.
  if (KRVBaseControl* control = controlOf(index)) {
    control->setValue(value);
    control->redraw();
    return;
  }
  showNotification(index, value);
}

void ProductPanel::showNotification(int32_t index, double value) {
  if (index == traits.meterSlot) {
    // Only stores the value with its time; idle moves the needle.
    needle.push(value, krvTickCount());
    return;
  }
  switch (index) {
    case kTagMeterReset:
      if (meter) {
        meter->setValue(0.0);
        meter->redraw();
      }
      // Clears the stored targets too, or the next idle tick would undo the reset.
      needle.park();
      return;
    case kTagBrowserOpened:
      resizePanel(traits.browserOpenRect);
      return;
    case kTagBrowserClosed:
      resizePanel(closedRect);
      return;
    case kTagShowAbout:
      // Shown once, however often it is asked for.
      if (engine && aboutContainer && !engine->hasViewContainer(aboutContainer, false))
        engine->addViewContainer(aboutContainer);
      return;
    case kTagHideAbout:
      if (engine && aboutContainer) engine->removeViewContainer(aboutContainer);
      return;
    default:
      return;
  }
}

void ProductPanel::resizePanel(const KRVRect& r) {
  rect = r;
  // The engine gets whole pixels: a width of 640.7 is passed on as 640.
  if (engine) engine->resizeEditor(krvTruncToInt(r.right - r.left), krvTruncToInt(r.bottom - r.top));
}

void ProductPanel::controlChanged(int32_t tag, double value) {
  if (!engine) return;
  // Tested before the plain range, so the value is turned back even if that range includes this
  // slot: switch position 0 sends 1, which is Valve.
  if (tag == traits.processSlot) return engine->setParameterFromEditor(tag, 1.0 - value);
  if (tag >= traits.firstPlainSlot && tag <= traits.lastPlainSlot) return engine->setParameterFromEditor(tag, value);
  if (tag == traits.namePlateTag) return engine->setParameterFromEditor(kTagShowAbout, 1.0);
  // The control's own value is ignored, so the about box hides whether its click flipped it to 0
  // or to 1.
  if (tag == traits.about.tag) engine->setParameterFromEditor(kTagHideAbout, 1.0);
}

// Takes one needle step per call; the position depends on the tick count, so uneven calls do not
// change its speed.
void ProductPanel::idle() {
  if (!meter) return;
  meter->setValue(needle.next(krvTickCount()));
  meter->redraw();
}
