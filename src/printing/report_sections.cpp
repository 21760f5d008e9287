/*
 * Lays out each report section from its filled content onto pages through ReportWriter. Every
 * section opens with BeginSection, which draws the page header and heading and installs a
 * continuation that the writer runs when a row spills to a new page. It closes with EndSection,
 * which draws the footer, defers the next page and clears the continuation. A row is a BeginRow
 * followed by Cells at width percentages, and asking for more than one line keeps a caption or
 * column header with what follows it. PrintReportPages calls the sections in a fixed order.
 */
#include "printing/report_sections.h"

#include <initializer_list>
#include <utility>

namespace {

using CellList = std::initializer_list<std::pair<int, QString>>;

// A row of cells at percentages of the width.
void Row(ReportWriter& w, CellList cells, int lines = 1) {
  // The line count sets only how much room must remain, not how far the row moves: each Cell
  // returns to the row's top, so the row always advances one line. A count of 2 keeps a column
  // header on the same page as its first entry.
  w.BeginRow(lines);
  for (const auto& [percent, text] : cells) w.Cell(percent, text);
}

// Every section begins on a page of its own with the page header and its heading; a row that
// moves to a new page repeats the heading.
void BeginSection(ReportWriter& w, const QString& heading) {
  w.PageHeader();
  w.Heading(heading);
  // The heading is captured by value because it must still exist when a later row spills; the
  // writer is captured by reference and lives until EndSection clears the continuation.
  w.SetContinuation([&w, heading] { w.Heading(heading); });
}

void EndSection(ReportWriter& w) {
  w.PageFooter();
  // The next section's PageHeader then begins the new page; clearing the continuation keeps this
  // section's heading from following a spill in the next section.
  w.RequestNewPage();
  w.SetContinuation({});
}

void LabelValueRows(ReportWriter& w, const std::vector<PrintLabelValue>& rows, int labelAt, int valueAt) {
  for (const PrintLabelValue& r : rows) Row(w, {{labelAt, r.Label}, {valueAt, r.Value}});
}

// Three rows of two label-value pairs at 10, 35, 55 and 75 %.
void PairRows(ReportWriter& w, const std::array<PrintLabelValue, 6>& pairs) {
  for (std::size_t i = 0; i < pairs.size(); i += 2) {
    Row(w, {{10, pairs[i].Label}, {35, pairs[i].Value}, {55, pairs[i + 1].Label}, {75, pairs[i + 1].Value}});
  }
}

// BeginRow reserves all eleven lines before the title is drawn, so the ten Rows after it always
// fit and the block never splits.
constexpr int ChannelBlockLines = 11;  // the title line and ten rows

}  // namespace

void PrintChannelSection(ReportWriter& w, const ChannelSectionContent& c) {
  const ChannelPrintCaptions& k = c.Captions;
  // With no channels only the heading prints, with one empty line instead of two, and no
  // continuation is set because no row can spill.
  if (c.Channels.empty()) {
    w.PageHeader();
    w.Heading(k.Heading, 1);
    EndSection(w);
    return;
  }
  BeginSection(w, k.Heading);
  for (const ChannelPrintRow& ch : c.Channels) {
    // The block stays together: the title never stands alone at the foot of a page.
    w.BeginRow(ChannelBlockLines);
    w.PrintLine(w.Column(5), k.ChannelWord + QLatin1Char(' ') + ch.Label);
    const ChannelPrintFields& l = k.Labels;
    const ChannelPrintFields& v = ch.Values;
    Row(w, {{10, l.RxFre}, {30, v.RxFre}, {55, l.Offset}, {75, v.Offset}});
    Row(w, {{10, l.Name}, {30, v.Name}, {55, l.Step}, {75, v.Step}});
    Row(w, {{10, l.Bandwidth}, {30, v.Bandwidth}, {55, l.Power}, {75, v.Power}});
    Row(w, {{10, l.DecodeTone}, {30, v.DecodeTone}, {55, l.EncodeTone}, {75, v.EncodeTone}});
    Row(w, {{10, l.Signalling}, {30, v.Signalling}, {55, l.SquelchMode}, {75, v.SquelchMode}});
    Row(w, {{10, l.PttId}, {30, v.PttId}});
    Row(w, {{10, l.BusyLock}, {30, v.BusyLock}, {55, l.Scrambler}, {75, v.Scrambler}});
    Row(w, {{10, l.TxInhibit}, {30, v.TxInhibit}, {55, l.Compander}, {75, v.Compander}});
    Row(w, {{10, l.Reverse}, {30, v.Reverse}, {55, l.Talkaround}, {75, v.Talkaround}});
    Row(w, {{10, l.ScanSkip}, {30, v.ScanSkip}});
  }
  EndSection(w);
}

