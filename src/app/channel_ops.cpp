/*
 * Implements single-channel edits on ConfigData for the table named by ChannelTableType. A lookup
 * resolves a number in one of two ways: by searching the first NormalCHCount normal records, or by
 * position in the limit and band-memory arrays. The setters copy a record, change the copy and
 * store it back. Frequency edits pass through BandRules checks wrapped in HeldRangeWarning, and a
 * transmit frequency is kept as an unsigned offset plus a direction. The clipboard functions work
 * only on normal channels and keep the normal list packed: they append at NormalCHCount and close
 * gaps on removal.
 */
#include "app/channel_ops.h"

#include "app/band_rules.h"
#include "app/channel_lists.h"
#include "app/channel_tables.h"
#include "app/edited_text.h"
#include "app/freq_forms.h"
#include "app/legacy_codec.h"
#include "app/notifier.h"
#include "app/shown_value.h"
#include "app/value_warnings.h"
#include "app/vb_number.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The largest combined value is 511 + 512 = 1023, which is code 777 inverted.
constexpr int CombinedToneMax = 2 * DcsCodeCount - 1;  // DCS code 0..511, plus 512 when inverted

std::size_t NormalCount(const ConfigData& cfg) {
  // A damaged count is clamped to 0..MaxNormalChannels, so the loops over the list never index
  // past the array.
  return static_cast<std::size_t>(std::clamp<int>(cfg.RadioData.NormalCHCount, 0, MaxNormalChannels));
}

// Index of the first normal channel with the number among the counted ones; -1 when none.
int FindNormal(const ConfigData& cfg, int number, bool usedOnly = false) {
  // This is a linear search that returns the first match, so a later record with the same number
  // is never reached through it.
  const std::size_t count = NormalCount(cfg);
  for (std::size_t i = 0; i < count; ++i) {
    const FreData& r = cfg.NormalChannels[i];
    if (r.CHNo == number && (!usedOnly || r.CHUsed == 1)) return static_cast<int>(i);
  }
  return -1;
}

int TableSize(int tableType) {
  switch (tableType) {
    case NormalTable: return MaxNormalChannels;
    case LimitTable: return LimitChannelCount;
    case HyperSet1Table:
    case HyperSet2Table: return HyperChannelCount;
    default: return 0;
  }
}

// The record of a limit or band-memory channel (position number - 1); null for the normal table,
// unknown tables and numbers outside the table.
FreData* PositionalRecord(ConfigData& cfg, int tableType, int number) {
  // Checking the range first keeps number - 1 inside the array; for example, 11 in the limit table
  // (10 channels) gives null.
  if (number < 1 || number > TableSize(tableType)) return nullptr;
  const auto at = static_cast<std::size_t>(number - 1);
  switch (tableType) {
    case LimitTable: return &cfg.RadioData.LimitChannels[at];
    case HyperSet1Table: return &cfg.RadioData.HyperSets[0].HyperCH[at];
    case HyperSet2Table: return &cfg.RadioData.HyperSets[1].HyperCH[at];
    default: return nullptr;
  }
}

const FreData* FindRecord(const ConfigData& cfg, int number) {
  if (cfg.ChannelTableType == NormalTable) {
    const int at = FindNormal(cfg, number);
    return at < 0 ? nullptr : &cfg.NormalChannels[static_cast<std::size_t>(at)];
  }
  // The const_cast only reuses the non-const lookup; the caller receives the record as const.
  return PositionalRecord(const_cast<ConfigData&>(cfg), cfg.ChannelTableType, number);
}

// A list index or code value typed as text, as a 16-bit integer (halves to even).
int16_t ToInt16(const QString& value) {
  // The text is trimmed, rounded half to even and clamped to int16. For example, "2.5" gives 2,
  // "3.5" gives 4 and "40000" gives 32767.
  const double v = ToDouble(value.trimmed());
  const int64_t n = RoundHalfEven(v);
  return static_cast<int16_t>(std::clamp<int64_t>(n, std::numeric_limits<int16_t>::min(),
                                                  std::numeric_limits<int16_t>::max()));
}

