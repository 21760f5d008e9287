/*
 * Tests the channel operations on the fixture's configuration: deleting, checking use, copy, cut
 * and paste through the channel clipboard, blank records, tone reads, and entering the receive
 * frequency or any grid column. Each operation acts on the table chosen by cfg.ChannelTableType.
 * Normal channels are found by number in a list, while limit and hyper-set records sit at index
 * number - 1. The checks read the stored record fields, the fixture's warning counter and the
 * notifier.
 */
#include "app/channel_ops.h"
#include "app/channel_tables.h"
#include "app/freq_forms.h"
#include "support/channel_fixture.h"

#include <gtest/gtest.h>

namespace {

class ChannelOps : public ChannelFixture {
 protected:
  // Returns an empty default record for a number without a channel, so checks compare fields
  // without a null test.
  const FreData& Normal(int number) const {
    static const FreData none;
    const FreData* found = FindNormal(number);
    return found != nullptr ? *found : none;
  }
  // The channel's transmit side as it is stored: offset text and direction.
  static std::pair<QString, int> Tx(const FreData& r) { return {r.OffsetFre.Ascii(), r.OffsetDir}; }
};

// Deleting a normal channel removes its record, and a number without a channel changes nothing. A
// limit record is only marked unused. A hyper-set record is left as it is.
TEST_F(ChannelOps, DeleteClosesTheGapOrMarksUnused) {
  SetNumbers({3, 5, 9});
  DeleteChannel(cfg, 5, NormalTable);
  EXPECT_EQ(Numbers(), (std::vector<int>{3, 9}));
  DeleteChannel(cfg, 4, NormalTable);
  EXPECT_EQ(Numbers(), (std::vector<int>{3, 9}));

  cfg.RadioData.LimitChannels[1].CHUsed = 1;
  DeleteChannel(cfg, 2, LimitTable);
  EXPECT_EQ(cfg.RadioData.LimitChannels[1].CHUsed, 0);
  DeleteChannel(cfg, 11, LimitTable);  // outside the table: nothing

  const HyperSet before = cfg.RadioData.HyperSets[0];
  DeleteChannel(cfg, 3, HyperSet1Table);
  EXPECT_EQ(cfg.RadioData.HyperSets[0], before);
  cfg.ChannelTableType = HyperSet1Table;
  EXPECT_TRUE(IsChannelUsed(cfg, 3));
}

// Limit use is the CHUsed flag at number - 1, so numbers 0 and 11 fall outside. Table type 4
// reports nothing as used.
TEST_F(ChannelOps, IsChannelUsedPerTable) {
  SetNumbers({4});
  EXPECT_TRUE(IsChannelUsed(cfg, 4));
  EXPECT_FALSE(IsChannelUsed(cfg, 1));
  cfg.ChannelTableType = LimitTable;
  EXPECT_FALSE(IsChannelUsed(cfg, 1));
  cfg.RadioData.LimitChannels[0].CHUsed = 1;
  EXPECT_TRUE(IsChannelUsed(cfg, 1));
  EXPECT_FALSE(IsChannelUsed(cfg, 0));
  EXPECT_FALSE(IsChannelUsed(cfg, 11));
  cfg.ChannelTableType = HyperSet2Table;
  EXPECT_TRUE(IsChannelUsed(cfg, 6));
  EXPECT_FALSE(IsChannelUsed(cfg, 7));
  cfg.ChannelTableType = 4;
  EXPECT_FALSE(IsChannelUsed(cfg, 1));
}

// A name is padded with spaces to seven characters, so "FIVE" reads back as "FIVE   ".
TEST_F(ChannelOps, PasteReplacesAnExistingNumberAndAppendsAFreeOne) {
  SetNumbers({3, 5, 9});
  cfg.NormalChannels[1].CHName.SetAscii("FIVE");

  EXPECT_TRUE(CopyChannel(cfg, 0, 5));
  EXPECT_EQ(cfg.ChannelClipboard.CHNo, 5);
  PasteChannel(cfg, 0, 9);  // onto an existing number: whole record, target's number
  EXPECT_EQ(Normal(9).CHName.Ascii(), "FIVE   ");
  EXPECT_EQ(Numbers(), (std::vector<int>{3, 5, 9}));
  PasteChannel(cfg, 0, 12);  // onto a free number: appended
  EXPECT_EQ(Numbers(), (std::vector<int>{3, 5, 9, 12}));
  EXPECT_EQ(Normal(12).CHName.Ascii(), "FIVE   ");

  EXPECT_TRUE(CutChannel(cfg, 0, 3));
  EXPECT_EQ(Numbers(), (std::vector<int>{5, 9, 12}));
  EXPECT_EQ(cfg.ChannelClipboard.CHNo, 3);

  // Grids other than the channel grid have no clipboard keys.
  EXPECT_FALSE(CopyChannel(cfg, 2, 5));
  PasteChannel(cfg, 2, 5);
  EXPECT_EQ(cfg.ChannelClipboard.CHNo, 3);

  // Copying a number without a channel empties the clipboard; pasting it removes the target.
  EXPECT_FALSE(CopyChannel(cfg, 0, 4));
  EXPECT_EQ(cfg.ChannelClipboard.CHUsed, 0);
  EXPECT_EQ(cfg.ChannelClipboard.CHNo, 3);  // only the used flag is cleared
  PasteChannel(cfg, 0, 9);
  EXPECT_EQ(Numbers(), (std::vector<int>{5, 12}));
  EXPECT_FALSE(CutChannel(cfg, 0, 4));
  EXPECT_EQ(Numbers(), (std::vector<int>{5, 12}));
}

// A blank record is unused and skipped in scans, with receive text "FFFFFFFFF" and a name of one
// NUL byte and six spaces. An inverted encode DCS reads back as code + 512, here 19 + 512 = 531,
// the same index BothPolarity uses. An unknown field name or a missing channel reads 0.
TEST_F(ChannelOps, ABlankChannelHoldsTheDefaultFieldsAndTones) {
  const FreData blank = NewBlankChannel(17);
  EXPECT_EQ(blank.CHNo, 17);
  EXPECT_EQ(blank.CHUsed, 0);
  EXPECT_EQ(blank.ScanSkip, 1);
  EXPECT_EQ(blank.RxFre.Ascii(), "FFFFFFFFF");
  EXPECT_EQ(blank.CHName.Raw(), QByteArray("\0      ", 7));
  EXPECT_EQ(blank.En_CTCSS, 20);
  EXPECT_EQ(blank.CustomTone, 0);

  SetNumbers({2});
  FreData& r = cfg.NormalChannels[0];
  r.En_CTC_Type = 2, r.En_CDCSS = 19, r.En_CDCSS_Inv = 1, r.De_CDCSS = 7, r.De_CTCSS = 33;
  EXPECT_EQ(GetChannelTone(cfg, 2, "En_CDCSS"), 531);
  EXPECT_EQ(GetChannelTone(cfg, 2, "En_CTC_Type"), 2);
  EXPECT_EQ(GetChannelTone(cfg, 2, "De_CDCSS"), 7);
  EXPECT_EQ(GetChannelTone(cfg, 2, "De_CTCSS"), 33);
  EXPECT_EQ(GetChannelTone(cfg, 2, "Bogus"), 0);
  EXPECT_EQ(GetChannelTone(cfg, 3, "De_CTCSS"), 0);
  cfg.ChannelTableType = HyperSet1Table;
  EXPECT_EQ(GetChannelTone(cfg, 1, "En_CTCSS"), 20);
  EXPECT_EQ(GetChannelTone(cfg, 9, "En_CTCSS"), 0);
}

// Frequencies are stored as nine digits in 10 Hz units, so 120 becomes "012000000". 120 lies in no
// transmit band, so transmit goes to 136 and is stored as 16 MHz above. 145.5 fits, so it gets no
// offset and the 25 kHz width of the amateur range.
TEST_F(ChannelOps, FirstReceiveFrequencyFindsATransmitBand) {
  SetNumbers({1});
  ASSERT_TRUE(SetChannelRxFre(cfg, env, 2, "120"));
  const FreData& r = Normal(2);
  EXPECT_EQ(r.RxFre.Ascii(), "012000000");
  EXPECT_EQ(Tx(r), (std::pair<QString, int>{"001600000", 2}));  // transmit at 136 MHz
  EXPECT_EQ(r.CHUsed, 1);

  ASSERT_TRUE(SetChannelRxFre(cfg, env, 3, "145.5"));
  EXPECT_EQ(Tx(Normal(3)), (std::pair<QString, int>{"000000000", 0}));
  EXPECT_EQ(Normal(3).WideNarrow, 0);

  EXPECT_FALSE(SetChannelRxFre(cfg, env, 2, "150"));  // already a channel
  EXPECT_FALSE(SetChannelRxFre(cfg, env, 759, "150"));
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3}));

  cfg.ChannelTableType = LimitTable;
  ASSERT_TRUE(SetChannelRxFre(cfg, env, 10, "435"));
  EXPECT_EQ(cfg.RadioData.LimitChannels[9].RxFre.Ascii(), "043500000");
  EXPECT_EQ(cfg.RadioData.LimitChannels[9].CHNo, 10);
  EXPECT_FALSE(SetChannelRxFre(cfg, env, 11, "435"));

  // A band-memory channel is pulled into its own hyper band.
  cfg.ChannelTableType = HyperSet2Table;
  ASSERT_TRUE(SetChannelRxFre(cfg, env, 5, "120"));
  EXPECT_EQ(cfg.RadioData.HyperSets[1].HyperCH[4].RxFre.Ascii(), "013600000");
  EXPECT_EQ(f.warnings.rangeWarnings, 1);
  EXPECT_EQ(f.warnings.corrected,
            (std::vector<CorrectedValue>{{CorrectedFieldTexts::Rx, QStringLiteral("120"), QStringLiteral("136.00000")}}));
}

