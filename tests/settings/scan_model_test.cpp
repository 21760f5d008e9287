// The scan dialog's model: list <-> value tables, the revert items each priority mode
// offers, the enable rule, the store at opening and what OK stores.

#include "settings/scan_model.h"

#include "app/saved_copy.h"
#include "app/start_templates.h"
#include "app/startup.h"
#include "support/config_fixture.h"
#include "support/distinct_fields.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each test starts from a config with four normal channels and an all-zero scan record, so the
// enable rules and the list-to-value tables are seen from their defaults.
class ScanModelTest : public ::testing::Test, protected TestContext, protected ConfigFixture {
 protected:
  ScanModelTest() {
    // The channel numbers are stored out of order; the priority channel lists show them sorted (2,
    // 5, 11, 30), and a priority field holds a channel number minus one, so 29 shows "30".
    const int numbers[] = {5, 2, 30, 11};
    cfg->RadioData.NormalCHCount = 4;
    for (std::size_t i = 0; i < 4; ++i) cfg->NormalChannels[i].CHNo = static_cast<int16_t>(numbers[i]);
    Scan() = ScanData{};
  }
  ScanData& Scan() { return cfg->RadioData.SettingsPart.ScanData; }
  // The model is built from the current config on each call, so a test changes Scan() first and
  // then calls Model().
  ScanModel Model() { return ScanModel(*cfg, ctx.Lang); }
  QString T(int id) const { return ctx.Lang.GetLangText(static_cast<int16_t>(id)); }
  // Gives the text of a master revert item, for positions 0 to 7. A position is the value stored
  // in RevertCH. The revert list shows only the positions its priority mode offers.
  QString Master(int position) const {
    const QString p = T(2403);
    const QString plus = QStringLiteral(" + ");
    const QString items[] = {T(2432), T(2432) + plus + T(2433), p + "1", p + "2", T(2434), T(2435),
                             p + "1" + plus + T(2433), p + "2" + plus + T(2433)};
    return items[position];
  }
};