// Gives five decimals with at least one integer digit; for example, 0.6 becomes "0.60000".
QString Mhz(double value) { return FormatNumber(value, u"#0.00000"); }

// An offset as a channel stores it: the unsigned channel form and the direction that goes with
// it, so the transmit frequency the band check chose is kept.
void StoreOffset(FreData& r, const OffsetResult& offset) {
  r.OffsetFre.SetAscii(FreShowToData(offset.OffsetText));
  r.OffsetDir = offset.OffsetDir;
}

// Direction from where the transmit frequency lies: 0 equal, 1 below the receive frequency, 2 above.
int16_t DirectionOf(double rx, double tx) {
  if (rx == tx) return 0;
  return rx > tx ? 1 : 2;
}

}  // namespace

bool EncodeChannelName(const LegacyCodec& codec, const QString& text, FixedText<7>& name) {
  const std::optional<QByteArray> bytes = EncodeEdited(codec, name.Raw(), TrimNullStr(text), 7);
  if (!bytes) return false;
  name.SetBytes(*bytes);
  return true;
}

namespace {

void SetTone(FreData& r, bool decode, int subField, int16_t value) {
  // The references choose the decode or the encode set once, so each case below writes into the
  // chosen set.
  int16_t& type = decode ? r.De_CTC_Type : r.En_CTC_Type;
  int16_t& ctcss = decode ? r.De_CTCSS : r.En_CTCSS;
  int16_t& dcs = decode ? r.De_CDCSS : r.En_CDCSS;
  int16_t& inverted = decode ? r.De_CDCSS_Inv : r.En_CDCSS_Inv;
  switch (subField) {
    case ToneTypeField: type = value; break;
    case CtcssField: ctcss = value; break;
    case DcsField: {
      // The value is clamped to 0..1023 and then split. For example, 520 gives code 8 with the
      // inverted flag 1, and -5 gives code 0 with the flag 0.
      const int combined = std::clamp<int>(value, 0, CombinedToneMax);
      dcs = static_cast<int16_t>(combined % DcsCodeCount);
      inverted = static_cast<int16_t>(combined / DcsCodeCount);
      break;
    }
    default: break;
  }
}

// Column 1: the new receive frequency; the transmit frequency follows through the stored offset.
void SetReceive(FreData& r, const BandRules& rules, int tableType, int number, const QString& value) {
  HeldRangeWarning held(rules.Warnings(), CorrectedFieldTexts::Rx, value);
  r.RxFre.SetAscii(FreShowToData(held.Stored(rules.CheckRxFreText(value, true, tableType, number))));
  // The receive frequency and the offset are read back from the record in shown form, so
  // CalcOffset sees the checked frequency rather than the typed text.
  const QString rxShow = FreDataToShow(TrimNullStr(r.RxFre), rules);
  const QString offsetShow = OffsetDataToShow(TrimNullStr(r.OffsetFre), rules);
  OffsetResult offset = rules.CalcOffset(offsetShow, rxShow, r.OffsetDir, false, tableType, number);
  // The direction follows where the recomputed transmit frequency lies.
  const bool above = offset.OffsetDir == 0 || offset.OffsetDir == 2;
  // A zero offset gives direction 0. Otherwise a result of 1 stays 1, and 0 or 2 become 2, so a
  // nonzero offset never keeps direction 0.
  offset.OffsetDir = ToDouble(offset.OffsetText) == 0 ? int16_t{0} : int16_t{above ? int16_t{2} : int16_t{1}};
  StoreOffset(r, offset);
  r.WideNarrow = rules.WideNarrowRule(rxShow, r.WideNarrow);
}

// Column 2: a transmit frequency, stored as the offset and direction that reach it.
void SetTransmit(FreData& r, const BandRules& rules, int tableType, int number, const QString& value) {
  const QString rxShow = FreDataToShow(TrimNullStr(r.RxFre), rules);
  HeldRangeWarning heldTx(rules.Warnings(), CorrectedFieldTexts::Tx, value);
  const QString txShow = heldTx.Stored(rules.CheckTxFreText(value, true, tableType, number));
  QString offsetText;
  int16_t direction = r.OffsetDir;
  // If either text is empty, the offset text stays empty and the old direction goes to
  // CheckedOffset.
  if (!rxShow.isEmpty() && !txShow.isEmpty()) {
    const double rx = ToDouble(rxShow);
    const double tx = ToDouble(txShow);
    direction = DirectionOf(rx, tx);
    // The offset is the absolute difference. For example, rx 145.00000 and tx 144.40000 give
    // direction 1 and "0.60000".
    offsetText = Mhz(std::fabs(tx - rx));
  }
  StoreOffset(r, rules.CheckedOffset(offsetText, rxShow, direction, tableType, number));
}

}  // namespace