// The offset and direction are kept, and the transmit check trims them. With 136.2 and 0.6 below,
// 135.6 is pulled to 136 and the offset becomes 0.2.
TEST_F(ChannelOps, ReceiveColumnKeepsTheTransmitSide) {
  SetNumbers({1});
  FreData& r = cfg.NormalChannels[0];
  r.OffsetDir = 1;
  r.OffsetFre.SetAscii("000060000");  // 0.6 MHz
  ASSERT_TRUE(SetChannelField(cfg, env, 1, "146", ReceiveColumn));
  EXPECT_EQ(r.RxFre.Ascii(), "014600000");
  EXPECT_EQ(Tx(r), (std::pair<QString, int>{"000060000", 1}));

  // The transmit check stops the frequency at the band edge.
  ASSERT_TRUE(SetChannelField(cfg, env, 1, "136.2", ReceiveColumn));
  EXPECT_EQ(Tx(r), (std::pair<QString, int>{"000020000", 1}));
  ASSERT_TRUE(SetChannelField(cfg, env, 1, "136", ReceiveColumn));
  EXPECT_EQ(Tx(r), (std::pair<QString, int>{"000000000", 0}));

  // Pushed across the receive frequency, the offset keeps its size and turns its direction.
  r.OffsetDir = 2;
  r.OffsetFre.SetAscii("000100000");
  ASSERT_TRUE(SetChannelField(cfg, env, 1, "178", ReceiveColumn));
  EXPECT_EQ(Tx(r), (std::pair<QString, int>{"000400000", 1}));  // transmit at 174 MHz
}

