#pragma once
// The fixed words of the print selection dialog and the printed report. They are built into the
// program in both languages rather than taken from the language files. Each table has three
// elements: [0] empty, [1] English, [2] Chinese, read with LangIndex, so a language change takes
// effect at the next read. A read outside a table is an error (std::out_of_range), which the
// print job reports as its failure; it is never quietly an empty text.

#include "app/print_state.h"

#include <QString>

#include <array>

using PrintTextTable = std::array<QString, 3>;

struct PrintTexts {
  static constexpr int PrintItemCount = 9;

  // [value + 1][LangIndex]: value 0 "OFF", value 1 "ON"; the other elements stay empty.
  std::array<PrintTextTable, 3> OffOnText;
  PrintTextTable FileNameText;
  PrintTextTable SelectAllButtonText;
  PrintTextTable ClearAllButtonText;
  PrintTextTable SetupButtonText;
  // The captions of the print selection's boxes before the alarm's, indexed by PrintSection; the
  // 5-Tone, communication book and embedded message ones are also the headings of their sections.
  std::array<PrintTextTable, PrintItemCount> PrintItemText;
  PrintTextTable PrintTitleText;
  PrintTextTable OkButtonText;
  PrintTextTable CancelButtonText;
  PrintTextTable ModelTypeText;
  PrintTextTable SelectPrintItemsText;

  const PrintTextTable& FiveToneText() const { return PrintItemText[FiveToneSection]; }
  const PrintTextTable& CommBookText() const { return PrintItemText[CommBookSection]; }
  const PrintTextTable& EmbeddedMessageText() const { return PrintItemText[EmbeddedSection]; }
};

// Fills every table, English into element 1 and Chinese into element 2.
void InitPrintTexts(PrintTexts& texts);

// The element of a table; throws std::out_of_range for an index outside 0..2.
const QString& PrintText(const PrintTextTable& table, int langIndex);
// OffOnText(value + 1, langIndex): "OFF"/"ON" for 0 and 1, "" for -1; throws std::out_of_range
// for any value or language outside the table.
const QString& OffOnText(const PrintTexts& texts, int value, int langIndex);

// The on/off text of a switch value for a report cell: "OFF" or "ON" in the language, and an
// empty cell for any value outside the table (a damaged file), so the report goes on.
QString OffOnCell(const PrintTexts& texts, int value, int langIndex);
// The element of a table for a report cell; "" for an index outside it.
QString PrintCell(const PrintTextTable& table, int langIndex);
