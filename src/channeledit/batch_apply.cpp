/*
 * Works out one Plan before touching any channel: the range in order, the custom tone, the
 * signalling numbers and the naming values. It can drop the channels outside the range, then
 * indexes the rest by number and walks the range. A missing channel is created only when the
 * receive item is on, and each found or created channel goes through ApplyItems. Stepped values
 * use k, the distance from the range's first number, so a series starts there even when early
 * numbers are skipped.
 */
#include "channeledit/batch_apply.h"

#include "app/band_rules.h"
#include "app/channel_lists.h"
#include "app/channel_ops.h"
#include "app/channel_tables.h"
#include "app/config_data.h"
#include "app/config_defaults.h"
#include "app/freq_forms.h"
#include "app/vb_number.h"
#include "channeledit/squelch_offer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr int NameWidth = 7;  // the name field, also the widest numeric ID

// The items, by number.
enum Item : int {
  ItemRx = 0,
  ItemTx = 1,
  ItemDecode = 2,
  ItemEncode = 3,
  ItemName = 4,
  ItemStep = 5,
  ItemBandwidth = 6,
  ItemPower = 7,
  ItemSignalling = 8,
  ItemSquelch = 9,
  ItemPttId = 10,
  ItemScrambler = 11,
  ItemBusyLock = 12,
  ItemModulation = 13,
  ItemCustomTone = 14,
  ItemTxInhibit = 15,
  ItemCompander = 16,
  ItemScanSkip = 17,
  ItemReverse = 18,
  ItemAmAuto = 20,
};

QString Mhz(double value) { return FormatNumber(value, u"#0.00000"); }

// Everything one Apply works out once, before the channel loop.
struct Plan {
  const BatchInputs& In;
  const BatchFunFlagArray& Flags;
  const BandRules& Rules;
  const UniformSource& Uniform;
  int64_t First = 1;
  int64_t Last = MaxNormalChannels;
  int16_t CustomTone = 0;
  int16_t DtmfCode = 0;
  int16_t TwoTone = 0;
  int16_t FiveTone = 0;
  // Numeric names.
  QString Prefix;
  int Digits = 0;
  // 10 to the ID's width, at most 10^18: the number wraps at this value.
  int64_t Modulus = 1;
  int64_t IdStart = 0;
  int64_t IdStep = 0;

  bool On(int item) const { return Flags[static_cast<std::size_t>(item)] != 0; }
};

// A text that is not numeric reads as 0.
int64_t ReadWhole(const QString& text) {
  const double value = IsNumeric(text) ? ToDouble(text) : 0.0;
  // Boxes of at most seven digits; a pasted exponent is kept within the name's reach.
  return RoundHalfEven(std::clamp(value, -1e12, 1e12));
}

// x reduced into 0..m - 1 (m > 0), for either sign.
int64_t Wrap(int64_t x, int64_t m) {
  // C++ % keeps the dividend's sign, so Wrap(-3, 10) adds m to -3 and gives 7.
  const int64_t r = x % m;
  return r < 0 ? r + m : r;
}

// Index of the first normal channel with each number 1..758 (-1 for none), kept up to date as
// channels are appended, so the loop needs no search per number.
class NumberIndex {
 public:
  explicit NumberIndex(const ConfigData& cfg) {
    at_.fill(-1);
    const int count = std::clamp<int>(cfg.RadioData.NormalCHCount, 0, MaxNormalChannels);
    // Walking from the last record down leaves each number pointing at its first record when a
    // number appears twice.
    for (int i = count - 1; i >= 0; --i) {
      const int number = cfg.NormalChannels[static_cast<std::size_t>(i)].CHNo;
      if (number >= 1 && number <= MaxNormalChannels) at_[static_cast<std::size_t>(number)] = i;
    }
  }
  int Find(int number) const { return at_[static_cast<std::size_t>(number)]; }
  void Set(int number, int index) { at_[static_cast<std::size_t>(number)] = index; }

 private:
  std::array<int, MaxNormalChannels + 1> at_{};
};

void DeleteOutside(ConfigData& cfg, int64_t first, int64_t last) {
  const int count = std::clamp<int>(cfg.RadioData.NormalCHCount, 0, MaxNormalChannels);
  auto begin = cfg.NormalChannels.begin();
  // The range's channels keep their order at the front, and the new count cuts off the rest.
  auto kept = std::stable_partition(begin, begin + count, [&](const FreData& r) { return r.CHNo >= first && r.CHNo <= last; });
  cfg.RadioData.NormalCHCount = static_cast<int16_t>(kept - begin);
}