int ChannelTableSize(int tableType) { return TableSize(tableType); }

FreData* ChannelRecord(ConfigData& cfg, int tableType, int number) {
  if (tableType != NormalTable) return PositionalRecord(cfg, tableType, number);
  // A normal number outside 1..MaxNormalChannels is rejected before the search, so a damaged
  // record numbered 0 is never returned.
  if (number < 1 || number > MaxNormalChannels) return nullptr;
  const int at = FindNormal(cfg, number);
  return at < 0 ? nullptr : &cfg.NormalChannels[static_cast<std::size_t>(at)];
}

bool IsChannelUsed(const ConfigData& cfg, int number) { return IsChannelUsed(cfg, number, cfg.ChannelTableType); }

bool IsChannelUsed(const ConfigData& cfg, int number, int tableType) {
  if (number < 1 || number > TableSize(tableType)) return false;
  // A normal channel counts as present by its number alone, whatever its CHUsed value.
  if (tableType == NormalTable) return FindNormal(cfg, number) >= 0;
  const FreData* r = PositionalRecord(const_cast<ConfigData&>(cfg), tableType, number);
  return r && r->CHUsed == 1;
}

bool CopyChannel(ConfigData& cfg, int gridIndex, int number) {
  if (gridIndex != 0) return false;
  // Only a record with CHUsed 1 is taken. When there is none, CHUsed 0 marks the clipboard empty,
  // so a later paste removes its target.
  const int at = FindNormal(cfg, number, true);
  if (at < 0) {
    cfg.ChannelClipboard.CHUsed = 0;
    return false;
  }
  // The whole record is copied, including CHNo; a paste replaces the number.
  cfg.ChannelClipboard = cfg.NormalChannels[static_cast<std::size_t>(at)];
  return true;
}

bool CutChannel(ConfigData& cfg, int gridIndex, int number) {
  if (gridIndex != 0) return false;
  if (!CopyChannel(cfg, gridIndex, number)) return false;
  DeleteChannel(cfg, number, cfg.ChannelTableType);
  return true;
}

void PasteChannel(ConfigData& cfg, int gridIndex, int number) {
  if (gridIndex != 0) return;
  if (cfg.ChannelClipboard.CHUsed != 1) {
    // An empty clipboard turns the paste into a removal of the target channel.
    DeleteChannel(cfg, number, cfg.ChannelTableType);
    return;
  }
  if (number < 1 || number > MaxNormalChannels) return;
  const int at = FindNormal(cfg, number);
  FreData pasted = cfg.ChannelClipboard;
  pasted.CHNo = static_cast<int16_t>(number);
  if (at >= 0) {
    cfg.NormalChannels[static_cast<std::size_t>(at)] = pasted;
    return;
  }
  const std::size_t count = NormalCount(cfg);
  // This is reached only for a new number. A full list drops the paste without any message.
  if (count >= MaxNormalChannels) return;  // numbers are distinct, so a free number finds room
  // The channel is appended after the last counted record, so the list stays packed but is not
  // kept in number order.
  cfg.NormalChannels[count] = pasted;
  cfg.RadioData.NormalCHCount = static_cast<int16_t>(count + 1);
}

