// Every cell of every section of the report, on a filled record: each setting holds a value of
// its own other than its default, each list another item than its neighbour's, each code and name
// other digits and letters. The lines each section prints are pinned in a table per section
// (filled_report_lines.inc), so a cell that prints another field, another caption, another item
// of its list or at another place fails here.
//
// The tables are what this report prints today; a change meant to change the report rewrites
// them: run this test with TALDRIN_WRITE_REPORT_LINES=<file> to write them there.

#include "report_fixture.h"

#include "app/config_defaults.h"
#include "app/report_texts.h"
#include "settings/option_lists.h"

#include <QFile>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// One entry of the pinned table: the section it checks, a name used in failure messages, and the
// lines that section must print.
struct SectionLines {
  PrintSection Section;
  const char* Name;
  std::vector<const char*> Lines;
};

// clang-format off
const std::vector<SectionLines> Pinned = {
#include "filled_report_lines.inc"
};
// clang-format on

class FilledReport : public ReportTest {
 protected:
  // The record is filled when each test starts, so every test here works on the same filled
  // record.
  FilledReport() { Fill(ctx.Config, ctx.Lang); }

  static void Fill(ConfigData& cfg, const LangTexts& lang);

  // The lines a section alone prints: "page y: percent text | percent text ...", left to right.
  std::vector<QString> Lines(PrintSection section) {
    // Only the given section is ticked, so these lines come from that section alone, plus whatever
    // header and footer every page carries.
    RecordingSurface surface;
    ReportHeaderTexts header = ReportHeaderFromContext(ctx, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    header.DateTime = QStringLiteral("2026-03-04 05:06:07");  // not the locale's form
    PrintReportPages(surface, header, ReportContentFromContext(ctx, Flags({section})));
    // A std::map keyed by (page, y) yields the lines in page order, then top to bottom, so line
    // order is deterministic.
    std::map<std::pair<int, int>, std::vector<RecordingSurface::Text>> byLine;
    for (const auto& t : surface.texts) byLine[{t.Page, t.Y}].push_back(t);
    std::vector<QString> lines;
    for (auto& [at, texts] : byLine) {
      std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.X < b.X; });
      QString line = QStringLiteral("%1 %2:").arg(at.first).arg(at.second);
      for (const auto& t : texts) {
        // Rounds X to the nearest whole percent of the width. With a width of 15704, X = 7852
        // gives (785200 + 7852) / 15704 = 50, which keeps the pinned lines stable under small
        // pixel shifts.
        const int percent = (t.X * 100 + surface.ScaleWidth() / 2) / surface.ScaleWidth();
        // Each cell prints as percent, a "b" suffix when bold, the text, and a "|" separator.
        line += QStringLiteral(" %1%2 %3 |").arg(percent).arg(t.Bold ? QStringLiteral("b") : QString(), t.Value);
      }
      lines.push_back(line);
    }
    return lines;
  }
};

