// The 2-Tone dialog's rules without its window: the head's pack and repairs, the tone boxes'
// corrections, the call list's cells and its editing moves, and the commit of the edit copy.

#include "signalling/two_tone_model.h"

#include "app/app_context.h"
#include "app/config_defaults.h"
#include "app/record_io.h"

#include "support/counting_redraw.h"
#include "support/distinct_fields.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {

// Built inside a whole RadioData because the five-tone init fills the call list. Each call returns
// a fresh copy of only the two-tone part.
TwoToneData Defaults() {
  RadioData r;
  InitTwoToneData(r.SettingsPart.TwoToneData);
  InitFiveToneData(r);  // the call list's defaults live there
  return r.SettingsPart.TwoToneData;
}

// Reads count bytes from the given offset as unsigned 0..255 values, so they compare with the
// literal byte vectors.
std::vector<int> Bytes(const QByteArray& b, int from, int count) {
  std::vector<int> out;
  for (int i = from; i < from + count; ++i) out.push_back(static_cast<uint8_t>(b.at(i)));
  return out;
}

// Starts from the controls ShowTwoToneHead shows for t, then overrides the format index and the
// four box texts. Nothing typed here reaches t until GetTwoToneHead reads the controls.
TwoToneHeadControls HeadWith(TwoToneData& t, int format, std::array<const char*, 4> tones) {
  TwoToneHeadControls c = ShowTwoToneHead(t);
  c.DecodeLists[TwoToneFormatList].Index = format;
  for (std::size_t i = 0; i < tones.size(); ++i) c.Tones[i].Text = QString::fromLatin1(tones[i]);
  return c;
}

TEST(TwoToneHead, PacksTheDecodePairOfTheFormatHighByteFirst) {
  struct Case {
    int format;
    std::array<const char*, 4> tones;
    std::vector<int> bytes0to8;
  };
  // Bytes 0..8 hold the first tone in tenths (high byte first), then the second tone, the format,
  // and the two dividers. For example, 321.7 gives 3217 = 0x0C91, stored as 12,145, with divider
  // 14920 = 0x3A48, stored as 58,72. In D-A, 2000 Hz gives divider 2400, stored as 9,96.
  const Case cases[] = {
      // A-B with 321.7 and 928.1 Hz: dividers 14920 and 5171 (from 5171.8, truncated).
      {0, {"321.7", "928.1", "626.5", "2043.8"}, {12, 145, 36, 65, 0, 58, 72, 20, 51}},
      // Long B: one tone, the second tone and divider zero.
      {13, {"321.7", "1000", "626.5", "2043.8"}, {39, 16, 0, 0, 13, 18, 192, 0, 0}},
      // D-A: the pair follows the format, not the box order.
      {9, {"1000", "928.1", "626.5", "2000"}, {78, 32, 39, 16, 9, 9, 96, 18, 192}},
  };
  for (const Case& c : cases) {
    TwoToneData t = Defaults();
    TwoToneHeadControls controls = HeadWith(t, c.format, c.tones);
    GetTwoToneHead(t, controls);
    EXPECT_EQ(Bytes(ToBytes(t), 0, 9), c.bytes0to8) << c.format;
  }
}

TEST(TwoToneHead, PacksListsSideToneAndTonesLowByteFirst) {
  TwoToneData t = Defaults();
  TwoToneHeadControls c = HeadWith(t, 0, {"321.7", "928.1", "283", "4000"});
  // List indexes for the five time lists. The three durations store index plus 5, so 0, 95 and 5
  // become 5, 100 and 10; interval index 20 is stored as 20.
  const std::array<int, TwoToneTimeListCount> times = {0, 95, 5, 20, 250};
  for (std::size_t i = 0; i < times.size(); ++i) c.TimeLists[i].Index = times[i];
  c.DecodeLists[TwoToneResponseList].Index = 2;
  c.SideTone.Checked = true;
  GetTwoToneHead(t, c);
  // Tones A..D sit at bytes 12..19 with the low byte first, unlike the decode pair: 3217 is 145,12
  // and 31160 = 0x79B8 is 184,121.
  const QByteArray b = ToBytes(t);
  // Bytes 9..11 hold the reset time as picked, then the response index, then the side tone as 1.
  EXPECT_EQ(Bytes(b, 9, 3), (std::vector<int>{250, 2, 1}));
  // A 321.7, B 928.1, C 283.0 (280 is OK's bound), D held to 3116.
  EXPECT_EQ(Bytes(b, 12, 8), (std::vector<int>{145, 12, 65, 36, 14, 11, 184, 121}));
  EXPECT_EQ(Bytes(b, 20, 4), (std::vector<int>{5, 100, 10, 20}));
  // GetTwoToneHead writes the corrected text back into the boxes: 283 passes unchanged and 4000
  // becomes 3116.
  EXPECT_EQ(c.Tones[2].Text, "283");
  EXPECT_EQ(c.Tones[3].Text, "3116");
}

