// What OK of the single-channel dialog stores: modify, add and delete in each table, the record
// built from the controls, and the checks of the channel number.

#include "app/main_redraw.h"
#include "channeledit/channel_dialog_model.h"
#include "edit_fixture.h"
#include "app/channel_ops.h"
#include "support/record_diff.h"

#include <array>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// Counts each call to ReShowListByData and records each (grid, row) pair passed to ReShowGrid, in
// call order, so a test can check which rows OK asked to redraw. Form_ReLoad does nothing here.
class RecordingRedraw : public MainRedraw {
 public:
  void ReShowListByData() override { ++lists; }
  void ReShowGrid(int grid, int row) override { rows.emplace_back(grid, row); }
  void Form_ReLoad() override {}
  int lists = 0;
  // Tests compare either the whole vector or only its last pair, so clear it between dialogs when
  // the count matters.
  std::vector<std::pair<int, int>> rows;
};

// What the dialog's boxes take of a typed character: the frequency and custom-tone boxes digits
// and ".", the name boxes every character but "\" and "~". A null QChar drops the character.
TEST(ChannelDialogKeys, FrequencyBoxesTakeDigitsAndPointNameBoxesTheNameRule) {
  // Each row gives a typed character and what each kind of box should return for it. A 0 becomes a
  // null QChar, so such a row states that the box drops the character.
  struct Case {
    char16_t ch;
    char16_t frequency, name;
  };
  const Case cases[] = {{u'0', u'0', u'0'}, {u'9', u'9', u'9'}, {u'.', u'.', u'.'}, {u',', 0, u','},
                        {u'-', 0, u'-'},    {u'A', 0, u'A'},    {u' ', 0, u' '},    {u'\\', 0, 0},
                        {u'~', 0, 0},       {u'|', 0, u'|'},    {u'\u4E2D', 0, u'\u4E2D'}};
  for (const Case& c : cases) {
    // The character code is streamed on failure, so a failing row can be found by its code, e.g.
    // 92 for the backslash and 126 for the tilde.
    EXPECT_EQ(ChannelDialogModel::FrequencyKey(QChar(c.ch)), QChar(c.frequency)) << int(c.ch);
    EXPECT_EQ(ChannelDialogModel::NameKey(QChar(c.ch)), QChar(c.name)) << int(c.ch);
  }
}

// The dialog tests build on EditFixture, whose configuration, context, warning counters and
// notifier they read and reset. Each redraw a test passes to OK is recorded by the redraw member.
class ChannelStore : public EditFixture {
 protected:
  RecordingRedraw redraw;

  // Sets the configuration's table type to the opened table before building the model, so the
  // model and the configuration agree on the table. Every dialog opened here reads names as
  // Windows-1252; the name-bytes test builds its models itself to choose another page.
  ChannelDialogModel Open(int number, int table = NormalTable) {
    cfg.ChannelTableType = static_cast<int16_t>(table);
    return ChannelDialogModel(ctx, table, number, LegacyCodec(LegacyCodec::Page::Windows1252));
  }
  using Ok = ChannelDialogModel::OkResult;
};

TEST_F(ChannelStore, EmptiedReceiveBoxDeletesTheChannel) {
  // Channel 12 is in the middle of three, so the deletion must keep the other two and report them
  // in number order, as {3, 7}.
  for (int n : {3, 12, 7}) AddNormal(n);
  ChannelDialogModel m = Open(12);
  m.RxTextChanged("");
  EXPECT_EQ(m.Ok(&redraw), Ok::Deleted);
  EXPECT_EQ(Numbers(), (std::vector<int>{3, 7}));
  // A deletion redraws grid 0 at the deleted number, 12.
  EXPECT_EQ(redraw.rows, (std::vector<std::pair<int, int>>{{0, 12}}));
}