// Gives each field a value derived from its index, so neighbouring channels, entries and codes
// differ from each other and from the defaults.
void FilledReport::Fill(ConfigData& cfg, const LangTexts& lang) {
  RadioData& r = cfg.RadioData;
  // Three channels, every field another value.
  r.NormalCHCount = 3;
  const char* const names[] = {"Harbor", "Ridge7", "Quay"};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto k = static_cast<int16_t>(i);
    FreData& ch = cfg.NormalChannels[i];
    ch = FreData{};
    // Channel numbers 3, 8, 13. The receive frequency for i = 0 is "14" + "5" + "1" + "250" =
    // "1451250", and for i = 2 it is "1475250".
    ch.CHNo = static_cast<int16_t>(3 + 5 * k);
    ch.CHUsed = 1;
    ch.RxFre.SetAscii(QStringLiteral("14%1%2250").arg(i + 5).arg(2 * i + 1));
    // Offset for i = 0 is "00" + "1" + "2" + "000" = "0012000".
    ch.OffsetFre.SetAscii(QStringLiteral("00%1%2000").arg(i + 1).arg(i + 2));
    // The k % 2 terms alternate 1, 2, 1 across the three channels, so each channel differs from
    // its neighbour.
    ch.OffsetDir = static_cast<int16_t>(1 + k % 2);
    ch.CHName.SetBytes(names[i]);
    ch.FreStep = static_cast<int16_t>(2 + k);
    ch.WideNarrow = static_cast<int16_t>(1 + k % 2);
    ch.Power = static_cast<int16_t>(1 + k);
    ch.De_CTC_Type = static_cast<int16_t>(1 + k % 2);
    ch.De_CTCSS = static_cast<int16_t>(7 + k);
    ch.De_CDCSS = static_cast<int16_t>(20 + k);
    ch.De_CDCSS_Inv = static_cast<int16_t>(k % 2);
    // The encode tone type runs 2, 1, 2, the opposite of the decode type on the same channel.
    ch.En_CTC_Type = static_cast<int16_t>(2 - k % 2);
    ch.En_CTCSS = static_cast<int16_t>(30 + k);
    ch.En_CDCSS = static_cast<int16_t>(101 + k);
    ch.En_CDCSS_Inv = static_cast<int16_t>(1 - k % 2);
    ch.OptSig = static_cast<int16_t>(1 + k);
    ch.DTMFCodeNo = static_cast<int16_t>(4 + k);
    ch.TwoToneNo = 2;
    ch.FiveToneNo = 1;
    ch.SqlMode = static_cast<int16_t>(1 + k);
    ch.PTTID = static_cast<int16_t>(1 + k);
    ch.BusyLock = static_cast<int16_t>(1 + k % 2);
    // Scrambler values 3, 7, 11.
    ch.Scrambler = static_cast<int16_t>(3 + 4 * k);
    // Each box of a channel unlike its neighbour; the last channel has them all ticked (and prints
    // talkaround alone, as the dialog shows it).
    ch.TxInhibit = static_cast<int16_t>(i != 1);
    ch.Compander = static_cast<int16_t>(i != 0);
    ch.Reverse = static_cast<int16_t>(i != 1);
    ch.Talkaround = static_cast<int16_t>(i != 0);
    ch.ScanSkip = static_cast<int16_t>(1 + k % 2);
  }

  // Options: list i shows item 1 + i modulo the items after the first, another than its neighbour's.
  SettingsPart& s = r.SettingsPart;
  OptionData& o = s.OptionData;
  for (std::size_t i = 0; i < OptionLists.size(); ++i) {
    const auto items = static_cast<std::size_t>(OptionLists[i].Items(lang).size());
    // Values run from 1 to items - 1, so item 0, the first, is never chosen. For a list of 4 items
    // and i = 5: 1 + 5 % 3 = 3.
    o.*OptionLists[i].Field = static_cast<int16_t>(1 + i % (items - 1));
  }
  // These assignments come after the loop, so any of these fields that is also in the option lists
  // keeps the value set here.
  o.DisplayMode = 1;  // the display detail runs on after it
  o.LongPressTime = 20;
  o.PowerOnText.SetBytes("Hi Yuki");
  o.KeyLock = 1;
  o.ClearMemoryLock = 1;
  o.MicLock = 0;  // unlike its neighbours
  o.SetupLock = 1;

  DtmfData& d = s.DtmfData;
  // Codes are 1000 + 37m: m = 0 gives "1000" and m = 3 gives "1111". Each CodeLen is taken from
  // the code text, so the length matches the digits stored.
  for (std::size_t m = 0; m < d.DTMFCode.size(); ++m) {
    const QByteArray code = QByteArray::number(static_cast<int>(1000 + 37 * m));
    d.DTMFCode[m].Code.SetBytes(code);
    d.DTMFCode[m].CodeLen = static_cast<int16_t>(code.size());
  }
  d.PTTIDBegin.Code.SetBytes("12AB");
  d.PTTIDBegin.CodeLen = 4;
  d.PTTIDEnd.Code.SetBytes("34CD5");
  d.PTTIDEnd.CodeLen = 5;
  d.KillCode.Code.SetBytes("9081");
  d.KillCode.CodeLen = 4;
  d.StunCode.Code.SetBytes("7265");
  d.StunCode.CodeLen = 4;
  d.ANI = 1;
  // Each DTMF setting gets its own value, so one row that prints another field's value would show
  // in the pinned lines.
  d.SendTime = 3;
  d.PTTIDMode = 2;
  d.SelfID.SetBytes("472");
  d.Separator = 12;
  d.GroupCode = 13;
  d.DecodeResponse = 2;
  d.FirstDigitDelay = 37;
  d.PreSendDelay = 2;
  d.ResetTime = 123;
  d.PostSendDelay = 77;
  d.PauseTime = 9;
  d.SideTone = 1;

  TwoToneData& t = s.TwoToneData;
  t.DecodeTone1.value = 10123;
  t.DecodeTone2.value = 20456;
  t.ToneFormat = 3;
  t.DecodeResponse = 2;
  t.SideTone = 1;
  t.ToneA = 3391;
  t.ToneB = 4328;
  t.ToneC = 5439;
  t.ToneD = 6540;
  t.Time1 = 17;
  t.Time2 = 23;
  t.Time3 = 41;
  t.Time4 = 7;
  t.Time5 = 97;
  // Only the first five two-tone entries hold data. The rest are flagged empty with zero dividers
  // and tones and no name.
  for (std::size_t e = 0; e < t.Entry.size(); ++e) {
    TwoToneEntry& entry = t.Entry[e];
    entry.EmptyFlag = e < 5 ? 0 : 1;
    entry.Divider1.value = static_cast<uint16_t>(e < 5 ? 700 + e : 0);
    entry.Divider2.value = static_cast<uint16_t>(e < 5 ? 800 + e : 0);
    entry.Tone1.value = static_cast<uint16_t>(e < 5 ? 3000 + 111 * e : 0);
    entry.Tone2.value = static_cast<uint16_t>(e < 5 ? 9000 - 123 * e : 0);
    entry.Name.SetBytes(e < 5 ? QByteArray("Tw") + QByteArray::number(static_cast<int>(e * 7)) : QByteArray());
  }

  FiveToneData& f = s.FiveToneData;
  f.Standard = 3;
  f.DecodeResponse = 1;
  f.ToneTime = 45;
  f.SelfID.SetBytes("73519");
  f.SelfIDLen = 5;
  f.Time1 = 37;
  f.Time2 = 8;
  f.Time3 = 13;
  f.Time4 = 21;
  f.FirstDigitDelay = 17;
  f.PauseTime = 6;
  f.PauseCode = 12;
  f.FirstCodeDelay = 9;
  f.SideTone = 1;
  r.FiveToneDecodeTime = 11;
  // Function cycles through 8 values and Response through 3. Codes are 40000 + 1237n, so n = 2
  // gives "42474", with the name "Dc2".
  for (std::size_t n = 0; n < f.InfoCode.size(); ++n) {
    FiveToneInfoCode& code = f.InfoCode[n];
    code.Function = static_cast<uint8_t>(n % 8);
    code.Response = static_cast<uint8_t>(n % 3);
    const QByteArray digits = QByteArray::number(static_cast<int>(40000 + 1237 * n));
    code.Code.SetBytes(digits);
    code.CodeLen = static_cast<uint8_t>(digits.size());
    code.Name.SetBytes(QByteArray("Dc") + QByteArray::number(static_cast<int>(n)));
  }
  // Fills one five-tone code and marks it as not empty. The length comes from the code text.
  const auto fiveToneCode = [](FiveToneCode& c, const QByteArray& code, int standard, int toneTime, const QByteArray& name) {
    c.EmptyFlag = 0;
    c.Code.SetBytes(code);
    c.CodeLen = static_cast<uint8_t>(code.size());
    c.Standard = static_cast<uint8_t>(standard);
    c.ToneTime = static_cast<uint8_t>(toneTime);
    c.Name.SetBytes(name);
  };
  fiveToneCode(f.PTTIDBegin, "24680", 5, 55, "");
  fiveToneCode(f.PTTIDEnd, "13579", 7, 65, "");
  // Fills every ninth call-list entry (0, 9, …, 45), so CallList needs at least 46 entries. Entry
  // i = 0 gets code 11114, standard 2 and tone time 35; entry i = 5 gets 66669, standard 7 and
  // tone time 85.
  for (std::size_t i = 0; i < 6; ++i) {
    fiveToneCode(f.CallList[i * 9], QByteArray::number(static_cast<int>(11111 * (i + 1) + 3)), static_cast<int>(2 + i),
                 static_cast<int>(35 + 10 * i), QByteArray("Ca") + QByteArray::number(static_cast<int>(i)));
  }

  for (std::size_t e = 0; e < r.CommBook.size(); ++e) {
    CommBookEntry& entry = r.CommBook[e];
    entry.BookNo = static_cast<int16_t>(e);
    // right(5) keeps the last five digits. For e = 600: 10000 + 103800 = 113800, which becomes
    // "13800".
    entry.CallID.SetBytes(QByteArray::number(static_cast<int>(10000 + 173 * e)).right(5));
    entry.CallName.SetBytes(QByteArray("Bk") + QByteArray::number(static_cast<int>(e * 3)));
  }

  EmbeddedInfo& info = cfg.EmbeddedInfo;
  // Every embedded-info text gets a distinct value, so each row of that section can be told apart.
  info.BandIndex = 1;
  info.AreaCode = QStringLiteral("AR42");
  info.SerialNo = QStringLiteral("SN90817");
  info.FactoryDate = QStringLiteral("2024-05-06");
  info.RepairDate = QStringLiteral("2025-07-08");
  info.RepairReason = QStringLiteral("Knob loose");
  info.Version = QStringLiteral("V3.14");
  info.BatchNo = QStringLiteral("BT-77");
  info.CustomerNo = QStringLiteral("CU-615");
  info.DealerNo = QStringLiteral("DL-208");
  info.StockInDate = QStringLiteral("2024-06-01");
  info.SaleDate = QStringLiteral("2024-09-12");
  info.Handler = QStringLiteral("Mira");

  AlertData& a = s.AlertData;
  // Each alarm and lone-worker field gets a value of its own, unlike its default.
  a.AlertMode = 2;
  a.AlertIDType = 1;
  a.AlertIDNo = 5;
  a.AlertTime = 17;
  a.AlertTxTime = 29;
  a.AlertRxTime = 43;
  a.AlertCHSelect = 1;
  a.AlertCH = 7;
  a.AlertCycle = 12;
  a.LoneWorker = 1;
  a.PreAlertTime = 61;
  a.LoneWorkerTime = 88;
}