TEST(TwoToneHead, LoadRepairsTheEditCopyAndFallsBackOutsideTheLists) {
  TwoToneData t = Defaults();
  t.ToneA = 0;       // never set: the default 321.7 Hz
  t.ToneC = 0xFF10;  // high byte 255: the default 626.5 Hz
  t.SideTone = 5;
  t.ToneFormat = 20;
  t.Time3 = 0;   // index -5
  t.Time4 = 30;  // beyond the 21 intervals
  t.Time5 = 251;
  t.DecodeResponse = 3;
  // ShowTwoToneHead repairs t itself: the unset tone A becomes 3217, tone C becomes 6265, and side
  // tone 5 becomes 0.
  const TwoToneHeadControls c = ShowTwoToneHead(t);
  EXPECT_EQ(c.Tones[0].Text, "321.7");
  EXPECT_EQ(c.Tones[2].Text, "626.5");
  EXPECT_EQ(t.ToneA, 3217);
  EXPECT_EQ(t.ToneC, 6265);
  EXPECT_FALSE(c.SideTone.Checked);
  EXPECT_EQ(t.SideTone, 0);
  // Format 20 lies outside the list, so the first format is shown, yet no tone box is enabled.
  EXPECT_EQ(c.DecodeLists[TwoToneFormatList].Index, 0);
  for (const DialogText& tone : c.Tones) EXPECT_FALSE(tone.Enabled);
  // Out-of-range times fall back differently per list: duration 3 to index 5, interval to 10 and
  // reset time to 0.
  EXPECT_EQ(c.TimeLists[TwoToneDuration3].Index, 5);
  EXPECT_EQ(c.TimeLists[TwoToneInterval].Index, 10);
  EXPECT_EQ(c.TimeLists[TwoToneResetTime].Index, 0);
  EXPECT_EQ(c.DecodeLists[TwoToneResponseList].Index, 0);

  // OK without touching anything stores format 0 with the pair A, B and the repaired tone A.
  TwoToneHeadControls ok = c;
  GetTwoToneHead(t, ok);
  const QByteArray b = ToBytes(t);
  EXPECT_EQ(t.ToneFormat, 0);
  // A-B packs A's 3217 and B's 9281 into the decode pair, and the repaired tone A lands at bytes
  // 12..13.
  EXPECT_EQ(Bytes(b, 0, 4), (std::vector<int>{12, 145, 36, 65}));
  EXPECT_EQ(Bytes(b, 12, 2), (std::vector<int>{145, 12}));
  EXPECT_EQ(t.SideTone, 0);
}

// Every head field a value of its own, none its default: each list and box shows its own field,
// and OK, untouched or with the same values picked and typed into a default head, packs each back
// where it came from. The format takes its pair from D and C, against the order of the boxes.
// The side tone, the one field of two values, takes both.
TEST(TwoToneHead, EveryControlShowsAndStoresItsOwnField) {
  // shown is the list index for the stored value: durations show the value minus 5, while interval
  // and reset show the value itself.
  const struct {
    int list;
    uint8_t TwoToneData::*field;
    uint8_t value;
    int shown;
  } times[] = {{TwoToneDuration1, &TwoToneData::Time1, 11, 6},
               {TwoToneDuration2, &TwoToneData::Time2, 13, 8},
               {TwoToneDuration3, &TwoToneData::Time3, 17, 12},
               {TwoToneInterval, &TwoToneData::Time4, 19, 19},
               {TwoToneResetTime, &TwoToneData::Time5, 23, 23}};
  const char* const tones[] = {"400", "500", "600", "700"};
  const TestContext context;
  // Count() gives the number of passes, and Set(0, pass) gives the side tone's value in each pass.
  const TwoValuedPasses twoValued(1);
  for (int pass = 0; pass < twoValued.Count(); ++pass) {
    SCOPED_TRACE(testing::Message() << "pass " << pass);
    TwoToneData expected = Defaults();
    for (const auto& t : times) expected.*t.field = t.value;
    expected.DecodeResponse = 2;
    expected.SideTone = twoValued.Set(0, pass) ? 1 : 0;
    expected.ToneFormat = 11;  // D-C
    // Tones are in tenths, so typing 400..700 Hz gives 4000..7000, shown as "400.0" and so on.
    expected.ToneA = 4000;
    expected.ToneB = 5000;
    expected.ToneC = 6000;
    expected.ToneD = 7000;
    // D-C puts D first: decode tone 1 is D's 7000 with DecodeDivider(700), and decode tone 2 is
    // C's.
    expected.DecodeTone1.value = 7000;
    expected.DecodeDivider1.value = DecodeDivider(700);
    expected.DecodeTone2.value = 6000;
    expected.DecodeDivider2.value = DecodeDivider(600);

    // First half: after showing and storing with nothing touched, the record must come back byte
    // for byte.
    TwoToneData t = expected;
    TwoToneHeadControls c = ShowTwoToneHead(t);
    for (const auto& l : times) EXPECT_EQ(c.TimeLists[static_cast<std::size_t>(l.list)].Index, l.shown) << "list " << l.list;
    EXPECT_EQ(c.DecodeLists[TwoToneFormatList].Index, 11);
    EXPECT_EQ(c.DecodeLists[TwoToneResponseList].Index, 2);
    EXPECT_EQ(c.SideTone.Checked, expected.SideTone == 1);
    for (std::size_t i = 0; i < c.Tones.size(); ++i) EXPECT_EQ(c.Tones[i].Text, QString::fromLatin1(tones[i]) + ".0") << i;
    GetTwoToneHead(t, c);
    EXPECT_EQ(ToBytes(t), ToBytes(expected));

    t = Defaults();
    TwoToneHeadControls typed = ShowTwoToneHead(t);
    // Items are filled first because choosing checks the index against the list's items; an empty
    // list would choose nothing.
    FillTwoToneHeadItems(typed, context.ctx.Lang);
    // Picked by list index, so durations go in as their value minus 5.
    for (const auto& l : times) typed.ChooseTimeList(l.list, l.shown);
    typed.ChooseDecodeList(TwoToneFormatList, 11);
    typed.ChooseDecodeList(TwoToneResponseList, 2);
    typed.SetSideTone(expected.SideTone == 1);
    for (int i = 0; i < TwoToneToneBoxCount; ++i) typed.SetToneText(i, QString::fromLatin1(tones[i]));
    GetTwoToneHead(t, typed);
    EXPECT_EQ(ToBytes(t), ToBytes(expected));
  }
}

