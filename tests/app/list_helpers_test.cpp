#include "app/list_helpers.h"
#include "app/memory_combo_list.h"
#include "app/ui/combo_adapter.h"

#include <QComboBox>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

MemoryComboList Bandwidths() { return MemoryComboList({"12.5K", "25K"}); }

TEST(ComboFindText, FirstEqualItemElseItemZero) {
  const MemoryComboList list = Bandwidths();
  EXPECT_EQ(ComboFindText(list, "25K"), "25K");
  EXPECT_EQ(ComboFindText(list, "50K"), "12.5K");
  EXPECT_EQ(ComboFindText(list, "25k"), "12.5K");  // case-sensitive
  EXPECT_EQ(ComboFindText(MemoryComboList(), "25K"), "");
}

TEST(ComboSelectText, SelectsTheFoundItem) {
  MemoryComboList list = Bandwidths();
  ComboSelectText(list, "25K");
  EXPECT_EQ(list.CurrentIndex(), 1);
  ComboSelectText(list, "50K");
  EXPECT_EQ(list.CurrentIndex(), 0);

  MemoryComboList duplicates({"A", "B", "B"}, 0);
  ComboSelectText(duplicates, "B");
  EXPECT_EQ(duplicates.CurrentIndex(), 1);
}

TEST(ComboSelectText, EmptyResultLeavesNoSelection) {
  MemoryComboList empty;
  ComboSelectText(empty, "25K");
  EXPECT_EQ(empty.CurrentIndex(), -1);

  MemoryComboList blankFirst({"", "25K"}, 1);
  ComboSelectText(blankFirst, "50K");
  EXPECT_EQ(blankFirst.CurrentIndex(), -1);
}

TEST(ComboListAt, OutsideIndexesGiveItemZero) {
  const MemoryComboList list = Bandwidths();
  EXPECT_EQ(ComboListAt(list, 1), "25K");
  EXPECT_EQ(ComboListAt(list, 0), "12.5K");
  EXPECT_EQ(ComboListAt(list, -1), "12.5K");
  EXPECT_EQ(ComboListAt(list, 2), "12.5K");
  EXPECT_EQ(ComboListAt(MemoryComboList(), 0), "");
}

TEST(ComboAddUnique, AddsOnlyAbsentTexts) {
  MemoryComboList list = Bandwidths();
  ComboAddUnique(list, "25K");
  ComboAddUnique(list, "25k");
  ComboAddUnique(list, "50K");
  EXPECT_EQ(list.Items(), QStringList({"12.5K", "25K", "25k", "50K"}));
  EXPECT_EQ(list.CurrentIndex(), -1);
}

TEST(ComboIndexOf, DefaultForEmptyListOrText) {
  const MemoryComboList list = Bandwidths();
  EXPECT_EQ(ComboIndexOf(list, "25K", 7), 1);
  EXPECT_EQ(ComboIndexOf(list, "", 7), 7);
  EXPECT_EQ(ComboIndexOf(list, "50K", 7), 0);
  EXPECT_EQ(ComboIndexOf(MemoryComboList(), "25K", 7), 7);
}

TEST(ComboValuePlus, SelectedNumberPlusOffset) {
  int16_t target = 99;
  MemoryComboList list({"0", "5", "10"});
  EXPECT_FALSE(ComboValuePlus(list, target, -1));  // no selection
  EXPECT_EQ(target, 99);

  list.SetCurrentIndex(2);
  EXPECT_TRUE(ComboValuePlus(list, target, -1));
  EXPECT_EQ(target, 9);

  MemoryComboList letters({"abc"}, 0);
  EXPECT_FALSE(ComboValuePlus(letters, target, 0));
  MemoryComboList top({"32767"}, 0);
  EXPECT_FALSE(ComboValuePlus(top, target, 1));
  EXPECT_EQ(target, 9);
  EXPECT_TRUE(ComboValuePlus(top, target, -1));
  EXPECT_EQ(target, 32766);
}

TEST(ComboBoxAdapter, AddingNeitherSelectsNorSignals) {
  QComboBox box;
  ComboBoxAdapter list(box);
  QSignalSpy changed(&box, &QComboBox::currentIndexChanged);
  ComboAddUnique(list, "12.5K");
  ComboAddUnique(list, "25K");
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
  EXPECT_EQ(ComboListAt(list, 5), "12.5K");
}

TEST(ComboBoxAdapter, ValuePlusReadsTheSelectedText) {
  QComboBox box;
  box.addItems({"1", "2", "3"});
  ComboBoxAdapter list(box);
  list.SetCurrentIndex(1);
  int16_t target = 0;
  EXPECT_TRUE(ComboValuePlus(list, target, 10));
  EXPECT_EQ(target, 12);
  list.SetCurrentIndex(7);
  EXPECT_EQ(box.currentIndex(), -1);
}

}  // namespace
