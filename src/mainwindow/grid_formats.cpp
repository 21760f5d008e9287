/*
 * Builds the texts of the main channel grid: row counts and labels for each channel table, one
 * row's cell texts from a FreData, the tone and power cells, and the window caption. Every table
 * has its channel count plus one rows, and row 0 carries no channel. ChannelOfRow and
 * NormalRowIndexes map grid rows to stored channels. Normal channels are found by their CHNo,
 * while limit and hyper channels are found by position, with row r at index r-1.
 */
#include "mainwindow/grid_formats.h"

#include "app/band_rules.h"
#include "app/channel_tables.h"
#include "app/channel_lists.h"
#include "app/dialog_state.h"
#include "app/freq_forms.h"
#include "app/lang_texts.h"
#include "app/legacy_codec.h"
#include "app/vb_number.h"

#include <algorithm>

namespace {

constexpr int NormalRows = MaxNormalChannels + 1;
constexpr int LimitRows = LimitChannelCount + 1;
constexpr int HyperRows = HyperChannelCount + 1;
constexpr int TvVfoRow = TvEntryCount;  // row 129

// Offset direction 1 subtracts the offset from the receive frequency, direction 2 adds it, and any
// other direction shows the receive text unchanged. For example, receive 145.5 with offset 0.6 and
// direction 1 gives 144.90000.
QString TransmitText(const FreData& ch, const QString& rxShow, const BandRules& rules) {
  // A channel with no receive frequency gets an empty transmit cell too.
  if (rxShow.isEmpty()) return QString();
  if (ch.OffsetDir != 1 && ch.OffsetDir != 2) return rxShow;
  const double rx = ToDouble(rxShow);
  const double offset = ToDouble(OffsetDataToShow(TrimNullStr(ch.OffsetFre), rules));
  return FormatNumber(ch.OffsetDir == 1 ? rx - offset : rx + offset, u"#.00000");
}

// The packed fields show as the radio receives them: a value outside its list as the first item.
QString PowerText(int16_t value, const ChannelRowLists& lists) {
  // Value 0 shows the low text, 1 and 2 show the middle text followed by "1" or "2", and 3 shows
  // the high text.
  return ItemAtOrFirst({lists.PowerLow, lists.PowerMid + QLatin1Char('1'), lists.PowerMid + QLatin1Char('2'),
                        lists.PowerHigh},
                       value);
}

}  // namespace

int GridRowCount(int tableType) {
  switch (tableType) {
    case NormalTable: return NormalRows;
    case LimitTable: return LimitRows;
    case HyperSet1Table:
    case HyperSet2Table: return HyperRows;
    default: return 0;
  }
}

QString GridRowLabel(int tableType, int row, const BandRules& rules) {
  // Row 0 and rows past the table's end get an empty label.
  if (row < 1 || row >= GridRowCount(tableType)) return QString();
  switch (tableType) {
    case NormalTable: return QString::number(row);
    // Limit labels count from 0, so grid row 1 shows limit channel 0.
    case LimitTable: return LimitChannelLabel(row - 1);
    default: return rules.HyperBandCaption(row);
  }
}

QString TvRowLabel(int row) {
  // The last row, TvVfoRow, is labelled VFO; rows 1 to TvVfoRow-1 show their number.
  if (row < 1 || row > TvVfoRow) return QString();
  return row == TvVfoRow ? QStringLiteral("VFO") : QString::number(row);
}

ChannelRowLists MakeChannelRowLists(const LangTexts& lang, const QStringList& ctcss) {
  ChannelRowLists lists;
  lists.Steps = StepTexts();
  lists.Ctcss = ctcss;
  lists.Dcs = DcsCodeTexts();
  lists.NoneText = lang.GetLangText(1206);
  lists.PowerLow = lang.GetLangText(1204);
  lists.PowerMid = lang.GetLangText(1221);
  lists.PowerHigh = lang.GetLangText(1205);
  return lists;
}

// Type 1 shows the CTCSS item, type 2 shows the DCS code with a leading D, and any other type
// shows the none text.
QString ToneCellText(int16_t type, int16_t ctcss, int16_t dcs, int16_t inverted, const ChannelRowLists& lists) {
  switch (type) {
    case 1: return ItemAtOrFirst(lists.Ctcss, ctcss);
    case 2: {
      QString code = QLatin1Char('D') + ItemAtOrFirst(lists.Dcs, dcs);
      // An inverted code has its trailing N replaced by I. A code that does not end in N is left
      // as it is.
      if (ShownTicked(inverted) && code.endsWith(QLatin1Char('N'))) code.back() = QLatin1Char('I');
      return code;
    }
    default: return lists.NoneText;
  }
}

