// The emergency alarm dialog's model: list <-> value tables, the ID list of each ID type,
// the enable rules, and what OK stores.

#include "settings/alert_model.h"

#include "app/config_defaults.h"
#include "support/config_fixture.h"
#include "support/distinct_fields.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The fixture gives every test four normal channels, numbered 12, 3, 40 and 7 in table order, so a
// list sorted by channel number differs from table order.
class AlertModelTest : public ::testing::Test, protected TestContext, protected ConfigFixture {
 protected:
  AlertModelTest() { SetChannels({12, 3, 40, 7}); }

  // The normal table holds these channel numbers, in this table order.
  void SetChannels(const std::vector<int>& numbers) {
    // The count is written first. Entries past it that an earlier, longer call left behind stay in
    // the table but fall outside the count.
    cfg->RadioData.NormalCHCount = static_cast<int16_t>(numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      cfg->NormalChannels[i].CHNo = static_cast<int16_t>(numbers[i]);
      // CHUsed = 1 marks each listed entry as in use.
      cfg->NormalChannels[i].CHUsed = 1;
    }
  }
  AlertData& Alert() { return cfg->RadioData.SettingsPart.AlertData; }
  // Each call builds a new model from cfg. Changes made to Alert() after a model is built only
  // reach a later Model().
  AlertModel Model() { return AlertModel(*cfg, ctx.Lang); }
  void SetDtmfCodes(std::initializer_list<int> memories) {
    // A CodeLen of 3 marks a DTMF memory as holding a code. The ID list names memory m as "M"
    // followed by m + 1.
    for (int m : memories) cfg->RadioData.SettingsPart.DtmfData.DTMFCode[static_cast<std::size_t>(m)].CodeLen = 3;
  }
  void SetFiveToneInUse(std::initializer_list<int> entries) {
    // An EmptyFlag of 0 marks a five-tone call-list entry as in use, so its number appears in the
    // ID list.
    for (int e : entries) cfg->RadioData.SettingsPart.FiveToneData.CallList[static_cast<std::size_t>(e)].EmptyFlag = 0;
  }
};

TEST_F(AlertModelTest, DefaultRecordShowsAndStores) {
  // Starts from the defaults. AlertTime is 0 there (checked at the end), and the list shows 0 as
  // "1", its first item.
  InitAlertData(Alert());
  AlertModel model = Model();
  EXPECT_EQ(model.Combo1(AlertModel::Mode).Text(), ctx.Lang.GetLangText(2630));
  EXPECT_EQ(model.Combo1(AlertModel::IdType).Text(), ctx.Lang.GetLangText(2436));
  EXPECT_EQ(model.Combo1(AlertModel::Id).Items.size(), 0);
  EXPECT_EQ(model.Combo1(AlertModel::AlarmTime).Text(), "1");
  EXPECT_EQ(model.Combo1(AlertModel::TxTime).Text(), "1");
  EXPECT_EQ(model.Combo1(AlertModel::RxTime).Text(), "1");
  EXPECT_EQ(model.Combo1(AlertModel::ChannelChoice).Index, 0);
  // Channel 1 does not exist: the lowest number shows.
  EXPECT_EQ(model.Combo1(AlertModel::Channel).Items, (QStringList{"3", "7", "12", "40"}));
  EXPECT_EQ(model.Combo1(AlertModel::Channel).Text(), "3");
  EXPECT_EQ(model.Combo1(AlertModel::Cycle).Text(), ctx.Lang.GetLangText(2636));
  EXPECT_FALSE(model.Check1().Checked);
  EXPECT_EQ(model.Combo2(0).Text(), "1");
  EXPECT_EQ(model.Combo2(1).Text(), "5");
  for (int i : {AlertModel::AlarmTime, AlertModel::ChannelChoice, AlertModel::Channel, AlertModel::Cycle}) {
    EXPECT_TRUE(model.Combo1(i).Enabled) << i;
  }
  for (int i : {AlertModel::IdType, AlertModel::Id, AlertModel::TxTime, AlertModel::RxTime}) {
    EXPECT_FALSE(model.Combo1(i).Enabled) << i;
  }
  EXPECT_FALSE(model.Combo2(0).Enabled);
  EXPECT_FALSE(model.Combo2(1).Enabled);

  AlertData expected = Alert();
  // Stored() raises each of the three times from 0 to 1, the first item of its list.
  expected.AlertTime = expected.AlertTxTime = expected.AlertRxTime = 1;
  // AlertCH holds the channel number minus one, so the shown channel 3 is stored as 2.
  expected.AlertCH = 2;
  // Stored() returns a record and leaves Alert() untouched until the dialog's OK.
  EXPECT_EQ(model.Stored(), expected);
  // Nothing reaches the record before OK.
  EXPECT_EQ(Alert().AlertTime, 0);
}