// The record's receive frequency is 145, so 180 is pulled to 174 and stored as 29 above.
TEST_F(ChannelOps, TransmitColumnStoresOffsetAndDirection) {
  SetNumbers({1});
  const FreData& r = cfg.NormalChannels[0];
  const struct {
    const char* tx;
    const char* offset;
    int dir;
  } cases[] = {{"145.6", "000060000", 2}, {"144.4", "000060000", 1}, {"145", "000000000", 0}, {"180", "002900000", 2}};
  for (const auto& c : cases) {
    ASSERT_TRUE(SetChannelField(cfg, env, 1, c.tx, TransmitColumn)) << c.tx;
    EXPECT_EQ(Tx(r), (std::pair<QString, int>{c.offset, c.dir})) << c.tx;
  }
}

// Names are cut to seven characters, and a name the record cannot hold is refused, leaving the old
// one. An encode DCS value over 511 sets the inverted flag and stores value - 512, so 1023 gives
// 511.
TEST_F(ChannelOps, NameAndToneColumnsStoreOnlyWhatTheRecordHolds) {
  SetNumbers({1});
  const FreData& r = cfg.NormalChannels[0];
  ASSERT_TRUE(SetChannelField(cfg, env, 1, "LONGNAME9", NameColumn));
  EXPECT_EQ(r.CHName.Raw(), QByteArray("LONGNAM"));
  ASSERT_TRUE(SetChannelField(cfg, env, 1, "AB", NameColumn));
  EXPECT_EQ(r.CHName.Raw(), QByteArray("AB     "));
  EXPECT_FALSE(SetChannelField(cfg, env, 1, QString::fromUtf8("北京"), NameColumn));
  EXPECT_EQ(r.CHName.Raw(), QByteArray("AB     "));

  ASSERT_TRUE(SetChannelField(cfg, env, 1, "1023", EncodeToneColumn, DcsField));
  EXPECT_EQ(r.En_CDCSS, 511);
  EXPECT_EQ(r.En_CDCSS_Inv, 1);
  ASSERT_TRUE(SetChannelField(cfg, env, 1, "19", DecodeToneColumn, DcsField));
  EXPECT_EQ(r.De_CDCSS, 19);
  EXPECT_EQ(r.De_CDCSS_Inv, 0);
  ASSERT_TRUE(SetChannelField(cfg, env, 1, "2", DecodeToneColumn, ToneTypeField));
  EXPECT_EQ(r.De_CTC_Type, 2);
  ASSERT_TRUE(SetChannelField(cfg, env, 1, "33", EncodeToneColumn, CtcssField));
  EXPECT_EQ(r.En_CTCSS, 33);
  ASSERT_TRUE(SetChannelField(cfg, env, 1, "7", StepColumn));
  EXPECT_EQ(r.FreStep, 7);
  ASSERT_TRUE(SetChannelField(cfg, env, 1, "3", PowerColumn));
  EXPECT_EQ(r.Power, 3);
  ASSERT_TRUE(SetChannelField(cfg, env, 1, "2", SignallingColumn));
  EXPECT_EQ(r.OptSig, 2);
  ASSERT_TRUE(SetChannelField(cfg, env, 1, "2", BandwidthColumn));
  EXPECT_EQ(r.WideNarrow, 0);  // 145 MHz is an amateur range: always 25 kHz
  ASSERT_TRUE(SetChannelField(cfg, env, 1, "150", ReceiveColumn));
  ASSERT_TRUE(SetChannelField(cfg, env, 1, "2", BandwidthColumn));
  EXPECT_EQ(r.WideNarrow, 2);
  EXPECT_TRUE(notifier.shown.empty());
}