TEST_F(ChannelStore, ReceiveTextThatIsNoNumberKeepsTheChannel) {
  // A typo is not a deletion: the not-a-number message, nothing stored, the dialog stays open.
  for (int n : {3, 7}) AddNormal(n, "145.5");
  // A copy of the whole table, so each typo can be checked to leave every record unchanged, and
  // the table can be restored before the next text.
  const auto before = cfg.NormalChannels;
  for (const char* text : {"145..5", ".", "1.2.3"}) {
    // The counters are reset for each text, so exactly one not-a-number message is expected per
    // OK.
    warnings.notNumeric = 0;
    redraw.rows.clear();
    ChannelDialogModel m = Open(7);
    m.RxTextChanged(text);
    // The name is changed too, so any record written by the failed OK would differ from the copy.
    m.NameBoxes[0].Text = "Z";
    EXPECT_EQ(m.Ok(&redraw), Ok::NotANumber) << text;
    EXPECT_EQ(warnings.notNumeric, 1) << text;
    EXPECT_EQ(Numbers(), (std::vector<int>{3, 7})) << text;
    EXPECT_EQ(cfg.NormalChannels, before) << text;
    EXPECT_TRUE(redraw.rows.empty()) << text;
    // Corrected, the same dialog stores.
    m.RxTextChanged("146");
    EXPECT_EQ(m.Ok(&redraw), Ok::Modified) << text;
    // The receive frequency is stored as nine digits, four before the point and five after, so 146
    // becomes 014600000.
    EXPECT_EQ(TrimNullStr(Normal(7)->RxFre), "014600000") << text;
    // Restores the table so the next typo starts from the same records as the first.
    cfg.NormalChannels = before;
  }
  // A free number with a typo adds nothing; a limit channel with one stays used.
  ChannelDialogModel free = Open(9);
  free.RxTextChanged("14.5.");
  // Channel 9 is not in the table; the failed OK must not append it. A null redraw is accepted
  // here.
  EXPECT_EQ(free.Ok(nullptr), Ok::NotANumber);
  EXPECT_EQ(Numbers(), (std::vector<int>{3, 7}));
  // Limit channel 4 lives at index 3, one below its number, as channel 5 lives at index 4 further
  // down.
  cfg.RadioData.LimitChannels[3].CHUsed = 1;
  cfg.RadioData.LimitChannels[3].RxFre.SetAscii(FreShowToData("146"));
  ChannelDialogModel limit = Open(4, LimitTable);
  limit.RxTextChanged("146..");
  EXPECT_EQ(limit.Ok(nullptr), Ok::NotANumber);
  // CHUsed stays 1 because nothing was stored; a typo must not act as the emptied box that frees
  // the channel.
  EXPECT_EQ(cfg.RadioData.LimitChannels[3].CHUsed, 1);
}

TEST_F(ChannelStore, EmptiedReceiveBoxInTheOtherTables) {
  cfg.RadioData.LimitChannels[3].CHUsed = 1;
  cfg.RadioData.LimitChannels[3].RxFre.SetAscii(FreShowToData("146"));
  ChannelDialogModel limit = Open(4, LimitTable);
  limit.RxTextChanged("");
  EXPECT_EQ(limit.Ok(&redraw), Ok::Deleted);
  // In the limit table an emptied receive box frees the channel by clearing CHUsed, rather than
  // removing a record.
  EXPECT_EQ(cfg.RadioData.LimitChannels[3].CHUsed, 0);

  // Channel 2 of the first hyper set is HyperCH[1]. The whole record is copied so OK can be shown
  // to leave it exactly as it was.
  const FreData before = cfg.RadioData.HyperSets[0].HyperCH[1];
  ChannelDialogModel band = Open(2, HyperSet1Table);
  band.RxTextChanged("");
  // The result is not checked; the test only expects the record unchanged and row (0, 2) redrawn.
  band.Ok(&redraw);
  EXPECT_EQ(cfg.RadioData.HyperSets[0].HyperCH[1], before);
  EXPECT_EQ(redraw.rows.back(), std::make_pair(0, 2));
}

