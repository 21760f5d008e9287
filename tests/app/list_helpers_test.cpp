/*
 * Checks the helpers for a DialogList, a list of item texts with a selected Index. They find a
 * text, select it, read an item by index, add only texts not already there, give an index with a
 * default, and read the selected item as a number plus an offset. Texts compare case-sensitively,
 * and a text that is not found falls back to item zero.
 */
#include "app/list_helpers.h"

#include <gtest/gtest.h>

namespace {

// No index is given, so the list starts with no selection, like the list in the ComboValuePlus
// check.
DialogList Bandwidths() { return DialogList{{"12.5K", "25K"}}; }

TEST(ComboFindText, FirstEqualItemElseItemZero) {
  const DialogList list = Bandwidths();
  EXPECT_EQ(ComboFindText(list, "25K"), "25K");
  // "50K" is not an item, so the text of item zero comes back; an empty list has no item zero and
  // gives the empty string.
  EXPECT_EQ(ComboFindText(list, "50K"), "12.5K");
  EXPECT_EQ(ComboFindText(list, "25k"), "12.5K");  // case-sensitive
  EXPECT_EQ(ComboFindText(DialogList{}, "25K"), "");
}

TEST(ComboSelectText, SelectsTheFoundItem) {
  DialogList list = Bandwidths();
  ComboSelectText(list, "25K");
  EXPECT_EQ(list.Index, 1);
  // A text that is not found selects item zero, the item ComboFindText falls back to.
  ComboSelectText(list, "50K");
  EXPECT_EQ(list.Index, 0);

  // With two equal items, the first one, index 1, is selected.
  DialogList duplicates{{"A", "B", "B"}, 0};
  ComboSelectText(duplicates, "B");
  EXPECT_EQ(duplicates.Index, 1);
}

TEST(ComboSelectText, EmptyResultLeavesNoSelection) {
  DialogList empty;
  ComboSelectText(empty, "25K");
  EXPECT_EQ(empty.Index, -1);

  // Item zero is blank, so the fallback finds an empty text and the list ends with no selection
  // instead of index 0.
  DialogList blankFirst{{"", "25K"}, 1};
  ComboSelectText(blankFirst, "50K");
  EXPECT_EQ(blankFirst.Index, -1);
}

TEST(ComboListAt, OutsideIndexesGiveItemZero) {
  const DialogList list = Bandwidths();
  EXPECT_EQ(ComboListAt(list, 1), "25K");
  EXPECT_EQ(ComboListAt(list, 0), "12.5K");
  // Both -1 and 2 lie outside the two items, so each gives item zero.
  EXPECT_EQ(ComboListAt(list, -1), "12.5K");
  EXPECT_EQ(ComboListAt(list, 2), "12.5K");
  EXPECT_EQ(ComboListAt(DialogList{}, 0), "");
}

TEST(ComboAddUnique, AddsOnlyAbsentTexts) {
  DialogList list = Bandwidths();
  ComboAddUnique(list, "25K");
  ComboAddUnique(list, "25k");
  ComboAddUnique(list, "50K");
  EXPECT_EQ(list.Items, QStringList({"12.5K", "25K", "25k", "50K"}));
  EXPECT_EQ(list.Index, -1);
}

TEST(ComboIndexOf, DefaultForEmptyListOrText) {
  const DialogList list = Bandwidths();
  EXPECT_EQ(ComboIndexOf(list, "25K", 7), 1);
  // An empty text gives the default 7, while an absent text gives item zero's index 0.
  EXPECT_EQ(ComboIndexOf(list, "", 7), 7);
  EXPECT_EQ(ComboIndexOf(list, "50K", 7), 0);
  EXPECT_EQ(ComboIndexOf(DialogList{}, "25K", 7), 7);
}

TEST(ComboValuePlus, SelectedNumberPlusOffset) {
  int16_t target = 99;
  DialogList list{{"0", "5", "10"}};
  EXPECT_FALSE(ComboValuePlus(list, target, -1));  // no selection
  EXPECT_EQ(target, 99);

  list.Index = 2;
  // Item 2 reads "10", and 10 plus -1 gives 9.
  EXPECT_TRUE(ComboValuePlus(list, target, -1));
  EXPECT_EQ(target, 9);

  DialogList letters{{"abc"}, 0};
  EXPECT_FALSE(ComboValuePlus(letters, target, 0));
  DialogList top{{"32767"}, 0};
  // 32767 + 1 does not fit in int16_t, so the call fails and the target keeps 9; with -1 the sum
  // fits.
  EXPECT_FALSE(ComboValuePlus(top, target, 1));
  EXPECT_EQ(target, 9);
  EXPECT_TRUE(ComboValuePlus(top, target, -1));
  EXPECT_EQ(target, 32766);
}

}  // namespace
