/*
 * Tests the print selection model: its initial boxes, the OK refusal, Select All and Clear All,
 * storing the ticks into the print state, and the dialog captions. The fixture loads the report
 * texts first, because the refusal message and most captions are read from those tables rather
 * than built into the model.
 */
#include "printing/print_selection_model.h"

#include "app/lang_texts.h"
#include "app/report_texts.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Each test gets a fresh context whose print texts are loaded before any model reads them.
struct PrintSelectionModelTest : ::testing::Test, TestContext {
  PrintSelectionModelTest() { InitPrintTexts(ctx.PrintTexts); }
};

// A default-built model has every box unticked and enabled, and every box visible except the two
// hidden channel sections.
TEST_F(PrintSelectionModelTest, StartsUntickedWithBoxesOneAndTwoHidden) {
  const PrintSelectionModel model;
  for (std::size_t i = 0; i < PrintSelectionModel::BoxCount; ++i) {
    EXPECT_FALSE(model.Check1[i].Checked) << i;
    EXPECT_TRUE(model.Check1[i].Enabled) << i;
    EXPECT_EQ(model.Check1[i].Visible, i != HiddenVhfChannelSection && i != HiddenRadioChannelSection) << i;
  }
}

// OK is refused only while no box at all is ticked; a hidden box ticked by Select All counts.
TEST_F(PrintSelectionModelTest, OkRefusesOnlyAnEmptySelection) {
  // Each case lists the boxes to tick on a fresh model and whether OK must be refused.
  struct Case {
    const char* name;
    std::initializer_list<PrintSection> ticked;
    bool refused;
  };
  const Case cases[] = {
      {"nothing", {}, true},
      {"the first section", {ChannelSection}, false},
      {"the last box", {AlertSection}, false},
      {"a hidden box only", {HiddenVhfChannelSection}, false},
      {"several", {OptionSection, CommBookSection, EmbeddedSection}, false},
  };
  for (const Case& c : cases) {
    PrintSelectionModel model;
    for (PrintSection box : c.ticked) model.Check1[box].Checked = true;
    // An empty optional means OK is accepted; otherwise it holds the message to show, in the given
    // language.
    const auto refusal = model.OkRefusal(ctx.PrintTexts, LangTexts::English);
    EXPECT_EQ(refusal.has_value(), c.refused) << c.name;
    if (refusal) {
      EXPECT_EQ(*refusal, QStringLiteral("Please select printing items.")) << c.name;
    }
  }
  PrintSelectionModel model;
  // With nothing ticked, the Chinese refusal must be cell 2 of the select-items table, the index
  // this test passes for Chinese.
  EXPECT_EQ(model.OkRefusal(ctx.PrintTexts, LangTexts::Chinese), PrintCell(ctx.PrintTexts.SelectPrintItemsText, 2));
}

TEST_F(PrintSelectionModelTest, SelectAllAndClearAllTakeTheHiddenBoxesAlong) {
  PrintSelectionModel model;
  model.SetAll(true);
  for (const DialogCheck& box : model.Check1) EXPECT_TRUE(box.Checked);
  model.Check1[ChannelSection].Checked = false;
  // Clear All must also untick the hidden boxes ticked by Select All, which leaves the selection
  // empty again, so OK is refused.
  model.SetAll(false);
  for (const DialogCheck& box : model.Check1) EXPECT_FALSE(box.Checked);
  EXPECT_TRUE(model.OkRefusal(ctx.PrintTexts, LangTexts::English).has_value());
}

TEST_F(PrintSelectionModelTest, StoresEveryBoxAsZeroOrOne) {
  PrintSelectionModel model;
  std::array<int16_t, PrintState::FlagCount> expected{};
  for (PrintSection box : {ChannelSection, HiddenRadioChannelSection, DtmfSection, AlertSection}) {
    model.Check1[box].Checked = true;
    expected[box] = 1;
  }
  PrintState print;
  // Filling with 7 shows that unticked boxes are written as 0 and not left as they were.
  print.PrintSelection.fill(7);
  model.StoreSelection(print);
  EXPECT_EQ(print.PrintSelection, expected);
}

TEST_F(PrintSelectionModelTest, CaptionsComeFromTheReportTablesAndTheLastFromTheLanguageFile) {
  for (int lang : {LangTexts::English, LangTexts::Chinese}) {
    ctx.Lang.SetLanguage(lang);
    const PrintSelectionCaptions captions = MakePrintSelectionCaptions(ctx.PrintTexts, ctx.Lang);
    const bool zh = lang == LangTexts::Chinese;
    EXPECT_EQ(captions.Check1[ChannelSection], QString::fromUtf8(zh ? "信道信息" : "Channel Infomation"));
    EXPECT_EQ(captions.Check1[CommBookSection], QString::fromUtf8(zh ? "通信簿" : "Communication Book"));
    for (std::size_t i = 0; i < ctx.PrintTexts.PrintItemText.size(); ++i) {
      EXPECT_EQ(captions.Check1[i], PrintCell(ctx.PrintTexts.PrintItemText[i], lang)) << i;
    }
    EXPECT_EQ(captions.Check1[AlertSection], ctx.Lang.GetLangText(2600));
    EXPECT_FALSE(captions.Check1[AlertSection].isEmpty());
    EXPECT_EQ(captions.ClearAll, QString::fromUtf8(zh ? "清除所有(&C)" : "&Clear All"));
    EXPECT_EQ(captions.SelectAll, PrintCell(ctx.PrintTexts.SelectAllButtonText, lang));
    EXPECT_EQ(captions.Setup, PrintCell(ctx.PrintTexts.SetupButtonText, lang));
  }
}

}  // namespace