// Modes 0 and 3 offer the fewest and the most positions. Positions 0, 1, 4 and 5 come with every
// known mode. Mode 1 adds 2 and 6, mode 2 adds 3 and 7, and mode 3 adds all four. A mode outside
// 0..3 offers none.
TEST(RevertOffer, PositionsOfEachPriorityMode) {
  EXPECT_EQ(RevertPositionsOffered(0), (std::vector<int>{0, 1, 4, 5}));
  EXPECT_EQ(RevertPositionsOffered(1), (std::vector<int>{0, 1, 2, 4, 5, 6}));
  EXPECT_EQ(RevertPositionsOffered(2), (std::vector<int>{0, 1, 3, 4, 5, 7}));
  EXPECT_EQ(RevertPositionsOffered(3), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(RevertPositionsOffered(4).empty());
  EXPECT_TRUE(RevertPositionsOffered(-1).empty());
}

TEST_F(ScanModelTest, RevertListShowsTheMasterItemsOffered) {
  for (int mode = 0; mode <= 3; ++mode) {
    Scan().PriorityMode = static_cast<uint8_t>(mode);
    ScanModel model = Model();
    QStringList expected;
    // The revert list's items are the offered master texts, in position order. For mode 0 that
    // gives four items.
    for (int position : RevertPositionsOffered(mode)) expected << Master(position);
    EXPECT_EQ(model.Combo1(ScanModel::Revert).Items, expected) << mode;
  }
  // Combo2 follows the master positions directly, so its item 6 is master position 6 whatever the
  // priority mode.
  EXPECT_EQ(Model().Combo2().Items.at(6), Master(6));
  EXPECT_EQ(Master(6), "Priority1 + Talkback");
}

// Every field a value of its own, none its default (all zero): each list shows its own field and
// opening and OK store each back where it came from. The scan switch and the start tone, the two
// fields of two values, take turns.
TEST_F(ScanModelTest, EveryListShowsAndStoresItsOwnField) {
  const TwoValuedPasses twoValued(2);
  for (int pass = 0; pass < twoValued.Count(); ++pass) {
    SCOPED_TRACE(testing::Message() << "pass " << pass);
    ScanData& s = Scan();
    s.ScanMode = twoValued.Set(0, pass) ? 1 : 0;
    // Every other field takes a distinct non-zero value, so a list that reads another list's field
    // shows a wrong index.
    s.PriorityMode = 3;
    s.RevertCH = 6;
    s.ResumeTimeA = 12;
    s.ResumeTimeB = 14;
    s.RxResumeDelay = 16;
    s.TxResumeDelay = 18;
    s.ScanType = 2;
    s.StartTone = twoValued.Set(1, pass) ? 1 : 0;
    s.WaitTime = 21;
    s.PriorityCH1 = 29;  // channel 30
    s.PriorityCH2 = 10;  // channel 11
    ScanModel model = Model();
    const struct {
      int list;
      int index;
    } lists[] = {{ScanModel::ScanMode, s.ScanMode}, {ScanModel::PriorityMode, 3}, {ScanModel::Revert, 6},
                 {ScanModel::ResumeTimeA, 12},      {ScanModel::ResumeTimeB, 14}, {ScanModel::RxResumeDelay, 16},
                 {ScanModel::TxResumeDelay, 18},    {ScanModel::ScanType, 2},     {ScanModel::WaitTime, 19}};
    // Most lists show their stored value as the index, but the wait time list starts at value 2: a
    // stored 21 shows as index 19.
    for (const auto& l : lists) EXPECT_EQ(model.Combo1(l.list).Index, l.index) << "Combo1(" << l.list << ")";
    EXPECT_EQ(model.Combo1(ScanModel::Revert).Text(), Master(6));
    EXPECT_EQ(model.Combo1(ScanModel::PriorityChannel1).Text(), "30");
    EXPECT_EQ(model.Combo1(ScanModel::PriorityChannel2).Text(), "11");
    EXPECT_EQ(model.Check1().Checked, s.StartTone == 1);
    // With priority mode 3, revert 6 is offered and the start tone is 0 or 1, so opening repairs
    // nothing. Both Loaded() and Stored() then equal the record as written.
    EXPECT_EQ(model.Loaded(), s);
    EXPECT_EQ(model.Stored(), s);
  }
}

TEST_F(ScanModelTest, AllZeroRecordShowsStoresNothingAtOpeningAndOkStores) {
  ScanModel model = Model();
  EXPECT_EQ(model.Combo1(ScanModel::ScanMode).Index, 0);
  // With the scan mode at 0, every list after the scan mode list is disabled, and so is the start
  // tone box.
  for (int i = 1; i < ScanModel::ListCount; ++i) EXPECT_FALSE(model.Combo1(i).Enabled) << i;
  EXPECT_FALSE(model.Check1().Enabled);
  EXPECT_EQ(model.Combo1(ScanModel::PriorityMode).Index, 0);
  EXPECT_EQ(model.Combo1(ScanModel::Revert).Items.size(), 4);
  EXPECT_EQ(model.Combo1(ScanModel::Revert).Text(), T(2432));
  EXPECT_EQ(model.Combo1(ScanModel::PriorityChannel1).Items, (QStringList{"2", "5", "11", "30"}));
  EXPECT_EQ(model.Combo1(ScanModel::PriorityChannel1).Text(), "2");
  EXPECT_EQ(model.Combo1(ScanModel::PriorityChannel2).Text(), "2");
  EXPECT_EQ(model.Combo1(ScanModel::ResumeTimeA).Text(), "0.5");
  EXPECT_EQ(model.Combo1(ScanModel::ResumeTimeB).Text(), "0.5");
  EXPECT_EQ(model.Combo1(ScanModel::RxResumeDelay).Text(), "0.1");
  EXPECT_EQ(model.Combo1(ScanModel::TxResumeDelay).Text(), "0.1");
  EXPECT_EQ(model.Combo1(ScanModel::ScanType).Index, 0);
  // A wait time of 0 lies below the list, so the first item, "50", shows.
  EXPECT_EQ(model.Combo1(ScanModel::WaitTime).Text(), "50");
  EXPECT_FALSE(model.Check1().Checked);
  EXPECT_EQ(model.Loaded(), Scan());

  // Opening leaves the zeros as they are, but OK stores what the controls show. The wait time's
  // first item is value 2. The first priority channel is channel 2, stored as 1.
  ScanData expected{};
  expected.WaitTime = 2;
  expected.PriorityCH1 = 1;
  expected.PriorityCH2 = 1;
  EXPECT_EQ(model.Stored(), expected);
}

TEST_F(ScanModelTest, ListsShowTheirStoredValueAndAnUnknownOneAsTheFirstItem) {
  struct Case {
    int list;
    uint8_t ScanData::*field;
    int stored;
    QString shown;
    int storedByOk;
  };
  // A value outside its list shows the first item, and OK stores 0 for it, or 2 for the wait time.
  // Resume times show 0.5 + 0.1 × value, so 45 gives "5.0". Resume delays show 0.1 + 0.1 × value,
  // so 49 gives "5.0". The wait time shows 25 × value, so 255 gives "6375".
  const Case cases[] = {
      {ScanModel::ScanMode, &ScanData::ScanMode, 1, T(2431), 1},
      {ScanModel::ScanMode, &ScanData::ScanMode, 2, T(2430), 0},
      {ScanModel::PriorityMode, &ScanData::PriorityMode, 3, "Priority1 + Priority2", 3},
      {ScanModel::PriorityMode, &ScanData::PriorityMode, 4, T(2430), 0},
      {ScanModel::ResumeTimeA, &ScanData::ResumeTimeA, 45, "5.0", 45},
      {ScanModel::ResumeTimeA, &ScanData::ResumeTimeA, 46, "0.5", 0},
      {ScanModel::ResumeTimeB, &ScanData::ResumeTimeB, 10, "1.5", 10},
      {ScanModel::RxResumeDelay, &ScanData::RxResumeDelay, 49, "5.0", 49},
      {ScanModel::TxResumeDelay, &ScanData::TxResumeDelay, 50, "0.1", 0},
      {ScanModel::ScanType, &ScanData::ScanType, 3, T(2439), 3},
      {ScanModel::WaitTime, &ScanData::WaitTime, 255, "6375", 255},
      {ScanModel::WaitTime, &ScanData::WaitTime, 1, "50", 2},
      {ScanModel::WaitTime, &ScanData::WaitTime, 0, "50", 2},
  };
  for (const Case& c : cases) {
    Scan() = ScanData{};
    // A valid wait time keeps the wait-time field from adding its own repair to the cases about
    // other fields.
    Scan().WaitTime = 2;
    Scan().*c.field = static_cast<uint8_t>(c.stored);
    ScanModel model = Model();
    EXPECT_EQ(model.Combo1(c.list).Text(), c.shown) << c.list << " " << c.stored;
    EXPECT_EQ(model.Stored().*c.field, c.storedByOk) << c.list << " " << c.stored;
    // Opening writes every field back as it was, but for the revert choice and the start tone.
    EXPECT_EQ(model.Loaded().*c.field, c.stored) << c.list << " " << c.stored;
  }
}

TEST_F(ScanModelTest, EnabledListsFollowScanAndPriorityMode) {
  struct Case {
    int priority;
    bool first;
    bool second;
  };
  // Priority mode 1 enables the first channel pair, mode 2 the second pair, and mode 3 both pairs.
  const Case cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}};
  for (const Case& c : cases) {
    Scan().ScanMode = 1;
    Scan().PriorityMode = static_cast<uint8_t>(c.priority);
    ScanModel model = Model();
    EXPECT_EQ(model.Combo1(ScanModel::PriorityChannel1).Enabled, c.first) << c.priority;
    EXPECT_EQ(model.Combo1(ScanModel::HiddenPriority1).Enabled, c.first) << c.priority;
    EXPECT_EQ(model.Combo1(ScanModel::PriorityChannel2).Enabled, c.second) << c.priority;
    EXPECT_EQ(model.Combo1(ScanModel::HiddenPriority2).Enabled, c.second) << c.priority;
    // While scanning is on, lists 1 and 6 to 12 are enabled whatever the priority mode.
    for (int i : {1, 6, 7, 8, 9, 10, 11, 12}) EXPECT_TRUE(model.Combo1(i).Enabled) << c.priority << " " << i;
    EXPECT_TRUE(model.Check1().Enabled);
  }
  Scan().ScanMode = 1;
  Scan().PriorityMode = 0;
  ScanModel model = Model();
  // A choice updates the enable state at once, with no reopening.
  model.ChooseSetting(ScanModel::PriorityMode, 3);
  EXPECT_TRUE(model.Combo1(ScanModel::PriorityChannel2).Enabled);
  model.ChooseSetting(ScanModel::ScanMode, 0);
  for (int i = 1; i < ScanModel::ListCount; ++i) EXPECT_FALSE(model.Combo1(i).Enabled) << i;
  EXPECT_FALSE(model.Check1().Enabled);
}

