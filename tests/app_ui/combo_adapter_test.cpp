// The list lookups on a real drop-down list, through its adapter.
#include "app/list_helpers.h"
#include "app/ui/combo_adapter.h"

#include <QComboBox>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(ComboBoxAdapter, AddingNeitherSelectsNorSignals) {
  QComboBox box;
  ComboBoxAdapter list(box);
  QSignalSpy changed(&box, &QComboBox::currentIndexChanged);
  ComboAddUnique(list, "12.5K");
  ComboAddUnique(list, "25K");
  // The duplicate "25K" is skipped, so the list keeps two items.
  ComboAddUnique(list, "25K");
  EXPECT_EQ(box.count(), 2);
  EXPECT_EQ(box.currentIndex(), -1);
  EXPECT_EQ(changed.count(), 0);
  EXPECT_EQ(list.Text(), "");

  ComboSelectText(list, "25K");
  EXPECT_EQ(box.currentIndex(), 1);
  EXPECT_EQ(list.Text(), "25K");
  ComboAddUnique(list, "50K");
  EXPECT_EQ(box.currentIndex(), 1);
  // Index 5, past the three items, returns the first item's text.
  EXPECT_EQ(ComboListAt(list, 5), "12.5K");
}

TEST(ComboBoxAdapter, ValuePlusReadsTheSelectedText) {
  QComboBox box;
  box.addItems({"1", "2", "3"});
  ComboBoxAdapter list(box);
  list.SetCurrentIndex(1);
  int16_t target = 0;
  // The selected text "2" plus 10 gives 12, and the call returns true.
  EXPECT_TRUE(ComboValuePlus(list, target, 10));
  EXPECT_EQ(target, 12);
  // An index past the end leaves nothing selected.
  list.SetCurrentIndex(7);
  EXPECT_EQ(box.currentIndex(), -1);
}

}  // namespace
