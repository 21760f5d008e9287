/*
 * Keeps a saved copy of the radio configuration and decides whether the working data still match
 * it. CopyToOldData copies the working record, normal channels and, in test mode, factory test
 * data into the saved slots, and CopyFromOldData copies them back and reapplies the band limits.
 * IsDataSaved walks the record section by section through the comparison helpers, stopping at the
 * first difference. Texts are compared by their TrimNullStr value, and counted codes only up to
 * their length. Normal channels are paired by CHNo through FindChannelIndex, so reordering alone
 * is not a change.
 */
#include "app/saved_copy.h"

#include "app/band_rules.h"
#include "app/freq_forms.h"

#include <QStringList>

#include <algorithm>

namespace {

// Clamps a record's channel count to 0..MaxNormalChannels so a negative or oversized count never
// indexes past the channel arrays. For example, -3 gives 0, and anything above MaxNormalChannels
// gives MaxNormalChannels.
std::size_t Count(int16_t count) { return static_cast<std::size_t>(std::clamp<int>(count, 0, MaxNormalChannels)); }

template <std::size_t N>
bool SameTrimmed(const FixedText<N>& a, const FixedText<N>& b) {
  // Compares the TrimNullStr values rather than the raw fixed-size bytes.
  return TrimNullStr(a) == TrimNullStr(b);
}

// A code whose length fields agree and, when the length is inside its range, whose first
// `length` characters agree. Characters beyond the length are never sent and never shown.
template <std::size_t N>
bool SameCountedCode(int lenA, int lenB, const FixedText<N>& a, const FixedText<N>& b, int maxLen) {
  if (lenA != lenB) return false;
  // A length below 1 or above maxLen is judged by the length alone. Two codes with length 0 are
  // equal whatever bytes they hold.
  if (lenA < 1 || lenA > maxLen) return true;
  // Capping n at N keeps std::equal inside the FixedText storage even when maxLen exceeds the
  // buffer size. With lengths of 3, only bytes 0..2 are compared.
  const auto n = static_cast<std::size_t>(std::min<int>(lenA, static_cast<int>(N)));
  return std::equal(a.bytes.begin(), a.bytes.begin() + static_cast<std::ptrdiff_t>(n), b.bytes.begin());
}

// Every field of a channel that an editor writes; En_CDCSS_Hi and De_CDCSS_Hi only come from the
// radio and are left out.
bool SameChannel(const FreData& a, const FreData& b) {
  if (!SameTrimmed(a.CHName, b.CHName) || !SameTrimmed(a.RxFre, b.RxFre) || !SameTrimmed(a.OffsetFre, b.OffsetFre)) {
    return false;
  }
  return a.CHUsed == b.CHUsed && a.ScanSkip == b.ScanSkip && a.FreStep == b.FreStep && a.TxInhibit == b.TxInhibit &&
         a.Reverse == b.Reverse && a.WideNarrow == b.WideNarrow && a.En_CDCSS_Inv == b.En_CDCSS_Inv &&
         a.De_CDCSS_Inv == b.De_CDCSS_Inv && a.OffsetDir == b.OffsetDir && a.Power == b.Power &&
         a.AMMode == b.AMMode && a.AMAuto == b.AMAuto && a.Compander == b.Compander && a.Talkaround == b.Talkaround &&
         a.En_CTC_Type == b.En_CTC_Type && a.De_CTC_Type == b.De_CTC_Type && a.DTMFCodeNo == b.DTMFCodeNo &&
         a.En_CTCSS == b.En_CTCSS && a.De_CTCSS == b.De_CTCSS && a.En_CDCSS == b.En_CDCSS &&
         a.De_CDCSS == b.De_CDCSS && a.BusyLock == b.BusyLock && a.PTTID == b.PTTID && a.SqlMode == b.SqlMode &&
         a.OptSig == b.OptSig && a.TwoToneNo == b.TwoToneNo && a.FiveToneNo == b.FiveToneNo &&
         a.Scrambler == b.Scrambler && a.CustomTone == b.CustomTone;
}

// Limit and hyper channels are compared by position, so their CHNo must also match, unlike normal
// channels.
bool SameNumberedChannel(const FreData& a, const FreData& b) { return a.CHNo == b.CHNo && SameChannel(a, b); }

// The normal channels match by number, so the same channels in another order are unchanged.
bool SameNormalChannels(const ConfigData& cfg) {
  // Only the saved channels are walked. Extra working channels are caught by the count check in
  // IsDataSaved, which runs before this.
  const std::size_t count = Count(cfg.OldRadioData.NormalCHCount);
  for (std::size_t i = 0; i < count; ++i) {
    const FreData& saved = cfg.OldNormalChannels[i];
    const FreData* working = nullptr;
    // Fast path: the same index still holds the same CHNo. The index is also bounded by the
    // working count so a shorter working list is not read past its end.
    if (i < Count(cfg.RadioData.NormalCHCount) && cfg.NormalChannels[i].CHNo == saved.CHNo) {
      working = &cfg.NormalChannels[i];
    } else {
      // Otherwise the working channel is searched by CHNo. A saved channel with no match means a
      // channel was removed or renumbered. With duplicate numbers, the first match is used.
      const int16_t at = FindChannelIndex(cfg, saved);
      if (at < 0) return false;
      working = &cfg.NormalChannels[static_cast<std::size_t>(at)];
    }
    if (!SameChannel(*working, saved)) return false;
  }
  return true;
}

bool SameHyperSet(const HyperSet& a, const HyperSet& b) {
  for (std::size_t i = 0; i < a.HyperCH.size(); ++i) {
    if (!SameNumberedChannel(a.HyperCH[i], b.HyperCH[i])) return false;
  }
  // Every member pointer listed in HyperSettingsWords is compared directly.
  return std::all_of(HyperSettingsWords.begin(), HyperSettingsWords.end(),
                     [&](auto word) { return a.*word == b.*word; });
}

bool SameDtmf(const DtmfData& a, const DtmfData& b) {
  if (a.SelfID != b.SelfID) return false;
  if (a.ANI != b.ANI || a.SendTime != b.SendTime || a.PTTIDMode != b.PTTIDMode || a.Separator != b.Separator ||
      a.GroupCode != b.GroupCode || a.DecodeResponse != b.DecodeResponse || a.FirstDigitDelay != b.FirstDigitDelay ||
      a.PreSendDelay != b.PreSendDelay || a.ResetTime != b.ResetTime || a.PostSendDelay != b.PostSendDelay ||
      a.PauseTime != b.PauseTime || a.SideTone != b.SideTone) {
    return false;
  }
  auto sameShort = [](const DtmfShortCode& x, const DtmfShortCode& y) {
    // Kill and stun codes count up to 14 characters. The PTT ID and DTMF list codes count up to
    // 24.
    return SameCountedCode(x.CodeLen, y.CodeLen, x.Code, y.Code, 14);
  };
  auto sameLong = [](const DtmfCode& x, const DtmfCode& y) {
    return SameCountedCode(x.CodeLen, y.CodeLen, x.Code, y.Code, 24);
  };
  if (!sameShort(a.KillCode, b.KillCode) || !sameShort(a.StunCode, b.StunCode)) return false;
  if (!sameLong(a.PTTIDBegin, b.PTTIDBegin) || !sameLong(a.PTTIDEnd, b.PTTIDEnd)) return false;
  for (std::size_t i = 0; i < a.DTMFCode.size(); ++i) {
    if (!sameLong(a.DTMFCode[i], b.DTMFCode[i])) return false;
  }
  return true;
}

bool SameTwoTone(const TwoToneData& a, const TwoToneData& b) {
  if (a.DecodeTone1 != b.DecodeTone1 || a.DecodeTone2 != b.DecodeTone2 || a.ToneFormat != b.ToneFormat ||
      a.DecodeDivider1 != b.DecodeDivider1 || a.DecodeDivider2 != b.DecodeDivider2 || a.Time5 != b.Time5 ||
      a.DecodeResponse != b.DecodeResponse || a.SideTone != b.SideTone || a.ToneA != b.ToneA ||
      a.ToneB != b.ToneB || a.ToneC != b.ToneC || a.ToneD != b.ToneD || a.Time1 != b.Time1 ||
      a.Time2 != b.Time2 || a.Time3 != b.Time3 || a.Time4 != b.Time4) {
    return false;
  }
  for (std::size_t i = 0; i < a.Entry.size(); ++i) {
    const TwoToneEntry& x = a.Entry[i];
    const TwoToneEntry& y = b.Entry[i];
    if (x.EmptyFlag != y.EmptyFlag || x.Divider1 != y.Divider1 || x.Divider2 != y.Divider2 || x.Tone1 != y.Tone1 ||
        x.Tone2 != y.Tone2 || !SameTrimmed(x.Name, y.Name)) {
      return false;
    }
  }
  return true;
}

bool SameFiveToneCode(const FiveToneCode& a, const FiveToneCode& b, int maxLen) {
  return a.EmptyFlag == b.EmptyFlag && a.Byte2 == b.Byte2 && a.Standard == b.Standard && a.CodeLen == b.CodeLen &&
         a.ToneTime == b.ToneTime && SameCountedCode(a.CodeLen, b.CodeLen, a.Code, b.Code, maxLen) &&
         SameTrimmed(a.Name, b.Name);
}

bool SameFiveTone(const FiveToneData& a, const FiveToneData& b) {
  if (a.UserStd != b.UserStd) return false;
  if (a.Byte0 != b.Byte0 || a.DecodeResponse != b.DecodeResponse || a.Standard != b.Standard ||
      a.SelfIDLen != b.SelfIDLen || a.ToneTime != b.ToneTime) {
    return false;
  }
  // The five-tone self ID counts up to 5 characters, PTT ID codes up to 22, info codes up to 12
  // and call list codes up to 40.
  if (!SameCountedCode(a.SelfIDLen, b.SelfIDLen, a.SelfID, b.SelfID, 5)) return false;
  if (a.Time1 != b.Time1 || a.Time2 != b.Time2 || a.Time3 != b.Time3 || a.Time4 != b.Time4 ||
      a.FirstDigitDelay != b.FirstDigitDelay || a.PauseTime != b.PauseTime || a.PauseCode != b.PauseCode ||
      a.FirstCodeDelay != b.FirstCodeDelay || a.SideTone != b.SideTone || a.ANISeparator != b.ANISeparator) {
    return false;
  }
  if (!SameFiveToneCode(a.PTTIDBegin, b.PTTIDBegin, 22) || !SameFiveToneCode(a.PTTIDEnd, b.PTTIDEnd, 22)) return false;
  for (std::size_t i = 0; i < a.InfoCode.size(); ++i) {
    const FiveToneInfoCode& x = a.InfoCode[i];
    const FiveToneInfoCode& y = b.InfoCode[i];
    if (x.Function != y.Function || x.CodeLen != y.CodeLen || x.Response != y.Response ||
        !SameCountedCode(x.CodeLen, y.CodeLen, x.Code, y.Code, 12) || !SameTrimmed(x.Name, y.Name)) {
      return false;
    }
  }
  for (std::size_t i = 0; i < a.CallList.size(); ++i) {
    if (!SameFiveToneCode(a.CallList[i], b.CallList[i], 40)) return false;
  }
  return true;
}

bool SameTvList(const ::RadioData& a, const ::RadioData& b) {
  for (std::size_t i = 0; i < a.TvList.size(); ++i) {
    const TvEntry& x = a.TvList[i];
    const TvEntry& y = b.TvList[i];
    if (!SameTrimmed(x.TvFre, y.TvFre) || x.TvUsed != y.TvUsed || x.TvNo != y.TvNo) return false;
  }
  return true;
}

bool SameOptions(const OptionData& a, const OptionData& b) {
  // Works on copies so the two free texts can be overwritten for the comparison without touching
  // the caller's data.
  OptionData x = a;
  OptionData y = b;
  // The two texts count by their trimmed value; everything else must be equal as it stands.
  if (!SameTrimmed(x.PowerOnPass, y.PowerOnPass) || !SameTrimmed(x.PowerOnText, y.PowerOnText)) return false;
  // After the trimmed texts have matched, y's texts are copied into x so that operator== judges
  // only the remaining fields.
  x.PowerOnPass = y.PowerOnPass;
  x.PowerOnText = y.PowerOnText;
  return x == y;
}

bool SameCommBook(const ::RadioData& a, const ::RadioData& b) {
  for (std::size_t i = 0; i < a.CommBook.size(); ++i) {
    if (!SameTrimmed(a.CommBook[i].CallID, b.CommBook[i].CallID) ||
        !SameTrimmed(a.CommBook[i].CallName, b.CommBook[i].CallName)) {
      return false;
    }
  }
  return true;
}

}  // namespace

