/*
 * Checks which view a container builds for a control's kind and which of the control's settings
 * that view takes over. Adding a control is the step that creates its view, so tooltip, text,
 * font, colour, alignment and style are set before addControl and read from the view afterwards. A
 * kind with no view is still accepted by the container, but the control then remains its creator's
 * to delete. builtFor turns the view's class into a value that the table of kinds can be compared
 * with.
 */
#include <gtest/gtest.h>

#include "CKRVBaseControlWrapper.h"
#include "CKRVFontWrapper.h"
#include "CKRVOptionMenuWrapper.h"
#include "CKRVTextEditWrapper.h"
#include "CKRVTextLabelWrapper.h"
#include "GuiProbes.h"

namespace {

using namespace Halcyra;

enum class Built { kNone, kControlView, kLabel, kTextField, kMenu };

Built builtFor(KRVBaseControl* control) {
  KRVEngineView* view = control->getEngineView();
  if (!view) return Built::kNone;
  if (dynamic_cast<CKRVBaseControlWrapper*>(view)) return Built::kControlView;
  if (dynamic_cast<CKRVTextLabelWrapper*>(view)) return Built::kLabel;
  if (dynamic_cast<CKRVTextEditWrapper*>(view)) return Built::kTextField;
  if (dynamic_cast<CKRVOptionMenuWrapper*>(view)) return Built::kMenu;
  // A view of any other class gives the same answer as no view at all.
  return Built::kNone;
}

TEST(ViewFactory, BuildsTheViewOfTheControlsKind) {
  struct Case {
    KRVViewKind kind;
    Built built;
  };
  // Kinds are written as numbers so that values without a view can stand beside the others: 0, 14
  // and 1000 give none, 10 a label, 11 a text field and 12 a menu.
  const Case cases[] = {{0, Built::kNone},        {1, Built::kControlView}, {2, Built::kControlView},
                        {5, Built::kControlView}, {9, Built::kControlView}, {10, Built::kLabel},
                        {11, Built::kTextField},  {12, Built::kMenu},       {13, Built::kControlView},
                        {14, Built::kNone},       {1000, Built::kNone}};
  for (const Case& c : cases) {
    // A fresh editor for each kind keeps the views of earlier cases out of the container.
    EditorProbe editor;
    KRVBaseControl* control = c.kind == 10 || c.kind == 11 ? new ProbeTextControl({0, 0, 40, 20}, 4, c.kind)
                                                           : new ProbeControl({0, 0, 40, 20}, 4, c.kind);
    // The answer is true even when no view is built; it says that the container took the control.
    EXPECT_TRUE(editor.container->addControl(control)) << c.kind;
    EXPECT_EQ(builtFor(control), c.built) << c.kind;
    EXPECT_EQ(control->getContainer(), editor.container) << c.kind;
    if (c.built == Built::kNone) {
      delete control;  // never shown, still its creator's
      continue;
    }
    krvtk::View* view = EditorProbe::viewOf(control);
    EXPECT_EQ(view->getParentView(), editor.container->getContainer()) << c.kind;
    // The view takes the control's rectangle unchanged.
    EXPECT_EQ(view->getViewSize(), (krvtk::Rect{0, 0, 40, 20})) << c.kind;
    // A label is built from the rectangle alone.
    EXPECT_EQ(control->getEngineView()->getTag(), c.built == Built::kLabel ? -1 : 4) << c.kind;
  }
}

TEST(ViewFactory, TooltipSetBeforeTheViewIsShownByIt) {
  for (KRVViewKind kind : {5u, 10u, 11u, 12u}) {
    EditorProbe editor;
    auto* control = new ProbeTextControl({0, 0, 40, 20}, 4, kind);
    // No view exists yet, so the control has to keep the text and hand it over when addControl
    // builds one.
    control->setTooltipText("Release time");
    editor.container->addControl(control);
    EXPECT_EQ(EditorProbe::viewOf(control)->getTooltipText(), "Release time") << kind;
  }
}

TEST(ViewFactory, TextFieldTakesTheControlsTextSettings) {
  EditorProbe editor;
  auto* font = new CKRVFontWrapper("Arial", 14);
  auto* field = new ProbeTextControl({0, 0, 60, 20}, 4, kKRVViewKindTextEdit);
  field->text = "12.5 ms";
  field->textColor = {10, 20, 30, 255};
  field->font = font;
  field->align = kKRVTextAlignRight;
  field->style = krvtk::TextEdit::kDoubleClickStyle;
  editor.container->addControl(field);

  auto* view = dynamic_cast<CKRVTextEditWrapper*>(field->getEngineView());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->getText(), "12.5 ms");
  EXPECT_TRUE(view->getFontColor() == (krvtk::Color{10, 20, 30, 255}));
  // The view uses the very description the font wrapper holds, not an equal copy.
  EXPECT_EQ(view->getFont(), font->getFontDesc());
  EXPECT_EQ(view->getHoriAlign(), uint32_t(krvtk::kAlignRight));
  EXPECT_EQ(view->getStyle(), krvtk::TextEdit::kDoubleClickStyle);
  // The field was given no background colour, and its view starts fully transparent.
  EXPECT_TRUE(view->getBackColor() == (krvtk::Color{0, 0, 0, 0}));
  font->forget();  // the view keeps the description it shows
  // The test has dropped its own reference, so the name can be read only because the view holds
  // one too.
  EXPECT_EQ(view->getFont()->getName(), "Arial");
}

TEST(ViewFactory, UnknownAlignmentKeepsTheLabelCentred) {
  EditorProbe editor;
  auto* label = new ProbeTextControl({0, 0, 60, 20}, 4, kKRVViewKindTextLabel);
  // The value 7 is passed on as it stands; the label must end up centred, not take an arbitrary
  // alignment.
  label->align = 7;
  editor.container->addControl(label);
  auto* view = dynamic_cast<CKRVTextLabelWrapper*>(label->getEngineView());
  EXPECT_EQ(view->getHoriAlign(), uint32_t(krvtk::kAlignCenter));
}

TEST(ViewFactory, PopupMenuViewShowsThirtyTwoEntriesPerColumn) {
  EditorProbe editor;
  auto* menu = new ProbeControl({0, 0, 60, 20}, 4, kKRVViewKindOptionMenu);
  editor.container->addControl(menu);
  auto* view = dynamic_cast<CKRVOptionMenuWrapper*>(menu->getEngineView());
  EXPECT_EQ(view->getNbItemsPerColumn(), 32);
  // The style is compared as one whole value, so a flag added or lost would show.
  EXPECT_EQ(view->getStyle(), 0x318);
}

}  // namespace