TEST(TwoToneHead, FormatsEnableTheirToneBoxes) {
  // A-B enables A and B, D-C enables C and D, and Long C enables only C. Indexes 15 and -1 lie
  // outside the 15 formats and enable no box.
  EXPECT_EQ(TwoToneBoxesEnabled(0), (std::array<bool, 4>{true, true, false, false}));
  EXPECT_EQ(TwoToneBoxesEnabled(11), (std::array<bool, 4>{false, false, true, true}));
  EXPECT_EQ(TwoToneBoxesEnabled(14), (std::array<bool, 4>{false, false, true, false}));
  EXPECT_EQ(TwoToneBoxesEnabled(15), (std::array<bool, 4>{false, false, false, false}));
  EXPECT_EQ(TwoToneBoxesEnabled(-1), (std::array<bool, 4>{false, false, false, false}));
  // Every format by its name: the first tone's box, then the second's (-1: a long tone alone).
  const struct {
    const char* text;
    int first;
    int second;
  } formats[] = {{"A-B", 0, 1}, {"A-C", 0, 2}, {"A-D", 0, 3}, {"B-A", 1, 0},     {"B-C", 1, 2},
                 {"B-D", 1, 3}, {"C-A", 2, 0}, {"C-B", 2, 1}, {"C-D", 2, 3},     {"D-A", 3, 0},
                 {"D-B", 3, 1}, {"D-C", 3, 2}, {"Long A", 0, -1}, {"Long B", 1, -1}, {"Long C", 2, -1}};
  ASSERT_EQ(TwoToneFormats().size(), std::size(formats));
  for (std::size_t i = 0; i < std::size(formats); ++i) {
    const TwoToneFormat& f = TwoToneFormats()[i];
    EXPECT_STREQ(f.Text, formats[i].text) << i;
    EXPECT_EQ(f.First, formats[i].first) << formats[i].text;
    // TwoToneNoBox marks the missing second box of a long tone.
    EXPECT_EQ(f.Second == TwoToneNoBox ? -1 : f.Second, formats[i].second) << formats[i].text;
  }
}

TEST(TwoToneHead, ToneBoxesAreCorrectedOnLeavingAndOnOk) {
  struct Case {
    const char* text;
    const char* left;  // the box left
    const char* ok;    // OK's check
  };
  // Leaving the box holds tones to 288..3116 and reads empty as 0, which gives 288. OK's check
  // holds tones to 280..3116 and turns empty into 2000. Both give 2000 for unreadable text and
  // drop trailing zeros.
  const Case cases[] = {
      {"", "288", "2000"},   {".", "2000", "2000"},       {"250", "288", "280"},
      {"283", "288", "283"}, {"4000", "3116", "3116"},    {"321.70", "321.7", "321.7"},
      {"1000", "1000", "1000"}, {"1.2.3", "2000", "2000"}, {"3116.0", "3116", "3116"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToneBoxLeft(QString::fromLatin1(c.text)), QString::fromLatin1(c.left)) << c.text;
    EXPECT_EQ(CheckToneFreBox(QString::fromLatin1(c.text)), QString::fromLatin1(c.ok)) << c.text;
  }
}

TEST(TwoToneHead, DividersTruncateAfterDroppingBinaryNoise) {
  // The expected dividers match 4,800,000 / f truncated: 321.7 gives 14920.7, hence 14920. List
  // dividers match 600,000 / f, so 3116 gives 192.5, hence 192, and zero gives 0 instead of
  // dividing by zero.
  EXPECT_EQ(DecodeDivider(321.7), 14920);
  EXPECT_EQ(DecodeDivider(1000), 4800);
  EXPECT_EQ(DecodeDivider(280), 17142);
  EXPECT_EQ(ListDivider(1000), 600);
  EXPECT_EQ(ListDivider(3116), 192);
  EXPECT_EQ(ListDivider(0), 0);
  EXPECT_EQ(ToneTenths(321.7), 3217);
  EXPECT_EQ(ToneTenths(100.05), 1000);  // halves to even
}