void PrintOptionSection(ReportWriter& w, const OptionSectionContent& c) {
  BeginSection(w, c.Heading);
  Row(w, {{10, c.PowerOnText.Label}, {35, c.PowerOnText.Value}});
  LabelValueRows(w, c.Options, 10, 50);
  LabelValueRows(w, c.Switches, 10, 55);
  EndSection(w);
}

void PrintDtmfSection(ReportWriter& w, const DtmfSectionContent& c) {
  BeginSection(w, c.Heading);
  LabelValueRows(w, c.Settings, 10, 50);
  LabelValueRows(w, c.Codes, 10, 35);
  EndSection(w);
}

void PrintTwoToneSection(ReportWriter& w, const TwoToneSectionContent& c) {
  BeginSection(w, c.Heading);
  // A tab caption keeps its three rows with it.
  w.BeginRow(4);
  w.PrintLine(w.Column(5), c.DecodeTab);
  PairRows(w, c.Decode);
  w.SkipLines(2);
  w.BeginRow(4);
  w.PrintLine(w.Column(5), c.ListTab);
  PairRows(w, c.List);
  for (std::size_t i = 0; i < c.Entries.size(); ++i) {
    const TwoTonePrintEntry& e = c.Entries[i];
    // Even entries start a line on the left, odd ones take its right half.
    const bool left = i % 2 == 0;
    // An odd entry calls no BeginRow, so its cells reuse the row top of the even entry before it.
    // Entries 0 and 1 share a line, and with an odd count the last line holds only a left half.
    if (left) w.BeginRow();
    const int base = left ? 10 : 55;
    // Offsets of 3, 10 and 17 % place the number, tones and name within either half: the right
    // half prints at 55, 58, 65 and 72 %.
    w.Cell(base, e.Number);
    w.Cell(base + 3, e.Tone1);
    w.Cell(base + 10, e.Tone2);
    w.Cell(base + 17, e.Name);
  }
  EndSection(w);
}

void PrintFiveToneSection(ReportWriter& w, const FiveToneSectionContent& c) {
  BeginSection(w, c.Heading);
  const auto& s = c.Settings;
  // With eleven settings, i runs 0, 2, 4, 6, 8, pairing 0-1 through 8-9; the loop stops at 10, and
  // that setting prints alone on the next line.
  for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
    Row(w, {{10, s[i].Label}, {35, s[i].Value}, {55, s[i + 1].Label}, {75, s[i + 1].Value}});
  }
  Row(w, {{10, s.back().Label}, {35, s.back().Value}});

  const auto decodeRow = [&w](const FiveToneDecodeRow& r, int lines) {
    Row(w, {{10, r.Number}, {25, r.Function}, {40, r.Response}, {60, r.Code}, {80, r.Name}}, lines);
  };
  // Decode and PTT rows that spill get only the section heading from BeginSection's continuation.
  decodeRow(c.DecodeHeader, c.Decode.empty() ? 1 : 2);
  for (const FiveToneDecodeRow& r : c.Decode) decodeRow(r, 1);

  const auto pttRow = [&w](const FiveTonePttRow& r, int lines) {
    Row(w, {{10, r.Label}, {35, r.Code}, {65, r.Standard}, {80, r.ToneLength}}, lines);
  };
  // Ptt always holds two rows, so this header always asks for two lines.
  pttRow(c.PttHeader, 2);
  for (const FiveTonePttRow& r : c.Ptt) pttRow(r, 1);
  w.SkipLines(2);

  const auto callHeader = [&w, &c](int lines) {
    const FiveToneCallRow& h = c.CallHeader;
    Row(w, {{10, h.Number}, {15, h.Code}, {55, h.Standard}, {70, h.ToneLength}, {92, h.Name}}, lines);
  };
  callHeader(c.Calls.empty() ? 1 : 2);
  // Set only after the call header is printed: if that header spills, it gets the section heading.
  // A call row that spills gets the continuation heading, two blank lines and the column header
  // again. callHeader is copied into the lambda and holds references to w and c.
  w.SetContinuation([&w, &c, callHeader] {
    w.Heading(c.ContinuationHeading);
    w.SkipLines(2);
    callHeader(1);
  });
  for (const FiveToneCallRow& r : c.Calls) {
    Row(w, {{10, r.Number}, {15, r.Code}, {55, r.Standard}, {70, r.ToneLength}, {92, r.Name}});
  }
  EndSection(w);
}

