#include "report_fixture.h"

#include "app/channel_lists.h"
#include "app/report_texts.h"
#include "channeledit/channel_dialog_model.h"
#include "support/packed_channel_fields.h"
#include "support/random_config.h"

#include <functional>
#include <map>
#include <optional>

namespace {

QString Titled(const QString& label) { return QStringLiteral("Channel number ") + label; }

TEST_F(ReportTest, ChannelsPrintInAscendingNumberWithTheirLabels) {
  for (int n : {12, 3, 7, 758, 1, 756, 757, 755}) AddChannel(n);
  const RecordingSurface s = Print({ChannelSection});
  std::vector<QString> titles;
  for (const auto& t : s.texts) {
    if (t.Value.startsWith(QStringLiteral("Channel number "))) titles.push_back(t.Value);
  }
  const std::vector<QString> expected = {Titled("0"),   Titled("2"),  Titled("6"),  Titled("11"),
                                         Titled("754"), Titled("PA"), Titled("PB"), Titled("VFO")};
  EXPECT_EQ(titles, expected);
}

TEST_F(ReportTest, AChannelBlockPlacesItsCellsOnTheirColumns) {
  FreData& ch = AddChannel(5);
  ch.OffsetDir = 2;
  ch.FreStep = 3;
  ch.WideNarrow = 2;
  ch.Power = 3;
  ch.De_CTC_Type = 2;
  ch.De_CDCSS = 83;
  ch.De_CDCSS_Inv = 1;
  ch.En_CTC_Type = 1;
  ch.En_CTCSS = 60;  // past the list: its first entry
  ch.OptSig = 1;
  ch.DTMFCodeNo = 15;
  ch.ScanSkip = 2;
  ch.TxInhibit = 1;
  ch.Compander = 2;  // a damaged switch: on, as the radio receives it
  const RecordingSurface s = Print({ChannelSection});
  const int w = 15704;
  const auto row = [&](const QString& label) { return LineOf(s, *s.Find(label)); };

  const auto first = row(QStringLiteral("RX Frequency (MHz)"));
  ExpectLine(first, {{10, "RX Frequency (MHz)"}, {30, "435.12500 MHz"}, {55, "Offset (MHz)"}, {75, "+ 5.00000 MHz"}});
  ExpectLine(row(QStringLiteral("Step")), {{10, "Name"}, {30, "CH"}, {55, "Step"}, {75, "10K"}});
  ExpectLine(row(QStringLiteral("Bandwidth")), {{10, "Bandwidth"}, {30, "12.5KHz"}, {55, "Power"}, {75, "High"}});

  EXPECT_NE(s.Find(QStringLiteral("D123I")), nullptr);
  EXPECT_NE(s.Find(QStringLiteral("62.5")), nullptr);
  EXPECT_NE(s.Find(QStringLiteral("DTMF M16")), nullptr);
  EXPECT_NE(s.Find(QStringLiteral("P Scan")), nullptr);
  EXPECT_NE(s.Find(QStringLiteral("ON")), nullptr);
  // The title at 5 %, the ten rows one line apart below it.
  const auto* title = s.Find(Titled("4"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->X, w * 5 / 100);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first[0].Y, title->Y + 240);
}

// A field packed with others into a byte of the image prints as the radio receives it: the
// channel's cells are those of the value sent.
TEST_F(ReportTest, PackedFieldsPrintAsTheRadioReceivesThem) {
  const auto printed = [this](const FreData& ch) {
    ctx.Config.RadioData.NormalCHCount = 0;
    AddChannel(ch.CHNo) = ch;
    const ChannelSectionContent content = ChannelSectionFromContext(ctx);
    if (content.Channels.size() != 1) return std::string("no channel");
    const ChannelPrintFields& v = content.Channels[0].Values;
    const QStringList cells = {v.RxFre,      v.Offset,     v.Name,       v.Step,        v.Bandwidth, v.Power,
                               v.DecodeTone, v.EncodeTone, v.Signalling, v.SquelchMode, v.PttId,     v.BusyLock,
                               v.Scrambler,  v.TxInhibit,  v.Compander,  v.Reverse,     v.Talkaround, v.ScanSkip};
    return cells.join(QStringLiteral(" | ")).toStdString();
  };
  ExpectEachShownAsSent(5, printed);
}

// What the single-channel dialog opened on a channel shows of one printed field, where the report
// prints just that; nothing where the dialog shows another item than the stored value's (a value
// outside its list, a squelch mode not offered, a 2-Tone or 5-Tone entry not in use): there the
// report prints the stored value (AStoredValueTheDialogShowsOtherwisePrintsAsStored).
struct DialogField {
  const char* Name;
  QString ChannelPrintFields::*Printed;
  std::function<std::optional<QString>(const ChannelDialogModel&)> Shown;
};

std::vector<DialogField> DialogFields(const AppContext& ctx) {
  using M = const ChannelDialogModel&;
  using F = ChannelPrintFields;
  const auto onOff = [&ctx](const DialogCheck& box) {
    return OffOnCell(ctx.PrintTexts, box.Checked ? 1 : 0, ctx.Lang.LangIndex);
  };
  // The list's item when it shows the stored value.
  const auto storedShown = [](const DialogList& list, int stored) -> std::optional<QString> {
    if (list.Index != stored) return std::nullopt;
    return list.Text();
  };
  // A tone as the main window's lists write it; a negative CTCSS index prints an empty cell.
  const auto tone = [](const DialogList& type, const DialogList& ctcss, const DialogList& dcs, const DialogCheck& inverted,
                       int storedCtcss) -> std::optional<QString> {
    switch (type.Index) {
      case 1: return storedCtcss < 0 ? std::nullopt : std::optional(ctcss.Text());
      case 2: return QLatin1Char('D') + dcs.Text() + QLatin1Char(inverted.Checked ? 'I' : 'N');
      default: return type.Text();
    }
  };
  const auto entry = [](const char* word, const DialogList& list, int stored) -> std::optional<QString> {
    if (list.Text() != QString::number(stored)) return std::nullopt;
    return QLatin1String(word) + list.Text();
  };
  return {
      {"receive frequency", &F::RxFre, [](M m) { return m.Rx.Text + QStringLiteral(" MHz"); }},
      {"offset", &F::Offset,
       [](M m) { return m.Direction.Text() + QLatin1Char(' ') + m.Offset.Text + QStringLiteral(" MHz"); }},
      {"name", &F::Name,
       [](M m) {
         QString name;
         for (const DialogText& box : m.NameBoxes) name += box.Text;
         return name;
       }},
      {"step", &F::Step, [storedShown](M m) { return storedShown(m.Step, m.EditFreData().FreStep); }},
      {"bandwidth", &F::Bandwidth, [](M m) { return m.Bandwidth.Text(); }},
      {"power", &F::Power, [](M m) { return m.Power.Text(); }},
      {"decode tone", &F::DecodeTone,
       [tone](M m) { return tone(m.DecodeType, m.DecodeCtcss, m.DecodeDcs, m.DecodeInverted, m.EditFreData().De_CTCSS); }},
      {"encode tone", &F::EncodeTone,
       [tone](M m) { return tone(m.EncodeType, m.EncodeCtcss, m.EncodeDcs, m.EncodeInverted, m.EditFreData().En_CTCSS); }},
      {"signalling", &F::Signalling,
       [entry](M m) -> std::optional<QString> {
         switch (m.Signalling.Index) {
           case 1: return QStringLiteral("DTMF ") + m.DtmfCodes.Text();
           case 2: return entry("2tone ", m.TwoToneEntries, m.EditFreData().TwoToneNo);
           case 3: return entry("5tone ", m.FiveToneEntries, m.EditFreData().FiveToneNo);
           default: return m.Signalling.Text();
         }
       }},
      {"squelch mode", &F::SquelchMode,
       [](M m) -> std::optional<QString> {
         if (m.SquelchModes.at(static_cast<std::size_t>(m.Squelch.Index)) != m.EditFreData().SqlMode) return std::nullopt;
         return m.Squelch.Text();
       }},
      {"PTT ID", &F::PttId, [](M m) { return m.PttId.Text(); }},
      {"busy lock", &F::BusyLock, [](M m) { return m.BusyLock.Text(); }},
      {"scrambler", &F::Scrambler, [storedShown](M m) { return storedShown(m.Scrambler, m.EditFreData().Scrambler); }},
      {"transmit inhibit", &F::TxInhibit, [onOff](M m) { return onOff(m.TxInhibit); }},
      {"compander", &F::Compander, [onOff](M m) { return onOff(m.Compander); }},
      {"reverse", &F::Reverse, [onOff](M m) { return onOff(m.Reverse); }},
      {"talkaround", &F::Talkaround, [onOff](M m) { return onOff(m.Talkaround); }},
      {"scan skip", &F::ScanSkip, [](M m) { return m.ScanSkip.Text(); }},
  };
}

// Every printed field of every channel of random configurations, in both languages, against the
// dialog opened on that channel: the report prints what the dialog shows.
TEST_F(ReportTest, EveryChannelPrintsWhatTheDialogOpenedOnItShows) {
  std::map<std::string, int> compared;
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    ctx.Lang.SetLanguage(seed % 2 == 0 ? LangTexts::Chinese : LangTexts::English);
    ctx.Config = RandomConfig(seed).Make();
    const ChannelSectionContent content = ChannelSectionFromContext(ctx);
    std::vector<int> numbers;
    for (int i = 0; i < ctx.Config.RadioData.NormalCHCount; ++i) {
      numbers.push_back(ctx.Config.NormalChannels[static_cast<std::size_t>(i)].CHNo);
    }
    std::sort(numbers.begin(), numbers.end());
    ASSERT_EQ(content.Channels.size(), numbers.size());
    const std::vector<DialogField> fields = DialogFields(ctx);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      const ChannelDialogModel dialog(ctx, NormalTable, numbers[i]);
      for (const DialogField& field : fields) {
        const std::optional<QString> shown = field.Shown(dialog);
        if (!shown) continue;
        ++compared[field.Name];
        ASSERT_EQ(content.Channels[i].Values.*field.Printed, *shown)
            << "the " << field.Name << " of channel " << numbers[i] << " (seed " << seed << ")";
      }
    }
  }
  // Every field met a channel whose dialog shows its stored value.
  for (const DialogField& field : DialogFields(ctx)) EXPECT_GT(compared[field.Name], 0) << field.Name;
}