TEST_F(ChannelStore, NewNumberAppendsARecord) {
  AddNormal(2);
  // Number 9 is free, so OK adds it after channel 2 rather than modifying anything.
  ChannelDialogModel m = Open(9);
  m.RxTextChanged("145.5");
  m.PttId.Index = 2;
  EXPECT_EQ(m.Ok(&redraw), Ok::Added);
  EXPECT_EQ(Numbers(), (std::vector<int>{2, 9}));
  const FreData& r = *Normal(9);
  EXPECT_EQ(r.CHUsed, 1);
  EXPECT_EQ(r.PTTID, 2);
  // 145.5 is stored as 014550000: 0145 before the point, 50000 after.
  EXPECT_EQ(TrimNullStr(r.RxFre), "014550000");
  EXPECT_EQ(r.En_CDCSS_Hi, 0);  // the spare fields of a new record
  // A new limit channel goes to its own place.
  ChannelDialogModel limit = Open(5, LimitTable);
  limit.RxTextChanged("150");
  EXPECT_EQ(limit.Ok(nullptr), Ok::Added);
  EXPECT_EQ(cfg.RadioData.LimitChannels[4].CHUsed, 1);
  // A new limit channel is written in place at index 4 with its number set to 5 and CHUsed set to
  // 1.
  EXPECT_EQ(cfg.RadioData.LimitChannels[4].CHNo, 5);
}

TEST_F(ChannelStore, ModifyKeepsNumberAndSpareFields) {
  // AddNormal returns the stored record, so a field the dialog does not show can be set to 77 and
  // checked after OK.
  AddNormal(4).En_CDCSS_Hi = 77;
  ChannelDialogModel m = Open(4);
  // Step index 4 is expected back as FreStep 4; the step list index is the stored value.
  m.Step.Index = 4;
  EXPECT_EQ(m.Ok(&redraw), Ok::Modified);
  ASSERT_EQ(Numbers(), std::vector<int>{4});
  EXPECT_EQ(Normal(4)->En_CDCSS_Hi, 77);
  EXPECT_EQ(Normal(4)->FreStep, 4);
}

TEST_F(ChannelStore, FieldsFromTheControls) {
  struct Case {
    const char* what;
    std::function<void(ChannelDialogModel&)> edit;
    std::function<void(const FreData&)> check;
  };
  const std::vector<Case> cases = {
      {"DTMF M3, untouched entry lists",
       [](ChannelDialogModel& m) {
         m.ChooseSignalling(1);
         m.DtmfCodes.Index = 2;
       },
       [](const FreData& r) {
         EXPECT_EQ(r.OptSig, 1);
         EXPECT_EQ(r.DTMFCodeNo, 2);
         EXPECT_EQ(r.TwoToneNo, 0);
         EXPECT_EQ(r.FiveToneNo, 0);
       }},
      {"custom tone empty", [](ChannelDialogModel& m) { m.CustomTone.Text = ""; },
       [](const FreData& r) { EXPECT_EQ(r.CustomTone, 1511); }},
      {"custom tone 300", [](ChannelDialogModel& m) { m.CustomTone.Text = "300"; },
       [](const FreData& r) { EXPECT_EQ(r.CustomTone, 1511); }},
      {"custom tone 70", [](ChannelDialogModel& m) { m.CustomTone.Text = "70"; },
       [](const FreData& r) { EXPECT_EQ(r.CustomTone, 700); }},
      {"name A, empty, B",
       [](ChannelDialogModel& m) {
         for (DialogText& box : m.NameBoxes) box.Text.clear();
         m.NameBoxes[0].Text = "A";
         // Each box holds one byte of the seven-byte name; empty boxes are written as spaces, so
         // A, empty, B gives "A B" followed by four spaces.
         m.NameBoxes[2].Text = "B";
       },
       [](const FreData& r) { EXPECT_EQ(r.CHName.Raw(), QByteArray("A B    ")); }},
      {"squelch by its mode number",
       [](ChannelDialogModel& m) {
         // CTCSS decode and two-tone signalling are chosen first, so the squelch list holds the
         // modes offered for that pair; the list index maps through SquelchModes, and index 4 is
         // expected to store mode 4.
         m.ChooseDecodeType(1);
         m.ChooseSignalling(2);
         m.Squelch.Index = 4;
       },
       [](const FreData& r) { EXPECT_EQ(r.SqlMode, 4); }},
      {"reverse", [](ChannelDialogModel& m) { m.ClickReverse(true); },
       [](const FreData& r) {
         EXPECT_EQ(r.Reverse, 1);
         EXPECT_EQ(r.Talkaround, 0);
       }},
  };
  for (const Case& c : cases) {
    // Resetting the count empties the table, so each case edits a fresh channel 1 at 145.5 instead
    // of one left by the previous case.
    cfg.RadioData.NormalCHCount = 0;
    AddNormal(1, "145.5");
    ChannelDialogModel m = Open(1);
    c.edit(m);
    m.Ok(nullptr);
    // The trace is set before the check, so a failure in the check is labelled with the case.
    SCOPED_TRACE(c.what);
    c.check(*Normal(1));
  }
}