// A call list over a fresh edit copy.
struct ListFixture {
  // Edits made through list land in data, where the tests read them back; each test sets data
  // before calling Load.
  TwoToneData data = Defaults();
  std::unique_ptr<TwoToneList> list;
  // The codec decides how name bytes become cell text; tests get the default codec unless they
  // pick a code page.
  void Load(LegacyCodec codec = LegacyCodec()) { list = std::make_unique<TwoToneList>(data, codec); }
  // The 17 bytes of one entry: bytes 0..1 carry the empty flag, then divider 1, divider 2, tone 1
  // and tone 2, each two bytes high first, then seven name bytes.
  std::vector<int> EntryBytes(int entry) const { return Bytes(ToBytes(data.Entry[static_cast<std::size_t>(entry)]), 0, 17); }
};

TEST(TwoToneList, ShowsEntriesInUseWithTheirTonesAndNames) {
  ListFixture f;
  // Row r shows entry r-1, so this entry is row 3, and row 3's number column shows 2.
  TwoToneEntry& e = f.data.Entry[2];
  e.EmptyFlag = 0;
  e.Divider1.value = 600;
  e.Tone1.value = 10000;
  // A zero divider 2 hides tone 2 even though Tone2 holds 5000.
  e.Divider2.value = 0;
  e.Tone2.value = 5000;
  e.Name.SetBytes(QByteArray("AB\0\0\0\0\0", 7));
  f.data.Entry[3] = e;
  f.data.Entry[3].Divider1.value = 0;  // in use but without divider: shown as empty
  f.Load();
  EXPECT_EQ(f.list->Cell(1, 1), "321.7");
  EXPECT_EQ(f.list->Cell(1, 2), "928.1");
  EXPECT_EQ(f.list->Cell(3, 0), "2");
  EXPECT_EQ(f.list->Cell(3, 1), "1000.0");
  EXPECT_EQ(f.list->Cell(3, 2), "");
  EXPECT_EQ(f.list->Cell(3, 3), "AB");
  // The name is hidden too: a row without divider 1 shows nothing at all.
  EXPECT_EQ(f.list->Cell(4, 1), "");
  EXPECT_EQ(f.list->Cell(4, 3), "");
  // Row 25 lies past the last row, 24, and shows empty.
  EXPECT_EQ(f.list->Cell(25, 1), "");
  // Row 0 means no cell is open after Load.
  EXPECT_EQ(f.list->Current().Row, 0);
}

// Every entry its own tones and name: each cell shows its own entry's field, and each cell stored
// goes into its own entry and field, so a cell read into its neighbour's field or row fails here.
TEST(TwoToneList, EveryCellShowsAndStoresItsOwnEntrysField) {
  // Every row's tones stay within 288..3116, so no clamping alters the typed values.
  const auto tone1 = [](int row) { return 400 + 10 * row; };
  const auto tone2 = [](int row) { return 1500 + 10 * row; };
  const auto name = [](int row) { return QStringLiteral("N%1").arg(row); };
  TwoToneData expected = Defaults();
  for (int row = 1; row <= TwoToneEntryCount; ++row) {
    TwoToneEntry& e = expected.Entry[static_cast<std::size_t>(row - 1)];
    e.EmptyFlag = 0;
    e.Tone1.value = ToneTenths(tone1(row));
    e.Divider1.value = ListDivider(tone1(row));
    e.Tone2.value = ToneTenths(tone2(row));
    e.Divider2.value = ListDivider(tone2(row));
    e.Name.SetBytes(name(row).toLatin1());
  }

  ListFixture shown;
  shown.data = expected;
  shown.Load();
  for (int row = 1; row <= TwoToneEntryCount; ++row) {
    EXPECT_EQ(shown.list->Cell(row, 1), TenthsText(ToneTenths(tone1(row)))) << row;
    EXPECT_EQ(shown.list->Cell(row, 2), TenthsText(ToneTenths(tone2(row)))) << row;
    EXPECT_EQ(shown.list->Cell(row, 3), name(row)) << row;
  }

  ListFixture typed;
  typed.Load();
  for (int row = 1; row <= TwoToneEntryCount; ++row) {
    // The second member is the name editor's text; a tone cell passes only the tone editor's text.
    typed.list->SaveTwoToneCell(row, 1, {QString::number(tone1(row)), {}});
    typed.list->SaveTwoToneCell(row, 2, {QString::number(tone2(row)), {}});
    typed.list->SaveTwoToneCell(row, 3, {{}, name(row)});
  }
  for (int entry = 0; entry < TwoToneEntryCount; ++entry) {
    // Whole entries must match, so typing must also clear the empty flag and set each divider by
    // ListDivider.
    EXPECT_EQ(typed.EntryBytes(entry), Bytes(ToBytes(expected.Entry[static_cast<std::size_t>(entry)]), 0, 17)) << entry;
  }
}