// Every field a value of its own, none its default (the defaults give the three times one value):
// each list shows its own field and OK stores each back where it came from. The two fields of two
// values, the channel choice and the lone-worker switch, take turns.
TEST_F(AlertModelTest, EveryListShowsAndStoresItsOwnField) {
  // Entry 7 must be in use, otherwise the ID 7 set below would fall to the first listed ID.
  SetFiveToneInUse({7});
  // For each pass, Set(0, pass) and Set(1, pass) give the channel choice and the lone-worker
  // switch their values, so both values of each field are covered over Count() passes.
  const TwoValuedPasses twoValued(2);
  for (int pass = 0; pass < twoValued.Count(); ++pass) {
    SCOPED_TRACE(testing::Message() << "pass " << pass);
    AlertData& a = Alert();
    a.AlertMode = 3;
    // The ID type list holds three items, and item 2 is "5Tone".
    a.AlertIDType = AlertModel::FiveToneId;
    a.AlertIDNo = 7;
    a.AlertTime = 11;
    a.AlertTxTime = 13;
    a.AlertRxTime = 17;
    a.AlertCHSelect = twoValued.Set(0, pass) ? 1 : 0;
    a.AlertCH = 39;  // channel 40
    a.AlertCycle = 19;
    a.LoneWorker = twoValued.Set(1, pass) ? 1 : 0;
    a.PreAlertTime = 23;
    a.LoneWorkerTime = 29;
    AlertModel model = Model();
    const struct {
      int list;
      QString shown;
    } lists[] = {{AlertModel::Mode, ctx.Lang.GetLangText(2633)},
                 {AlertModel::IdType, "5Tone"},
                 {AlertModel::Id, "7"},
                 {AlertModel::AlarmTime, "11"},
                 {AlertModel::TxTime, "13"},
                 {AlertModel::RxTime, "17"},
                 {AlertModel::ChannelChoice, ctx.Lang.GetLangText(a.AlertCHSelect == 1 ? 2635 : 2634)},
                 {AlertModel::Channel, "40"},
                 {AlertModel::Cycle, "19"}};
    for (const auto& l : lists) EXPECT_EQ(model.Combo1(l.list).Text(), l.shown) << "Combo1(" << l.list << ")";
    EXPECT_EQ(model.Check1().Checked, a.LoneWorker == 1);
    EXPECT_EQ(model.Combo2(0).Text(), "23");
    EXPECT_EQ(model.Combo2(1).Text(), "29");
    // The whole record comes back equal, so no field is written into a neighbour's place.
    EXPECT_EQ(model.Stored(), a);
  }
}