void PrintCommBookSection(ReportWriter& w, const CommBookSectionContent& c) {
  BeginSection(w, c.Heading);
  const CommBookPrintEntry& h = c.ColumnHeader;
  // The same three captions print twice, at 10/18/28 and at 38/46/56 %, one set for each column of
  // entries.
  const auto header = [&w, &h](int lines) {
    Row(w, {{10, h.Number}, {18, h.CallId}, {28, h.Name}, {38, h.Number}, {46, h.CallId}, {56, h.Name}}, lines);
  };
  // The left column takes half the entries, rounded up, and the right column takes the rest. With
  // five entries half is 3, so the rows pair 0-3 and 1-4, and row 2 holds only entry 2.
  const std::size_t half = (c.Entries.size() + 1) / 2;
  header(half > 0 ? 2 : 1);
  // A spilled row repeats the heading, with its two empty lines, and the column header.
  w.SetContinuation([&w, &c, header] {
    w.Heading(c.Heading);
    header(1);
  });
  for (std::size_t r = 0; r < half; ++r) {
    const CommBookPrintEntry& left = c.Entries[r];
    w.BeginRow();
    w.Cell(10, left.Number);
    w.Cell(18, left.CallId);
    w.Cell(28, left.Name);
    if (r + half < c.Entries.size()) {
      const CommBookPrintEntry& right = c.Entries[r + half];
      w.Cell(38, right.Number);
      w.Cell(46, right.CallId);
      w.Cell(56, right.Name);
    }
  }
  EndSection(w);
}

void PrintEmbeddedSection(ReportWriter& w, const EmbeddedSectionContent& c) {
  BeginSection(w, c.Heading);
  LabelValueRows(w, c.Rows, 10, 35);
  EndSection(w);
}

void PrintAlertSection(ReportWriter& w, const AlertSectionContent& c) {
  BeginSection(w, c.Heading);
  LabelValueRows(w, c.Alarm, 10, 45);
  // The lone-worker caption keeps its rows with it.
  w.BeginRow(1 + static_cast<int>(c.LoneWorker.size()));
  w.PrintLine(w.Column(10), c.LoneWorkerHeading);
  LabelValueRows(w, c.LoneWorker, 15, 50);
  EndSection(w);
}

int PrintReportPages(PageSurface& surface, const ReportHeaderTexts& header, const ReportContent& content) {
  ReportWriter w(surface, header);
  if (content.Channels) PrintChannelSection(w, *content.Channels);
  if (content.Options) PrintOptionSection(w, *content.Options);
  if (content.Dtmf) PrintDtmfSection(w, *content.Dtmf);
  if (content.TwoTone) PrintTwoToneSection(w, *content.TwoTone);
  if (content.FiveTone) PrintFiveToneSection(w, *content.FiveTone);
  if (content.CommBook) PrintCommBookSection(w, *content.CommBook);
  if (content.Embedded) PrintEmbeddedSection(w, *content.Embedded);
  if (content.Alert) PrintAlertSection(w, *content.Alert);
  // Pages begin only when something is drawn on them, so with no section present this returns 0.
  return w.PagesDrawn();
}