// Six channels that together tell every field the dialog stores apart: each field leaves the
// blank channel's value in one of them at least, and any two fields differ in one of them at
// least (checked below, so the table cannot lose that). Each channel shows every list at its own
// field and OK stores it back unchanged, so a control read into another field fails here. The
// fields of a type or signalling not chosen are 0, as the dialog stores them.
TEST_F(ChannelStore, EveryControlShowsAndStoresItsOwnField) {
  using F = FreData;
  // Six channels are enough for every field to leave the blank channel's value in one of them, and
  // for any two fields to differ in one of them.
  constexpr std::size_t kPasses = 6;
  struct Field {
    int16_t F::*field;
    std::array<int16_t, kPasses> values;
  };
  const Field fields[] = {
      {&F::FreStep, {9, 8, 7, 6, 5, 4}},
      {&F::WideNarrow, {2, 1, 0, 1, 2, 0}},
      {&F::Power, {3, 2, 1, 0, 3, 2}},
      {&F::De_CTC_Type, {1, 2, 0, 2, 2, 1}},
      {&F::En_CTC_Type, {2, 1, 0, 2, 1, 0}},
      {&F::Scrambler, {11, 10, 9, 8, 7, 6}},
      {&F::PTTID, {1, 3, 2, 0, 2, 1}},
      {&F::SqlMode, {4, 3, 2, 1, 3, 2}},
      {&F::BusyLock, {2, 1, 0, 1, 0, 2}},
      {&F::OptSig, {1, 2, 3, 0, 1, 2}},
      {&F::TxInhibit, {1, 0, 1, 0, 1, 0}},
      {&F::De_CTCSS, {17, 0, 0, 0, 0, 27}},
      {&F::En_CTCSS, {0, 19, 0, 0, 35, 0}},
      {&F::De_CDCSS, {0, 23, 0, 41, 43, 0}},
      {&F::En_CDCSS, {29, 0, 0, 45, 0, 0}},
      {&F::De_CDCSS_Inv, {0, 0, 0, 1, 1, 0}},
      {&F::En_CDCSS_Inv, {1, 0, 0, 1, 0, 0}},
      {&F::DTMFCodeNo, {13, 0, 0, 0, 14, 0}},
      {&F::TwoToneNo, {0, 21, 0, 0, 0, 22}},
      {&F::FiveToneNo, {0, 0, 31, 0, 0, 0}},
      {&F::Reverse, {1, 0, 0, 0, 0, 1}},
      {&F::Talkaround, {0, 1, 0, 0, 1, 0}},
      {&F::Compander, {1, 0, 0, 1, 1, 0}},
      {&F::ScanSkip, {2, 1, 0, 2, 0, 1}},
      {&F::AMMode, {1, 0, 1, 1, 0, 0}},
      {&F::AMAuto, {1, 0, 0, 0, 1, 1}},
      {&F::CustomTone, {1234, 1357, 1468, 1579, 1680, 1791}},
      {&F::OffsetDir, {1, 2, 0, 1, 2, 0}},
  };
  // The blank channel is the value each field must leave at least once, so a control that is never
  // read cannot pass by matching the blank.
  const FreData blank = NewBlankChannel(1);
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    bool offBlank = false;
    // For example, FreStep 9, 8, 7, 6, 5, 4 differs from the blank channel's step in at least five
    // passes, whatever that step is.
    for (std::size_t p = 0; p < kPasses; ++p) offBlank = offBlank || fields[i].values[p] != blank.*fields[i].field;
    EXPECT_TRUE(offBlank) << "field " << i;
    for (std::size_t j = i + 1; j < std::size(fields); ++j) {
      bool differ = false;
      // For example, WideNarrow 2, 1, 0, 1, 2, 0 and Power 3, 2, 1, 0, 3, 2 already differ in the
      // first pass.
      for (std::size_t p = 0; p < kPasses; ++p) differ = differ || fields[i].values[p] != fields[j].values[p];
      EXPECT_TRUE(differ) << "fields " << i << " and " << j;
    }
  }
  // The entries the signalling lists offer.
  SettingsPart& settings = cfg.RadioData.SettingsPart;
  // An EmptyFlag of 0 marks two-tone entries 21 and 22 and five-tone entry 31 as present, the very
  // numbers the table stores in TwoToneNo and FiveToneNo.
  settings.TwoToneData.Entry[21].EmptyFlag = settings.TwoToneData.Entry[22].EmptyFlag = 0;
  settings.FiveToneData.CallList[31].EmptyFlag = 0;
  // Seven distinct characters per channel, one for each name box, so a box read into the wrong
  // place changes the name.
  const char* const names[kPasses] = {"ABCDEFG", "HIJKLMN", "OPQRSTU", "VWXYZab", "cdefghi", "jklmnop"};

  for (std::size_t p = 0; p < kPasses; ++p) {
    SCOPED_TRACE(testing::Message() << "channel " << p);
    cfg.RadioData.NormalCHCount = 0;
    FreData& r = AddNormal(1, "150.5");
    for (const Field& f : fields) r.*f.field = f.values[p];
    // OK takes direction and offset from the transmit box, so a nonzero direction needs a real
    // offset (0.6 here) to come back unchanged, and direction 0 needs a zero offset.
    r.OffsetFre.SetAscii(r.OffsetDir == 0 ? QStringLiteral("000000000") : QStringLiteral("000060000"));
    r.CHName.SetBytes(names[p]);
    // The record as written, taken before the dialog opens, is what OK must store back.
    const FreData expected = r;

    ChannelDialogModel m = Open(1);
    const struct {
      DialogList ChannelDialogModel::*list;
      int16_t F::*field;
    } lists[] = {{&ChannelDialogModel::Step, &F::FreStep},          {&ChannelDialogModel::Bandwidth, &F::WideNarrow},
                 {&ChannelDialogModel::Power, &F::Power},            {&ChannelDialogModel::DecodeType, &F::De_CTC_Type},
                 {&ChannelDialogModel::EncodeType, &F::En_CTC_Type}, {&ChannelDialogModel::Scrambler, &F::Scrambler},
                 {&ChannelDialogModel::PttId, &F::PTTID},            {&ChannelDialogModel::BusyLock, &F::BusyLock},
                 {&ChannelDialogModel::Signalling, &F::OptSig},      {&ChannelDialogModel::ScanSkip, &F::ScanSkip},
                 {&ChannelDialogModel::Modulation, &F::AMMode}};
    // On failure the list's shown text is printed, which names the entry the control actually
    // showed.
    for (const auto& l : lists) EXPECT_EQ((m.*l.list).Index, r.*l.field) << (m.*l.list).Text().toStdString();
    const struct {
      DialogCheck ChannelDialogModel::*box;
      int16_t F::*field;
    } boxes[] = {{&ChannelDialogModel::TxInhibit, &F::TxInhibit},
                 {&ChannelDialogModel::Compander, &F::Compander},
                 {&ChannelDialogModel::Reverse, &F::Reverse},
                 {&ChannelDialogModel::Talkaround, &F::Talkaround},
                 {&ChannelDialogModel::DecodeInverted, &F::De_CDCSS_Inv},
                 {&ChannelDialogModel::EncodeInverted, &F::En_CDCSS_Inv}};
    // A box is expected checked exactly when its field is 1.
    for (const auto& b : boxes) EXPECT_EQ((m.*b.box).Checked, r.*b.field == 1);
    // Only the list of the chosen tone type is compared; the hidden lists of the other types are
    // not expected to show the stored code.
    if (r.De_CTC_Type == 1) {
      EXPECT_EQ(m.DecodeCtcss.Index, r.De_CTCSS);
    }
    if (r.En_CTC_Type == 1) {
      EXPECT_EQ(m.EncodeCtcss.Index, r.En_CTCSS);
    }
    if (r.De_CTC_Type == 2) {
      EXPECT_EQ(m.DecodeDcs.Index, r.De_CDCSS);
    }
    if (r.En_CTC_Type == 2) {
      EXPECT_EQ(m.EncodeDcs.Index, r.En_CDCSS);
    }
    if (r.OptSig == 1) {
      EXPECT_EQ(m.DtmfCodes.Index, r.DTMFCodeNo);
    }
    if (r.OptSig == 2) {
      // The two-tone and five-tone lists are compared by their shown text, the entry number, not
      // by their index.
      EXPECT_EQ(m.TwoToneEntries.Text(), QString::number(r.TwoToneNo));
    }
    if (r.OptSig == 3) {
      EXPECT_EQ(m.FiveToneEntries.Text(), QString::number(r.FiveToneNo));
    }
    // The squelch list holds an index; SquelchModes turns it into the stored mode, which must
    // equal SqlMode.
    EXPECT_EQ(m.SquelchModes.at(static_cast<std::size_t>(m.Squelch.Index)), r.SqlMode);
    // The custom tone is stored in tenths and shown with one decimal, so 1234 shows as 123.4.
    EXPECT_EQ(m.CustomTone.Text, QString::number(r.CustomTone / 10.0, 'f', 1));
    EXPECT_EQ(m.NameText(), QString::fromLatin1(names[p]));
    // The receive frequency 150.5 is shown with five decimals, as 150.50000.
    EXPECT_EQ(m.Rx.Text, "150.50000");
    EXPECT_EQ(m.AmAuto, r.AMAuto);

    ASSERT_EQ(m.Ok(nullptr), Ok::Modified);
    EXPECT_TRUE(SameRecord(*Normal(1), expected));
    // No range warning is expected, so no value was corrected on the way back.
    EXPECT_EQ(warnings.rangeWarnings, 0);
  }
}