TEST_F(AlertModelTest, ListsShowTheirStoredValueAndAnUnknownOneAsTheFirstItem) {
  struct Case {
    int list;
    // A pointer to member lets one table test each uint8_t field in turn.
    uint8_t AlertData::*field;
    int stored;
    QString shown;
    int storedBack;
  };
  // Each row gives a stored value, the list text it shows and what Stored() writes back. A value
  // outside a list shows and stores the first item: mode 4 shows item 0 and stores 0, and an alarm
  // time of 0 becomes 1.
  const Case cases[] = {
      {AlertModel::Mode, &AlertData::AlertMode, 3, ctx.Lang.GetLangText(2633), 3},
      {AlertModel::Mode, &AlertData::AlertMode, 4, ctx.Lang.GetLangText(2630), 0},
      {AlertModel::IdType, &AlertData::AlertIDType, 2, "5Tone", 2},
      {AlertModel::IdType, &AlertData::AlertIDType, 9, ctx.Lang.GetLangText(2436), 0},
      {AlertModel::AlarmTime, &AlertData::AlertTime, 255, "255", 255},
      {AlertModel::AlarmTime, &AlertData::AlertTime, 0, "1", 1},
      {AlertModel::TxTime, &AlertData::AlertTxTime, 30, "30", 30},
      {AlertModel::RxTime, &AlertData::AlertRxTime, 2, "2", 2},
      {AlertModel::ChannelChoice, &AlertData::AlertCHSelect, 1, ctx.Lang.GetLangText(2635), 1},
      {AlertModel::ChannelChoice, &AlertData::AlertCHSelect, 2, ctx.Lang.GetLangText(2634), 0},
      {AlertModel::Cycle, &AlertData::AlertCycle, 0, ctx.Lang.GetLangText(2636), 0},
      {AlertModel::Cycle, &AlertData::AlertCycle, 255, "255", 255},
  };
  for (const Case& c : cases) {
    InitAlertData(Alert());
    Alert().*c.field = static_cast<uint8_t>(c.stored);
    AlertModel model = Model();
    EXPECT_EQ(model.Combo1(c.list).Text(), c.shown) << c.list << " " << c.stored;
    EXPECT_EQ(model.Stored().*c.field, c.storedBack) << c.list << " " << c.stored;
  }

  struct LoneCase {
    uint8_t switchValue, preAlert, loneTime;
    bool ticked;
    const char* preShown;
    const char* loneShown;
    uint8_t switchStored, preStored, loneStored;
  };
  // Only a switch of 1 ticks the box, and every other value is stored as 0. The pre-alert list
  // runs from 1 to 254 and the lone-worker list starts at 5, so 0, 255 and 4 fall to "1" or "5".
  // The fourth row keeps a pre-alert time of 10 while unticked.
  const LoneCase lone[] = {{1, 254, 255, true, "254", "255", 1, 254, 255},
                           {2, 0, 4, false, "1", "5", 0, 1, 5},
                           {255, 255, 0, false, "1", "5", 0, 1, 5},
                           {0, 10, 5, false, "10", "5", 0, 10, 5}};
  for (const LoneCase& c : lone) {
    InitAlertData(Alert());
    Alert().LoneWorker = c.switchValue;
    Alert().PreAlertTime = c.preAlert;
    Alert().LoneWorkerTime = c.loneTime;
    AlertModel model = Model();
    EXPECT_EQ(model.Check1().Checked, c.ticked) << int(c.switchValue);
    EXPECT_EQ(model.Combo2(0).Enabled, c.ticked);
    EXPECT_EQ(model.Combo2(0).Text(), c.preShown);
    EXPECT_EQ(model.Combo2(1).Text(), c.loneShown);
    const AlertData stored = model.Stored();
    EXPECT_EQ(stored.LoneWorker, c.switchStored);
    EXPECT_EQ(stored.PreAlertTime, c.preStored);
    EXPECT_EQ(stored.LoneWorkerTime, c.loneStored);
  }
}

TEST_F(AlertModelTest, ModeRuleEnablesTheIdOrTheAlarmTime) {
  // Modes 1 to 3 enable the ID type, the ID and the two times and disable the alarm time. Mode 0
  // does the reverse, as checked after this loop.
  for (int mode = 1; mode <= 3; ++mode) {
    InitAlertData(Alert());
    Alert().AlertMode = static_cast<uint8_t>(mode);
    AlertModel model = Model();
    EXPECT_FALSE(model.Combo1(AlertModel::AlarmTime).Enabled) << mode;
    for (int i : {AlertModel::IdType, AlertModel::Id, AlertModel::TxTime, AlertModel::RxTime}) {
      EXPECT_TRUE(model.Combo1(i).Enabled) << mode << " " << i;
    }
  }
  InitAlertData(Alert());
  AlertModel model = Model();
  // A choice updates the enable states at once, with no new model.
  model.ChooseSetting(AlertModel::Mode, 2);
  EXPECT_TRUE(model.Combo1(AlertModel::TxTime).Enabled);
  model.ChooseSetting(AlertModel::Mode, 0);
  EXPECT_FALSE(model.Combo1(AlertModel::TxTime).Enabled);
  EXPECT_TRUE(model.Combo1(AlertModel::AlarmTime).Enabled);

  // Channel choice 1 disables the emergency channel, which is still stored.
  Alert().AlertCHSelect = 1;
  Alert().AlertCH = 39;
  // Built after the two changes above, so it sees channel choice 1 and AlertCH 39.
  AlertModel fixed = Model();
  EXPECT_FALSE(fixed.Combo1(AlertModel::Channel).Enabled);
  EXPECT_FALSE(fixed.Combo1(AlertModel::HiddenChannel).Enabled);
  EXPECT_EQ(fixed.Combo1(AlertModel::Channel).Text(), "40");
  // The disabled channel keeps its value, 39, through Stored().
  EXPECT_EQ(fixed.Stored().AlertCH, 39);
  fixed.ChooseSetting(AlertModel::ChannelChoice, 0);
  EXPECT_TRUE(fixed.Combo1(AlertModel::Channel).Enabled);
}

