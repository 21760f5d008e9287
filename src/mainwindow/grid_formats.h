#pragma once
// What the channel grid and the TV list grid show: the row count and row labels of each channel
// table, the grid colours, the texts of one channel row, and which record each row shows. The
// grid window only copies these texts into its cells.

#include "app/config_data.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class BandRules;
class LangTexts;
class LegacyCodec;

// Columns of the channel grid.
inline constexpr int ChannelGridColumns = 13;
inline constexpr int DialogColumn = 11;  // ">>": opens the channel dialog
inline constexpr int FillerColumn = 12;
inline constexpr int TvGridRows = 130;   // header, 128 TV channels, the TV VFO
inline constexpr int TvGridColumns = 2;
inline constexpr int SecondGridColumns = 3;

// A colour of the grids, as red, green and blue 0..255 (core code holds no QColor).
struct GridRgb {
  int Red = 0;
  int Green = 0;
  int Blue = 0;
  bool operator==(const GridRgb&) const = default;
};
inline constexpr GridRgb HeaderTextColor{0, 0, 155};
inline constexpr GridRgb RowLabelColor{0, 0, 255};
inline constexpr GridRgb EvenRowBackColor{250, 250, 240};

// Rows of the channel grid for a table, header row included; 0 for an unknown table.
int GridRowCount(int tableType);
// The label of a row (1..) of a table: "1".."758", "L1","U1".."L5","U5", or the band caption of
// a band-memory row; "" outside the table.
QString GridRowLabel(int tableType, int row, const BandRules& rules);
// "1".."128" and "VFO" for row 129 of the TV list grid; "" for other rows.
QString TvRowLabel(int row);

// The lists and language texts one row is formatted with, taken once per redraw.
struct ChannelRowLists {
  QStringList Steps;   // the step list, index = FreStep
  QStringList Ctcss;   // the CTCSS list, index = tone index (51 the user-defined tone)
  QStringList Dcs;     // the DCS list, index = code
  QString NoneText;    // text 1206
  QString PowerLow;    // text 1204
  QString PowerMid;    // text 1221 (followed by "1" or "2")
  QString PowerHigh;   // text 1205
};
// The grid's own lists and the current language's texts.
ChannelRowLists MakeChannelRowLists(const LangTexts& lang, const QStringList& ctcss);

// The texts of columns 1..10 of one channel (index = column; 0 and 6 unused, nullopt). A field
// packed with others into a byte of the image shows as the radio receives it: a value outside its
// list as the list's first item (the bandwidth, the power, the tone type, the DCS code, the DTMF
// code memory), an inversion flag as set for any value but 0.
using ChannelRowTexts = std::array<std::optional<QString>, 11>;
ChannelRowTexts FormatChannelRow(const FreData& ch, const ChannelRowLists& lists, const BandRules& rules,
                                 const LegacyCodec& codec);

// The tone cell of a type, tone index, DCS code and inversion flag.
QString ToneCellText(int16_t type, int16_t ctcss, int16_t dcs, int16_t inverted, const ChannelRowLists& lists);

// The record a row of the current table shows: a normal channel whose number is the row (the
// first in list order when a damaged file holds one number twice), a used limit or band-memory
// channel at row - 1; null otherwise.
const FreData* ChannelOfRow(const ConfigData& cfg, int row);

// For the normal table, the list index each row shows (index = row 1..758; -1 for none). Records
// whose number lies outside 1..758 are shown in no row; of two records with one number the first
// wins, as every channel operation finds the first.
std::vector<int> NormalRowIndexes(const ConfigData& cfg);

// The window caption: "Veskor[model][text 2012:file]".
QString MainCaption(const QString& modelDisplayName, const QString& dataFileText, const QString& dataFileName);

// The TV list cell of an entry: its frequency when used, else "".
QString TvCellText(const TvEntry& entry, const BandRules& rules);