void CopyToOldData(ConfigData& cfg) {
  if (cfg.TestModeEnabled) cfg.SavedFactoryTestData = cfg.FactoryTestData;
  // The band variant is stored in the working record first so the saved record carries it.
  cfg.RadioData.BandVariant = cfg.BandVariant;
  cfg.OldRadioData = cfg.RadioData;
  const std::size_t count = Count(cfg.OldRadioData.NormalCHCount);
  // Only the first `count` saved channels are replaced. The count comes from the just-copied
  // record, so it matches what IsDataSaved later walks.
  std::copy_n(cfg.NormalChannels.begin(), count, cfg.OldNormalChannels.begin());
}

void CopyFromOldData(ConfigData& cfg, BandRules& rules) {
  if (cfg.TestModeEnabled) cfg.FactoryTestData = cfg.SavedFactoryTestData;
  // The record is restored before the band variant is read from it, so SetBandLimits receives the
  // restored variant.
  cfg.RadioData = cfg.OldRadioData;
  cfg.BandVariant = cfg.RadioData.BandVariant;
  rules.SetBandLimits(cfg.BandVariant);
  const std::size_t count = Count(cfg.RadioData.NormalCHCount);
  std::copy_n(cfg.OldNormalChannels.begin(), count, cfg.NormalChannels.begin());
}

