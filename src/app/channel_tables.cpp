/*
 * Builds default channel records and puts them into the normal table, the limit table, the two
 * band-memory sets and the TV list. BaseRecord fills the shared fields from a number and a
 * displayed MHz text, which FreShowToData turns into the stored digits; each caller adds its own
 * fields and chooses the slot. Normal channels are appended at NormalCHCount whatever number they
 * carry, while limit and band-memory channels go to slot number - 1.
 */
#include "app/channel_tables.h"

#include "app/band_rules.h"
#include "app/freq_forms.h"
#include "app/vb_number.h"

namespace {

// The fields every default record shares; the caller sets what differs between the kinds.
FreData BaseRecord(int number, const QString& rxShow) {
  FreData r;
  r.CHNo = static_cast<int16_t>(number);
  r.CHUsed = 1;
  r.RxFre.SetAscii(FreShowToData(rxShow));
  r.OffsetFre.SetAscii(QStringLiteral("000000000"));
  r.CHName.SetEmpty();
  // Index 51 (CustomCtcssIndex) of a CTCSS field stands for this value rather than for a
  // CtcssTones entry.
  r.CustomTone = 1511;  // 151.1 Hz
  return r;
}

QString WholeMhzText(double mhz) { return FormatNumber(mhz, u"000.0000"); }

}  // namespace

// Example: index 0 gives "L1", 1 gives "U1", 4 gives "L3", 5 gives "U3".
QString LimitChannelLabel(int index) {
  return QLatin1Char(index % 2 == 0 ? 'L' : 'U') + QString::number(index / 2 + 1);
}

bool NewChannel(ConfigData& cfg, int number, const QString& rxText, int mode, int set) {
  FreData r = BaseRecord(number, WholeMhzText(ToDouble(rxText)));
  // Scan skip and tone index 20 in both directions are set only here; NewDefaultChannel leaves
  // them 0.
  r.ScanSkip = 1;
  r.En_CTCSS = 20;  // 127.3 Hz
  r.De_CTCSS = 20;
  if (mode == static_cast<int>(NewChannelMode::AppendNormal)) {
    int16_t& count = cfg.RadioData.NormalCHCount;
    // The number is not range-checked in this mode; a full (758) or negative count stores nothing.
    if (count < 0 || count >= MaxNormalChannels) return false;
    cfg.NormalChannels[static_cast<std::size_t>(count)] = r;
    ++count;
    return true;
  }
  if (mode == static_cast<int>(NewChannelMode::HyperSet)) {
    if (set < 0 || set >= HyperSetCount || number < 1 || number > HyperChannelCount) return false;
    cfg.RadioData.HyperSets[static_cast<std::size_t>(set)].HyperCH[static_cast<std::size_t>(number - 1)] = r;
    return true;
  }
  return false;
}

bool NewHyperChannel(ConfigData& cfg, int number, const QString& rxText, int mode, int set) {
  const bool stored = NewChannel(cfg, number, rxText, mode, set);
  // The set's settings are reset whenever the set index is valid, even when NewChannel stored
  // nothing, for example for number 7.
  if (set >= 0 && set < HyperSetCount) InitHyperSetSettings(cfg.RadioData.HyperSets[static_cast<std::size_t>(set)]);
  return stored;
}

bool NewDefaultChannel(ConfigData& cfg, const BandRules& rules, int number) {
  // Example: a first receive band of 136 to 174 MHz gives 155 MHz.
  const double middle = (rules.RxBandLow[0] + rules.RxBandHigh[0]) / 2;
  const FreData r = BaseRecord(number, WholeMhzText(middle));
  switch (cfg.ChannelTableType) {
    case NormalTable: {
      int16_t& count = cfg.RadioData.NormalCHCount;
      // Unlike NewChannel's append mode, the number must lie in 1..758, yet the record still goes
      // to slot NormalCHCount, not number - 1.
      if (number < 1 || number > MaxNormalChannels || count < 0 || count >= MaxNormalChannels) return false;
      cfg.NormalChannels[static_cast<std::size_t>(count)] = r;
      ++count;
      return true;
    }
    case LimitTable:
      if (number < 1 || number > LimitChannelCount) return false;
      cfg.RadioData.LimitChannels[static_cast<std::size_t>(number - 1)] = r;
      return true;
    case HyperSet1Table:
    case HyperSet2Table: {
      if (number < 1 || number > HyperChannelCount) return false;
      const std::size_t set = cfg.ChannelTableType == HyperSet1Table ? 0 : 1;
      cfg.RadioData.HyperSets[set].HyperCH[static_cast<std::size_t>(number - 1)] = r;
      return true;
    }
    default:
      return false;
  }
}

void AddFirstChannel(ConfigData& cfg) {
  // The result is dropped: on a full table nothing is added, and on an empty one the channel lands
  // in slot 0.
  NewChannel(cfg, 1, WholeMhzText(430), static_cast<int>(NewChannelMode::AppendNormal), 0);
}

void InitLimitChannels(::RadioData& data) {
  for (int i = 0; i < LimitChannelCount; ++i) {
    FreData& r = data.LimitChannels[static_cast<std::size_t>(i)];
    r.CHNo = static_cast<int16_t>(i + 1);
    r.CHUsed = 0;
  }
}

void InitHyperSets(ConfigData& cfg) {
  // The lower edges of the six hyper bands.
  static constexpr double BandEdges[HyperChannelCount] = {108, 220, 350, 400, 136, 400};
  for (int set = 0; set < HyperSetCount; ++set) {
    for (int n = 1; n <= HyperChannelCount; ++n) {
      NewHyperChannel(cfg, n, WholeMhzText(BandEdges[n - 1]), static_cast<int>(NewChannelMode::HyperSet), set);
    }
  }
}

void InitHyperSetSettings(HyperSet& set) {
  // HyperSettingsWords holds member pointers applied to this set. The two assignments follow the
  // loop, so they hold even if the list covers those words.
  for (auto word : HyperSettingsWords) set.*word = 0;
  set.VFOBandR = 4;
  set.MainSide = 1;
}

void InitTvList(::RadioData& data) {
  // Every entry, the VFO included, is reset first. The VFO entry is then marked used and given its
  // eight-digit frequency, which fills FixedText<8> exactly.
  for (int i = 0; i < TvEntryCount; ++i) {
    TvEntry& e = data.TvList[static_cast<std::size_t>(i)];
    e.TvNo = static_cast<int16_t>(i + 1);
    e.TvUsed = 0;
    e.TvFre.SetAscii(QStringLiteral("00000000"));
  }
  TvEntry& vfo = data.TvList[TvVfoIndex];
  vfo.TvUsed = 1;
  vfo.TvFre.SetAscii(QStringLiteral("01080000"));
}