// The receive frequency of a channel in MHz; false when it has none (empty, or no digits at all:
// a batch never asks, so such a field is left alone rather than reported).
bool ReceiveMhz(const FreData& ch, double& mhz) {
  const QString field = TrimNullStr(ch.RxFre);
  if (field.isEmpty() || field == QLatin1String(EmptyChannelFre)) return false;
  for (const QChar c : field) {
    if (c < u'0' || c > u'9') return false;
  }
  // The field holds units of 10 Hz: '14550000' gives 145.5 MHz.
  mhz = field.toLongLong() / 100000.0;
  return true;
}

double Series(double start, double step, int64_t k, int direction) {
  // The step is in kHz, hence the 0.001: start 145.0, step 12.5 and k 2 give 145.025.
  if (direction == BatchUpward) return start + step * static_cast<double>(k) * 0.001;
  if (direction == BatchDownward) return start - step * static_cast<double>(k) * 0.001;
  return start;
}

void ApplyReceive(FreData& ch, const Plan& p, int64_t k) {
  const double f = Series(p.In.RxStart, p.In.RxStep, k, p.In.RxDirection);
  ch.RxFre.SetAscii(FreShowToData(p.Rules.CheckRxFreText(f, false, NormalTable, 0)));
}

void ApplyTransmit(FreData& ch, const Plan& p, int64_t k) {
  if (p.In.TxMode == TxSimplex) {
    ch.OffsetDir = 0;
    ch.OffsetFre.SetAscii(QStringLiteral("0"));
    return;
  }
  // Any other mode, TxNoMode among them, leaves the transmit side untouched.
  if (p.In.TxMode != TxOffset && p.In.TxMode != TxStartFrequency) return;
  double r = 0;
  // Without a receive frequency there is nothing to derive an offset from: the channel keeps its
  // direction and offset.
  if (!ReceiveMhz(ch, r)) return;
  double t0 = 0;
  if (p.In.TxMode == TxOffset) {
    const double d = p.In.OffsetSign == 2 ? p.In.Offset : (p.In.OffsetSign == 1 ? -p.In.Offset : 0.0);
    // Passing r + d through Mhz and back rounds it to five decimals, which drops the sum's binary
    // noise.
    t0 = ToDouble(Mhz(r + d));
  } else {
    t0 = Series(p.In.TxStart, p.In.TxStep, k, p.In.TxDirection);
  }
  // The transmit frequency is band-checked on its own, then stored again as an offset from r. For
  // r 145.5 with 0.6 subtracted, t is 144.9, delta -0.6 and direction 1.
  const double t = ToDouble(p.Rules.CheckTxFreText(t0, false, NormalTable, 0));
  const double delta = Round15(t - r);
  const int16_t direction = delta > 0 ? 2 : (delta < 0 ? 1 : 0);
  const OffsetResult offset =
      p.Rules.CalcOffset(Mhz(std::fabs(delta)), FormatNumber(r, u"000.00000"), direction, false, NormalTable, 0);
  ch.OffsetFre.SetAscii(FreShowToData(offset.OffsetText));
  ch.OffsetDir = offset.OffsetDir;
}

void ApplyTone(ToneFields fields, const BatchToneSeries& series, const Plan& p, int64_t k) {
  const auto n = static_cast<int64_t>(p.In.ToneItems.size());
  if (n <= 0) return;
  int64_t position = 0;
  if (series.Random) {
    // floor(n * u) maps [0, 1) onto 0..n-1; the clamp keeps a draw at or past 1 inside the list.
    position = std::clamp<int64_t>(static_cast<int64_t>(std::floor(static_cast<double>(n) * p.Uniform())), 0, n - 1);
  } else {
    // Wraps past either end. With 1077 entries, start 1075 and interval 3 upward, k 1 gives 1078,
    // which wraps to 1.
    const int64_t step = k * static_cast<int64_t>(series.Interval);
    const int64_t p0 = series.FirstPosition;
    const int64_t raw = series.Direction == BatchUpward ? p0 + step : (series.Direction == BatchDownward ? p0 - step : p0);
    position = Wrap(raw, n);
  }
  const int at = static_cast<int>(position);
  // The position also tells ParseToneText what kind of entry it reads, since positions follow the
  // list's layout.
  ParseToneText(p.In.ToneItems.at(at), at, fields, p.In.CustomToneName);
}

void ApplyName(FreData& ch, const Plan& p, int64_t k) {
  QString name = p.In.NameText;
  if (p.In.NameMode == NameNumbered) {
    name = p.Prefix;
    // With neither direction chosen, the name is the prefix alone, without a number.
    if (p.In.IdDirection == BatchUpward || p.In.IdDirection == BatchDownward) {
      // At most 9,999,999 + 9,999,999 x 757: well inside 64 bits.
      const int64_t step = p.IdStep * k;
      // The ID wraps at the modulus: a three-digit ID 998 stepping 5 upward gives 003 for k 1.
      const int64_t v = Wrap(p.In.IdDirection == BatchUpward ? p.IdStart + step : p.IdStart - step, p.Modulus);
      if (p.Digits > 0) name += QStringLiteral("%1").arg(v, p.Digits, 10, QLatin1Char('0'));
    }
  }
  name = name.left(NameWidth);
  // The name boxes take letters and digits only, so every code page holds them; a name that
  // could not be held would keep the channel's old name.
  EncodeChannelName(p.In.Codec, name, ch.CHName);
}

