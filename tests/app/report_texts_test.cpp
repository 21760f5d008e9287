/*
 * Checks the report's two-language text tables after InitPrintTexts: language 1 gives English, 2
 * gives Chinese, and 0 gives an empty text.
 */
#include "app/report_texts.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(ReportTexts, TwoLanguageTablesReadWithTheLanguageIndex) {
  PrintTexts t;
  InitPrintTexts(t);
  EXPECT_EQ(OffOnText(t, 0, 1), QStringLiteral("OFF"));
  EXPECT_EQ(OffOnText(t, 1, 1), QStringLiteral("ON"));
  EXPECT_EQ(OffOnText(t, 0, 2), QString::fromUtf8("关"));
  EXPECT_EQ(OffOnText(t, 1, 2), QString::fromUtf8("开"));
  EXPECT_EQ(OffOnText(t, -1, 1), QString());
  EXPECT_EQ(PrintText(t.PrintTitleText, 2), QString::fromUtf8("Taldrin 对讲机编程信息"));
  EXPECT_EQ(PrintText(t.FiveToneText(), 1), QStringLiteral("5Tone"));
  EXPECT_EQ(PrintText(t.CommBookText(), 2), QString::fromUtf8("通信簿"));
  EXPECT_EQ(PrintText(t.EmbeddedMessageText(), 1), QStringLiteral("Embedded Message"));
  EXPECT_EQ(PrintText(t.SelectAllButtonText, 0), QString());
}

// Past a table's ends, a lookup throws std::out_of_range instead of giving an empty text. For
// OffOnText, a value of -1 still gives an empty text, while -2 or 2 throws.
TEST(ReportTexts, AnIndexOutsideATableIsAnError) {
  PrintTexts t;
  InitPrintTexts(t);
  EXPECT_THROW(PrintText(t.FileNameText, 3), std::out_of_range);
  EXPECT_THROW(PrintText(t.FileNameText, -1), std::out_of_range);
  EXPECT_THROW(OffOnText(t, 2, 1), std::out_of_range);
  EXPECT_THROW(OffOnText(t, -2, 1), std::out_of_range);
  EXPECT_THROW(OffOnText(t, 0, 3), std::out_of_range);
}
