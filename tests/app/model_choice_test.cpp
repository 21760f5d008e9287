/*
 * Checks ApplyBandVariantChoice on a test context that starts with band variant 0. A call that
 * asks nothing returns false and changes nothing. Another variant needs the notifier's OK; once
 * given, the call sets BandVariant, moves the transmit band limits, and runs the new-data-file
 * callback once.
 */
#include "app/app_context.h"
#include "app/model_choice.h"

#include "support/program_folders.h"
#include "support/test_context.h"
#include "support/fake_notifier.h"

#include <gtest/gtest.h>

namespace {

class ModelChoiceTest : public ::testing::Test, protected TestContext {
 protected:
  // Counts the callback's runs, so a test can tell whether a fresh data file was started.
  int newFiles = 0;
  std::function<void()> newDataFile = [this] { ++newFiles; };
};

TEST_F(ModelChoiceTest, TheSameVariantAsksNothingAndChangesNothing) {
  EXPECT_FALSE(ApplyBandVariantChoice(ctx, 0, newDataFile));
  EXPECT_FALSE(ApplyBandVariantChoice(ctx, 5, newDataFile));
  EXPECT_TRUE(notifier.shown.empty());
  EXPECT_EQ(newFiles, 0);
}

TEST_F(ModelChoiceTest, AnotherVariantNeedsTheUsersOk) {
  // The scripted Cancel refuses the change: the variant stays 0, TxBandHigh[0] keeps 174, and no
  // file is started.
  notifier.Script({Notifier::Answer::Cancel});
  EXPECT_FALSE(ApplyBandVariantChoice(ctx, 1, newDataFile));
  EXPECT_EQ(ctx.Config.BandVariant, 0);
  EXPECT_EQ(ctx.Bands.TxBandHigh[0], 174.0);
  EXPECT_EQ(newFiles, 0);

  // The messages are loaded and Chinese is chosen so that the warning's text and title can be
  // checked in that language.
  InitMessages(ctx.Messages);
  ctx.Lang.SetLanguage(2);
  EXPECT_TRUE(ApplyBandVariantChoice(ctx, 1, newDataFile));  // the empty script answers OK
  EXPECT_EQ(ctx.Config.BandVariant, 1);
  EXPECT_EQ(ctx.Bands.TxBandHigh[0], 146.0);
  EXPECT_EQ(newFiles, 1);
  // Two notices in all: the one answered with Cancel, then this warning.
  ASSERT_EQ(notifier.shown.size(), 2u);
  EXPECT_EQ(notifier.shown[1].text, QString::fromUtf8("频率数据将被清除。"));
  EXPECT_EQ(notifier.shown[1].title, QString::fromUtf8("警告"));
  EXPECT_EQ(notifier.shown[1].buttons, Notifier::Buttons::OkCancel);
  EXPECT_EQ(notifier.shown[1].icon, Notifier::Icon::Exclamation);
}

}  // namespace