void PlanNames(Plan& p) {
  if (p.In.NameMode != NameNumbered) return;
  // The width is the typed length of the first ID, so '007' numbers with three digits.
  p.Digits = static_cast<int>(p.In.FirstIdText.size());
  const int digits = std::min(p.Digits, 18);  // 10^18 still fits 64 bits
  p.Modulus = 1;
  for (int i = 0; i < digits; ++i) p.Modulus *= 10;
  // An ID of seven or more digits leaves no room for a prefix; prefix and ID together fit the
  // seven-character field.
  if (p.Digits >= NameWidth) {
    p.Prefix.clear();
  } else {
    p.Prefix = p.In.NameText.left(NameWidth - p.Digits);
  }
  p.IdStart = ReadWhole(p.In.FirstIdText);
  p.IdStep = ReadWhole(p.In.IdStepText);
}

void ApplyItems(FreData& ch, const Plan& p, int64_t k, bool receiveDone) {
  const BatchInputs& in = p.In;
  // A channel created just now already has its receive frequency, so it is not stepped twice.
  if (p.On(ItemRx) && !receiveDone) ApplyReceive(ch, p, k);
  if (p.On(ItemTx)) ApplyTransmit(ch, p, k);
  if (p.On(ItemDecode)) ApplyTone({ch.De_CTC_Type, ch.De_CTCSS, ch.De_CDCSS, ch.De_CDCSS_Inv}, in.Decode, p, k);
  if (p.On(ItemEncode)) {
    // Copies the decode fields just written, or the channel's old ones when the decode item is
    // off.
    if (in.EncodeSameAsDecode) {
      ch.En_CTC_Type = ch.De_CTC_Type;
      ch.En_CTCSS = ch.De_CTCSS;
      ch.En_CDCSS = ch.De_CDCSS;
      ch.En_CDCSS_Inv = ch.De_CDCSS_Inv;
    } else {
      ApplyTone({ch.En_CTC_Type, ch.En_CTCSS, ch.En_CDCSS, ch.En_CDCSS_Inv}, in.Encode, p, k);
    }
  }
  if (p.On(ItemName)) ApplyName(ch, p, k);
  if (p.On(ItemStep)) ch.FreStep = in.Step;
  if (p.On(ItemBandwidth)) ch.WideNarrow = in.Bandwidth;
  if (p.On(ItemPower)) ch.Power = in.Power;
  if (p.On(ItemSignalling)) {
    ch.OptSig = in.Signalling;
    ch.DTMFCodeNo = p.DtmfCode;
    ch.TwoToneNo = p.TwoTone;
    ch.FiveToneNo = p.FiveTone;
  }
  // Reverse is set before squelch because the allowed squelch mode depends on it and on the tone
  // types set above.
  if (p.On(ItemReverse)) {
    ch.Reverse = in.Reverse;
    // Turning reverse on clears talkaround, so both are never left on.
    if (ch.Reverse > 0 && ch.Talkaround > 0) ch.Talkaround = 0;
  }
  if (p.On(ItemSquelch)) {
    const int16_t tone = SquelchToneType(ch.De_CTC_Type, ch.En_CTC_Type, ch.Reverse);
    ch.SqlMode = AllowedSquelchMode(in.Squelch, tone, ch.OptSig);
  }
  if (p.On(ItemPttId)) ch.PTTID = in.PttId;
  if (p.On(ItemModulation)) ch.AMMode = in.Modulation;
  if (p.On(ItemScrambler)) ch.Scrambler = in.Scrambler;
  if (p.On(ItemBusyLock)) ch.BusyLock = in.BusyLock;
  if (p.On(ItemTxInhibit)) ch.TxInhibit = in.TxInhibit;
  if (p.On(ItemCompander)) ch.Compander = in.Compander;
  if (p.On(ItemScanSkip)) ch.ScanSkip = in.ScanSkip;
  if (p.On(ItemAmAuto)) ch.AMAuto = in.AmAuto;
  if (p.On(ItemCustomTone)) ch.CustomTone = p.CustomTone;
}

}  // namespace

QStringList BatchToneItems(const QString& noneText, const QString& customText) {
  QStringList items;
  items.reserve(BatchToneCount);
  items.append(noneText);
  items.append(CtcssToneTexts());
  items.append(customText);
  items.append(DcsCodeTexts(DcsTextForm::BothPolarity));
  return items;
}