TEST(TwoToneList, ToneCellsStoreClampedTonesAndListDividers) {
  struct Case {
    const char* typed;
    const char* cell;
    std::vector<int> entry;  // flag, divider 1, divider 2, tone 1, tone 2 (bytes)
  };
  // 250 is held to 288, so ListDivider(288) = 2083 = 0x0823 gives 8,35 and 2880 = 0x0B40 gives
  // 11,64. 4000 is held to 3116, with divider 192.
  const Case cases[] = {
      {"1000", "1000.0", {0, 0, 2, 88, 0, 0, 39, 16, 0, 0}},
      {"250", "288.0", {0, 0, 8, 35, 0, 0, 11, 64, 0, 0}},
      {"4000", "3116.0", {0, 0, 0, 192, 0, 0, 121, 184, 0, 0}},
  };
  for (const Case& c : cases) {
    ListFixture f;
    f.Load();
    // Row 6 is entry 5; only its first ten bytes, from the flag through tone 2, are compared.
    f.list->SaveTwoToneCell(6, TwoToneTone1Column, {QString::fromLatin1(c.typed), QString()});
    EXPECT_EQ(f.list->Cell(6, 1), QString::fromLatin1(c.cell)) << c.typed;
    std::vector<int> head = f.EntryBytes(5);
    head.resize(10);
    EXPECT_EQ(head, c.entry) << c.typed;
  }
}

TEST(TwoToneList, EmptyingToneOneClearsTheEntryAndToneTwoOnlyItself) {
  ListFixture f;
  f.data.Entry[0].Name.SetBytes("RELAY");
  f.Load();
  // Emptying tone 2 zeroes only divider 2 and tone 2. Entry 0 keeps its tone 1, its default
  // divider 14920 and its name, padded with blanks to seven bytes.
  f.list->SaveTwoToneCell(1, TwoToneTone2Column, {QString(), QString()});
  EXPECT_EQ(f.EntryBytes(0), (std::vector<int>{0, 0, 58, 72, 0, 0, 12, 145, 0, 0, 'R', 'E', 'L', 'A', 'Y', ' ', ' '}));
  EXPECT_EQ(f.list->Cell(1, 1), "321.7");
  EXPECT_EQ(f.list->Cell(1, 2), "");
  EXPECT_EQ(f.list->Cell(1, 3), "RELAY");

  // A "." in tone 1 empties the whole entry, name included, unlike the head box, where "." becomes
  // 2000.
  f.list->SaveTwoToneCell(1, TwoToneTone1Column, {QStringLiteral("."), QString()});
  EXPECT_EQ(f.EntryBytes(0), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, ' ', ' ', ' ', ' ', ' ', ' ', ' '}));
  for (int column = 1; column <= 3; ++column) EXPECT_EQ(f.list->Cell(1, column), "") << column;
}

TEST(TwoToneList, NamesArePaddedWithBlanksAndKeepALeadingBlank) {
  ListFixture f;
  f.Load();
  f.list->SaveTwoToneCell(1, TwoToneNameColumn, {QString(), QStringLiteral("AB")});
  // Names are padded with blanks to seven bytes.
  EXPECT_EQ(f.data.Entry[0].Name.Raw(), QByteArray("AB     "));
  f.list->SaveTwoToneCell(1, TwoToneNameColumn, {QString(), QStringLiteral(" AB  ")});
  // A leading blank is kept; trailing blanks only fill the padding and are not shown.
  EXPECT_EQ(f.data.Entry[0].Name.Raw(), QByteArray(" AB    "));
  EXPECT_EQ(f.list->Cell(1, 3), " AB");
  // Storing a name marks the entry in use.
  EXPECT_EQ(f.data.Entry[0].EmptyFlag, 0);
  f.list->SaveTwoToneCell(0, TwoToneNameColumn, {QString(), QStringLiteral("X")});  // no cell open: nothing
  // QChar() means the key is refused: names refuse backslash and tilde, and tone cells refuse
  // letters.
  EXPECT_EQ(TwoToneNameChar(QChar(u'\\')), QChar());
  EXPECT_EQ(TwoToneNameChar(QChar(u'~')), QChar());
  EXPECT_EQ(TwoToneNameChar(QChar(u'a')), QChar(u'a'));
  EXPECT_EQ(TwoToneToneChar(QChar(u'a')), QChar());
  EXPECT_EQ(TwoToneToneChar(QChar(u'.')), QChar(u'.'));
}

TEST(TwoToneList, TheGuardSendsAToneTwoOrNameCellWithoutToneOneToColumnOne) {
  struct Case {
    const char* name;
    int openRow, openColumn;  // the editor open before
    const char* toneEditor;
    int row, column;  // the cell entered
    int enteredColumn;
  };
  // EnterCell receives the editors of the cell open before. Entering tone 2 or the name of an
  // empty row sends the caret to tone 1, unless it comes from tone 1 of that same row holding a
  // number, which is stored first. An empty tone 1, another row's number, or the number column all
  // end in tone 1, while row 1, in use from the defaults, opens tone 2 directly.
  const Case cases[] = {
      {"tone 2 of an empty row", 1, 1, "321.7", 5, 2, 1},
      {"name of an empty row", 1, 1, "321.7", 5, 3, 1},
      {"from tone 1 of the row with a number", 5, 1, "700", 5, 2, 2},
      {"from tone 1 of the row without a number", 5, 1, "", 5, 3, 1},
      {"from tone 1 of another row", 6, 1, "700", 5, 2, 1},
      {"tone 2 of a row in use", 5, 1, "", 1, 2, 2},
      {"the number column", 1, 1, "321.7", 1, 0, 1},
  };
  for (const Case& c : cases) {
    ListFixture f;
    f.Load();
    f.list->EnterCell(c.openRow, c.openColumn, {});
    const auto entered = f.list->EnterCell(c.row, c.column, {QString::fromLatin1(c.toneEditor), QString()});
    EXPECT_EQ(entered.Cell.Row, c.row) << c.name;
    EXPECT_EQ(entered.Cell.Column, c.enteredColumn) << c.name;
    // The list's own current cell follows the redirect as well.
    EXPECT_EQ(f.list->Current().Column, c.enteredColumn) << c.name;
  }
}