// Both the writer and the check walk this array in this order, English first and then Chinese.
// Pinned must therefore hold 16 entries in the same order, and reordering this array without
// rewriting the table fails the Section check.
const std::pair<PrintSection, const char*> Sections[] = {
    {ChannelSection, "ChannelSection"},   {OptionSection, "OptionSection"},     {DtmfSection, "DtmfSection"},
    {TwoToneSection, "TwoToneSection"},   {FiveToneSection, "FiveToneSection"}, {CommBookSection, "CommBookSection"},
    {EmbeddedSection, "EmbeddedSection"}, {AlertSection, "AlertSection"}};

TEST_F(FilledReport, EverySectionPrintsItsPinnedLinesInBothLanguages) {
  // In write mode the table is regenerated in the same initializer form that
  // filled_report_lines.inc is included as, and the test is then skipped instead of compared.
  if (const char* out = std::getenv("TALDRIN_WRITE_REPORT_LINES")) {
    QFile file(QString::fromLocal8Bit(out));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (int langIndex : {LangTexts::English, LangTexts::Chinese}) {
      ctx.Lang.SetLanguage(langIndex);
      for (const auto& [section, name] : Sections) {
        // The entry name is the section name followed by the language, which is how failures are
        // labelled.
        file.write(QStringLiteral("    {%1, \"%2 %1\", {\n")
                       .arg(QLatin1String(name), langIndex == LangTexts::English ? QStringLiteral("English") : QStringLiteral("Chinese"))
                       .toUtf8());
        for (const QString& line : Lines(section)) {
          QString quoted = line;
          // Backslashes are escaped before quotes. The other order would double the backslashes
          // just added in front of each quote.
          quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
          file.write(("        \"" + quoted + "\",\n").toUtf8());
        }
        file.write("    }},\n");
      }
    }
    GTEST_SKIP() << "lines written to " << out;
  }
  // The row index advances through Pinned in step with the loops, one entry per section per
  // language.
  std::size_t row = 0;
  for (int langIndex : {LangTexts::English, LangTexts::Chinese}) {
    ctx.Lang.SetLanguage(langIndex);
    for (const auto& [section, name] : Sections) {
      ASSERT_LT(row, Pinned.size());
      const SectionLines& pinned = Pinned[row++];
      ASSERT_EQ(pinned.Section, section) << pinned.Name;
      const std::vector<QString> lines = Lines(section);
      // Compares up to the longer of the two lists. A missing or extra line compares against an
      // empty string, so the failure names the line index.
      for (std::size_t i = 0; i < std::max(lines.size(), pinned.Lines.size()); ++i) {
        const QString want = i < pinned.Lines.size() ? QString::fromUtf8(pinned.Lines[i]) : QString();
        const QString got = i < lines.size() ? lines[i] : QString();
        // Compared as std::string so gtest prints both texts in the failure message.
        EXPECT_EQ(got.toStdString(), want.toStdString()) << pinned.Name << ", line " << i;
      }
    }
  }
  // Fails if the table holds more entries than the loops consumed.
  EXPECT_EQ(row, Pinned.size());
}

