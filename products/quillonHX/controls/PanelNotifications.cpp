/*
 * Applies pushed values to the controls a panel hands in, and keeps no state of its own. A meter
 * value goes into the NeedleMotion first and reaches the meter on a later movePanelNeedle call, so
 * the needle moves only while those ticks keep coming.
 */
#include "PanelNotifications.h"

#include "CQuillonVuMeter2.h"
#include "KRVBaseControl.h"
#include "KRVGuiCommandTag.h"
#include "KRVMasterGraphicalEngine.h"
#include "KRVTickCounter.h"
#include "KRVValueGuards.h"
#include "KRVViewContainer.h"

void showPanelProcess(KRVBaseControl* processSwitch, CQuillonVuMeter2* meter, double value) {
  if (processSwitch) {
    processSwitch->setValue(1.0 - value);
    processSwitch->redraw();
  }
  if (meter) {
    // Rounds to the Process step, so values from 0.25 up light the face.
    meter->setFaceLit(krvTruncToInt(2 * value + 0.5) != 0);
    meter->redraw();
  }
}

namespace {

void resizePanel(KRVBaseEditor& panel, const KRVRect& r) {
  // The new rectangle is kept even while there is no engine to resize.
  panel.rect = r;
  if (panel.engine) panel.engine->resizeEditor(krvTruncToInt(r.right - r.left), krvTruncToInt(r.bottom - r.top));
}

}  // namespace

bool handlePanelNotification(KRVBaseEditor& panel, const PanelTraits& traits, NeedleMotion& needle,
                             CQuillonVuMeter2* meter, KRVViewContainer* aboutContainer, int32_t index, double value) {
  KRVMasterGraphicalEngine* engine = panel.engine;
  // The meter's slot differs by panel and is known only at run time, so it is tested ahead of the
  // switch.
  if (index == traits.meterSlot) {
    needle.push(value, krvTickCount());
    return true;
  }
  switch (index) {
    case kTagMeterReset:
      if (meter) {
        meter->setValue(0.0);
        meter->redraw();
      }
      // Without this the next tick would put the needle back on its old path.
      needle.park();
      return true;
    case kTagBrowserOpened:
      resizePanel(panel, traits.browserOpenRect);
      return true;
    case kTagBrowserClosed:
      resizePanel(panel, traits.closedRect);
      return true;
    case kTagShowAbout:
      // Shown once, however often it is asked for.
      if (engine && aboutContainer && !engine->hasViewContainer(aboutContainer, false))
        engine->addViewContainer(aboutContainer);
      return true;
    case kTagHideAbout:
      if (engine && aboutContainer) engine->removeViewContainer(aboutContainer);
      return true;
    default:
      // Tells the caller that the index is still its own to handle.
      return false;
  }
}

void movePanelNeedle(NeedleMotion& needle, CQuillonVuMeter2* meter) {
  if (!meter) return;
  meter->setValue(needle.next(krvTickCount()));
  meter->redraw();
}