TEST(TwoToneList, LeavingToneOneWithANumberStoresItBeforeToneTwoOpens) {
  ListFixture f;
  f.Load();
  f.list->EnterCell(5, 1, {});
  // The guard checks the entry after the open editor is stored, so 700 puts entry 4 in use and
  // tone 2 opens.
  const auto entered = f.list->EnterCell(5, 2, {QStringLiteral("700"), QString()});
  EXPECT_EQ(entered.Cell.Column, 2);
  EXPECT_EQ(f.list->Cell(5, 1), "700.0");
  EXPECT_EQ(f.data.Entry[4].EmptyFlag, 0);
}

TEST(TwoToneList, EnteringACellStoresTheOpenEditorAndReshowsTheRule) {
  ListFixture f;
  f.data.Entry[1].EmptyFlag = 0;  // in use without divider: shown and then stored as empty
  f.data.Entry[0].Divider1.value = 14920;  // the head's divider, not the list's rule
  f.Load();
  // Entering row 1's tone 1 opens its editor on the stored tone's text.
  auto entered = f.list->EnterCell(1, 1, {});
  EXPECT_EQ(entered.EditorText, "321.7");
  // Storing the same text again rewrites divider 1 by ListDivider, replacing the head's 14920.
  f.list->EnterCell(2, 1, {entered.EditorText, QString()});
  EXPECT_EQ(f.data.Entry[0].Divider1.value, ListDivider(321.7));
  // Leaving row 2 with an empty editor stores the entry as empty, so its flag becomes 1.
  f.list->EnterCell(3, 1, {QString(), QString()});
  EXPECT_EQ(f.data.Entry[1].EmptyFlag, 1);
}

TEST(TwoToneList, EnterMovesOnAndWrapsAtTheLastRow) {
  ListFixture f;
  f.Load();
  // Enter on tone 1 with an empty editor leaves the entry empty and points at the next row's tone
  // 1, wrapping from 24 to 1. The returned cell is not entered, since the next Enter still acts on
  // row 24.
  f.list->EnterCell(24, 1, {});
  TwoToneCell next = f.list->ToneEnter({QString(), QString()});
  EXPECT_EQ(next.Row, 1);
  EXPECT_EQ(next.Column, 1);
  EXPECT_EQ(f.data.Entry[23].EmptyFlag, 1);

  // With a number, Enter stores it first and then points at tone 2 of the same row.
  next = f.list->ToneEnter({QStringLiteral("1000"), QString()});
  EXPECT_EQ(next.Row, 24);
  EXPECT_EQ(next.Column, 2);
  EXPECT_EQ(f.list->Cell(24, 1), "1000.0");  // stored before the move
  EXPECT_EQ(f.list->NameEnterRow(), 1);
  f.list->EnterCell(24, 2, {QStringLiteral("1000"), QString()});
  // Enter from tone 2 points at the name column.
  EXPECT_EQ(f.list->ToneEnter({QString(), QString()}).Column, 3);
}

TEST(TwoToneList, ScrollingStoresTheNameIntoItsOwnEntry) {
  ListFixture f;
  f.Load();
  f.list->EnterCell(1, 3, {});
  // Scrolling stores the open name editor into row 1's entry, padded to seven bytes.
  f.list->Scroll({QString(), QStringLiteral("BASE")});
  EXPECT_EQ(f.data.Entry[0].Name.Raw(), QByteArray("BASE   "));
  EXPECT_EQ(f.list->Cell(1, 3), "BASE");
}

// Clicking through a name cell (its editor opens on the cell's text and is stored unchanged when
// another cell is entered) keeps the bytes of a name the code page cannot read.
TEST(TwoToneList, NameCellClickedThroughKeepsItsBytes) {
  const std::pair<LegacyCodec::Page, QByteArray> cases[] = {
      {LegacyCodec::Page::GB18030, QByteArray("CH1\xff\xff\xff\xff", 7)},
      {LegacyCodec::Page::Windows1252, QByteArray("CH\x81\x8d\x90  ", 7)},
  };
  for (const auto& [page, stored] : cases) {
    ListFixture f;
    f.data.Entry[0].Name.SetBytes(stored);
    // Each name holds bytes its page decodes to U+FFFD, as the check below asserts, so the stored
    // bytes must survive the editor text going back unchanged.
    f.Load(LegacyCodec(page));
    const TwoToneList::Entered entered = f.list->EnterCell(1, TwoToneNameColumn, {});
    EXPECT_TRUE(entered.EditorText.contains(QChar::ReplacementCharacter));
    f.list->EnterCell(1, TwoToneTone1Column, {QString(), entered.EditorText});
    EXPECT_EQ(f.data.Entry[0].Name.Raw(), stored) << static_cast<int>(page);
    EXPECT_EQ(f.list->Cell(1, TwoToneNameColumn), entered.EditorText);
  }
}

