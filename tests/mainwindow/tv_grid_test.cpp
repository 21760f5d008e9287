/*
 * Tests how CommitTvText writes the text typed into a row into the configuration's TvList, and how
 * TvNextRow moves down the grid. Every commit in a test shares the fixture's configuration, rules
 * and warning counters, and refused commits report through the FakeNotifier. Rows count from 1,
 * and row 129 holds the VFO.
 */
#include "mainwindow/tv_grid.h"

#include "app/freq_forms.h"
#include "support/config_fixture.h"
#include "support/fake_notifier.h"

#include <gtest/gtest.h>

namespace {

class TvGrid : public ::testing::Test {
 protected:
  ConfigFixture f;
  ConfigData& cfg = *f.cfg;
  FakeNotifier notifier;
  // Grid row 5 is TvList[4].
  TvEntry& Entry(int row) { return cfg.RadioData.TvList[static_cast<std::size_t>(row - 1)]; }
};

TEST_F(TvGrid, ClearingAChannelEmptiesIt) {
  Entry(5).TvUsed = 1;
  Entry(5).TvFre.SetAscii("01500000");
  EXPECT_TRUE(CommitTvText(cfg, f.rules, notifier, 5, ""));
  EXPECT_EQ(Entry(5).TvUsed, 0);
  EXPECT_EQ(Entry(5).TvFre.Raw(), QByteArray(8, ' '));
  EXPECT_EQ(Entry(5).TvNo, 5);
}

TEST_F(TvGrid, TheVfoCannotBeCleared) {
  const TvEntry before = Entry(129);
  ASSERT_EQ(before.TvUsed, 1);
  EXPECT_FALSE(CommitTvText(cfg, f.rules, notifier, 129, ""));
  EXPECT_EQ(notifier.Texts(), QStringList{"TV VFO can't be null!"});
  EXPECT_EQ(Entry(129), before);
}

// A frequency outside the TV range is pulled to its edge; the warning names the field, what was
// typed and what is kept.
TEST_F(TvGrid, TypedFrequenciesAreHeldInRange) {
  // Frequencies are stored as eight digits with four decimals, so 123.45 becomes 01234500; 5 is
  // raised to the lower edge 10.0000 and 1200 is lowered to 999.0000.
  const struct {
    const char* typed;
    const char* stored;
    const char* shown;  // the corrected value the warning names; none without a warning
  } cases[] = {{"5", "00100000", "10.0000"}, {"1200", "09990000", "999.0000"}, {"123.45", "01234500", nullptr}};
  for (const auto& c : cases) {
    // The counters are reset for each case, so each case sees only its own warning.
    f.warnings.rangeWarnings = 0;
    f.warnings.corrected.clear();
    EXPECT_TRUE(CommitTvText(cfg, f.rules, notifier, 7, QString::fromLatin1(c.typed)));
    EXPECT_EQ(Entry(7).TvUsed, 1);
    EXPECT_EQ(TrimNullStr(Entry(7).TvFre), QString::fromLatin1(c.stored)) << c.typed;
    std::vector<CorrectedValue> expected;
    if (c.shown) expected.push_back({CorrectedFieldTexts::Tv, QString::fromLatin1(c.typed), QString::fromLatin1(c.shown)});
    EXPECT_EQ(f.warnings.corrected, expected) << c.typed;
    EXPECT_EQ(f.warnings.rangeWarnings, c.shown ? 1 : 0) << c.typed;
  }
  // Rows 0 and 130 lie outside 1 to 129 and are refused.
  EXPECT_FALSE(CommitTvText(cfg, f.rules, notifier, 0, "100"));
  EXPECT_FALSE(CommitTvText(cfg, f.rules, notifier, 130, "100"));
}

TEST(TvGridRows, EnterMovesDownAndWraps) {
  EXPECT_EQ(TvNextRow(5), 6);
  EXPECT_EQ(TvNextRow(128), 129);
  EXPECT_EQ(TvNextRow(129), 1);
}

}  // namespace