TEST_F(AlertModelTest, IdListOfEachType) {
  struct Case {
    const char* name;
    std::vector<int> dtmf;      // code memories (0-based) holding a code
    std::vector<int> fiveTone;  // call-list entries in use
    uint8_t type;
    uint8_t id;
    QStringList items;
    QString shown;
    uint8_t stored;
  };
  // A DTMF ID is a memory index shown as M index + 1, and an empty memory falls to the first
  // listed one (ID 0 becomes M3, stored as 2). With no five-tone entry in use the list is just
  // "0". Type 0 leaves the list empty and stores 0.
  const Case cases[] = {
      {"dtmf", {0, 4, 15}, {}, 1, 4, {"M1", "M5", "M16"}, "M5", 4},
      {"dtmf id of an empty memory", {2, 9}, {}, 1, 0, {"M3", "M10"}, "M3", 2},
      {"dtmf without codes", {}, {}, 1, 3, {}, "", 0},
      {"five-tone", {}, {0, 42, 99}, 2, 99, {"0", "42", "99"}, "99", 99},
      {"five-tone id not in use", {}, {7, 8}, 2, 3, {"7", "8"}, "7", 7},
      {"five-tone none in use", {}, {}, 2, 5, {"0"}, "0", 0},
      {"no id", {1}, {1}, 0, 6, {}, "", 0},
  };
  for (const Case& c : cases) {
    // A fresh fixture replaces cfg, so codes and in-use flags from earlier cases do not carry
    // over.
    ConfigFixture fresh;
    cfg = std::move(fresh.cfg);
    SetChannels({1});
    for (int m : c.dtmf) SetDtmfCodes({m});
    for (int e : c.fiveTone) SetFiveToneInUse({e});
    Alert().AlertMode = 1;
    Alert().AlertIDType = c.type;
    Alert().AlertIDNo = c.id;
    AlertModel model = Model();
    EXPECT_EQ(model.Combo1(AlertModel::Id).Items, c.items) << c.name;
    EXPECT_EQ(model.Combo1(AlertModel::Id).Text(), c.shown) << c.name;
    EXPECT_EQ(model.Stored().AlertIDNo, c.stored) << c.name;
  }
}

// The model keeps the loaded ID for each type. After M1 is chosen (stored as 0), switching to
// five-tone and back to DTMF shows the loaded 5 and M6 again.
TEST_F(AlertModelTest, SwitchingTheIdTypeShowsTheLoadedIdAgain) {
  SetDtmfCodes({0, 5});
  SetFiveToneInUse({2, 5, 9});
  Alert().AlertMode = 1;
  Alert().AlertIDType = 1;
  Alert().AlertIDNo = 5;
  AlertModel model = Model();
  EXPECT_EQ(model.Combo1(AlertModel::Id).Text(), "M6");
  model.ChooseSetting(AlertModel::Id, 0);
  EXPECT_EQ(model.Stored().AlertIDNo, 0);
  model.ChooseSetting(AlertModel::IdType, 2);
  EXPECT_EQ(model.Combo1(AlertModel::Id).Text(), "5");
  EXPECT_EQ(model.Stored().AlertIDType, 2);
  EXPECT_EQ(model.Stored().AlertIDNo, 5);
  model.ChooseSetting(AlertModel::IdType, 1);
  EXPECT_EQ(model.Combo1(AlertModel::Id).Text(), "M6");
  model.ChooseSetting(AlertModel::IdType, 0);
  EXPECT_EQ(model.Combo1(AlertModel::Id).Items.size(), 0);
  EXPECT_EQ(model.Stored().AlertIDNo, 0);
}

