#pragma once
// The TV list grid's editor: what a committed frequency stores and where Enter moves.

#include "app/config_data.h"

#include <QString>

class BandRules;
class Notifier;

inline constexpr int TvLastRow = TvEntryCount;  // row 129, the TV VFO

// Stores the edited text into TV list row 1..129 (entry row - 1): a number is held within
// 10.0..999.0 MHz (with the range warning when moved); an empty text clears a TV channel. The TV
// VFO cannot be cleared: "TV VFO can't be null!" is shown and it keeps its frequency. Returns
// false when nothing was stored (that refusal, or a row outside the list).
bool CommitTvText(ConfigData& cfg, const BandRules& rules, Notifier& notify, int row, const QString& text);

// The row Enter moves to: the next one, from the last back to row 1.
int TvNextRow(int row);