TEST_F(ScanModelTest, TheHiddenListsNeverShow) {
  Scan().ScanMode = 1;
  Scan().PriorityMode = 3;
  ScanModel model = Model();
  for (int i = 0; i < ScanModel::ListCount; ++i) {
    const bool hidden = i == ScanModel::HiddenPriority1 || i == ScanModel::HiddenPriority2 || i == ScanModel::ScanType ||
                        i == ScanModel::WaitTime;
    EXPECT_EQ(model.Combo1(i).Visible, !hidden) << i;
  }
  EXPECT_FALSE(model.Combo2().Visible);
  EXPECT_TRUE(model.Check1().Visible);
  // Asking for a list past the last one gives a hidden control and does not fail.
  EXPECT_FALSE(model.Combo1(ScanModel::ListCount).Visible);
}

// Opening sets the revert choice to 0 when its position is not offered by the priority mode. For
// example, mode 0 with revert 3, mode 2 with revert 6, and any revert of 9 all load as 0. A start
// tone other than 0 or 1 loads as 0.
TEST_F(ScanModelTest, OpeningRepairsTheRevertChoiceAndTheStartTone) {
  struct Case {
    uint8_t priority, revert, startTone;
    uint8_t revertLoaded, startToneLoaded;
  };
  const Case cases[] = {{0, 2, 0, 0, 0}, {0, 3, 1, 0, 1}, {0, 6, 0, 0, 0}, {0, 7, 0, 0, 0}, {0, 9, 0, 0, 0},
                        {0, 5, 2, 5, 0}, {1, 6, 255, 6, 0}, {2, 6, 0, 0, 0}, {2, 7, 0, 7, 0}, {3, 7, 1, 7, 1}};
  for (const Case& c : cases) {
    Scan() = ScanData{};
    Scan().PriorityMode = c.priority;
    Scan().RevertCH = c.revert;
    Scan().StartTone = c.startTone;
    ScanModel model = Model();
    EXPECT_EQ(model.Loaded().RevertCH, c.revertLoaded) << int(c.priority) << " " << int(c.revert);
    EXPECT_EQ(model.Loaded().StartTone, c.startToneLoaded) << int(c.startTone);
    EXPECT_EQ(model.Combo1(ScanModel::Revert).Text(), Master(c.revertLoaded));
    EXPECT_EQ(model.Check1().Checked, c.startToneLoaded == 1);
  }
}