// The same column change reaches the record of every table. A hyper-set number past its records,
// such as 7, is refused.
TEST_F(ChannelOps, FieldChangesReachEveryTable) {
  SetNumbers({1});
  const struct {
    int table;
    const FreData* record;
  } tables[] = {{NormalTable, &cfg.NormalChannels[0]},
                {LimitTable, &cfg.RadioData.LimitChannels[0]},
                {HyperSet1Table, &cfg.RadioData.HyperSets[0].HyperCH[0]},
                {HyperSet2Table, &cfg.RadioData.HyperSets[1].HyperCH[0]}};
  for (const auto& t : tables) {
    cfg.ChannelTableType = static_cast<int16_t>(t.table);
    ASSERT_TRUE(SetChannelField(cfg, env, 1, "2", PowerColumn)) << t.table;
    EXPECT_EQ(t.record->Power, 2) << t.table;
  }
  // A limit record is changed as it is, used or not.
  EXPECT_EQ(cfg.RadioData.LimitChannels[0].CHUsed, 0);
  cfg.ChannelTableType = HyperSet1Table;
  EXPECT_FALSE(SetChannelField(cfg, env, 7, "2", PowerColumn));
}

// A missing normal channel is refused with the message "No Find Data!" and an empty title, and
// neither the records nor the number list change.
TEST_F(ChannelOps, AMissingNormalChannelIsReported) {
  SetNumbers({1});
  const FreData before = cfg.NormalChannels[0];
  EXPECT_FALSE(SetChannelField(cfg, env, 4, "2", PowerColumn));
  EXPECT_EQ(notifier.Texts(), QStringList{"No Find Data!"});
  EXPECT_EQ(notifier.shown[0].title, "");
  EXPECT_EQ(cfg.NormalChannels[0], before);
  EXPECT_EQ(Numbers(), (std::vector<int>{1}));
}

// InitData replaces the channels (only 1 is left) but keeps the clipboard, so a paste afterwards
// still adds channel 8.
TEST_F(ChannelOps, TheClipboardSurvivesNewAndOpen) {
  SetNumbers({6});
  ASSERT_TRUE(CopyChannel(cfg, 0, 6));
  InitData(cfg, f.rules, StartTemplates{});
  EXPECT_EQ(cfg.ChannelClipboard.CHNo, 6);
  PasteChannel(cfg, 0, 8);
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 8}));
}

}  // namespace