TEST_F(ChannelStore, DcsChannelStoredUnchanged) {
  FreData& r = AddNormal(1);
  r.De_CTC_Type = 2;
  r.De_CDCSS = 19;
  // A CTCSS code set alongside the DCS type; with its list hidden it is stored as 0.
  r.De_CTCSS = 33;
  ChannelDialogModel m = Open(1);
  m.Ok(nullptr);
  EXPECT_EQ(Normal(1)->De_CDCSS, 19);
  EXPECT_EQ(Normal(1)->De_CTCSS, 0);  // the hidden CTCSS list has no selection
}

TEST_F(ChannelStore, ChoosingAToneTypeKeepsTheHiddenCodes) {
  // Hiding a list or box does not clear it: the codes of the other types are stored as they were.
  struct Case {
    const char* what;
    bool decode;
    // A tone code index (CTCSS) and a DCS code index; the names give 4 as 74.4 and 19 as 023.
    int16_t type, ctcss, dcs, inverted;  // the channel as stored
    int chosen;                          // the type chosen in the dialog
    int16_t storedCtcss, storedDcs, storedInverted;
  } cases[] = {
      {"decode CTCSS 74.4 to DCS", true, 1, 4, 0, 0, 2, 4, 0, 0},
      {"encode CTCSS 74.4 to DCS", false, 1, 4, 0, 0, 2, 4, 0, 0},
      {"decode DCS 023 inverted to CTCSS", true, 2, 0, 19, 1, 1, 0, 19, 1},
      {"encode DCS 023 inverted to none", false, 2, 0, 19, 1, 0, 0, 19, 1},
      {"decode DCS 023 inverted to DCS again", true, 2, 0, 19, 1, 2, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cfg.RadioData.NormalCHCount = 0;
    FreData& r = AddNormal(1, "145.5");
    (c.decode ? r.De_CTC_Type : r.En_CTC_Type) = c.type;
    (c.decode ? r.De_CTCSS : r.En_CTCSS) = c.ctcss;
    (c.decode ? r.De_CDCSS : r.En_CDCSS) = c.dcs;
    (c.decode ? r.De_CDCSS_Inv : r.En_CDCSS_Inv) = c.inverted;
    ChannelDialogModel m = Open(1);
    // The type is chosen through the handler rather than by setting an index, so the dialog's own
    // reaction to the choice runs before OK.
    if (c.decode) {
      m.ChooseDecodeType(c.chosen);
    } else {
      m.ChooseEncodeType(c.chosen);
    }
    EXPECT_EQ(m.Ok(nullptr), Ok::Modified);
    const FreData& s = *Normal(1);
    EXPECT_EQ(c.decode ? s.De_CTC_Type : s.En_CTC_Type, c.chosen);
    EXPECT_EQ(c.decode ? s.De_CTCSS : s.En_CTCSS, c.storedCtcss);
    EXPECT_EQ(c.decode ? s.De_CDCSS : s.En_CDCSS, c.storedDcs);
    EXPECT_EQ(c.decode ? s.De_CDCSS_Inv : s.En_CDCSS_Inv, c.storedInverted);
  }
}

TEST_F(ChannelStore, BandwidthChoiceIsHeldByTheReceiveFrequency) {
  struct Case {
    const char* rx;
    int chosen;
    int16_t stored;
  } cases[] = {{"145.0", 2, 0}, {"150.0", 2, 2}, {"147.9975", 1, 0}, {"148.0", 1, 1}, {"435.0", 2, 0}, {"450.0", 2, 2}};
  for (const Case& c : cases) {
    cfg.RadioData.NormalCHCount = 0;
    AddNormal(1, "145");
    ChannelDialogModel m = Open(1);
    m.RxTextChanged(c.rx);
    // The transmit box equals the receive box, so no offset or transmit warning is involved.
    m.Tx.Text = c.rx;
    m.Bandwidth.Index = c.chosen;
    m.Ok(nullptr);
    EXPECT_EQ(Normal(1)->WideNarrow, c.stored) << c.rx;
  }
}

TEST_F(ChannelStore, DirectionAndOffsetFromTheTransmitBox) {
  struct Case {
    const char* rx;
    const char* tx;
    int16_t direction;
    const char* offset;
    int warnings;  // each names the transmit box, what it held and the frequency kept, 136
  } cases[] = {
      {"145.5", "145.5", 0, "000000000", 0},
      {"145.5", "145.0", 1, "000050000", 0},
      {"145.5", "146.1", 2, "000060000", 0},
      {"145.5", "", 1, "000950000", 1},     // empty: the first transmit band's lower edge, 136
      {"118.0", "118.0", 2, "001800000", 1},  // air band: the nearest transmit edge, 136
  };
  for (const Case& c : cases) {
    cfg.RadioData.NormalCHCount = 0;
    AddNormal(1, "145");
    // The counters are reset per case, so the expected count and correction list belong to this
    // case alone.
    warnings.rangeWarnings = 0;
    warnings.corrected.clear();
    ChannelDialogModel m = Open(1);
    m.RxTextChanged(c.rx);
    m.Tx.Text = c.tx;
    m.Ok(nullptr);
    std::vector<CorrectedValue> corrected;
    // The expected correction names the transmit box, the text typed in it and the kept frequency
    // 136.00000.
    if (c.warnings) corrected.push_back({CorrectedFieldTexts::Tx, QString::fromLatin1(c.tx), QStringLiteral("136.00000")});
    EXPECT_EQ(warnings.corrected, corrected) << c.rx << " " << c.tx;
    EXPECT_EQ(Normal(1)->OffsetDir, c.direction) << c.rx << " " << c.tx;
    EXPECT_EQ(TrimNullStr(Normal(1)->OffsetFre), c.offset) << c.rx << " " << c.tx;
    EXPECT_EQ(warnings.rangeWarnings, c.warnings) << c.rx << " " << c.tx;
  }
}

TEST_F(ChannelStore, ChannelNumberOutsideTheTable) {
  struct Case {
    int table, number;
    bool error;
  } cases[] = {{NormalTable, 0, true}, {NormalTable, 759, true}, {NormalTable, 758, false}, {NormalTable, 1, false}};
  for (const Case& c : cases) {
    // Cleared per case, so the expected message list holds only this case's message.
    notifier.Clear();
    cfg.RadioData.NormalCHCount = 0;
    ChannelDialogModel m = Open(c.number, c.table);
    m.RxTextChanged("145");
    const Ok result = m.Ok(&redraw);
    EXPECT_EQ(result == Ok::ChannelIdError, c.error) << c.number;
    if (c.error) {
      EXPECT_EQ(notifier.Texts(), QStringList{"Channel ID Error!"});
      // A refused number adds no record.
      EXPECT_EQ(cfg.RadioData.NormalCHCount, 0);
    }
  }
}

TEST_F(ChannelStore, FullTableRefusesTheAdd) {
  // A damaged file: 758 records, one of them numbered outside the table.
  for (int n = 1; n <= MaxNormalChannels; ++n) AddNormal(n);
  // Index 100 holds channel 101; renumbering it to 900 frees number 101, while the table still
  // holds its full 758 records.
  cfg.NormalChannels[100].CHNo = 900;
  const auto before = cfg.NormalChannels;
  ChannelDialogModel m = Open(101);
  m.RxTextChanged("145");
  EXPECT_EQ(m.Ok(&redraw), Ok::NothingStored);
  EXPECT_EQ(cfg.RadioData.NormalCHCount, MaxNormalChannels);
  EXPECT_EQ(cfg.NormalChannels, before);
  // The refusal shows message text 4101.
  EXPECT_EQ(notifier.Texts(), QStringList{Text(4101)});
  // The text must not be empty, so the comparison above cannot pass on two empty lists of empty
  // strings.
  EXPECT_FALSE(Text(4101).isEmpty());
}

TEST_F(ChannelStore, ReferencesAreCheckedAfterADelete) {
  AddNormal(1);
  AddNormal(2);
  // Deleting channel 2 must clear this reference to 0.
  cfg.RadioData.SettingsPart.ScanData.PriorityCH1 = 1;  // channel 2
  ChannelDialogModel m = Open(2);
  m.RxTextChanged("");
  m.Ok(nullptr);
  EXPECT_EQ(cfg.RadioData.SettingsPart.ScanData.PriorityCH1, 0);
}

}  // namespace