TEST_F(ScanModelTest, ChangingThePriorityModeKeepsAnOfferedRevertChoice) {
  Scan().PriorityMode = 3;
  Scan().RevertCH = 7;
  ScanModel model = Model();
  // Mode 1 does not offer position 7, so the revert list falls back to its first item, and the
  // working record takes 0 at once.
  model.ChooseSetting(ScanModel::PriorityMode, 1);
  EXPECT_EQ(model.Combo1(ScanModel::Revert).Items.size(), 6);
  EXPECT_EQ(model.Combo1(ScanModel::Revert).Index, 0);
  EXPECT_EQ(model.Working().RevertCH, 0);
  EXPECT_EQ(model.Stored().RevertCH, 0);

  Scan().RevertCH = 6;
  ScanModel keeps = Model();
  keeps.ChooseSetting(ScanModel::PriorityMode, 1);
  EXPECT_EQ(keeps.Combo1(ScanModel::Revert).Text(), Master(6));
  EXPECT_EQ(keeps.Stored().RevertCH, 6);
  // The user's revert choice is taken at once and kept by a later change that offers it.
  keeps.ChooseSetting(ScanModel::Revert, 4);  // master 5
  // In mode 1's offer {0,1,2,4,5,6}, index 4 is master position 5.
  EXPECT_EQ(keeps.Working().RevertCH, 5);
  // Mode 2 offers position 5 too, so the choice survives the change of mode.
  keeps.ChooseSetting(ScanModel::PriorityMode, 2);
  EXPECT_EQ(keeps.Combo1(ScanModel::Revert).Text(), Master(5));
  EXPECT_EQ(keeps.Stored().RevertCH, 5);
  EXPECT_EQ(keeps.Stored().PriorityMode, 2);
}

