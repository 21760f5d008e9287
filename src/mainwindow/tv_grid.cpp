/*
 * Stores edited text into a TV list entry, marking it used or cleared, and gives the wrap-around
 * row order that Enter follows.
 */
#include "mainwindow/tv_grid.h"

#include "app/band_rules.h"
#include "app/freq_forms.h"
#include "app/notifier.h"
#include "app/value_warnings.h"

bool CommitTvText(ConfigData& cfg, const BandRules& rules, Notifier& notify, int row, const QString& text) {
  if (row < 1 || row > TvLastRow) return false;
  // Rows count from 1 and entries from 0, so row 5 writes entry 4.
  const auto e = static_cast<std::size_t>(row - 1);
  TvEntry& entry = cfg.RadioData.TvList[e];
  entry.TvNo = static_cast<int16_t>(row);
  HeldRangeWarning held(rules.Warnings(), CorrectedFieldTexts::Tv, text);
  const QString code = text.isEmpty() ? QString() : FreShowTo8(held.Stored(CheckTvFreText(text, rules)));
  const QString trimmed = TrimNullStr(code);
  // A code that trims to empty or to EmptyCodeFre counts as no frequency.
  if (!trimmed.isEmpty() && trimmed != QLatin1String(EmptyCodeFre)) {
    entry.TvUsed = 1;
  } else if (e == TvVfoIndex) {
    notify.Show(QStringLiteral("TV VFO can't be null!"), QString(), Notifier::Icon::None, Notifier::Buttons::Ok);
    return false;
  } else {
    entry.TvUsed = 0;
  }
  // The stored code is padded with spaces to 8 characters.
  entry.TvFre.SetAscii(code.leftJustified(8, QLatin1Char(' ')));
  return true;
}

int TvNextRow(int row) { return row >= TvLastRow ? 1 : row + 1; }
