/*
 * Keeps settings that point at normal channels, or at 2-Tone and 5-Tone call-list entries,
 * pointing at something that exists. Channel lookups scan the first NormalCHCount records by their
 * CHNo. When the number is gone, they fall back to the last suitable record in table order rather
 * than failing. The call-list repairs work out the first entry in use once and give it to each
 * reference whose entry is not in use; the call lists themselves are only read.
 */
#include "app/channel_refs.h"

#include "app/band_rules.h"
#include "app/freq_forms.h"
#include "app/main_redraw.h"
#include "app/vb_number.h"

#include <algorithm>

namespace {

// Clamped so a negative or too large stored count cannot index outside the 758-record array; a
// negative count acts as an empty table.
std::size_t NormalCount(const ConfigData& cfg) {
  return static_cast<std::size_t>(std::clamp<int>(cfg.RadioData.NormalCHCount, 0, MaxNormalChannels));
}

// Whether a channel receives in the sub-bands. A field that holds no frequency never does, and
// is not shown as an error here: the repair runs silently.
bool ReceivesInSubBand(const FreData& r, const BandRules& rules) {
  const QString data = TrimNullStr(r.RxFre);
  // Only an all-digit stored field is converted; an empty field, or one with any other character,
  // counts as outside the sub-bands.
  if (data.isEmpty() || !std::all_of(data.begin(), data.end(), [](QChar c) { return c.isDigit(); })) return false;
  bool ok = false;
  const double fre = ToDouble(FreDataToShow(data, rules), &ok);
  return ok && IsInSubBand(fre);
}

// A reference stored as channel number - 1, moved to the channel `find` gives.
template <class Find>
void Repair(int16_t& reference, Find find) {
  // Example: a stored 4 means channel 5. If find(5) gives 5 it stays 4, if find falls back to
  // channel 12 it becomes 11, and a 0 from find stores 0, channel 1.
  const int16_t n = find(reference + 1);
  reference = n > 0 ? static_cast<int16_t>(n - 1) : int16_t{0};
}

bool TwoToneInUse(const ConfigData& cfg, int index) {
  const auto& entries = cfg.RadioData.SettingsPart.TwoToneData.Entry;
  return index >= 0 && index < TwoToneEntryCount && entries[static_cast<std::size_t>(index)].EmptyFlag == 0;
}

bool FiveToneInUse(const ConfigData& cfg, int index) {
  const auto& entries = cfg.RadioData.SettingsPart.FiveToneData.CallList;
  return index >= 0 && index < FiveToneCallCount && entries[static_cast<std::size_t>(index)].EmptyFlag == 0;
}

}  // namespace

int16_t FindChannel(const ConfigData& cfg, int number) {
  const std::size_t count = NormalCount(cfg);
  for (std::size_t i = 0; i < count; ++i) {
    // Matched by CHNo, not by position, so gaps in the numbering are fine; the fallback below is
    // the last record in table order, not the highest number.
    if (cfg.NormalChannels[i].CHNo == number) return static_cast<int16_t>(number);
  }
  if (count == 0) return 0;
  const int16_t last = cfg.NormalChannels[count - 1].CHNo;
  return last > 0 ? last : int16_t{0};
}

int16_t FindSubBandChannel(const ConfigData& cfg, const BandRules& rules, int number) {
  const std::size_t count = NormalCount(cfg);
  int16_t remembered = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const FreData& r = cfg.NormalChannels[i];
    if (!ReceivesInSubBand(r, rules)) continue;
    // Remembered only for records in a sub-band, and a match outside them is skipped: channels 1
    // at 145 MHz, 2 at 300 MHz and 3 at 440 MHz, asked for 2, give 3.
    remembered = r.CHNo;
    if (r.CHNo == number) return static_cast<int16_t>(number);
  }
  return remembered > 0 ? remembered : int16_t{0};
}

void CheckChannelRefs(ConfigData& cfg, const BandRules& rules) {
  // The lookups read the channel table while Repair writes only set, alarm and priority words, so
  // the repairs do not depend on one another's order.
  auto any = [&](int n) { return FindChannel(cfg, n); };
  auto subBand = [&](int n) { return FindSubBandChannel(cfg, rules, n); };
  for (HyperSet& set : cfg.RadioData.HyperSets) {
    Repair(set.NormalIDL, any);
    Repair(set.NormalIDR, subBand);
  }
  SettingsPart& s = cfg.RadioData.SettingsPart;
  Repair(s.AlertData.AlertCH, any);
  Repair(s.ScanData.PriorityCH1, any);
  Repair(s.ScanData.PriorityCH2, any);
}

void FixSignalRefs(ConfigData& cfg, MainRedraw* redraw) {
  // Worked out once with default 0, so when no entry is in use every reference not in use becomes
  // index 0; channels whose OptSig is not 2 or 3 are left as they are.
  const int16_t first2 = FirstUsedTwoTone(cfg, 0);
  const int16_t first5 = FirstUsedFiveTone(cfg, 0);
  const std::size_t count = NormalCount(cfg);
  for (std::size_t i = 0; i < count; ++i) {
    FreData& r = cfg.NormalChannels[i];
    if (r.OptSig == 2) r.TwoToneNo = TwoToneRefOrFirst(cfg, r.TwoToneNo, first2);
    if (r.OptSig == 3) r.FiveToneNo = FiveToneRefOrFirst(cfg, r.FiveToneNo, first5);
  }
  if (redraw) redraw->ReShowListByData();
}

void FixFiveToneRef(ConfigData& cfg) {
  const int16_t first5 = FirstUsedFiveTone(cfg, 0);
  AlertData& alert = cfg.RadioData.SettingsPart.AlertData;
  if (alert.AlertIDType == 2) alert.AlertIDNo = static_cast<uint8_t>(FiveToneRefOrFirst(cfg, alert.AlertIDNo, first5));
}

int16_t FirstUsedTwoTone(const ConfigData& cfg, int16_t defaultIndex) {
  for (int i = 0; i < TwoToneEntryCount; ++i) {
    if (TwoToneInUse(cfg, i)) return static_cast<int16_t>(i);
  }
  return defaultIndex;
}

int16_t TwoToneRefOrFirst(const ConfigData& cfg, int16_t reference, int16_t replacement) {
  return TwoToneInUse(cfg, reference) ? reference : replacement;
}

int16_t FirstUsedFiveTone(const ConfigData& cfg, int16_t defaultIndex) {
  for (int i = 0; i < FiveToneCallCount; ++i) {
    if (FiveToneInUse(cfg, i)) return static_cast<int16_t>(i);
  }
  return defaultIndex;
}

int16_t FiveToneRefOrFirst(const ConfigData& cfg, int16_t reference, int16_t replacement) {
  return FiveToneInUse(cfg, reference) ? reference : replacement;
}
