/*
 * Exercises an option menu first as a plain list and then as a popup on a headless frame. The
 * index of the current entry is also the control's value, so a change to one shows in the other.
 * popup() returns while the popup is still open; a later click or key sent through the frame makes
 * the choice or closes it.
 */
#include "ToolkitTestViews.h"

using namespace tktest;

namespace {
std::vector<std::string> titles(const OptionMenu& m) {
  std::vector<std::string> t;
  for (int32_t i = 0; i < m.getNbEntries(); ++i) t.push_back(m.getEntry(i)->title);
  return t;
}
}  // namespace

TEST(OptionMenuEntries, InsertAppendAndSeparators) {
  auto* m = new OptionMenu({0, 0, 50, 20});
  m->addEntry("A");
  // The index is the place the new entry takes: A, then B A, then B C A. An index past the end,
  // such as 99, appends, and so does -1.
  m->addEntry("B", 0);
  m->addEntry("C", 1);
  m->addEntry("D", 99);
  m->addEntry("-");
  m->addEntry("Title", -1, MenuEntry::kTitle);
  EXPECT_EQ(titles(*m), (std::vector<std::string>{"B", "C", "A", "D", "-", "Title"}));
  EXPECT_TRUE(m->getEntry(4)->isSeparator());
  EXPECT_TRUE(m->getEntry(5)->isTitle());
  EXPECT_EQ(m->getEntry(6), nullptr);
  EXPECT_EQ(m->getEntry(-1), nullptr);
  m->forget();
}

TEST(OptionMenuEntries, CurrentEntryFollowsValueAndRefusesBadIndices) {
  auto* m = new OptionMenu({0, 0, 50, 20});
  for (const char* t : {"a", "-", "b"}) m->addEntry(t);
  EXPECT_TRUE(m->setCurrent(2));
  EXPECT_EQ(m->getCurrentIndex(), 2);
  EXPECT_EQ(m->getValue(), 2.0f);
  EXPECT_FALSE(m->setCurrent(5));
  EXPECT_FALSE(m->setCurrent(-1));
  EXPECT_FALSE(m->setCurrent(1)) << "a separator cannot be current";
  EXPECT_EQ(m->getCurrentIndex(), 2);
  // A value is brought to an entry index: 0.2 gives 0, and 7 is cut to 2, the last of three
  // entries.
  m->setValue(0.2f);
  EXPECT_EQ(m->getCurrentIndex(), 0);
  m->setValue(7.0f);
  EXPECT_EQ(m->getValue(), 2.0f) << "limited to the entries";
  m->forget();
}

TEST(OptionMenuEntries, RemovingEntries) {
  auto* m = new OptionMenu({0, 0, 50, 20});
  for (const char* t : {"a", "b", "c"}) m->addEntry(t);
  m->setCurrent(2);
  EXPECT_FALSE(m->removeEntry(3));
  EXPECT_FALSE(m->removeEntry(-1));
  EXPECT_TRUE(m->removeEntry(0));
  EXPECT_EQ(titles(*m), (std::vector<std::string>{"b", "c"}));
  // Index 2 was valid for three entries but not for the two that are left, so the removal has to
  // bring it down.
  EXPECT_LT(m->getCurrentIndex(), m->getNbEntries());
  EXPECT_TRUE(m->removeAllEntry());
  EXPECT_EQ(m->getNbEntries(), 0);
  m->forget();
}

using MenuPopup = HeadlessFrameTest;

TEST_F(MenuPopup, ChoosingAnEntryMakesItCurrentAndPublishesIt) {
  RecordingListener listener;
  auto* m = new OptionMenu({10, 10, 60, 30}, &listener, 5);
  for (const char* t : {"one", "-", "two", "three"}) m->addEntry(t);
  frame->addView(m);
  ASSERT_TRUE(m->popup());
  EXPECT_TRUE(m->isPopupOpen());
  EXPECT_FALSE(m->popup()) << "already open";
  // Rows are 18 units high, so 1.5 * 18 = 27 is the middle of row 1 and 3.5 * 18 = 63 the middle
  // of row 3.
  const Rect r = m->getPopupRect();
  // A click on the separator keeps it open; a click on "three" chooses it.
  click({r.left + 20, r.top + 1.5 * 18});
  EXPECT_TRUE(m->isPopupOpen());
  click({r.left + 20, r.top + 3.5 * 18});
  EXPECT_FALSE(m->isPopupOpen());
  EXPECT_EQ(m->getCurrentIndex(), 3);
  EXPECT_EQ(listener.changes, 1);
  EXPECT_EQ(listener.begins, 1);
  EXPECT_EQ(listener.ends, 1);
}

TEST_F(MenuPopup, ClickOutsideOrEscapeClosesWithoutChoosing) {
  RecordingListener listener;
  auto* m = new OptionMenu({10, 10, 60, 30}, &listener, 5);
  m->addEntry("one");
  m->addEntry("two");
  frame->addView(m);
  m->popup();
  click({195, 5});
  EXPECT_FALSE(m->isPopupOpen());
  m->popup();
  key(VirtualKey::kEscape);
  EXPECT_FALSE(m->isPopupOpen());
  EXPECT_EQ(listener.changes, 0);
  EXPECT_EQ(m->getCurrentIndex(), 0);
}

TEST_F(MenuPopup, PopupNeedsAnOpenFrameAndStaysInsideIt) {
  auto* loose = new OptionMenu({0, 0, 10, 10});
  EXPECT_FALSE(loose->popup());
  loose->forget();
  auto* m = new OptionMenu({150, 80, 200, 100});
  for (int i = 0; i < 3; ++i) m->addEntry("entry");
  frame->addView(m);
  ASSERT_TRUE(m->popup());
  // Three rows of 18 need 54 units, but only 20 lie between the menu's top at 80 and the frame's
  // bottom at 100, so the popup has to move up.
  const Rect r = m->getPopupRect();
  EXPECT_GE(r.left, 0);
  EXPECT_LE(r.bottom, 100);
}

TEST_F(MenuPopup, RemovingTheMenuWithItsPopupOpenIsSafe) {
  auto* m = new OptionMenu({10, 10, 60, 30});
  m->addEntry("one");
  frame->addView(m);
  m->popup();
  frame->removeView(m);  // the open popup still holds the menu
  click({195, 5});
  EXPECT_EQ(frame->getNbModalViews(), 0);
}