// The value cells of a report's content, by the cell's name.
std::map<std::string, QString> ValueCells(const ReportContent& c) {
  // A later put with the same name overwrites the earlier cell, so cells with equal names count
  // once.
  std::map<std::string, QString> cells;
  const auto put = [&cells](const std::string& name, const QString& value) { cells[name] = value; };
  const auto pairs = [&put](const std::string& what, const auto& rows) {
    std::size_t i = 0;
    // The row index is part of the name, so two rows with the same label in one section stay
    // separate cells.
    for (const PrintLabelValue& row : rows) put(what + " " + std::to_string(i++) + " " + row.Label.toStdString(), row.Value);
  };
  for (std::size_t n = 0; n < c.Channels->Channels.size(); ++n) {
    const ChannelPrintFields& v = c.Channels->Channels[n].Values;
    const std::string at = "channel " + std::to_string(n) + " ";
    put(at + "rx", v.RxFre), put(at + "offset", v.Offset), put(at + "name", v.Name), put(at + "step", v.Step);
    put(at + "bandwidth", v.Bandwidth), put(at + "power", v.Power), put(at + "decode", v.DecodeTone);
    put(at + "encode", v.EncodeTone), put(at + "signalling", v.Signalling), put(at + "squelch", v.SquelchMode);
    put(at + "PTT ID", v.PttId), put(at + "busy lock", v.BusyLock), put(at + "scrambler", v.Scrambler);
    put(at + "inhibit", v.TxInhibit), put(at + "compander", v.Compander), put(at + "scan skip", v.ScanSkip);
    // Reverse and talkaround share one cell, so the check treats them as one printed value.
    put(at + "reverse or talkaround", v.Reverse + v.Talkaround);
  }
  put("power-on text", c.Options->PowerOnText.Value);
  pairs("option", c.Options->Options);
  pairs("option switch", c.Options->Switches);
  pairs("DTMF", c.Dtmf->Settings);
  pairs("DTMF code", c.Dtmf->Codes);
  pairs("2-Tone decode", c.TwoTone->Decode);
  pairs("2-Tone list", c.TwoTone->List);
  pairs("5-Tone", c.FiveTone->Settings);
  for (std::size_t n = 0; n < c.FiveTone->Decode.size(); ++n) {
    const FiveToneDecodeRow& row = c.FiveTone->Decode[n];
    put("5-Tone decode " + std::to_string(n), row.Function + u'|' + row.Response + u'|' + row.Code + u'|' + row.Name);
  }
  for (std::size_t n = 0; n < c.FiveTone->Ptt.size(); ++n) {
    const FiveTonePttRow& row = c.FiveTone->Ptt[n];
    put("5-Tone PTT ID " + std::to_string(n), row.Code + u'|' + row.Standard + u'|' + row.ToneLength);
  }
  pairs("embedded", c.Embedded->Rows);
  pairs("alarm", c.Alert->Alarm);
  pairs("lone worker", c.Alert->LoneWorker);
  return cells;
}

