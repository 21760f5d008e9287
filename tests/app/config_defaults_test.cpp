/*
 * These tests check what a configuration made by ConfigFixture, with no start templates, holds:
 * the built-in channel, limit, hyper and TV tables, and each settings block's defaults. They also
 * check the exact bytes such a configuration writes when saved, and what a later InitData call
 * resets or keeps. The rest cover small helpers: tone parsing, safe combo lookup, embedded-info
 * defaults, and channel creation at the table limits.
 */
#include "app/channel_tables.h"
#include "app/config_defaults.h"
#include "app/data_files.h"
#include "app/freq_forms.h"
#include "app/list_helpers.h"
#include "app/saved_copy.h"
#include "support/config_fixture.h"

#include <QTemporaryDir>

#include <array>

#include <gtest/gtest.h>

namespace {

TEST(NewConfiguration, WithoutTemplatesHoldsTheBuiltInTables) {
  ConfigFixture f;
  const ConfigData& c = *f.cfg;
  const RadioData& r = c.RadioData;

  ASSERT_EQ(r.NormalCHCount, 1);
  const FreData& first = c.NormalChannels[0];
  EXPECT_EQ(first.CHNo, 1);
  EXPECT_EQ(first.CHUsed, 1);
  EXPECT_EQ(first.ScanSkip, 1);
  EXPECT_EQ(first.RxFre.Ascii(), "043000000");
  EXPECT_EQ(first.OffsetFre.Ascii(), "000000000");
  EXPECT_EQ(first.OffsetDir, 0);
  EXPECT_EQ(first.En_CTCSS, 20);
  EXPECT_EQ(first.De_CTCSS, 20);
  EXPECT_EQ(first.CustomTone, 1511);
  EXPECT_EQ(TrimNullStr(first.CHName), "");

  // Limit channels are numbered from 1 but start unused, unlike the one normal channel, which
  // starts in use.
  for (int i = 0; i < LimitChannelCount; ++i) {
    EXPECT_EQ(r.LimitChannels[i].CHNo, i + 1);
    EXPECT_EQ(r.LimitChannels[i].CHUsed, 0);
  }
  // Each hyper channel's expected receive frequency is looked up by its position n, and every
  // hyper set is checked against this same table.
  const char* hyperFre[] = {"010800000", "022000000", "035000000", "040000000", "013600000", "040000000"};
  for (const HyperSet& set : r.HyperSets) {
    for (int n = 0; n < HyperChannelCount; ++n) {
      EXPECT_EQ(set.HyperCH[n].CHNo, n + 1);
      EXPECT_EQ(set.HyperCH[n].CHUsed, 1);
      EXPECT_EQ(set.HyperCH[n].RxFre.Ascii(), hyperFre[n]);
    }
    // HyperSettingsWords holds pointers to members, read through .* here. VFOBandR must be 4,
    // MainSide must be 1, and every other word must be 0.
    for (auto word : HyperSettingsWords) {
      const int expected = word == &HyperSet::VFOBandR ? 4 : word == &HyperSet::MainSide ? 1 : 0;
      EXPECT_EQ(set.*word, expected);
    }
  }
  // Only the first 128 entries are checked as empty. The entry at TvVfoIndex is checked on its own
  // and is the one in use.
  for (int i = 0; i < 128; ++i) {
    EXPECT_EQ(r.TvList[i].TvNo, i + 1);
    EXPECT_EQ(r.TvList[i].TvUsed, 0);
    EXPECT_EQ(r.TvList[i].TvFre.Ascii(), "00000000");
  }
  EXPECT_EQ(r.TvList[TvVfoIndex].TvNo, 129);
  EXPECT_EQ(r.TvList[TvVfoIndex].TvUsed, 1);
  EXPECT_EQ(r.TvList[TvVfoIndex].TvFre.Ascii(), "01080000");

  EXPECT_EQ(c.DataFileName, "new.dat");
  // A fresh configuration has the name "new.dat" with the untitled flag at -1, and it starts
  // unmodified.
  EXPECT_EQ(c.DataFileUntitled, -1);
  EXPECT_EQ(c.BookFilePath, "new.cb");
  EXPECT_FALSE(IsDataModified(c));
}

TEST(NewConfiguration, EachBlockStartsWithItsDefaults) {
  ConfigFixture f;
  const SettingsPart& s = f.cfg->RadioData.SettingsPart;
  EXPECT_EQ(s.DtmfData.SelfID.Ascii(), "000");
  EXPECT_EQ(s.DtmfData.SendTime, 1);
  EXPECT_EQ(s.DtmfData.PTTIDMode, 3);
  EXPECT_EQ(s.DtmfData.Separator, 14);
  EXPECT_EQ(s.DtmfData.GroupCode, 10);
  EXPECT_EQ(s.DtmfData.PauseTime, 10);
  EXPECT_EQ(s.DtmfData.KillCode.Code.Ascii(), QString(14, ' '));
  EXPECT_EQ(s.DtmfData.FirstDigitDelay, 20);
  EXPECT_EQ(s.DtmfData.PreSendDelay, 1);
  EXPECT_EQ(s.DtmfData.PostSendDelay, 20);
  EXPECT_EQ(s.FiveToneData.ToneTime, 70);
  EXPECT_EQ(s.FiveToneData.ANISeparator, 13);
  const FiveToneData& five = s.FiveToneData;
  // The extra parentheses around the braced arrays keep their commas from splitting the macro's
  // arguments.
  EXPECT_EQ((std::array<int, 4>{five.Time1, five.Time2, five.Time3, five.Time4}), (std::array<int, 4>{0, 20, 20, 10}));
  EXPECT_EQ((std::array<int, 3>{five.FirstDigitDelay, five.PauseTime, five.FirstCodeDelay}),
            (std::array<int, 3>{20, 20, 20}));
  // Raw() is compared because the leading null byte is part of the stored value, followed by five
  // spaces.
  EXPECT_EQ(five.SelfID.Raw(), QByteArray("\0     ", 6));
  EXPECT_EQ(five.InfoCode[15].Code.Raw(), QByteArray(1, '\0') + QByteArray(11, ' '));
  EXPECT_EQ(five.CallList[0].Code.Raw(), QByteArray(40, ' '));
  EXPECT_EQ(five.CallList[0].ToneTime, 70);
  EXPECT_EQ(s.FiveToneData.CallList[99].EmptyFlag, 1);
  EXPECT_EQ(f.cfg->RadioData.FiveToneDecodeTime, 2);
  EXPECT_EQ(s.OptionData.LongPressTime, 10);
  EXPECT_EQ(s.OptionData.PowerOnText.Ascii(), "Welcome       ");
  EXPECT_EQ(s.AlertData.PreAlertTime, 1);
  EXPECT_EQ(s.AlertData.LoneWorkerTime, 5);
  EXPECT_EQ(f.cfg->RadioData.CommBook[42].BookNo, 42);
}

// The bytes a saved new configuration holds where the radio expects its factory values.
TEST(NewConfiguration, SavedFileHoldsTheGoldenDefaultBytes) {
  ConfigFixture f;
  QTemporaryDir dir;
  FileErrorReport report;
  ASSERT_TRUE(SaveDataFileAs(*f.cfg, dir.filePath("new.dat"), report));
  const QByteArray file = ReadWholeFile(dir.filePath("new.dat"));
  ASSERT_EQ(file.size(), 11901);

  // Each byte is cast through uint8_t so that values above 127 compare as, for example, 145 and
  // not -111.
  auto bytesAt = [&](int offset, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(file[offset + i]));
    return out;
  };
  const std::vector<int> twoToneHead = {12, 145, 36, 65, 0, 58, 72, 20, 52, 0, 0, 0,
                                        145, 12, 65, 36, 121, 24, 214, 79, 5, 5, 10, 0};
  EXPECT_EQ(bytesAt(529, 24), twoToneHead);
  // Entry 0 of the 2-Tone call list: in use, the head's dividers and tones.
  const std::vector<int> firstEntry = {0, 0, 58, 72, 20, 52, 12, 145, 36, 65};
  EXPECT_EQ(bytesAt(553, 10), firstEntry);
  // The other entries are empty.
  EXPECT_EQ(bytesAt(553 + 17, 2), (std::vector<int>{1, 0}));