TEST_F(ScanModelTest, PriorityChannelOutsideTheListShowsTheFirstChannel) {
  struct Case {
    int16_t stored;
    QString shown;
    int16_t storedByOk;
  };
  // A value that matches no channel shows the first channel, "2", and OK stores 1. Opening does
  // not repair priority channels, so Loaded() keeps the stored value.
  const Case cases[] = {{29, "30", 29}, {4, "5", 4}, {0, "2", 1}, {-1, "2", 1}, {32767, "2", 1}};
  for (const Case& c : cases) {
    Scan().PriorityCH1 = c.stored;
    Scan().PriorityCH2 = c.stored;
    ScanModel model = Model();
    EXPECT_EQ(model.Combo1(ScanModel::PriorityChannel1).Text(), c.shown) << c.stored;
    EXPECT_EQ(model.Combo1(ScanModel::PriorityChannel2).Text(), c.shown) << c.stored;
    EXPECT_EQ(model.Stored().PriorityCH1, c.storedByOk) << c.stored;
    EXPECT_EQ(model.Stored().PriorityCH2, c.storedByOk) << c.stored;
    EXPECT_EQ(model.Loaded().PriorityCH1, c.stored) << c.stored;
  }
  // With no channels the list is empty, and OK stores 0.
  cfg->RadioData.NormalCHCount = 0;
  Scan().PriorityCH1 = 7;
  ScanModel none = Model();
  EXPECT_EQ(none.Combo1(ScanModel::PriorityChannel1).Items.size(), 0);
  EXPECT_EQ(none.Stored().PriorityCH1, 0);
}

TEST_F(ScanModelTest, TheContextsViewStoresAtOpening) {
  InitData(ctx.Config, ctx.Bands, StartTemplatesFor(ctx));
  CopyToOldData(ctx.Config);
  ScanData& scan = ctx.Config.RadioData.SettingsPart.ScanData;
  // A start tone of 3 needs repair. The second CopyToOldData makes the saved copy match, so any
  // later change comes only from opening the dialog.
  scan.StartTone = 3;
  CopyToOldData(ctx.Config);
  {
    ScanModel model(ctx);
    // Building the model from the context writes the repaired record into the config at once,
    // before any OK.
    EXPECT_EQ(scan.StartTone, 0);
    EXPECT_EQ(scan, model.Loaded());
  }
  EXPECT_TRUE(IsDataModified(ctx.Config));
  // A record that needs no repair is left as it was.
  CopyToOldData(ctx.Config);
  {
    ScanModel model(ctx);
    // A tick with no store leaves the config as opened, so nothing reads as modified.
    model.TickStartTone(true);
  }
  EXPECT_FALSE(IsDataModified(ctx.Config));
}

}  // namespace