TEST_F(AlertModelTest, EmergencyChannelShowsItsNumberOrTheFirstChannel) {
  struct Case {
    std::vector<int> channels;
    int16_t stored;
    QString shown;
    int16_t storedBack;
  };
  // Stored 11 shows channel 12. Stored 0 asks for channel 1, which is absent, so the lowest
  // number, 3, shows and 2 is stored. 32767 and -3 name no channel and fall to 5, stored as 4. An
  // empty table shows "" and stores 0.
  const Case cases[] = {{{12, 3, 40, 7, 3}, 11, "12", 11},
                        {{12, 3, 40, 7}, 0, "3", 2},
                        {{9, 10, 100, 2}, 99, "100", 99},
                        {{5}, 32767, "5", 4},
                        {{5}, -3, "5", 4},
                        {{}, 6, "", 0}};
  for (const Case& c : cases) {
    // The count is cleared before each case refills the table.
    cfg->RadioData.NormalCHCount = 0;
    SetChannels(c.channels);
    Alert().AlertCH = c.stored;
    AlertModel model = Model();
    EXPECT_EQ(model.Combo1(AlertModel::Channel).Text(), c.shown) << c.stored;
    EXPECT_EQ(model.Stored().AlertCH, c.storedBack) << c.stored;
  }
  // A channel count beyond the table is held to it.
  cfg->RadioData.NormalCHCount = 9999;
  EXPECT_EQ(Model().Combo1(AlertModel::Channel).Items.size() > 0, true);
}

TEST_F(AlertModelTest, OnlyTheHiddenChannelListIsNeverShown) {
  AlertModel model = Model();
  // Visibility does not depend on the mode. Only HiddenChannel is ever hidden.
  for (int mode = 0; mode < 4; ++mode) {
    model.ChooseSetting(AlertModel::Mode, mode);
    for (int i = 0; i < AlertModel::ListCount; ++i) {
      EXPECT_EQ(model.Combo1(i).Visible, i != AlertModel::HiddenChannel) << mode << " " << i;
    }
  }
  EXPECT_TRUE(model.Combo2(0).Visible);
  EXPECT_TRUE(model.Check1().Visible);
}

TEST_F(AlertModelTest, TheLoneWorkerSwitchEnablesItsTimes) {
  Alert().LoneWorker = 1;
  AlertModel model = Model();
  EXPECT_TRUE(model.Check1().Checked);
  EXPECT_TRUE(model.Combo2(0).Enabled);
  EXPECT_TRUE(model.Combo2(1).Enabled);
  // Unticking disables both times at once, and Stored() then writes a switch of 0.
  model.TickLoneWorker(false);
  EXPECT_FALSE(model.Combo2(0).Enabled);
  EXPECT_FALSE(model.Combo2(1).Enabled);
  EXPECT_EQ(model.Stored().LoneWorker, 0);
}

TEST_F(AlertModelTest, AChoiceOutsideAListChangesNothing) {
  InitAlertData(Alert());
  AlertModel model = Model();
  const AlertData before = model.Stored();
  // The mode list has four items, 0 to 3, so -1, 4 and 1000 all fall outside it. Channel index 4
  // lies past the four channels, pre-alert index 254 lies past its 254 items, and lone-worker list
  // 2 does not exist.
  for (int index : {-1, 4, 1000}) model.ChooseSetting(AlertModel::Mode, index);
  model.ChooseSetting(AlertModel::Channel, 4);
  model.ChooseLoneWorkerTime(0, 254);
  model.ChooseLoneWorkerTime(2, 0);
  model.ChooseSetting(AlertModel::ListCount, 0);
  EXPECT_EQ(model.Combo1(AlertModel::Mode).Index, 0);
  EXPECT_EQ(model.Combo1(AlertModel::Channel).Text(), "3");
  EXPECT_EQ(model.Combo2(0).Text(), "1");
  EXPECT_EQ(model.Stored(), before);
  // The last item of each list is still a choice.
  model.ChooseSetting(AlertModel::Mode, 3);
  // Index 253 is the last pre-alert item, the value 254.
  model.ChooseLoneWorkerTime(0, 253);
  EXPECT_EQ(model.Stored().AlertMode, 3);
  EXPECT_EQ(model.Stored().PreAlertTime, 254);
}

TEST_F(AlertModelTest, TheIdTypeAndLoneWorkerListsHoldTheirItems) {
  AlertModel model = Model();
  // Item 0 is the language text shown by default in DefaultRecordShowsAndStores, so only the items
  // after it are fixed strings.
  EXPECT_EQ(model.Combo1(AlertModel::IdType).Items.mid(1), (QStringList{"DTMF", "5Tone"}));
  EXPECT_EQ(model.Combo2(0).Items.back(), "254");
  EXPECT_EQ(model.Combo2(1).Items.front(), "5");
}

}  // namespace
