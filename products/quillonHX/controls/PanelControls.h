// How both panels make the controls of the same kinds: film-strip knobs
// from the rows of their layout tables and the Process switch. A control
// whose image the edition lacks is not made.
#pragma once

#include <cstdint>

#include "KRVBitmap.h"
#include "KRVProductHooks.h"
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
