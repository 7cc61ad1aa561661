/*
 * Exercises the entry list, the current index and the popup state of an option menu view.
 * MenuProbe adds a control of the option menu kind to the editor's container and then takes the
 * view that the control has gained, so the tests talk to that view directly. Entries go in by
 * index, where a negative index is replaced by a running counter, and come back in order through
 * titles(). A choice made in the popup is observed through the editor's listener.
 */
#include <gtest/gtest.h>

#include "CKRVOptionMenuWrapper.h"
#include "GuiProbes.h"

namespace {

using Halcyra::CKRVOptionMenuWrapper;

struct MenuProbe : EditorProbe {
  MenuProbe() {
    auto* control = new ProbeControl({0, 0, 60, 20}, 6, kKRVViewKindOptionMenu);
    container->addControl(control);
    menu = dynamic_cast<CKRVOptionMenuWrapper*>(control->getEngineView());
  }
  std::vector<std::string> titles() {
    std::vector<std::string> out;
    // getEntryTitle answers null outside the list, and a std::string must not be built from null,
    // so the loop stays below getNbEntries.
    for (int32_t i = 0; i < menu->getNbEntries(); ++i) out.push_back(menu->getEntryTitle(i));
    return out;
  }
  CKRVOptionMenuWrapper* menu;
};

using Titles = std::vector<std::string>;

TEST(OptionMenuView, NegativeIndexUsesTheAppendCounter) {
  MenuProbe probe;
  probe.menu->addEntry("A", -1, -1);
  probe.menu->addEntry("B", -1, -1);
  probe.menu->addEntry("C", -1, -1);
  EXPECT_EQ(probe.titles(), (Titles{"A", "B", "C"}));

  // Clearing the list leaves the counter at 3, so the next negative index does not start again
  // from 0.
  EXPECT_TRUE(probe.menu->removeAllEntries());
  EXPECT_EQ(probe.menu->getAppendCounter(), 3);
  probe.menu->addEntry("D", -1, -1);  // index 3 lies past the end: appended
  EXPECT_EQ(probe.titles(), (Titles{"D"}));
}

TEST(OptionMenuView, ExplicitIndexInsertsWithoutCounting) {
  MenuProbe probe;
  probe.menu->addEntry("A", -1, 0);
  probe.menu->addEntry("B", 0, 0);
  EXPECT_EQ(probe.menu->getAppendCounter(), 1);
  // Only A moved the counter, so C goes in at index 1: {B, A} becomes {B, C, A}.
  probe.menu->addEntry("C", -1, 0);
  EXPECT_EQ(probe.titles(), (Titles{"B", "C", "A"}));
}

TEST(OptionMenuView, FlagsMakeTitlesAndSeparators) {
  MenuProbe probe;
  probe.menu->addEntry("Header", -1, kKRVMenuEntryTitle);
  probe.menu->addEntry("", -1, kKRVMenuEntrySeparator);
  // A title of "-" makes a separator even with no flags set.
  probe.menu->addEntry("-", -1, 0);
  probe.menu->addEntry("Plain", -1, 5);
  EXPECT_TRUE(probe.menu->getEntry(0)->isTitle());
  EXPECT_TRUE(probe.menu->getEntry(1)->isSeparator());
  EXPECT_TRUE(probe.menu->getEntry(2)->isSeparator());
  EXPECT_FALSE(probe.menu->getEntry(3)->isSeparator());
  EXPECT_FALSE(probe.menu->getEntry(3)->isTitle());
  EXPECT_EQ(probe.menu->getNbEntries(), 4);
}

TEST(OptionMenuView, OutOfRangeIndicesChangeNothing) {
  MenuProbe probe;
  for (const char* t : {"x", "y", "z"}) probe.menu->addEntry(t, -1, 0);
  probe.menu->setCurrent(1);
  EXPECT_EQ(probe.menu->getCurrent(), 1);
  // Three entries allow 0 to 2; both calls are ignored and the choice stays at 1.
  probe.menu->setCurrent(5);
  probe.menu->setCurrent(-1);
  EXPECT_EQ(probe.menu->getCurrent(), 1);

  EXPECT_EQ(probe.menu->getEntryTitle(-1), nullptr);
  EXPECT_EQ(probe.menu->getEntryTitle(3), nullptr);
  probe.menu->setEntryTitle("w", 3);
  probe.menu->setEntryTitle("Y", 1);
  EXPECT_EQ(probe.titles(), (Titles{"x", "Y", "z"}));

  EXPECT_FALSE(probe.menu->removeEntry(3));
  EXPECT_FALSE(probe.menu->removeEntry(-1));
  EXPECT_TRUE(probe.menu->removeEntry(0));
  EXPECT_EQ(probe.titles(), (Titles{"Y", "z"}));
}

TEST(OptionMenuView, PopsUpOnlyInAnOpenWindow) {
  MenuProbe probe;
  probe.menu->addEntry("one", -1, 0);
  probe.menu->addEntry("two", -1, 0);
  EXPECT_TRUE(probe.menu->popup());
  EXPECT_TRUE(probe.menu->isPopupOpen());
  // Closing with entry 1 makes it current and reports the control's tag to the listener.
  probe.menu->closePopup(1);
  EXPECT_FALSE(probe.menu->isPopupOpen());
  EXPECT_EQ(probe.menu->getCurrent(), 1);
  EXPECT_EQ(probe.listener.lastTag, 6);

  // Taken out of its container, the view has no window left to pop up in.
  probe.container->removeControl(probe.menu->getControl());
  EXPECT_FALSE(probe.menu->popup());
}

TEST(OptionMenuView, PublishingBracketsTheValueChange) {
  MenuProbe probe;
  probe.menu->getControl()->valueChanged();
  EXPECT_EQ(probe.listener.changes, 1);
  EXPECT_FALSE(probe.menu->isEditing());
}

}  // namespace
