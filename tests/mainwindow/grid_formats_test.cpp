/*
 * Checks the text the channel grid shows: the row count and row labels of each channel table, the
 * cells FormatChannelRow builds from one FreData record, the stored records ChannelOfRow and
 * NormalRowIndexes map to grid rows, and the caption and TV cell texts. The ChannelRow fixture
 * builds the language texts, band rules, codec and row lists for each test. Its Cell helper
 * formats a whole row and picks one column, so every expectation runs the full row formatter. A
 * column the formatter returns without a value reads back as "<kept>", which keeps it apart from a
 * column set to an empty string.
 */
#include "mainwindow/grid_formats.h"

#include "app/channel_lists.h"
#include "app/channel_tables.h"
#include "app/lang_texts.h"
#include "app/legacy_codec.h"
#include "mainwindow/cell_commit.h"
#include "support/config_fixture.h"
#include "support/packed_channel_fields.h"
#include "support/program_folders.h"

#include <gtest/gtest.h>

namespace {

// One label expectation: a table number, a grid row and the label expected, where an empty label
// means the row gets no label.
struct LabelCase {
  int table;
  int row;
  const char* label;
};

TEST(GridFormats, RowCountsAndLabelsOfEachTable) {
  BandRules rules;
  EXPECT_EQ(GridRowCount(NormalTable), 759);
  EXPECT_EQ(GridRowCount(LimitTable), 11);
  EXPECT_EQ(GridRowCount(HyperSet1Table), 7);
  EXPECT_EQ(GridRowCount(HyperSet2Table), 7);
  EXPECT_EQ(GridRowCount(4), 0);
  // The normal table labels rows 1 to 758 with their number and leaves rows 0 and 759 blank. The
  // limit table pairs rows, so row 9 gives L5 and row 10 gives U5, the pair number being (row + 1)
  // / 2. The band-memory tables put L or R before a band figure, and table 7 labels nothing.
  const LabelCase cases[] = {
      {NormalTable, 1, "1"},      {NormalTable, 758, "758"},   {NormalTable, 759, ""},  {NormalTable, 0, ""},
      {LimitTable, 1, "L1"},      {LimitTable, 2, "U1"},       {LimitTable, 9, "L5"},   {LimitTable, 10, "U5"},
      {LimitTable, 11, ""},       {HyperSet1Table, 1, "L-108"}, {HyperSet1Table, 4, "L-400"},
      {HyperSet2Table, 5, "R-136"}, {HyperSet2Table, 6, "R-400"}, {HyperSet2Table, 7, ""}, {7, 1, ""},
  };
  for (const LabelCase& c : cases) {
    // Each failure names its table and row, so one bad case in the array can be found.
    EXPECT_EQ(GridRowLabel(c.table, c.row, rules), QString::fromLatin1(c.label)) << c.table << "/" << c.row;
  }
  // TV rows 1 to 128 show their number, row 129 shows VFO, and row 130 has no label.
  EXPECT_EQ(TvRowLabel(1), "1");
  EXPECT_EQ(TvRowLabel(128), "128");
  EXPECT_EQ(TvRowLabel(129), "VFO");
  EXPECT_EQ(TvRowLabel(130), "");
}

// Members are built in declaration order, and that order matters: paths comes from folders, lang
// needs paths, and lists needs lang.
class ChannelRow : public ::testing::Test {
 protected:
  ProgramFolders folders;
  ProgramPaths paths = folders.Paths();
  LangTexts lang{paths};
  BandRules rules;
  LegacyCodec codec{LegacyCodec::Page::Windows1252};
  // A "User" item is appended to the tone texts, so a tone index past the standard tones can show
  // as "User", as a case below expects.
  ChannelRowLists lists = MakeChannelRowLists(lang, CtcssToneTexts() << QStringLiteral("User"));

