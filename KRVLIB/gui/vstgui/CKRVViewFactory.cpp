/*
 * Turns a control into the toolkit view that its view kind calls for and puts that view into a
 * container. build picks one of four builders. Each makes a wrapper with the container's engine,
 * binds the control to it, copies settings from the control and adds the view. Labels and text
 * fields share applyTextBasics, and fields then go through applyFieldExtras as well. Both helpers
 * find out by dynamic_cast whether the control is also a KRVTextViewSource.
 */
#include "CKRVViewFactory.h"

#include "CKRVBaseControlWrapper.h"
#include "CKRVBitmapWrapper.h"
#include "CKRVOptionMenuWrapper.h"
#include "CKRVTextEditWrapper.h"
#include "CKRVTextLabelWrapper.h"
#include "CKRVViewContainerWrapper.h"
#include "KRVBaseControl.h"
#include "KRVTextViewSource.h"

namespace Halcyra {

namespace {

// The view already got the control in its constructor; this is the other direction, set before any
// settings are copied.
void bind(KRVBaseControl* control, KRVEngineView* view) { control->setEngineView(view); }

void applyTooltip(KRVBaseControl* control, KRVEngineView* view) {
  if (control->getTooltipText()) view->setTooltipText(control->getTooltipText());
}

void applyAlignment(krvtk::TextLabel* label, KRVTextAlign align) {
  // Any other value leaves the label with the alignment it already has.
  if (align == kKRVTextAlignLeft || align == kKRVTextAlignCenter || align == kKRVTextAlignRight) {
    label->setHoriAlign(align);
  }
}

// The text settings labels and fields share, in the order they are applied.
void applyTextBasics(KRVBaseControl* control, KRVEngineTextEdit* view, krvtk::TextLabel* label) {
  // Set first as a fallback: a control that is no KRVTextViewSource keeps the system font, while
  // for a text source setFont below replaces it.
  label->setFont(krvtk::FontDesc::systemFont());
  applyTooltip(control, view);
  view->setBackgroundColor(control->getBackgroundColor());
  KRVTextViewSource* source = dynamic_cast<KRVTextViewSource*>(control);
  if (!source) return;
  view->setText(source->getText());
  view->setTextColor(source->getTextColor());
  view->setFont(source->getFont());
  applyAlignment(label, source->getTextAlign());
}

void applyFieldExtras(KRVBaseControl* control, KRVEngineTextEdit* view) {
  KRVTextViewSource* source = dynamic_cast<KRVTextViewSource*>(control);
  if (!source) return;
  // A null colour or a negative metric means not set, so the view keeps its own; a metric of 0 is
  // applied. Offset and text style have no such test and are copied whenever there is a source.
  if (const KRVColor* c = source->getOptionalColor(1)) view->setOptionalColor1(*c);
  if (const KRVColor* c = source->getOptionalColor(2)) view->setOptionalColor2(*c);
  if (const KRVColor* c = source->getOptionalColor(3)) view->setOptionalColor3(*c);
  if (const KRVColor* c = source->getOptionalColor(4)) view->setOptionalColor4(*c);
  if (source->getOptionalMetric() >= 0.0f) view->setOptionalMetric(source->getOptionalMetric());
  view->setOptionalOffset(source->getOptionalOffset());
  view->setTextStyle(source->getTextStyle());
}

void buildControlView(KRVBaseControl* control, CKRVViewContainerWrapper& into) {
  auto* view = new CKRVBaseControlWrapper(control, into.getControlListener(), into.getEngine());
  bind(control, view);
  into.getContainer()->addView(view);
  applyTooltip(control, view);
}

void buildLabelView(KRVBaseControl* control, CKRVViewContainerWrapper& into) {
  auto* view = new CKRVTextLabelWrapper(control, into.getEngine(), toToolkitRect(control->getRect()));
  bind(control, view);
  // The wrapper goes in twice because it is both the engine's text view and a toolkit label.
  applyTextBasics(control, view, view);
  into.getContainer()->addView(view);
}

void buildTextFieldView(KRVBaseControl* control, CKRVViewContainerWrapper& into) {
  auto* view = new CKRVTextEditWrapper(control, into.getEngine(), toToolkitRect(control->getRect()),
                                       into.getControlListener(), control->getTag());
  view->setBackColor({0, 0, 0, 0});
  bind(control, view);
  applyTextBasics(control, view, view);
  applyFieldExtras(control, view);
  into.getContainer()->addView(view);
}

void buildMenuView(KRVBaseControl* control, CKRVViewContainerWrapper& into) {
  auto* view =
      new CKRVOptionMenuWrapper(control, into.getEngine(), toToolkitRect(control->getRect()), into.getControlListener(),
                                control->getTag(), CKRVBitmapWrapper::toolkitBitmapOf(control->getBitmap()));
  bind(control, view);
  applyTooltip(control, view);
  view->setNbItemsPerColumn(CKRVOptionMenu::kEntriesPerColumn);
  view->setStyle(CKRVOptionMenu::kDisplayStyle);
  into.getContainer()->addView(view);
}

}  // namespace

void CKRVViewFactory::build(KRVBaseControl* control, CKRVViewContainerWrapper& into) {
  const KRVViewKind kind = control->getViewKind();
  if (kind == kKRVViewKindTextLabel) return buildLabelView(control, into);
  if (kind == kKRVViewKindTextEdit) return buildTextFieldView(control, into);
  if (kind == kKRVViewKindOptionMenu) return buildMenuView(control, into);
  // The three kinds above have already returned, so the plain wrapper takes what is left of 1 to 9
  // and the custom kind.
  if ((kind >= 1 && kind <= 9) || kind == kKRVViewKindCustom) return buildControlView(control, into);
}

}  // namespace Halcyra