// The record is filled: each value cell of a section prints another text than the same cell of a
// record of defaults with the same channel numbers and frequencies, and none is empty.
TEST_F(FilledReport, EveryValueCellDiffersFromTheDefaultRecord) {
  // The plain context repeats the fixture's setup with a default record. It copies the model name,
  // channel count, numbers and receive frequencies, so both reports have the same layout and cell
  // names.
  TestContext plain;
  InitPrintTexts(plain.ctx.PrintTexts);
  plain.ctx.Bands.SetBandLimits(0);
  plain.ctx.Link.ModelName = ctx.Link.ModelName;
  InitRadioData(plain.ctx.Config);
  plain.ctx.Config.RadioData.NormalCHCount = ctx.Config.RadioData.NormalCHCount;
  for (std::size_t i = 0; i < 3; ++i) {
    FreData& ch = plain.ctx.Config.NormalChannels[i];
    ch = FreData{};
    ch.CHNo = ctx.Config.NormalChannels[i].CHNo;
    ch.CHUsed = 1;
    ch.RxFre = ctx.Config.NormalChannels[i].RxFre;
  }
  const std::map<std::string, QString> filled = ValueCells(ReportContentFromContext(ctx, EveryBox()));
  const std::map<std::string, QString> defaults = ValueCells(ReportContentFromContext(plain.ctx, EveryBox()));
  // Both maps must name the same cells, otherwise defaults.at below would throw for a cell only
  // the filled report has.
  ASSERT_EQ(filled.size(), defaults.size());
  // Cells equal on purpose: the receive frequencies; a box left unticked to differ from its
  // neighbours; the model, which is the program's, not the record's.
  const std::string same[] = {"channel 0 rx", "channel 1 rx", "channel 2 rx", "channel 0 compander",
                              "channel 1 inhibit", "option switch 1 ", "embedded 3 "};
  for (const auto& [name, value] : filled) {
    const std::string& cell = name;
    if (std::any_of(std::begin(same), std::end(same), [&cell](const std::string& s) { return cell.rfind(s, 0) == 0; })) {
      continue;
    }
    // Trimmed first, so a cell that prints only spaces still counts as empty.
    EXPECT_FALSE(value.trimmed().isEmpty()) << name;
    EXPECT_NE(value.toStdString(), defaults.at(name).toStdString()) << name;
  }
}

}  // namespace