// Where the dialog shows another item than the stored value's, the report prints the stored value
// against the dialog's list: an empty cell for a value outside it.
TEST_F(ReportTest, AStoredValueTheDialogShowsOtherwisePrintsAsStored) {
  struct Case {
    const char* name;
    std::function<void(FreData&)> set;
    QString ChannelPrintFields::*printed;
    QString expected;
  };
  const Case cases[] = {
      {"a step outside the list", [](FreData& ch) { ch.FreStep = 12; }, &ChannelPrintFields::Step, QString()},
      {"a scrambler outside the list", [](FreData& ch) { ch.Scrambler = 40; }, &ChannelPrintFields::Scrambler, QString()},
      {"a squelch mode not offered", [](FreData& ch) { ch.SqlMode = 3; }, &ChannelPrintFields::SquelchMode,
       ctx.Lang.GetLangText(4078)},
      {"a squelch mode outside the list", [](FreData& ch) { ch.SqlMode = 7; }, &ChannelPrintFields::SquelchMode, QString()},
      {"a 2-Tone entry not in use",
       [](FreData& ch) {
         ch.OptSig = 2;
         ch.TwoToneNo = 7;
       },
       &ChannelPrintFields::Signalling, QStringLiteral("2tone 7")},
      {"a 5-Tone entry not in use",
       [](FreData& ch) {
         ch.OptSig = 3;
         ch.FiveToneNo = 42;
       },
       &ChannelPrintFields::Signalling, QStringLiteral("5tone 42")},
  };
  for (const Case& c : cases) {
    ctx.Config.RadioData.NormalCHCount = 0;
    c.set(AddChannel(3));
    const ChannelSectionContent content = ChannelSectionFromContext(ctx);
    ASSERT_EQ(content.Channels.size(), 1u) << c.name;
    EXPECT_EQ(content.Channels[0].Values.*c.printed, c.expected) << c.name;
  }
}