ChannelRowTexts FormatChannelRow(const FreData& ch, const ChannelRowLists& lists, const BandRules& rules,
                                 const LegacyCodec& codec) {
  ChannelRowTexts t;
  const QString rxShow = FreDataToShow(TrimNullStr(ch.RxFre), rules);
  // Cells 0 and 6 get no text here.
  t[1] = rxShow;
  t[2] = TransmitText(ch, rxShow, rules);
  t[3] = TrimNullStr(codec.Decode(ch.CHName.Raw()));
  t[4] = ItemAt(lists.Steps, ch.FreStep);
  t[5] = ItemAtOrFirst(BandwidthCellTexts(), ch.WideNarrow);
  t[7] = PowerText(ch.Power, lists);
  t[8] = ToneCellText(ch.De_CTC_Type, ch.De_CTCSS, ch.De_CDCSS, ch.De_CDCSS_Inv, lists);
  t[9] = ToneCellText(ch.En_CTC_Type, ch.En_CTCSS, ch.En_CDCSS, ch.En_CDCSS_Inv, lists);
  t[10] = ChannelSignallingText(ch.OptSig, ch.DTMFCodeNo, ch.TwoToneNo, ch.FiveToneNo, lists.NoneText);
  return t;
}

const FreData* ChannelOfRow(const ConfigData& cfg, int row) {
  if (row < 1 || row >= GridRowCount(cfg.ChannelTableType)) return nullptr;
  const auto at = static_cast<std::size_t>(row - 1);
  const FreData* r = nullptr;
  switch (cfg.ChannelTableType) {
    case NormalTable: {
      // The count is clamped to 0..MaxNormalChannels, so a stored count past the array cannot
      // index beyond it.
      const int count = std::clamp<int>(cfg.RadioData.NormalCHCount, 0, MaxNormalChannels);
      for (int i = 0; i < count; ++i) {
        // When several channels bear the same number, the first one in the array is returned.
        if (cfg.NormalChannels[static_cast<std::size_t>(i)].CHNo == row) return &cfg.NormalChannels[static_cast<std::size_t>(i)];
      }
      return nullptr;
    }
    case LimitTable: r = &cfg.RadioData.LimitChannels[at]; break;
    case HyperSet1Table: r = &cfg.RadioData.HyperSets[0].HyperCH[at]; break;
    case HyperSet2Table: r = &cfg.RadioData.HyperSets[1].HyperCH[at]; break;
    default: return nullptr;
  }
  // Limit and hyper tables hold a record in every slot; only records with CHUsed equal to 1 count
  // as channels.
  return r->CHUsed == 1 ? r : nullptr;
}

std::vector<int> NormalRowIndexes(const ConfigData& cfg) {
  // Indexed by channel number, with -1 for a number that no channel bears.
  std::vector<int> rows(NormalRows, -1);
  const int count = std::clamp<int>(cfg.RadioData.NormalCHCount, 0, MaxNormalChannels);
  for (int i = 0; i < count; ++i) {
    const int number = cfg.NormalChannels[static_cast<std::size_t>(i)].CHNo;
    // Numbers outside 1..MaxNormalChannels have no row and are skipped.
    if (number < 1 || number > MaxNormalChannels) continue;
    int& slot = rows[static_cast<std::size_t>(number)];
    // A duplicate number keeps the first array index, the same channel that ChannelOfRow finds.
    if (slot < 0) slot = i;
  }
  return rows;
}

QString MainCaption(const QString& modelDisplayName, const QString& dataFileText, const QString& dataFileName) {
  // For example, model M, label F and name a.dat produce the fixed prefix followed by
  // [M][F:a.dat].
  return QStringLiteral("Veskor[") + modelDisplayName + QStringLiteral("][") + dataFileText + QLatin1Char(':') +
         dataFileName + QLatin1Char(']');
}

QString TvCellText(const TvEntry& entry, const BandRules& rules) {
  // Only entries with TvUsed equal to 1 show a frequency; any other entry shows an empty cell.
  return entry.TvUsed == 1 ? Fre8ToShow(TrimNullStr(entry.TvFre), rules) : QString();
}