  // Builds a used channel 1 with a nine-digit ASCII receive frequency, a zero offset and an empty
  // name, so each test changes only the field it checks. The default "014500000" shows as
  // 145.00000.
  static FreData Channel(const char* rx = "014500000") {
    FreData ch;
    ch.CHNo = 1;
    ch.CHUsed = 1;
    ch.RxFre.SetAscii(QString::fromLatin1(rx));
    ch.OffsetFre.SetAscii(QStringLiteral("000000000"));
    ch.CHName.SetEmpty();
    return ch;
  }
  // Formats the whole row and returns one column's text, or "<kept>" when that column has no
  // value.
  QString Cell(const FreData& ch, int col) const {
    const auto texts = FormatChannelRow(ch, lists, rules, codec);
    return texts[static_cast<std::size_t>(col)].value_or(QStringLiteral("<kept>"));
  }
};

TEST_F(ChannelRow, FrequencyNameAndStepColumns) {
  FreData ch = Channel();
  // Column 1 is the receive frequency and column 2 the transmit frequency. With a zero offset both
  // read 145.00000.
  EXPECT_EQ(Cell(ch, 1), "145.00000");
  EXPECT_EQ(Cell(ch, 2), "145.00000");
  // An offset of "000060000" is 0.6 MHz. Direction 2 adds it, giving 145.60000, and direction 1
  // subtracts it, giving 144.40000.
  ch.OffsetFre.SetAscii(QStringLiteral("000060000"));
  ch.OffsetDir = 2;
  EXPECT_EQ(Cell(ch, 2), "145.60000");
  ch.OffsetDir = 1;
  EXPECT_EQ(Cell(ch, 2), "144.40000");
  ch.OffsetDir = 3;  // not a direction: the receive frequency
  EXPECT_EQ(Cell(ch, 2), "145.00000");

  // An all-F receive frequency blanks both frequency cells, even when an offset direction is set.
  FreData empty = Channel("FFFFFFFFF");
  empty.OffsetDir = 2;
  EXPECT_EQ(Cell(empty, 1), "");
  EXPECT_EQ(Cell(empty, 2), "");

  // The NUL padding after the name is not shown.
  ch.CHName.SetBytes(QByteArray("ABC\0\0\0\0", 7));
  EXPECT_EQ(Cell(ch, 3), "ABC");
  // Step 3 shows as 10K. Steps 12 and -1 have no text and show blank.
  ch.FreStep = 3;
  EXPECT_EQ(Cell(ch, 4), "10K");
  ch.FreStep = 12;
  EXPECT_EQ(Cell(ch, 4), "");
  ch.FreStep = -1;
  EXPECT_EQ(Cell(ch, 4), "");
}

// Each case sets a field on a fresh default channel and checks one column: 5 bandwidth, 7 power, 8
// decode tone, 9 encode tone, 10 optional signalling. A value outside its list falls back to a
// fixed item rather than a blank: 25K for bandwidth, Low for power, Off for tone type and
// signalling.
TEST_F(ChannelRow, ValuesOutsideTheirListsShowAsTheDisplayDefines) {
  struct Case {
    const char* what;
    void (*set)(FreData&);
    int col;
    const char* shown;
  };
  const Case cases[] = {
      {"bandwidth 0", [](FreData& c) { c.WideNarrow = 0; }, 5, "25K"},
      {"bandwidth 2", [](FreData& c) { c.WideNarrow = 2; }, 5, "12.5K"},
      {"bandwidth 7", [](FreData& c) { c.WideNarrow = 7; }, 5, "25K"},
      {"bandwidth -1", [](FreData& c) { c.WideNarrow = -1; }, 5, "25K"},
      {"power 1", [](FreData& c) { c.Power = 1; }, 7, "Mid1"},
      {"power 2", [](FreData& c) { c.Power = 2; }, 7, "Mid2"},
      {"power 3", [](FreData& c) { c.Power = 3; }, 7, "High"},
      {"power 9", [](FreData& c) { c.Power = 9; }, 7, "Low"},
      {"power -1", [](FreData& c) { c.Power = -1; }, 7, "Low"},
      {"no decode tone", [](FreData& c) { c.De_CTC_Type = 0; }, 8, "Off"},
      {"decode tone 60", [](FreData& c) { c.De_CTC_Type = 1; c.De_CTCSS = 60; }, 8, "62.5"},
      {"decode user tone", [](FreData& c) { c.De_CTC_Type = 1; c.De_CTCSS = 51; }, 8, "User"},
      {"decode tone type 5", [](FreData& c) { c.De_CTC_Type = 5; }, 8, "Off"},
      {"encode DCS 600", [](FreData& c) { c.En_CTC_Type = 2; c.En_CDCSS = 600; }, 9, "D000N"},
      {"encode DCS 19 inverted", [](FreData& c) { c.En_CTC_Type = 2; c.En_CDCSS = 19; c.En_CDCSS_Inv = 1; }, 9, "D023I"},
      {"encode DCS 19", [](FreData& c) { c.En_CTC_Type = 2; c.En_CDCSS = 19; }, 9, "D023N"},
      {"DTMF", [](FreData& c) { c.OptSig = 1; c.DTMFCodeNo = 0; }, 10, "DTMF M1"},
      {"DTMF 16", [](FreData& c) { c.OptSig = 1; c.DTMFCodeNo = 15; }, 10, "DTMF M16"},
      {"2-Tone", [](FreData& c) { c.OptSig = 2; c.TwoToneNo = 0; }, 10, "2tone 0"},
      {"5-Tone", [](FreData& c) { c.OptSig = 3; c.FiveToneNo = 99; }, 10, "5tone 99"},
      {"signalling 4", [](FreData& c) { c.OptSig = 4; }, 10, "Off"},
  };
  for (const Case& c : cases) {
    FreData ch = Channel();
    c.set(ch);
    EXPECT_EQ(Cell(ch, c.col), QString::fromLatin1(c.shown)) << c.what;
  }
}

// A field packed with others into a byte of the image shows in the grid as the radio receives it:
// its cells, the item each list editor opens on, and the DCS item each tone editor's second stage
// opens on are those of the value sent.
TEST_F(ChannelRow, PackedFieldsShowAsTheRadioReceivesThem) {
  ConfigFixture f;
  ConfigData& cfg = *f.cfg;
  cfg.ChannelTableType = NormalTable;
  cfg.RadioData.NormalCHCount = 1;
  // Joins everything the grid shows for one channel into one string. That string holds every cell,
  // the preset index of each of the four list editors for its item count, and the DCS preset of
  // the tone editor's second stage for decode and then encode. The record is stored as the table's
  // only normal channel first, because ToneStagePreset takes the configuration and a channel
  // number rather than the record itself.
  const auto shown = [&](const FreData& ch) {
    QStringList texts;
    for (const auto& cell : FormatChannelRow(ch, lists, rules, codec)) texts << cell.value_or(QStringLiteral("<kept>"));
    const std::pair<CellEditor, int> editors[] = {{CellEditor::BandwidthList, 3},
                                                  {CellEditor::PowerList, 4},
                                                  {CellEditor::DecodeTypeList, 3},
                                                  {CellEditor::EncodeTypeList, 3}};
    for (const auto& [editor, items] : editors) texts << QString::number(ListPresetIndex(ch, editor, items));
    cfg.NormalChannels[0] = ch;
    for (const bool decode : {true, false}) {
      texts << QString::number(ToneStagePreset(cfg, ch.CHNo, decode, ToneStage::Dcs, 2 * DcsCodeCount));
    }
    return texts.join(QStringLiteral(" | ")).toStdString();
  };
  ExpectEachShownAsSent(1, shown);
}

TEST(GridRows, NormalRowsSkipNumbersOutsideTheTableAndShowTheFirstOfTwins) {
  ConfigFixture f;
  ConfigData& cfg = *f.cfg;
  cfg.RadioData.NormalCHCount = 0;
  // Records get the numbers 3, 1, 0, 759, -4 and 3 in that order, so records 0 and 5 both claim
  // channel 3.
  for (int n : {3, 1, 0, 759, -4, 3}) {
    NewChannel(cfg, 1, QStringLiteral("145"), 0, 0);
    cfg.NormalChannels[static_cast<std::size_t>(cfg.RadioData.NormalCHCount - 1)].CHNo = static_cast<int16_t>(n);
  }
  // There is one entry per grid row, holding the record index shown there or -1. Numbers 0, 759
  // and -4 lie outside the table, and the second channel 3 loses to the first, so only rows 1 and
  // 3 are filled.
  const std::vector<int> rows = NormalRowIndexes(cfg);
  ASSERT_EQ(rows.size(), 759u);
  EXPECT_EQ(rows[1], 1);
  EXPECT_EQ(rows[2], -1);
  EXPECT_EQ(rows[3], 0);
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](int i) { return i >= 0; }), 2);

  // ChannelOfRow resolves rows through the table on show, so the table type is set first. Rows 0
  // and 759 give null.
  cfg.ChannelTableType = NormalTable;
  EXPECT_EQ(ChannelOfRow(cfg, 3), &cfg.NormalChannels[0]);
  EXPECT_EQ(ChannelOfRow(cfg, 0), nullptr);
  EXPECT_EQ(ChannelOfRow(cfg, 759), nullptr);
}

