// One line of a panel's golden table per control, read back from the built
// panel: class, view kind, rectangle, images, frames, reset value, drag and
// wheel settings, tooltip. Both panels' tables use it; a panel with classes
// of its own describes those first and hands the rest here.
#pragma once

#include <cmath>
#include <functional>
#include <sstream>
#include <string>

#include "CInfo.h"
#include "CKRVBitmap.h"
#include "CKRVBitmapWrapper.h"
#include "CKRVViewContainerWrapper.h"
#include "CQuillonVuMeter2.h"
#include "ContainerViews.h"
#include "KRVAnimKnob.h"
#include "KRVHorizontalSwitch.h"
#include "KRVKickButton.h"
#include "KRVMasterGraphicalEngine.h"
#include "KRVOnOffButton.h"
#include "KRVVerticalSwitch.h"

namespace paneltable {

// Turns a built panel into lines of text. containerText writes a heading for the container and
// then one numbered line per control, in the order controlsOf gives them. Each control is offered
// first to the panel's own function; an empty answer passes it to controlText, which picks the
// format by the control's class. The smaller helpers supply the rectangles, image ids and
// tooltips. Spaces and wording are part of the result, so changing either changes the table.
inline std::string rectText(const KRVRect& r) {
  std::ostringstream out;
  out << '(' << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ')';
  return out.str();
}

// The casts make each channel print as a number; a byte-sized one would otherwise come out as a
// character.
inline std::string colorText(const KRVColor& c) {
  std::ostringstream out;
  out << '(' << int(c.red) << ", " << int(c.green) << ", " << int(c.blue) << ", " << int(c.alpha) << ')';
  return out.str();
}

// dynamic_cast yields null for a null pointer and for another bitmap class alike, so both read
// "none".
inline std::string imageText(krvtk::Bitmap* bitmap) {
  auto* image = dynamic_cast<CKRVBitmap*>(bitmap);
  return image ? std::to_string(image->getImageId()) : "none";
}

// Unwraps the framework's bitmap to the toolkit's, where the image id is found.
inline std::string imageText(KRVBitmap* bitmap) {
  return imageText(Halcyra::CKRVBitmapWrapper::toolkitBitmapOf(bitmap));
}

// The quotes separate a missing tooltip from an empty one: null gives a bare none, an empty text
// gives a pair of quotes.
inline std::string tooltipText(const KRVBaseControl& control) {
  const char* text = control.getTooltipText();
  return text ? '"' + std::string(text) + '"' : "none";
}

// Needs a knob that has a bitmap, since the column count is worked out from it.
inline std::string knobText(const char* name, KRVAnimKnob& knob) {
  std::ostringstream out;
  // The strip's width over one frame's width, rounded to a whole number: 912 / 114 gives 8
  // columns.
  const long columns = std::lround(knob.getBitmap()->getWidth() / knob.getFrameWidth());
  out << name << " kind  5 " << rectText(knob.getRect()) << " image " << imageText(knob.getBitmap()) << " frames "
      << knob.getFrameCount() << '/' << columns << " reset " << knob.getDefaultValue() << " drag " << knob.dragRange
      << '/' << knob.fineDragRange << " wheel " << knob.wheelStep << "/x" << knob.fineWheelFactor << " tooltip "
      << tooltipText(knob);
  return out.str();
}

// A template, so that both switch classes share one format through members of the same name. The
// class name is passed in because the text cannot take it from the type.
template <class Switch>
std::string switchText(const char* name, Switch& sw) {
  std::ostringstream out;
  out << name << " kind  " << sw.getViewKind() << ' ' << rectText(sw.getRect()) << " image "
      << imageText(sw.getBitmap()) << " positions " << sw.positionCount << " reset " << sw.getDefaultValue()
      << " tooltip " << tooltipText(sw);
  return out.str();
}

// The framework's and the shared controls' classes.
inline std::string controlText(KRVBaseControl* control) {
  std::ostringstream out;
  // The first cast that succeeds decides the line. A class derived from one of these would be
  // listed under its base's name, which is why a panel describes its own classes before calling
  // here.
  if (auto* knob = dynamic_cast<KRVAnimKnob*>(control)) {
    out << knobText("KRVAnimKnob", *knob);
  } else if (auto* vertical = dynamic_cast<KRVVerticalSwitch*>(control)) {
    out << switchText("KRVVerticalSwitch", *vertical);
  } else if (auto* horizontal = dynamic_cast<KRVHorizontalSwitch*>(control)) {
    out << switchText("KRVHorizontalSwitch", *horizontal);
  } else if (auto* button = dynamic_cast<KRVOnOffButton*>(control)) {
    // The 2 is fixed text and not read from the button.
    out << "KRVOnOffButton kind  " << button->getViewKind() << ' ' << rectText(button->getRect()) << " image "
        << imageText(button->getBitmap()) << " frames 2 reset " << button->getDefaultValue() << " tooltip "
        << tooltipText(*button);
  } else if (auto* meter = dynamic_cast<CQuillonVuMeter2*>(control)) {
    // The images come in the order lit face, cover patch, unlit face.
    out << "CQuillonVuMeter2 kind " << meter->getViewKind() << ' ' << rectText(meter->getRect()) << " images "
        << imageText(meter->getLitFace()) << '/' << imageText(meter->getCoverPatch()) << '/'
        << imageText(meter->getUnlitFace()) << " pivot (" << meter->getNeedlePivot().x << ", "
        << meter->getNeedlePivot().y << ") radii " << meter->getInnerRadius() << '/' << meter->getOuterRadius()
        << " reset " << meter->getDefaultValue() << " value " << meter->getValue() << " tooltip "
        << tooltipText(*meter);
  } else if (auto* kick = dynamic_cast<KRVKickButton*>(control)) {
    out << "KRVKickButton kind  " << kick->getViewKind() << ' ' << rectText(kick->getRect()) << " image "
        << imageText(kick->getBitmap()) << " tooltip " << tooltipText(*kick);
  } else if (auto* box = dynamic_cast<CInfo*>(control)) {
    out << "CInfo kind " << box->getViewKind() << ' ' << rectText(box->getRect()) << " image "
        << imageText(box->getBitmap()) << " link " << rectText(box->getLinkRect()) << " version \""
        << box->getVersionText() << "\" reset " << box->getDefaultValue() << " value " << box->getValue() << " tooltip "
        << tooltipText(*box);
  } else {
    // An unknown class still gets a line, so it shows up in the table and the numbering stays
    // complete.
    out << "unexpected control";
  }
  return out.str();
}

// A panel's own classes first (an empty text hands the control on).
using OwnControlText = std::function<std::string(KRVBaseControl*)>;

// Reads the container without changing it. The controls are listed whether or not the container is
// attached at the time.
inline std::string containerText(const char* name, KRVViewContainer* container, KRVMasterGraphicalEngine& engine,
                                 const OwnControlText& own = {}) {
  // The container must be a CKRVViewContainerWrapper, as the handle is used below to reach the
  // toolkit's view.
  auto* handle = dynamic_cast<Halcyra::CKRVViewContainerWrapper*>(container);
  std::ostringstream out;
  out << name << ' ' << rectText(container->getViewSize());
  // Without a background the heading leaves the word out altogether, where a background of another
  // bitmap class would read "none".
  if (krvtk::Bitmap* background = handle->getContainer()->getBackground())
    out << " background " << imageText(background);
  out << (engine.hasViewContainer(container, false) ? " attached" : " not attached") << '\n';
  int n = 0;
  for (KRVBaseControl* control : controlsOf(container)) {
    ++n;
    // own is empty by default, and calling an empty std::function throws, hence the test before
    // the call.
    std::string text = own ? own(control) : std::string();
    if (text.empty()) text = controlText(control);
    // One-digit numbers and tags get a leading space to keep the columns aligned: control 3 with
    // tag 12 starts " 3 tag 12".
    out << (n < 10 ? " " : "") << n << " tag " << (control->getTag() < 10 ? " " : "") << control->getTag() << ' '
        << text << '\n';
  }
  return out.str();
}

}  // namespace paneltable