// "B" typed in front of the seven bytes of "B" and three double-byte characters: the name is cut
// before the character that no longer fits, and the cell shows what was stored.
TEST(TwoToneList, NameIsCutBetweenCharacters) {
  ListFixture f;
  f.data.Entry[0].Name.SetBytes(QByteArray("B\xd6\xd0\xce\xc4\xd7\xd6"));  // B, two characters, a third
  f.Load(LegacyCodec(LegacyCodec::Page::GB18030));
  const QString shown = f.list->Cell(1, TwoToneNameColumn);
  ASSERT_EQ(shown, QStringLiteral("B\u4e2d\u6587\u5b57"));
  // The name would now need eight bytes, so the third two-byte character no longer fits whole; six
  // bytes are kept and one blank pads the name to seven.
  f.list->SaveTwoToneCell(1, TwoToneNameColumn, {QString(), "B" + shown});
  EXPECT_EQ(f.data.Entry[0].Name.Raw(), QByteArray("BB\xd6\xd0\xce\xc4 "));
  EXPECT_EQ(f.list->Cell(1, TwoToneNameColumn), QStringLiteral("BB\u4e2d\u6587"));
}

class TwoToneModelTest : public ::testing::Test, protected TestContext {
 protected:
  TwoToneModelTest() {
    // A working record with two normal channels, numbered 1 and 2, both with OptSig 2 and both
    // pointing at call-list entry 0.
    RadioData& r = ctx.Config.RadioData;
    InitTwoToneData(r.SettingsPart.TwoToneData);
    InitFiveToneData(r);
    r.NormalCHCount = 2;
    for (int i = 0; i < 2; ++i) {
      FreData& ch = ctx.Config.NormalChannels[static_cast<std::size_t>(i)];
      ch.CHNo = static_cast<int16_t>(i + 1);
      ch.OptSig = 2;
      ch.TwoToneNo = 0;
    }
  }
};

TEST_F(TwoToneModelTest, LoadRefillsTheEditCopyAndRepairsOnlyThere) {
  ctx.Config.EditSettings.TwoToneData.Time1 = 77;  // left over from another dialog
  ctx.Config.RadioData.SettingsPart.TwoToneData.ToneB = 0;
  // Building the model refills the edit copy from the working record, so 77 is overwritten.
  // Repairs such as ToneB 0 becoming 9281 go into the edit copy only, and the working record keeps
  // 0.
  const TwoToneModel view(ctx);
  EXPECT_EQ(ctx.Config.EditSettings.TwoToneData.Time1, ctx.Config.RadioData.SettingsPart.TwoToneData.Time1);
  EXPECT_EQ(ctx.Config.EditSettings.TwoToneData.ToneB, 9281);
  EXPECT_EQ(ctx.Config.RadioData.SettingsPart.TwoToneData.ToneB, 0);
  EXPECT_EQ(view.Texts.Caption, ctx.Lang.SectionText("OPTION", "60051"));
  EXPECT_EQ(view.Texts.Label3[1], "B" + ctx.Lang.SectionText("OPTION", "60056"));
  EXPECT_EQ(view.DecodeListText(TwoToneFormatList), "A-B");
  EXPECT_EQ(view.TimeListText(TwoToneDuration3), "1.0");
  // Duration lists hold 96 items, indexes 0..95 for stored values 5..100. The interval list ends
  // at 2000 and the reset list at 25.0.
  EXPECT_EQ(view.Head.TimeLists[TwoToneDuration1].Items.size(), 96);
  EXPECT_EQ(view.Head.TimeLists[TwoToneInterval].Items.last(), "2000");
  EXPECT_EQ(view.Head.TimeLists[TwoToneResetTime].Items.last(), "25.0");
  EXPECT_EQ(view.List.Cell(1, 1), "321.7");
}

TEST_F(TwoToneModelTest, CommitCopiesBackAndRepointsChannelsOfAnEmptiedEntry) {
  RadioData& r = ctx.Config.RadioData;
  // Entry 4 is put in use, and channel 2 points at it.
  r.SettingsPart.TwoToneData.Entry[4].EmptyFlag = 0;
  r.SettingsPart.TwoToneData.Entry[4].Divider1.value = 600;
  r.SettingsPart.TwoToneData.Entry[4].Tone1.value = 10000;
  ctx.Config.NormalChannels[1].TwoToneNo = 4;
  TwoToneModel view(ctx);
  view.List.EnterCell(1, 1, {});
  // Box A's 250 goes through OK's check and is stored held at 280, as 2800 tenths.
  view.Head.Tones[0].Text = QStringLiteral("250");
  CountingRedraw redraw;
  // Tone 1 of entry 0 emptied in its open editor: OK stores it, so channel 1 moves to entry 4.
  view.Commit({QString(), QString()}, &redraw);
  // Commit copied the whole edit settings back, repointed channel 1 from the emptied entry 0 to
  // entry 4, and had the redraw refresh the lists once.
  EXPECT_EQ(r.SettingsPart.TwoToneData.Entry[0].EmptyFlag, 1);
  EXPECT_EQ(ctx.Config.NormalChannels[0].TwoToneNo, 4);
  EXPECT_EQ(ctx.Config.NormalChannels[1].TwoToneNo, 4);
  EXPECT_EQ(r.SettingsPart.TwoToneData.ToneA, 2800);
  EXPECT_EQ(r.SettingsPart, ctx.Config.EditSettings);
  EXPECT_EQ(redraw.lists, 1);
}