void ParseToneText(const QString& text, int position, ToneFields fields, const QString& customText) {
  if (position == 0) {
    fields.Type = 0;
    return;
  }
  // The custom entry sits at 52, just after the 51 table tones, so position - 1 gives it CTCSS
  // index 51.
  if (IsNumeric(text) || TrimNullStr(text) == customText) {
    fields.Type = 1;
    fields.Ctcss = static_cast<int16_t>(position - 1);
    return;
  }
  // A DCS entry is 'D', three octal digits and N or I: 'D023I' gives code 19, inverted.
  if (text.size() == 5 && text.at(0) == u'D' && IsNumeric(text.mid(1, 3)) && (text.at(4) == u'N' || text.at(4) == u'I')) {
    bool ok = false;
    const int code = text.mid(1, 3).toInt(&ok, 8);
    // IsNumeric passes '8', '9' and '.', which base 8 refuses, so such an entry falls through to
    // type 0.
    if (ok && code >= 0 && code < DcsCodeCount) {
      fields.Type = 2;
      fields.Dcs = static_cast<int16_t>(code);
      fields.Inverted = text.at(4) == u'I' ? 1 : 0;
      return;
    }
  }
  fields.Type = 0;
}

int16_t ParseNumberText(const QString& text, int16_t defaultValue, const QString& strip) {
  if (text.isEmpty()) return defaultValue;
  QString rest = text;
  // Removes every occurrence of each strip character anywhere in the text: 'M5' with strip 'M'
  // gives '5'.
  for (const QChar c : strip) rest.remove(c, Qt::CaseSensitive);
  if (!IsNumeric(rest)) return defaultValue;
  const int64_t value = RoundHalfEven(ToDouble(rest));
  return static_cast<int16_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

BatchResult ApplyBatch(ConfigData& cfg, const BandRules& rules, const BatchInputs& in, const BatchFunFlagArray& flags,
                       const UniformSource& uniform) {
  Plan p{in, flags, rules, uniform, 1, MaxNormalChannels, 0, 0, 0, 0, QString(), 0, 1, 0, 0};
  BatchResult result;
  if (!in.AllChannels) {
    p.First = in.First;
    p.Last = in.Last;
    if (p.Last < p.First) std::swap(p.First, p.Last);
  }
  result.CustomToneText = CheckToneFreq(in.CustomToneText);
  // Stored in tenths of a hertz: a normalised '88.5' gives 885.
  p.CustomTone = static_cast<int16_t>(RoundHalfEven(ToDouble(result.CustomToneText) * 10));
  // DTMF entries count from 1 and the field from 0, so 'M5' stores 4, and no choice stores the
  // default 1 less one, 0.
  p.DtmfCode = static_cast<int16_t>(ParseNumberText(in.DtmfText, 1, QStringLiteral("M")) - 1);
  p.TwoTone = ParseNumberText(in.TwoToneText, 0, QString());
  p.FiveTone = ParseNumberText(in.FiveToneText, 0, QString());
  PlanNames(p);

  // Deletion comes before the index is built, so the index sees only the kept channels.
  if (in.DeleteOutside) DeleteOutside(cfg, p.First, p.Last);

  NumberIndex index(cfg);
  for (int64_t ch = p.First; ch <= p.Last; ++ch) {
    // Channel numbers start at 1; the range boxes allow 0, which is passed over.
    if (ch < 1 || ch > MaxNormalChannels) continue;
    // k counts from the range's first number, including numbers passed over: in a range 0..5,
    // channel 1 has k 1.
    const int64_t k = ch - p.First;
    const int number = static_cast<int>(ch);
    int at = index.Find(number);
    bool receiveDone = false;
    if (at < 0) {
      // Only the receive item creates a missing channel; without it the number is skipped.
      if (!p.On(ItemRx)) continue;
      const double f = Series(in.RxStart, in.RxStep, k, in.RxDirection);
      const QString rx = rules.CheckRxFreText(f, false, NormalTable, 0);
      if (!NewChannel(cfg, number, rx, static_cast<int>(NewChannelMode::AppendNormal), 0)) {
        ++result.NotCreated;
        continue;
      }
      // The appended record is taken from the end of the table and entered in the index, so the
      // index stays current for the rest of the loop.
      at = cfg.RadioData.NormalCHCount - 1;
      index.Set(number, at);
      // The full 10 Hz resolution the check gave, not the record's default rounding.
      cfg.NormalChannels[static_cast<std::size_t>(at)].RxFre.SetAscii(FreShowToData(rx));
      receiveDone = true;
    }
    ApplyItems(cfg.NormalChannels[static_cast<std::size_t>(at)], p, k, receiveDone);
  }
  return result;
}