// A record with both set: the dialog ticks talkaround only, as the two exclude each other, and
// the report prints the same.
TEST_F(ReportTest, ReverseAndTalkaroundBothSetPrintAsTheDialogShowsThem) {
  FreData& ch = AddChannel(3);
  ch.Reverse = 1;
  ch.Talkaround = 1;
  const ChannelPrintFields v = ChannelSectionFromContext(ctx).Channels.at(0).Values;
  EXPECT_EQ(v.Reverse, QStringLiteral("OFF"));
  EXPECT_EQ(v.Talkaround, QStringLiteral("ON"));
}

struct ToneCase {
  int16_t type, ctcss, dcs, inverted;
  const char* expected;
};

TEST(ChannelToneText, ReadsTheListsSafely) {
  QStringList ctcss = {QStringLiteral("62.5"), QStringLiteral("67.0")};
  for (int i = 2; i < 51; ++i) ctcss.append(QString::number(i));
  ctcss.append(QStringLiteral("User"));
  const ToneCase cases[] = {
      {1, 0, 0, 0, "62.5"},  {1, 51, 0, 0, "User"}, {1, 52, 0, 0, "62.5"}, {1, -1, 0, 0, ""},
      {2, 0, 83, 0, "D123N"}, {2, 0, 83, 1, "D123I"}, {2, 0, 512, 0, "D000N"}, {2, 0, -3, 1, "D000I"},
      {0, 5, 5, 1, "Off"},   {7, 0, 0, 0, "Off"}};
  for (const ToneCase& c : cases) {
    EXPECT_EQ(ChannelToneText(c.type, c.ctcss, c.dcs, c.inverted, ctcss, DcsCodeTexts(), QStringLiteral("Off")),
              QString::fromUtf8(c.expected))
        << c.type << " " << c.ctcss << " " << c.dcs;
  }
}