void DeleteChannel(ConfigData& cfg, int number, int tableType) {
  if (tableType == NormalTable) {
    const int at = FindNormal(cfg, number);
    if (at < 0) return;
    const std::size_t count = NormalCount(cfg);
    auto first = cfg.NormalChannels.begin();
    // Shifts the later records down one place over the removed one. For example, with count 5 and
    // at 1, records 2..4 move to 1..3 and the count becomes 4. The old last slot keeps a copy
    // outside the counted range.
    std::copy(first + at + 1, first + static_cast<std::ptrdiff_t>(count), first + at);
    cfg.RadioData.NormalCHCount = static_cast<int16_t>(count - 1);
    return;
  }
  if (tableType == LimitTable) {
    // A limit channel keeps its data and only loses its used flag.
    if (FreData* r = PositionalRecord(cfg, LimitTable, number)) r->CHUsed = 0;
  }
}

RxTextMeaning ReadRxText(const QString& text) {
  if (text.isEmpty()) return RxTextMeaning::Remove;
  // Any non-empty text that IsNumeric rejects is NotANumber.
  return IsNumeric(text) ? RxTextMeaning::Store : RxTextMeaning::NotANumber;
}

FreData NewBlankChannel(int number) {
  FreData r;
  r.CHNo = static_cast<int16_t>(number);
  r.CHUsed = 0;
  // The blank record is unused and marked to be skipped by scanning, with the empty-channel
  // frequency and a zero offset.
  r.ScanSkip = 1;
  r.RxFre.SetAscii(QString::fromLatin1(EmptyChannelFre));
  r.OffsetFre.SetAscii(QStringLiteral("000000000"));
  r.CHName.SetEmpty();
  r.En_CTCSS = 20;
  r.De_CTCSS = 20;
  return r;
}

namespace {

// A DCS code and its inversion flag as the DCS list shows them (and the radio receives them): a
// code outside 0..511 as the first, and inverted for any flag but 0.
int16_t ShownDcs(int16_t code, int16_t inverted) {
  // For example, code 23 with flag 1 gives 535, and code 600 with flag 0 gives 0.
  return static_cast<int16_t>((ShownTicked(inverted) ? DcsCodeCount : 0) + ShownItem(code, DcsCodeCount));
}

}  // namespace

int16_t GetChannelTone(const ConfigData& cfg, int number, const QString& fieldName) {
  const FreData* r = FindRecord(cfg, number);
  if (!r) return 0;
  if (fieldName == QLatin1String("De_CTC_Type")) return r->De_CTC_Type;
  if (fieldName == QLatin1String("De_CTCSS")) return r->De_CTCSS;
  // The DCS fields return the combined value, the same form that SetTone splits for DcsField.
  if (fieldName == QLatin1String("De_CDCSS")) return ShownDcs(r->De_CDCSS, r->De_CDCSS_Inv);
  if (fieldName == QLatin1String("En_CTC_Type")) return r->En_CTC_Type;
  if (fieldName == QLatin1String("En_CTCSS")) return r->En_CTCSS;
  if (fieldName == QLatin1String("En_CDCSS")) return ShownDcs(r->En_CDCSS, r->En_CDCSS_Inv);
  return 0;
}

