/*
 * Checks the key filters of the grid's cell editors. FilterEditorKey sorts one key code into Pass,
 * Drop or Enter for an editor kind. EditorAcceptsText applies the same rule to pasted text and
 * accepts it only when every character would pass.
 */
#include "mainwindow/key_filters.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
  EditorKind kind;
  uint16_t key;
  KeyAction action;
};

TEST(EditorKeys, FilterOfEachEditor) {
  using enum KeyAction;
  // Frequency editors pass digits, the point, 8 and 127, and drop letters, space, minus and the
  // codes 3, 22, 24 and 200. Name editors pass printable characters but drop backslash, tilde,
  // code 22 and a CJK character. Code 13 gives Enter in every kind.
  const KeyCase cases[] = {
      {EditorKind::Frequency, '5', Pass},   {EditorKind::Frequency, '.', Pass},  {EditorKind::Frequency, 'a', Drop},
      {EditorKind::Frequency, ' ', Drop},   {EditorKind::Frequency, '-', Drop},  {EditorKind::Frequency, 8, Pass},
      {EditorKind::Frequency, 127, Pass},   {EditorKind::Frequency, 13, Enter},  {EditorKind::Frequency, 3, Drop},
      {EditorKind::Frequency, 22, Drop},    {EditorKind::Frequency, 24, Drop},   {EditorKind::Frequency, 200, Drop},
      {EditorKind::Name, 'a', Pass},        {EditorKind::Name, ' ', Pass},       {EditorKind::Name, '\\', Drop},
      {EditorKind::Name, '~', Drop},        {EditorKind::Name, '}', Pass},       {EditorKind::Name, 0x4E2D, Drop},
      {EditorKind::Name, 22, Drop},         {EditorKind::Name, 13, Enter},       {EditorKind::TvFrequency, '9', Pass},
      {EditorKind::TvFrequency, 'x', Drop}, {EditorKind::TvFrequency, 13, Enter}, {EditorKind::TvFrequency, 24, Drop},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(FilterEditorKey(c.kind, c.key), c.action) << static_cast<int>(c.kind) << " key " << c.key;
  }
}

TEST(EditorKeys, PastedTextPassesOnlyWhenEveryCharacterWould) {
  EXPECT_TRUE(EditorAcceptsText(EditorKind::Frequency, "145.125"));
  EXPECT_FALSE(EditorAcceptsText(EditorKind::Frequency, "145 MHz"));
  EXPECT_TRUE(EditorAcceptsText(EditorKind::Name, "Home 1"));
  EXPECT_FALSE(EditorAcceptsText(EditorKind::Name, "a\\b"));
  EXPECT_FALSE(EditorAcceptsText(EditorKind::Name, QString::fromUtf8("中")));
  // A tab is refused in a name even though a space is accepted.
  EXPECT_FALSE(EditorAcceptsText(EditorKind::Name, "a\tb"));
}

}  // namespace