bool IsDataSaved(const ConfigData& cfg) {
  const ::RadioData& now = cfg.RadioData;
  const ::RadioData& saved = cfg.OldRadioData;
  const SettingsPart& s = now.SettingsPart;
  const SettingsPart& o = saved.SettingsPart;
  // The cheap scalar checks come first. Equal channel counts are also what lets SameNormalChannels
  // walk only the saved list.
  if (now.NormalCHCount != saved.NormalCHCount) return false;
  if (now.FiveToneDecodeTime != saved.FiveToneDecodeTime) return false;
  if (!SameNormalChannels(cfg)) return false;
  for (std::size_t i = 0; i < now.LimitChannels.size(); ++i) {
    if (!SameNumberedChannel(now.LimitChannels[i], saved.LimitChannels[i])) return false;
  }
  for (std::size_t i = 0; i < now.HyperSets.size(); ++i) {
    if (!SameHyperSet(now.HyperSets[i], saved.HyperSets[i])) return false;
  }
  if (!SameDtmf(s.DtmfData, o.DtmfData)) return false;
  if (!SameTwoTone(s.TwoToneData, o.TwoToneData)) return false;
  if (!SameFiveTone(s.FiveToneData, o.FiveToneData)) return false;
  if (!SameTvList(now, saved)) return false;
  if (!SameOptions(s.OptionData, o.OptionData)) return false;
  if (!SameCommBook(now, saved)) return false;
  if (!(s.ScanData == o.ScanData)) return false;
  if (!(s.AlertData == o.AlertData)) return false;
  // Factory test data counts only in test mode, matching the copy functions, which save and
  // restore it only then.
  if (cfg.TestModeEnabled && cfg.FactoryTestData != cfg.SavedFactoryTestData) return false;
  return true;
}

int16_t FindChannelIndex(const ConfigData& cfg, const FreData& channel) {
  // Searches only the first clamped-count working channels, returning the first index whose CHNo
  // matches.
  const std::size_t count = Count(cfg.RadioData.NormalCHCount);
  for (std::size_t i = 0; i < count; ++i) {
    if (cfg.NormalChannels[i].CHNo == channel.CHNo) return static_cast<int16_t>(i);
  }
  return -1;
}

QString BandRangesText(int16_t bandVariant) {
  BandRules rules;
  // Only variant 1 selects its own limits. Every other value, including negative ones, falls back
  // to variant 0.
  rules.SetBandLimits(bandVariant == 1 ? 1 : 0);
  QStringList lines;
  for (const QString& line : rules.BandLimitText) lines << line;
  // The BandLimitText lines are joined with CR LF, with no trailing separator.
  return lines.join(QStringLiteral("\r\n"));
}