bool SetChannelRxFre(ConfigData& cfg, const ChannelOpsEnv& env, int number, const QString& rxText) {
  const int table = cfg.ChannelTableType;
  if (number < 1 || number > TableSize(table)) return false;
  // Only a new normal number with room left in the list may be created; an existing channel is
  // changed through SetChannelField.
  if (table == NormalTable && (NormalCount(cfg) >= MaxNormalChannels || FindNormal(cfg, number) >= 0)) return false;
  if (!NewDefaultChannel(cfg, env.Rules, number)) return false;
  // Once NewDefaultChannel succeeds, the new normal channel is taken as the last counted record,
  // and a limit or band-memory channel is taken by position.
  FreData& r = table == NormalTable ? cfg.NormalChannels[NormalCount(cfg) - 1] : *PositionalRecord(cfg, table, number);
  // These lines override the defaults: the channel becomes used, with no offset and step and
  // bandwidth index 0, before the checks below.
  r.CHUsed = 1;
  r.OffsetDir = 0;
  r.OffsetFre.SetAscii(QStringLiteral("000000000"));
  r.FreStep = 0;
  r.WideNarrow = 0;

  const bool hyper = table == HyperSet1Table || table == HyperSet2Table;
  HeldRangeWarning held(env.Rules.Warnings(), CorrectedFieldTexts::Rx, rxText);
  // Either hyper set is checked with the band-memory rules and its number; the normal and limit
  // tables use the normal rules with number 0.
  const QString rxShow =
      held.Stored(env.Rules.CheckRxFreText(rxText, true, hyper ? HyperSet1Table : NormalTable, hyper ? number : 0));
  r.RxFre.SetAscii(FreShowToData(rxShow));
  // The transmit text comes from the checked receive text. It is then turned into an offset and a
  // direction in the same way as in SetTransmit.
  const QString txShow = env.Rules.CheckTxFreText(rxShow, false, table, number);
  const double rx = ToDouble(rxShow);
  const double tx = ToDouble(txShow);
  StoreOffset(r, env.Rules.CheckedOffset(Mhz(std::fabs(tx - rx)), rxShow, DirectionOf(rx, tx), table, number));
  r.WideNarrow = env.Rules.WideNarrowRule(FreDataToShow(TrimNullStr(r.RxFre), env.Rules), r.WideNarrow);
  return true;
}

bool SetChannelField(ConfigData& cfg, const ChannelOpsEnv& env, int number, const QString& value, int column,
                     int subField) {
  const int table = cfg.ChannelTableType;
  if (number < 1 || number > TableSize(table)) return false;
  FreData* target = nullptr;
  if (table == NormalTable) {
    const int at = FindNormal(cfg, number);
    if (at < 0) {
      // The message is shown only when a Notifier is supplied; the result is false either way.
      if (env.Notify) env.Notify->Show(QStringLiteral("No Find Data!"), QString(), Notifier::Icon::None, Notifier::Buttons::Ok);
      return false;
    }
    target = &cfg.NormalChannels[static_cast<std::size_t>(at)];
  } else {
    // The range check above already rejected unknown tables, so this record is never null.
    target = PositionalRecord(cfg, table, number);
  }
  // The edit goes to a copy that is stored back afterwards. A name that fails to encode leaves
  // CHName unchanged in the copy.
  FreData r = *target;
  // Any field edited here marks a normal channel as used.
  if (table == NormalTable) r.CHUsed = 1;

  bool stored = true;
  switch (column) {
    case ReceiveColumn: SetReceive(r, env.Rules, table, number, value); break;
    case TransmitColumn: SetTransmit(r, env.Rules, table, number, value); break;
    case NameColumn: stored = EncodeChannelName(env.Codec, value, r.CHName); break;
    case StepColumn: r.FreStep = ToInt16(value); break;
    case BandwidthColumn:
      // The typed bandwidth index passes through WideNarrowRule together with the current receive
      // frequency.
      r.WideNarrow = env.Rules.WideNarrowRule(FreDataToShow(TrimNullStr(r.RxFre), env.Rules), ToInt16(value));
      break;
    case PowerColumn: r.Power = ToInt16(value); break;
    case DecodeToneColumn: SetTone(r, true, subField, ToInt16(value)); break;
    case EncodeToneColumn: SetTone(r, false, subField, ToInt16(value)); break;
    case SignallingColumn: r.OptSig = ToInt16(value); break;
    // For any other column nothing changes, yet the record is still written back (a normal channel
    // now marked used) and true is returned.
    default: break;
  }
  *target = r;
  return stored;
}
