/*
 * Tests the model-information dialog: the band variant it shows, the ranges it lists for each
 * variant, and what OK and Cancel do. Each test builds the dialog on the fixture's context with a
 * callback that counts requests for a new data file. OK with the other variant asks once through
 * the notifier, then sets BandVariant, reloads the band limits and calls the callback. Cancel, an
 * unchanged variant or a refused question leave the configuration, the limits and the counter
 * untouched.
 */
#include "app/app_context.h"
#include "app/ui/FrmModel.h"

#include "support/program_folders.h"
#include "support/test_context.h"
#include "support/fake_notifier.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class FrmModelTest : public ::testing::Test, protected TestContext {
 protected:
  void SetUp() override { InitMessages(ctx.Messages); }
  int newFiles = 0;
  // Counts every call the dialog makes for a new data file; the tests check it to see whether a
  // variant change went through.
  std::function<void()> newDataFile = [this] { ++newFiles; };
};

TEST_F(FrmModelTest, ShowsTheRangesOfEachVariant) {
  ctx.Config.BandVariant = 1;
  FrmModel dialog(ctx, newDataFile);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Model Information"));
  EXPECT_EQ(dialog.ModelList()->currentText(), QStringLiteral("Morlanda"));
  // Only the band variant can be chosen; the model list is fixed.
  EXPECT_FALSE(dialog.ModelList()->isEnabled());
  EXPECT_EQ(dialog.BandList()->currentText(), QStringLiteral("Band 2"));
  EXPECT_EQ(dialog.Text1()->toPlainText(),
            QStringLiteral("Rx(108 - 180 MHz) Tx(144 - 146 MHz)\nRx(220 - 260 MHz) Tx(144 - 146 MHz)\n"
                           "Rx(350 - 399 MHz) Tx(144 - 146 MHz)\nRx(400 - 523 MHz) Tx(430 - 440 MHz)"));
  // Choosing index 0 rewrites the text at once: the receive ranges stay, while the transmit ranges
  // change to variant 0's 136-174 and 400-490 MHz.
  dialog.BandList()->setCurrentIndex(0);
  EXPECT_EQ(dialog.Text1()->toPlainText(),
            QStringLiteral("Rx(108 - 180 MHz) Tx(136 - 174 MHz)\nRx(220 - 260 MHz) Tx(136 - 174 MHz)\n"
                           "Rx(350 - 399 MHz) Tx(136 - 174 MHz)\nRx(400 - 523 MHz) Tx(400 - 490 MHz)"));
}

TEST_F(FrmModelTest, OkWithTheOtherVariantReplacesTheConfiguration) {
  FrmModel dialog(ctx, newDataFile);
  dialog.BandList()->setCurrentIndex(1);
  dialog.CommandOK()->click();
  EXPECT_EQ(ctx.Config.BandVariant, 1);
  // Band 3's low transmit edge moves from variant 0's 400 MHz to variant 1's 430 MHz.
  EXPECT_EQ(ctx.Bands.TxBandLow[3], 430.0);
  EXPECT_EQ(newFiles, 1);
  // One message is shown: the question asked before the variant is replaced.
  EXPECT_EQ(notifier.shown.size(), 1u);
}

TEST_F(FrmModelTest, CancelOrTheSameVariantChangesNothing) {
  {
    FrmModel dialog(ctx, newDataFile);
    dialog.BandList()->setCurrentIndex(1);
    dialog.CommandCancel()->click();
  }
  {
    FrmModel dialog(ctx, newDataFile);
    // OK on the unchanged variant 0 asks nothing and changes nothing.
    dialog.CommandOK()->click();
  }
  {
    // The next question is answered Cancel, so the variant change is refused even though OK was
    // clicked.
    notifier.Script({Notifier::Answer::Cancel});
    FrmModel dialog(ctx, newDataFile);
    dialog.BandList()->setCurrentIndex(1);
    dialog.CommandOK()->click();
  }
  EXPECT_EQ(ctx.Config.BandVariant, 0);
  EXPECT_EQ(ctx.Bands.TxBandLow[3], 400.0);
  EXPECT_EQ(newFiles, 0);
  EXPECT_EQ(notifier.shown.size(), 1u);  // only the variant change asked
}

}  // namespace