TEST(ChannelPrintLabel, NumbersFromZeroAndTheThreeNamedChannels) {
  const std::pair<int, const char*> cases[] = {{1, "0"}, {755, "754"}, {756, "PA"}, {757, "PB"}, {758, "VFO"}};
  for (const auto& [number, label] : cases) EXPECT_EQ(ChannelPrintLabel(number), QString::fromLatin1(label));
}

TEST_F(ReportTest, NoChannelPrintsOnePageWithTheHeading) {
  const RecordingSurface s = Print({ChannelSection});
  EXPECT_EQ(s.pages, 1);
  EXPECT_NE(s.Find(QStringLiteral("Channel Information")), nullptr);
  EXPECT_NE(s.Find(QStringLiteral("- 1 -")), nullptr);
  EXPECT_EQ(s.Find(QStringLiteral("RX Frequency (MHz)")), nullptr);
}

TEST_F(ReportTest, ChannelPagesBreakBeforeABlockWouldPassTheFoot) {
  for (int n = 1; n <= MaxNormalChannels; ++n) AddChannel(n);
  const int height = 10772;
  const RecordingSurface s = Print({ChannelSection}, 15704, height);
  const int foot = height - height * 5 / 100;
  // Every page: the heading again, nothing but the footer below 95 % of the height, and each
  // channel's title on the page of its ten rows.
  const int pages = LastDrawnPage(s);
  EXPECT_EQ(s.pages, pages);
  const auto headings = s.FindAll(QStringLiteral("Channel Information"));
  EXPECT_EQ(static_cast<int>(headings.size()), pages);
  ExpectNothingBelowTheFoot(s, height);
  int blocks = 0;
  for (const auto& t : s.texts) {
    if (t.Value.startsWith(QStringLiteral("Channel number "))) {
      ++blocks;
      const auto* scan = &t + 1;
      // The rest of the block, up to the footer or the next block, is on the same page.
      while (scan != s.texts.data() + s.texts.size() && !scan->Value.startsWith(QStringLiteral("- ")) &&
             !scan->Value.startsWith(QStringLiteral("Channel number "))) {
        EXPECT_EQ(scan->Page, t.Page);
        ++scan;
      }
    }
  }
  EXPECT_EQ(blocks, MaxNormalChannels);
  // Below the header (the title's two lines of 600, the date's two, the model row, the file
  // row's two) and the heading's three lines, as many blocks of 11 lines as fit above the foot.
  const int bodyTop = height * 2 / 100 + 2 * 600 + 2 * 240 + 240 + 2 * 240 + 3 * 240;
  const int perPage = (foot - bodyTop) / (11 * 240);
  EXPECT_EQ(pages, (MaxNormalChannels + perPage - 1) / perPage);
}

}  // namespace