namespace {

// A name the code page cannot read is shown with replacement characters; OK keeps the bytes of
// every box the user left, and writes only the boxes the user changed.
TEST_F(ChannelStore, NameBoxesTheUserLeftKeepTheirBytes) {
  struct Case {
    const char* what;
    LegacyCodec::Page page;
    QByteArray stored;
    std::function<void(ChannelDialogModel&)> edit;
    QByteArray expected;
  };
  // This is the seven-byte name given to channel 5 under the GB18030 page.
  const QByteArray ffName("CH1\xff\xff\xff\xff", 7);  // 0xFF from a file: no GB18030 character
  // This five-byte name is padded with two spaces when stored back.
  const QByteArray westName("AB\x81\x8d\x90", 5);     // bytes Windows-1252 does not define
  const std::vector<Case> cases = {
      {"Chinese page, untouched", LegacyCodec::Page::GB18030, ffName, [](ChannelDialogModel&) {}, ffName},
      {"Chinese page, first box typed over", LegacyCodec::Page::GB18030, ffName,
       [](ChannelDialogModel& m) { m.NameBoxes[0].Text = "X"; }, QByteArray("XH1\xff\xff\xff\xff", 7)},
      {"Chinese page, a replacement box emptied", LegacyCodec::Page::GB18030, ffName,
       [](ChannelDialogModel& m) { m.NameBoxes[4].Text = ""; }, QByteArray("CH1\xff \xff\xff", 7)},
      {"Western page, untouched", LegacyCodec::Page::Windows1252, westName, [](ChannelDialogModel&) {},
       QByteArray("AB\x81\x8d\x90  ", 7)},
      {"Western page, boxes on both sides typed over", LegacyCodec::Page::Windows1252, westName,
       [](ChannelDialogModel& m) {
         m.NameBoxes[1].Text = "Z";
         m.NameBoxes[5].Text = "Q";
       },
       QByteArray("AZ\x81\x8d\x90Q ", 7)},
  };
  for (const Case& c : cases) {
    // Channel 5 is added for each case; the count is reset at the end of the loop so the next case
    // starts empty.
    AddNormal(5).CHName.SetBytes(c.stored);
    cfg.ChannelTableType = NormalTable;
    // The model is built directly so the code page can vary; the table type is set first, as Open
    // does.
    ChannelDialogModel m(ctx, NormalTable, 5, LegacyCodec(c.page));
    // Byte 3 (0xFF in the Chinese case, 0x8D in the Western one) cannot be read by either page, so
    // its box shows the replacement character.
    EXPECT_EQ(m.NameBoxes[3].Text, QString(QChar::ReplacementCharacter)) << c.what;
    c.edit(m);
    ASSERT_EQ(m.Ok(nullptr), Ok::Modified) << c.what;
    EXPECT_EQ(Normal(5)->CHName.Raw(), c.expected) << c.what;
    cfg.RadioData.NormalCHCount = 0;
  }
}

}  // namespace
