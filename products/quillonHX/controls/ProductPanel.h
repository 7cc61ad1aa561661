// What both panels are and do alike: a bitmap-skinned panel under the preset
// band with its own controls, then the needle meter and the name plate, and
// an about layer. It shows the Process value on its switch (inverted) and on
// the meter's face, moves the needle at each idle tick, parks it on a meter
// reset, grows while the preset browser is open, shows and hides the about
// box, and sends the changes of the controls that drive a slot as they are.
// Each panel makes its own controls and names where the shared ones go.
#pragma once

#include <cstdint>

#include "CInfo.h"
#include "KRVBaseEditor.h"
#include "KRVPoint.h"
#include "KRVRect.h"
#include "NeedleMotion.h"

class CQuillonVuMeter2;
class KRVBaseControl;
class KRVBitmap;
class KRVKickButton;
class KRVViewContainer;

class ProductPanel : public KRVBaseEditor {
 public:
  struct Traits {
    KRVRect browserOpenRect;
    // The edition's image of an id, or null.
    KRVBitmap* (*image)(uint32_t id);
    uint32_t backgroundImage;
    // Process shows inverted; the slots first..last go out as their controls hold them.
    int32_t processSlot;
    int32_t firstPlainSlot, lastPlainSlot;
    // The meter's face sits at meterAt in the lit image's size.
    int32_t meterSlot;
    int32_t meterTag;
    KRVPoint meterAt, meterPivot;
    uint32_t meterLitImage, meterPatchImage, meterUnlitImage;
    KRVRect namePlate;
    int32_t namePlateTag;
    // Its tag is the about box's.
    CInfo::Layout about;
    uint32_t aboutImage;
  };

  // The closed panel is the editor's rectangle.
  ProductPanel(const KRVRect& panelRect, const Traits& traits, KRVMasterGraphicalEngine* engine);

  void open() override;
  void close() override;
  void parameterChanged(int32_t index, double value) override;
  void controlChanged(int32_t tag, double value) override;
  void idle() override;

  KRVViewContainer* getPanelContainer() const { return panelContainer; }
  KRVViewContainer* getAboutContainer() const { return aboutContainer; }
  CQuillonVuMeter2* getMeter() const { return meter; }
  CInfo* getAboutBox() const { return aboutBox; }
  const NeedleMotion& getNeedle() const { return needle; }

 protected:
  // Adds the panel's own controls to panelContainer in drawing order.
  virtual void buildControls() = 0;
  // The control that shows a slot's value (for Process the switch); null for none.
  virtual KRVBaseControl* controlOf(int32_t index) const = 0;
  // Drops the pointers to the panel's own controls; the containers delete them.
  virtual void forgetControls() = 0;

  KRVViewContainer* panelContainer = nullptr;

 private:
  void buildAboutBox();
  // The meter's values and the notifications both panels act on; others are ignored.
  void showNotification(int32_t index, double value);
  void resizePanel(const KRVRect& r);

  const Traits traits;
  const KRVRect closedRect;
  KRVViewContainer* aboutContainer = nullptr;
  CQuillonVuMeter2* meter = nullptr;
  KRVKickButton* nameButton = nullptr;
  CInfo* aboutBox = nullptr;
  NeedleMotion needle;
};
