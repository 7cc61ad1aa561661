// How both panels make the controls they share: film-strip knobs from the
// rows of their layout tables, the Process switch, the needle meter, the
// name plate and the about layer. A control whose image the edition lacks
// is not made.
#pragma once

#include <cstdint>

#include "CInfo.h"
#include "CQuillonVuMeter2.h"
#include "KRVBitmap.h"
#include "KRVKickButton.h"
#include "KRVMasterGraphicalEngine.h"
#include "KRVProductHooks.h"
#include "KRVProductVersion.h"
#include "KRVRect.h"
#include "KRVViewContainer.h"

// A knob's frame sits at (left, top); its size follows the strip: the
// image's width by its columns and its height by its rows (plus a read-out
// strip below it, where one is asked for).
struct PanelKnobRow {
  int32_t tag;
  double left, top;
  uint32_t image;
  int32_t frames, columns;
  double reset;
  double dragRange;
  double wheelStep, fineWheelFactor;
  const char* tooltip;
  double fineDragRange = 1500;
};

inline KRVRect panelKnobRect(const PanelKnobRow& row, KRVBitmap* image, double extraHeight) {
  const int32_t rows = (row.frames + row.columns - 1) / row.columns;
  return {row.left, row.top, row.left + image->getWidth() / row.columns,
          row.top + image->getHeight() / rows + extraHeight};
}

// Null when the edition lacks the image.
template <class Knob>
Knob* makePanelKnob(const PanelKnobRow& row, KRVBitmap* image, double extraHeight = 0) {
  if (!image) return nullptr;
  auto* knob = new Knob(panelKnobRect(row, image, extraHeight), row.tag, image, row.frames, row.columns);
  knob->setDefaultValue(row.reset);
  knob->dragRange = row.dragRange;
  knob->fineDragRange = row.fineDragRange;
  knob->wheelStep = row.wheelStep;
  knob->fineWheelFactor = row.fineWheelFactor;
  if (row.tooltip) knob->setTooltipText(row.tooltip);
  return knob;
}

// Adds a control that was made; answers it (or null).
template <class Control>
Control* addToPanel(KRVViewContainer* container, Control* control) {
  if (control) container->addControl(control);
  return control;
}

// The three-position Process switch at (left, top), frames stacked in its
// image. It shows 1 - the parameter's value, so its reset is the parameter's
// default as the switch holds it.
template <class Switch>
Switch* makeProcessSwitch(double left, double top, int32_t tag, KRVBitmap* image, const char* tooltip) {
  constexpr int32_t kPositions = 3;
  if (!image) return nullptr;
  const KRVRect r{left, top, left + image->getWidth(), top + image->getHeight() / kPositions};
  auto* sw = new Switch(r, tag, image);
  sw->positionCount = kPositions;
  sw->setDefaultValue(1.0 - getParameterDefault(tag));
  sw->setTooltipText(tooltip);
  return sw;
}

// The needle meter at (left, top) in the lit face's size; it needs all three images.
inline CQuillonVuMeter2* makePanelMeter(double left, double top, int32_t tag, KRVBitmap* lit, KRVBitmap* patch,
                                        KRVBitmap* unlit, const KRVPoint& pivot) {
  if (!lit || !patch || !unlit) return nullptr;
  const KRVRect r{left, top, left + lit->getWidth(), top + lit->getHeight()};
  auto* meter = new CQuillonVuMeter2(r, tag, lit, patch, unlit, pivot, 3, 86);
  meter->setDefaultValue(0.0);
  meter->setValue(0.0);
  return meter;
}

// The product name on the panel, which opens the about box.
inline KRVKickButton* makeNamePlate(const KRVRect& r, int32_t tag) {
  auto* plate = new KRVKickButton(r, tag);
  plate->setTooltipText("Click on the plug-in's name to open the about box");
  return plate;
}

// The about layer as large as the panel, transparent, holding the box; the
// layer is null before the frame is open, and the box then too.
inline KRVViewContainer* makeAboutLayer(KRVMasterGraphicalEngine* engine, const CInfo::Layout& layout, KRVBitmap* image,
                                        CInfo** box) {
  *box = nullptr;
  KRVViewContainer* layer = engine ? engine->createViewContainer(layout.box) : nullptr;
  if (!layer) return nullptr;
  layer->setBackgroundColor({0, 0, 0, 0});
  *box = addToPanel(layer, new CInfo(layout, image, kKRVProductVersion));
  return layer;
}

// The panel's container with its background, attached, the background also
// given to the engine; null before the frame is open.
inline KRVViewContainer* attachPanelContainer(KRVMasterGraphicalEngine* engine, const KRVRect& r,
                                              KRVBitmap* background) {
  if (!engine) return nullptr;
  if (background) engine->setBackgroundBitmap(background);
  KRVViewContainer* panel = engine->createViewContainer(r);
  if (!panel) return nullptr;
  if (background) panel->setBackgroundBitmap(background);
  engine->addViewContainer(panel);
  return panel;
}