// Limit and band-memory rows map to record row - 1, so row 3 is LimitChannels[2]. Only a used flag
// of exactly 1 counts, and a flag of 2 gives null.
TEST(GridRows, LimitAndBandMemoryRowsShowOnlyUsedRecords) {
  ConfigFixture f;
  ConfigData& cfg = *f.cfg;
  cfg.ChannelTableType = LimitTable;
  cfg.RadioData.LimitChannels[2].CHUsed = 1;
  cfg.RadioData.LimitChannels[3].CHUsed = 2;
  EXPECT_EQ(ChannelOfRow(cfg, 3), &cfg.RadioData.LimitChannels[2]);
  EXPECT_EQ(ChannelOfRow(cfg, 4), nullptr);
  EXPECT_EQ(ChannelOfRow(cfg, 11), nullptr);
  // HyperSet2Table reads the second set, HyperSets[1], and clearing the flag hides the row again.
  cfg.ChannelTableType = HyperSet2Table;
  cfg.RadioData.HyperSets[1].HyperCH[5].CHUsed = 1;
  EXPECT_EQ(ChannelOfRow(cfg, 6), &cfg.RadioData.HyperSets[1].HyperCH[5]);
  cfg.RadioData.HyperSets[1].HyperCH[5].CHUsed = 0;
  EXPECT_EQ(ChannelOfRow(cfg, 6), nullptr);
}

TEST(GridFormats, CaptionNamesTheFileAndAnUnusedTvCellIsEmpty) {
  // The second argument becomes the label before the colon and the third the path after it.
  EXPECT_EQ(MainCaption("Morlanda", "File", "/tmp/a.dat"), "Veskor[Morlanda][File:/tmp/a.dat]");
  BandRules rules;
  TvEntry e;
  e.TvUsed = 1;
  // TV frequencies use eight ASCII digits and show with four decimals, so 01080000 reads 108.0000.
  // An unused entry shows blank whatever its frequency.
  e.TvFre.SetAscii(QStringLiteral("01080000"));
  EXPECT_EQ(TvCellText(e, rules), "108.0000");
  e.TvUsed = 0;
  EXPECT_EQ(TvCellText(e, rules), "");
}

}  // namespace