TEST_F(TwoToneModelTest, WithoutCommitTheWorkingRecordStaysAsItWas) {
  const SettingsPart before = ctx.Config.RadioData.SettingsPart;
  TwoToneModel view(ctx);
  // List edits and a changed format stay in the edit copy and the controls until Commit is called.
  view.List.EnterCell(1, 1, {});
  view.List.EnterCell(2, 1, {QString(), QString()});
  view.Head.DecodeLists[TwoToneFormatList].Index = 5;
  EXPECT_EQ(ctx.Config.RadioData.SettingsPart, before);
}

TEST_F(TwoToneModelTest, TheHeadAsTheUserEditsItIsWhatOkStores) {
  TwoToneModel model(ctx);
  TwoToneHeadControls& head = model.Head;
  // Index 95 of duration 2 is stored as 100 and shown as 10.0.
  head.ChooseTimeList(TwoToneDuration2, 95);
  head.ChooseTimeList(TwoToneInterval, 20);
  head.ChooseDecodeList(TwoToneResponseList, 2);
  head.SetSideTone(true);
  // D-C enables boxes D and C only; the others keep what they hold.
  head.ChooseDecodeList(TwoToneFormatList, 11);
  std::array<bool, TwoToneToneBoxCount> enabled{};
  for (std::size_t i = 0; i < enabled.size(); ++i) enabled[i] = head.Tones[i].Enabled;
  EXPECT_EQ(enabled, (std::array<bool, 4>{false, false, true, true}));
  head.SetToneText(2, QStringLiteral("1000"));
  // 99999 stays in the box until the box is left, and is then held to 3116.
  head.SetToneText(3, QStringLiteral("99999"));
  head.ToneLeft(3);  // held to 3116 Hz when left
  EXPECT_EQ(head.Tones[3].Text, "3116");
  // Box A is disabled under D-C yet keeps its text, and that text is stored, so OK stores 2880.
  head.SetToneText(0, QString());
  head.ToneLeft(0);  // empty counts as 0, held to 288 Hz when left
  EXPECT_EQ(head.Tones[0].Text, "288");
  EXPECT_EQ(model.DecodeListText(TwoToneFormatList), "D-C");
  EXPECT_EQ(model.TimeListText(TwoToneDuration2), "10.0");

  const TwoToneData before = ctx.Config.RadioData.SettingsPart.TwoToneData;
  EXPECT_EQ(before.ToneFormat, 0);  // nothing reaches the working record before OK
  // Commit runs here without a redraw.
  model.Commit({QString(), QString()}, nullptr);
  const TwoToneData& t = ctx.Config.RadioData.SettingsPart.TwoToneData;
  EXPECT_EQ(t.Time2, 100);
  EXPECT_EQ(t.Time4, 20);
  EXPECT_EQ(t.DecodeResponse, 2);
  EXPECT_EQ(t.SideTone, 1);
  EXPECT_EQ(t.ToneFormat, 11);
  EXPECT_EQ(t.ToneA, 2880);
  EXPECT_EQ(t.ToneC, 10000);
  EXPECT_EQ(t.ToneD, 31160);
  // The decode pair is D then C.
  EXPECT_EQ(t.DecodeTone1.value, 31160);
  EXPECT_EQ(t.DecodeTone2.value, 10000);
  EXPECT_EQ(t.DecodeDivider2.value, DecodeDivider(1000));
}

TEST(TwoToneHead, ChoicesOutsideTheListsChooseNothingAndEnableNoToneBox) {
  TwoToneData t = Defaults();
  TwoToneHeadControls head = ShowTwoToneHead(t);
  const QString toneB = head.Tones[1].Text;
  // Only two formats are listed, so index 2 lies outside them.
  head.DecodeLists[TwoToneFormatList].Items = {"A-B", "A-C"};
  head.ChooseDecodeList(TwoToneFormatList, 2);
  // An index outside the items chooses nothing: the index becomes -1 and every tone box is
  // disabled.
  EXPECT_EQ(head.DecodeLists[TwoToneFormatList].Index, -1);
  for (const DialogText& tone : head.Tones) EXPECT_FALSE(tone.Enabled);
  head.ChooseDecodeList(TwoToneFormatList, 1);
  // Index 1 is A-C, both here and in the format table, so A and C are enabled.
  EXPECT_TRUE(head.Tones[0].Enabled);
  EXPECT_TRUE(head.Tones[2].Enabled);
  EXPECT_FALSE(head.Tones[1].Enabled);
  head.SetToneText(TwoToneToneBoxCount, QStringLiteral("1"));  // no such box: nothing changes
  // A negative box index is ignored as well.
  head.ToneLeft(-1);
  EXPECT_EQ(head.Tones[1].Text, toneB);
}

}  // namespace