  // The user-defined 5-Tone standard closes the 5-Tone block: digits 0..F in 0.1 Hz.
  const int userStd = 961 + 5817 - 32;
  const int tones[16] = {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300,
                         20000, 22000, 28000, 8100,  9700,  8850,  26000, 9300};
  for (int i = 0; i < 16; ++i) {
    // Each tone is stored low byte first: 24000 is written as 192 then 93.
    EXPECT_EQ(bytesAt(userStd + 2 * i, 2), (std::vector<int>{tones[i] & 0xFF, tones[i] >> 8})) << "digit " << i;
  }
  EXPECT_EQ(static_cast<uint8_t>(file[8310]), 2);  // the 5-Tone decode time
}

// Fields are changed first so that InitData shows which ones it resets. Names survive but come
// back padded to seven characters, with the entry flagged empty. ScanData is reset to its
// defaults, and the limit channel's frequency is kept.
TEST(NewConfiguration, BlockDefaultsKeepWhatTheyDoNotName) {
  ConfigFixture f;
  ConfigData& c = *f.cfg;
  c.RadioData.SettingsPart.TwoToneData.Entry[3].Name.SetAscii("HOME");
  c.RadioData.SettingsPart.FiveToneData.CallList[7].Name.SetAscii("BASE");
  c.RadioData.SettingsPart.FiveToneData.PTTIDBegin.CodeLen = 5;
  c.RadioData.SettingsPart.ScanData = ScanData{1, 2, 3, 9, 9, 4, 4, 1, 1, 3, 7, 8};
  c.RadioData.LimitChannels[2].RxFre.SetAscii("014500000");

  InitData(c, f.rules, StartTemplates{});

  const SettingsPart& s = c.RadioData.SettingsPart;
  EXPECT_EQ(s.TwoToneData.Entry[3].Name.Ascii(), "HOME   ");
  EXPECT_EQ(s.TwoToneData.Entry[3].EmptyFlag, 1);
  EXPECT_EQ(s.FiveToneData.CallList[7].Name.Ascii(), "BASE   ");
  EXPECT_EQ(s.FiveToneData.PTTIDBegin.CodeLen, 5);  // the PTT ID codes are not touched
  EXPECT_EQ(s.ScanData, (ScanData{0, 0, 0, 5, 5, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(c.RadioData.LimitChannels[2].RxFre.Ascii(), "014500000");
  EXPECT_EQ(c.RadioData.LimitChannels[2].CHUsed, 0);
}

// InitData keeps whatever channel sits on the clipboard but zeroes all three grid flags.
TEST(NewConfiguration, KeepsTheChannelClipboardAndClearsTheGridFlags) {
  ConfigFixture f;
  ConfigData& c = *f.cfg;
  c.ChannelClipboard = c.NormalChannels[0];
  c.GridClipboardFlags = {-1, 0, -1};
  InitData(c, f.rules, StartTemplates{});
  EXPECT_EQ(c.ChannelClipboard.CHUsed, 1);
  EXPECT_EQ(c.GridClipboardFlags, (std::array<int16_t, 3>{0, 0, 0}));
}

// The serial number is the date as yyyyMMdd followed by 00000001. The factory date is the ISO
// date, then a null and five spaces. The repair reason is 96 characters that trim to empty.
TEST(EmbeddedInfoDefaults, DatedTodayInFixedFields) {
  EmbeddedInfo info;
  InitEmbeddedInfo(info, "Brenvik", QDate(2024, 3, 9));
  EXPECT_EQ(info.SerialNo, "2024030900000001");
  EXPECT_EQ(info.FactoryDate, QString("2024-03-09") + QChar(0) + QString(5, ' '));
  EXPECT_EQ(TrimNullStr(info.RepairReason), "");
  EXPECT_EQ(info.RepairReason.size(), 96);
  EXPECT_EQ(info.BatchNo, "03-1-E-1");
  EXPECT_EQ(info.Model, "Brenvik");
  EXPECT_EQ(info.Version, "V1.00");
  EXPECT_EQ(info.AreaCode, "0595");
  EXPECT_EQ(info.CustomerNo, "001A");
}

// Both bounds, 62.5 and 254.1, are accepted. Anything outside them, empty or not a number gives
// 151.1. Accepted values come back with one decimal, so "100" becomes "100.0".
TEST(CheckToneFreq, AcceptsTheRangeAndFallsBackOutsideIt) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"62.5", "62.5"},   {"254.1", "254.1"}, {"254.2", "151.1"}, {"62.4", "151.1"},
               {"", "151.1"},      {"abc", "151.1"},   {"100", "100.0"},   {"88.54", "88.5"}};
  for (const auto& c : cases) EXPECT_EQ(CheckToneFreq(c.in), c.out) << c.in;
}

