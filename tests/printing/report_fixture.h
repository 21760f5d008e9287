#pragma once
// A fresh context with the report texts, and the report of chosen sections drawn on the
// recording surface.

#include "printing/recording_surface.h"
#include "printing/report_adapters.h"
#include "printing/report_dialog_texts.h"
#include "printing/report_sections.h"
#include "support/test_context.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

struct ReportTest : ::testing::Test, TestContext {
  ReportTest() {
    InitPrintTexts(ctx.PrintTexts);
    ctx.Bands.SetBandLimits(0);
    ctx.Link.ModelName = QStringLiteral("Brenvik");
  }

  using Selection = std::array<int16_t, PrintState::FlagCount>;

  // The boxes of these sections ticked.
  static Selection Flags(std::initializer_list<PrintSection> sections) {
    Selection selection{};
    for (PrintSection s : sections) selection[s] = 1;
    return selection;
  }
  // Every box ticked, the hidden ones too, as Select All leaves them.
  static Selection EveryBox() {
    Selection selection{};
    selection.fill(1);
    return selection;
  }

  RecordingSurface Print(const Selection& selection, int width = 15704, int height = 10772) {
    RecordingSurface surface(width, height);
    PrintReportPages(surface, ReportHeaderFromContext(ctx, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))),
                     ReportContentFromContext(ctx, selection));
    return surface;
  }
  RecordingSurface Print(std::initializer_list<PrintSection> sections, int width = 15704, int height = 10772) {
    return Print(Flags(sections), width, height);
  }

  // Appends a channel in use with this number.
  FreData& AddChannel(int number) {
    int16_t& count = ctx.Config.RadioData.NormalCHCount;
    FreData& ch = ctx.Config.NormalChannels[static_cast<std::size_t>(count++)];
    ch = FreData{};
    ch.CHNo = static_cast<int16_t>(number);
    ch.CHUsed = 1;
    ch.RxFre.SetAscii(QStringLiteral("043512500"));
    ch.OffsetFre.SetAscii(QStringLiteral("000500000"));
    ch.CHName.SetBytes("CH");
    return ch;
  }

  // The texts drawn on one line of a page, left to right.
  static std::vector<RecordingSurface::Text> LineOf(const RecordingSurface& s, const RecordingSurface::Text& t) {
    std::vector<RecordingSurface::Text> line;
    for (const auto& u : s.texts) {
      if (u.Page == t.Page && u.Y == t.Y) line.push_back(u);
    }
    std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.X < b.X; });
    return line;
  }

  // A line is exactly these texts at these percentages of the width, left to right.
  struct Cell {
    int Percent;
    QString Text;
  };
  static void ExpectLine(const std::vector<RecordingSurface::Text>& line, std::initializer_list<Cell> cells,
                         int width = 15704) {
    ASSERT_EQ(line.size(), cells.size());
    std::size_t i = 0;
    for (const Cell& c : cells) {
      EXPECT_EQ(line[i].X, width * c.Percent / 100) << c.Text.toStdString();
      EXPECT_EQ(line[i].Value, c.Text);
      ++i;
    }
  }

  // Nothing but the footer reaches below 95 % of the height (a line is 240 twips).
  static void ExpectNothingBelowTheFoot(const RecordingSurface& s, int height) {
    for (const auto& t : s.texts) {
      if (t.Value.startsWith(QStringLiteral("- "))) continue;
      EXPECT_LE(t.Y + 240, height - height * 5 / 100) << t.Value.toStdString() << " on page " << t.Page;
    }
  }

  // The last page anything was drawn on.
  static int LastDrawnPage(const RecordingSurface& s) {
    int last = 0;
    for (const auto& t : s.texts) last = std::max(last, t.Page);
    return last;
  }
};
