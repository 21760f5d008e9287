// The sections that print an editing dialog print the texts its controls show, not the stored
// values behind them, and loading the dialog for the report writes back what opening it writes.

#include "report_fixture.h"

#include <functional>

namespace {

// One stored value, and the text the section must print for it in a given row.
struct ShownCase {
  const char* what;
  std::function<void(AppContext&)> store;
  std::size_t row;
  const char* shown;
};

TEST_F(ReportTest, OptionRowsPrintTheTextsTheirListsShow) {
  OptionData& o = ctx.Config.RadioData.SettingsPart.OptionData;
  const OptionData start = o;
  // Rows: 0 display mode, 1 squelch left, 6 auto power-off, 7 long press, 8 sub-channel mute,
  // 16 RF squelch left.
  const ShownCase cases[] = {
      {"half hours", [](AppContext& c) { c.Config.RadioData.SettingsPart.OptionData.AutoPowerOff = 3; }, 6, "1.5h"},
      {"tenths of a second", [](AppContext& c) { c.Config.RadioData.SettingsPart.OptionData.LongPressTime = 15; }, 7, "1.5s"},
      {"fixed item", [](AppContext& c) { c.Config.RadioData.SettingsPart.OptionData.SubChannelMute = 3; }, 8, "RX&TX"},
      {"S-meter item", [](AppContext& c) { c.Config.RadioData.SettingsPart.OptionData.RFSquelchL = 3; }, 16, "S-9"},
      {"beyond the list shows the first item", [](AppContext& c) { c.Config.RadioData.SettingsPart.OptionData.SquelchL = 30; }, 1, "0"},
      {"display mode with its detail",
       [](AppContext& c) {
         c.Config.RadioData.SettingsPart.OptionData.DisplayMode = 1;
         c.Config.RadioData.SettingsPart.OptionData.DisplaySubMode = 0;
       },
       0, "Channel number+ Frequency"},
      {"display mode without its detail",
       [](AppContext& c) {
         c.Config.RadioData.SettingsPart.OptionData.DisplayMode = 2;
         c.Config.RadioData.SettingsPart.OptionData.DisplaySubMode = 0;
       },
       0, "Channel name"},
  };
  for (const ShownCase& c : cases) {
    o = start;
    c.store(ctx);
    const OptionSectionContent content = OptionSectionForPrint(ctx);
    ASSERT_EQ(content.Options.size(), 18u);
    EXPECT_EQ(content.Options[c.row].Value, QString::fromUtf8(c.shown)) << c.what;
    // Showing stores nothing: a value outside its list stays for the radio.
    EXPECT_EQ(ctx.Config.RadioData.SettingsPart.OptionData.SquelchL, o.SquelchL) << c.what;
  }
}

TEST_F(ReportTest, DtmfSettingsPrintListTextsAndKeepTheLoadsRepairs) {
  DtmfData& d = ctx.Config.RadioData.SettingsPart.DtmfData;
  const DtmfData start = d;
  struct Case {
    const char* what;
    int16_t DtmfData::*field;
    int16_t stored;
    std::size_t row;  // 1 send time, 3 separator, 4 group code, 5 decode response, 6 first delay,
                      // 7 pre-send delay, 8 reset time, 10 pause time
    const char* shown;
    int16_t afterPrint;  // what the working record holds once the report has loaded the dialog
  };
  const Case cases[] = {
      {"send time in ms", &DtmfData::SendTime, 2, 1, "80ms", 2},
      {"separator letter", &DtmfData::Separator, 14, 3, "*", 14},
      {"off group code is repaired", &DtmfData::GroupCode, 255, 4, "Off", 9},
      {"group code", &DtmfData::GroupCode, 10, 4, "A", 10},
      {"decode response", &DtmfData::DecodeResponse, 2, 5, "Beep and reply", 2},
      {"first delay out of range is repaired", &DtmfData::FirstDigitDelay, 251, 6, "0", 0},
      {"first delay in tens of ms", &DtmfData::FirstDigitDelay, 3, 6, "30", 3},
      {"pre-send beyond the list shows the first item and stays", &DtmfData::PreSendDelay, 9, 7, "100", 9},
      {"reset time in tenths", &DtmfData::ResetTime, 25, 8, "2.5", 25},
      {"short pause is stored as off", &DtmfData::PauseTime, 3, 10, "Off", 0},
  };
  for (const Case& c : cases) {
    d = start;
    d.*c.field = c.stored;
    const DtmfSectionContent content = DtmfSectionForPrint(ctx);
    ASSERT_EQ(content.Settings.size(), 12u);
    EXPECT_EQ(content.Settings[c.row].Value, QString::fromUtf8(c.shown)) << c.what;
    EXPECT_EQ(d.*c.field, c.afterPrint) << c.what;
  }
}

TEST_F(ReportTest, TwoToneTimesAndTonesPrintAsTheDialogShowsThem) {
  TwoToneData& d = ctx.Config.RadioData.SettingsPart.TwoToneData;
  d.Time4 = 3;       // interval list: hundreds of ms
  d.Time5 = 25;      // reset time: tenths of a second
  d.ToneA = 12345;   // tenths of a Hz
  d.ToneB = 0x0010;  // a high byte of 0 shows the default tone
  d.ToneFormat = 0;  // "A-B": C and D are disabled, yet print
  d.ToneC = 0x1388;
  const TwoToneData before = d;
  const TwoToneSectionContent c = TwoToneSectionForPrint(ctx);
  EXPECT_EQ(c.List[3].Value, QStringLiteral("300"));
  EXPECT_EQ(c.List[4].Value, QStringLiteral("2.5"));
  EXPECT_EQ(c.Decode[0].Value, QStringLiteral("A-B"));
  EXPECT_EQ(c.Decode[2].Value, QStringLiteral("1234.5"));
  EXPECT_EQ(c.Decode[3].Value, QStringLiteral("928.1"));
  EXPECT_EQ(c.Decode[4].Value, QStringLiteral("500.0"));
  // The dialog repairs its edit copy only: the working record is as it was.
  EXPECT_TRUE(d == before);
}

TEST_F(ReportTest, FiveToneSettingsAndResponsesPrintAsTheDialogShowsThem) {
  FiveToneData& f = ctx.Config.RadioData.SettingsPart.FiveToneData;
  f.Time1 = 15;            // tenths of a second
  f.FirstDigitDelay = 3;   // tens of ms
  f.PauseTime = 25;        // tens of ms
  f.InfoCode[0].Function = 1;  // offers two responses
  f.InfoCode[0].Response = 1;
  f.InfoCode[1].Function = 1;
  f.InfoCode[1].Response = 2;  // not among the two: an empty cell
  f.InfoCode[2].Function = 0;  // offers all three
  f.InfoCode[2].Response = 2;
  const FiveToneSectionContent c = FiveToneSectionForPrint(ctx);
  EXPECT_EQ(c.Settings[5].Value, QStringLiteral("1.5"));
  EXPECT_EQ(c.Settings[8].Value, QStringLiteral("30"));
  EXPECT_EQ(c.Settings[9].Value, QStringLiteral("250"));
  const QString responses[] = {ctx.Lang.SectionText(QStringLiteral("OPTION"), QStringLiteral("60058")),
                               ctx.Lang.SectionText(QStringLiteral("OPTION"), QStringLiteral("60059"))};
  EXPECT_FALSE(responses[1].isEmpty());
  EXPECT_EQ(c.Decode[0].Response, responses[0]);
  EXPECT_EQ(c.Decode[1].Response, QString());
  EXPECT_EQ(c.Decode[2].Response, responses[1]);
}

TEST_F(ReportTest, AlarmRowsPrintTheShownItemOrTheFirstWhenTheListLacksIt) {
  AlertData& a = ctx.Config.RadioData.SettingsPart.AlertData;
  DtmfData& d = ctx.Config.RadioData.SettingsPart.DtmfData;
  d.DTMFCode[2].CodeLen = 3;  // M3 and M7 hold a code
  d.DTMFCode[6].CodeLen = 2;
  AddChannel(3);
  AddChannel(10);
  const AlertData start = a;
  // Rows: 0 mode, 2 ID, 6 channel choice, 7 emergency channel, 8 cycle.
  const ShownCase cases[] = {
      {"mode", [](AppContext& c) { c.Config.RadioData.SettingsPart.AlertData.AlertMode = 0; }, 0, "Siren only"},
      {"cycle 0", [](AppContext& c) { c.Config.RadioData.SettingsPart.AlertData.AlertCycle = 0; }, 8, "Continuous"},
      {"channel choice", [](AppContext& c) { c.Config.RadioData.SettingsPart.AlertData.AlertCHSelect = 1; }, 6, "Current channel"},
      {"offered DTMF ID",
       [](AppContext& c) {
         c.Config.RadioData.SettingsPart.AlertData.AlertIDType = 1;
         c.Config.RadioData.SettingsPart.AlertData.AlertIDNo = 6;
       },
       2, "M7"},
      {"DTMF ID without a code",
       [](AppContext& c) {
         c.Config.RadioData.SettingsPart.AlertData.AlertIDType = 1;
         c.Config.RadioData.SettingsPart.AlertData.AlertIDNo = 4;
       },
       2, "M3"},
      {"channel in use", [](AppContext& c) { c.Config.RadioData.SettingsPart.AlertData.AlertCH = 9; }, 7, "10"},
      {"channel not in use", [](AppContext& c) { c.Config.RadioData.SettingsPart.AlertData.AlertCH = 4; }, 7, "3"},
  };
  for (const ShownCase& c : cases) {
    a = start;
    c.store(ctx);
    const AlertData stored = a;
    const AlertSectionContent content = AlertSectionForPrint(ctx);
    ASSERT_EQ(content.Alarm.size(), 9u);
    EXPECT_EQ(content.Alarm[c.row].Value, QString::fromUtf8(c.shown)) << c.what;
    EXPECT_TRUE(a == stored) << c.what;  // the dialog works on its own copy
  }
}

}  // namespace