// An index outside 0..size-1, whether too large or negative, returns the item at the default
// index. An empty list returns an empty string.
TEST(ComboListSafe, OutsideTheListGivesTheDefaultItem) {
  const DialogList items{{"off", "1", "2"}};
  const DialogListCombo list(items);
  EXPECT_EQ(ComboListSafe(1, list, 0), "1");
  EXPECT_EQ(ComboListSafe(3, list, 0), "off");
  EXPECT_EQ(ComboListSafe(-1, list, 2), "2");
  EXPECT_EQ(ComboListSafe(5, DialogListCombo(DialogList{}), 0), "");
}

// The channel goes into the table ChannelTableType selects: number 3 lands at index 2 of the limit
// table, and the normal count stays 1. The frequency is the middle of the band, (108 + 180) / 2 =
// 144 MHz. Number 11 is refused.
TEST(ChannelConstructors, DefaultChannelOfTheCurrentTable) {
  ConfigFixture f;
  ConfigData& c = *f.cfg;
  c.ChannelTableType = LimitTable;
  c.RadioData.LimitChannels[2].CHName.SetAscii("OLD");
  ASSERT_TRUE(NewDefaultChannel(c, f.rules, 3));
  const FreData& r = c.RadioData.LimitChannels[2];
  EXPECT_EQ(r.CHNo, 3);
  EXPECT_EQ(r.CHUsed, 1);
  EXPECT_EQ(r.RxFre.Ascii(), "014400000");  // the middle of 108..180 MHz
  EXPECT_EQ(TrimNullStr(r.CHName), "");
  EXPECT_EQ(r.En_CTCSS, 0);
  EXPECT_EQ(r.CustomTone, 1511);
  EXPECT_EQ(c.RadioData.NormalCHCount, 1);
  EXPECT_FALSE(NewDefaultChannel(c, f.rules, 11));
}

// When the table is full, the call fails and leaves the count as it was. A hyper band or set that
// does not exist also makes it fail.
TEST(ChannelConstructors, AFullNormalTableTakesNoMore) {
  ConfigFixture f;
  ConfigData& c = *f.cfg;
  c.RadioData.NormalCHCount = MaxNormalChannels;
  EXPECT_FALSE(NewChannel(c, 759, "145", 0, 0));
  EXPECT_EQ(c.RadioData.NormalCHCount, MaxNormalChannels);
  EXPECT_FALSE(NewChannel(c, 7, "145", 1, 0));  // no hyper band 7
  EXPECT_FALSE(NewChannel(c, 1, "145", 1, 2));  // no third set
}

}  // namespace
