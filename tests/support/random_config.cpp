/*
 * Builds random configurations for round-trip tests by filling a ConfigData field by field from
 * Int and Chance, so a given seed, or an end generator, always yields the same configuration. Make
 * numbers the tables first and then fills the normal channels, limit channels, band-memory sets,
 * TV list, settings and call book in turn, with FillChannel doing each channel. Texts go through
 * StoreForm or StoreName so that they land in the form the decoders leave them, and any field not
 * drawn here keeps its record default.
 */
#include "random_config.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// Appends one NUL before storing when withNul is set. Callers pass "shorter than the field", so a
// short text carries a terminator and a full-length one has none; for example, "abc" in a 7-byte
// field is stored as "abc\0".
template <std::size_t N>
void StoreForm(FixedText<N>& field, const QByteArray& text, bool withNul) {
  QByteArray t = text;
  if (withNul) t.append('\0');
  field.SetBytes(t);
}

// A name as the decoders give it back: the empty name as NUL and blanks, any other padded with
// blanks (the radio stores no terminator after a name).
template <std::size_t N>
void StoreName(FixedText<N>& field, const QByteArray& name) {
  if (name.isEmpty()) field.SetEmpty();
  else field.SetBytes(name);
}

}  // namespace

// Each number is the table index plus one, so the first limit channel is 1 and the last TV entry
// is TvEntryCount.
void NumberTables(ConfigData& config) {
  RadioData& r = config.RadioData;
  for (int k = 0; k < LimitChannelCount; ++k) r.LimitChannels[static_cast<std::size_t>(k)].CHNo = static_cast<int16_t>(k + 1);
  for (HyperSet& set : r.HyperSets) {
    for (int k = 0; k < HyperChannelCount; ++k) set.HyperCH[static_cast<std::size_t>(k)].CHNo = static_cast<int16_t>(k + 1);
  }
  for (int k = 0; k < TvEntryCount; ++k) r.TvList[static_cast<std::size_t>(k)].TvNo = static_cast<int16_t>(k + 1);
}

// Each character is drawn uniformly from the alphabet by index 0..n-1, so the alphabet must hold
// at least one character. At the low end every character is the alphabet's first; at the high end,
// its last.
QByteArray RandomConfig::Digits(int count, const char* alphabet) {
  const int n = static_cast<int>(std::char_traits<char>::length(alphabet));
  QByteArray out;
  for (int i = 0; i < count; ++i) out.append(alphabet[Int(0, n - 1)]);
  return out;
}

// The length is drawn from 0..maxLen, so the empty name is produced too. At the low end the name
// is empty; at the high end it is maxLen characters of 0x7E.
QByteArray RandomConfig::Name(int maxLen) {
  const int len = Int(0, maxLen);
  QByteArray out;
  for (int i = 0; i < len; ++i) {
    // Mostly ASCII, some blanks inside and some characters of the upper half of the code page.
    const int kind = Int(0, 9);
    char c = static_cast<char>(Int(0x21, 0x7E));
    // A blank is never placed last, which keeps the name free of trailing blanks; a draw of kind 0
    // at the last place keeps its printable character instead.
    if (kind == 0 && i + 1 < len) c = ' ';
    else if (kind == 1) c = static_cast<char>(Int(0x80, 0xFE));
    out.append(c);
  }
  return out;
}

// Both forms give 8 digits: "00" plus 6 random digits for an offset, or "0" plus 7 for a receive
// frequency. The ninth digit follows from the eighth: 2 or 7 give 5, 3 gives 3, 6 gives 6, and any
// other gives 0. For example, "01234567" becomes "012345675".
QByteArray RandomConfig::ChannelFre(bool offset) {
  QByteArray digits = offset ? QByteArray("00") + Digits(6, "0123456789") : QByteArray("0") + Digits(7, "0123456789");
  const char last = digits.back();
  char tenHz = '0';
  if (last == '2' || last == '7') tenHz = '5';
  else if (last == '3') tenHz = '3';
  else if (last == '6') tenHz = '6';
  return digits + tenHz;
}

void RandomConfig::FillChannel(FreData& ch, int16_t chNo, int16_t scanSkip) {
  ch.CHNo = chNo;
  // Marks the channel as used so that its contents are carried rather than treated as an empty
  // slot.
  ch.CHUsed = 1;
  ch.ScanSkip = scanSkip;
  ch.RxFre.SetBytes(ChannelFre(false));
  ch.OffsetFre.SetBytes(ChannelFre(true));
  StoreName(ch.CHName, Name(7));
  ch.FreStep = static_cast<int16_t>(Int(0, 255));
  // A field that shares its byte with others takes a value its control offers: the radio gets
  // any other as the control shows it, so it would not come back.
  ch.TxInhibit = static_cast<int16_t>(Int(0, 1));
  ch.Reverse = static_cast<int16_t>(Int(0, 1));
  ch.WideNarrow = static_cast<int16_t>(Int(0, 2));
  ch.En_CDCSS_Inv = static_cast<int16_t>(Int(0, 1));
  ch.De_CDCSS_Inv = static_cast<int16_t>(Int(0, 1));
  ch.En_CDCSS = static_cast<int16_t>(Int(0, 511));
  ch.De_CDCSS = static_cast<int16_t>(Int(0, 511));
  // The high part is the code divided by 256, so it is 0 or 1 and always agrees with the code; for
  // example, 300 gives 1.
  ch.En_CDCSS_Hi = static_cast<int16_t>(ch.En_CDCSS / 256);
  ch.De_CDCSS_Hi = static_cast<int16_t>(ch.De_CDCSS / 256);
  ch.OffsetDir = static_cast<int16_t>(Int(0, 2));
  ch.Power = static_cast<int16_t>(Int(0, 3));
  ch.AMMode = static_cast<int16_t>(Int(0, 1));
  ch.AMAuto = static_cast<int16_t>(Int(0, 1));
  ch.Compander = static_cast<int16_t>(Int(0, 1));
  ch.Talkaround = static_cast<int16_t>(Int(0, 1));
  ch.En_CTC_Type = static_cast<int16_t>(Int(0, 2));
  ch.De_CTC_Type = static_cast<int16_t>(Int(0, 2));
  ch.DTMFCodeNo = static_cast<int16_t>(Int(0, 15));
  ch.En_CTCSS = static_cast<int16_t>(Int(0, 255));
  ch.De_CTCSS = static_cast<int16_t>(Int(0, 255));
  ch.BusyLock = static_cast<int16_t>(Int(0, 2));
  ch.PTTID = static_cast<int16_t>(Int(0, 3));
  ch.SqlMode = static_cast<int16_t>(Int(0, 255));
  ch.OptSig = static_cast<int16_t>(Int(0, 255));
  ch.TwoToneNo = static_cast<int16_t>(Int(0, 255));
  ch.FiveToneNo = static_cast<int16_t>(Int(0, 255));
  ch.Scrambler = static_cast<int16_t>(Int(0, 255));
  ch.CustomTone = static_cast<int16_t>(Int(0, 32767));
}

// When withScan is false, ScanData keeps its defaults and the configuration can be compared with
// an image that lacks scan settings.
ConfigData RandomConfig::Make(bool withScan) {
  ConfigData config;
  NumberTables(config);
  RadioData& r = config.RadioData;
  const auto I16 = [this](int low, int high) { return static_cast<int16_t>(Int(low, high)); };
  const auto U8 = [this](int low, int high) { return static_cast<uint8_t>(Int(low, high)); };
  const auto U16 = [this]() { return static_cast<uint16_t>(Int(0, 65535)); };

  // Normal channels: a random subset of 1..758 in ascending order, sometimes all of them.
  const int count = Chance(10) ? MaxNormalChannels : Int(0, Chance(50) ? 40 : MaxNormalChannels);
  std::vector<int> numbers(MaxNormalChannels);
  std::iota(numbers.begin(), numbers.end(), 1);
  // The shuffle draws on rng_ even for an end generator, so the chosen numbers follow from the
  // seed, which is 1 for AtEnd.
  std::shuffle(numbers.begin(), numbers.end(), rng_);
  numbers.resize(static_cast<std::size_t>(count));
  std::sort(numbers.begin(), numbers.end());
  r.NormalCHCount = static_cast<int16_t>(count);
  for (int i = 0; i < count; ++i) {
    // Channels occupy the first count slots with ascending numbers; the slots after them stay at
    // their defaults.
    FillChannel(config.NormalChannels[static_cast<std::size_t>(i)], static_cast<int16_t>(numbers[static_cast<std::size_t>(i)]), I16(0, 2));
  }
  for (int k = 0; k < LimitChannelCount; ++k) {
    // A limit channel that is not filled keeps only the number NumberTables gave it.
    if (Chance(60)) FillChannel(r.LimitChannels[static_cast<std::size_t>(k)], static_cast<int16_t>(k + 1), I16(0, 2));
  }
  for (HyperSet& set : r.HyperSets) {
    // Band-memory channels have no empty flag: the radio always holds all six.
    for (int k = 0; k < HyperChannelCount; ++k) FillChannel(set.HyperCH[static_cast<std::size_t>(k)], static_cast<int16_t>(k + 1), 1);
    for (int16_t HyperSet::* w : {&HyperSet::DisplayMode, &HyperSet::ModeL, &HyperSet::ModeR, &HyperSet::SubDisplay,
                                  &HyperSet::HomeReturnL, &HyperSet::HomeReturnR, &HyperSet::VFOBandL, &HyperSet::VFOBandR}) {
      set.*w = I16(0, 255);
    }
    set.NormalIDL = I16(0, 757);
    set.NormalIDR = I16(0, 757);
    for (int16_t HyperSet::* w : {&HyperSet::VFOTrack, &HyperSet::HyperAutoSave, &HyperSet::AutoRepeaterSplit,
                                  &HyperSet::AMAuto, &HyperSet::MainSide, &HyperSet::VFOBandEdge, &HyperSet::VFOCHSelect,
                                  &HyperSet::TvOpen, &HyperSet::TvBackground, &HyperSet::TvPriority, &HyperSet::TvFunction}) {
      set.*w = I16(0, 1);
    }
  }
  for (TvEntry& e : r.TvList) {
    // An unused TV entry keeps its default frequency and used flag.
    if (!Chance(40)) continue;
    e.TvUsed = 1;
    e.TvFre.SetBytes(Digits(8, "0123456789"));
  }

  SettingsPart& s = r.SettingsPart;
  OptionData& o = s.OptionData;
  for (int16_t OptionData::* f :
       {&OptionData::DisplayMode, &OptionData::SquelchL, &OptionData::SquelchR, &OptionData::DisplayStyle,
        &OptionData::ScanTime, &OptionData::ScanMode, &OptionData::BackColorR, &OptionData::BackColorG,
        &OptionData::BackColorB, &OptionData::TBSTFre, &OptionData::TOT, &OptionData::PTTKeyLock,
        &OptionData::AutoPowerOff, &OptionData::KeyLightLevel, &OptionData::SubChannelMute, &OptionData::TailElimMode,
        &OptionData::PAKeyFun, &OptionData::PBKeyFun, &OptionData::PCKeyFun, &OptionData::PDKeyFun,
        &OptionData::PowerOnPassOn, &OptionData::RFSquelchL, &OptionData::RFSquelchR}) {
    o.*f = I16(0, 255);
  }
  for (int16_t OptionData::* f :
       {&OptionData::DisplaySubMode, &OptionData::KeyLock, &OptionData::ClearMemoryLock, &OptionData::MicLock,
        &OptionData::SetupLock, &OptionData::TXSpread, &OptionData::ARTSAlarm, &OptionData::CLKShift,
        &OptionData::AMOption, &OptionData::RightBandKey, &OptionData::Beep, &OptionData::TailElimNoSig,
        &OptionData::SQLKeyFun}) {
    o.*f = I16(0, 1);
  }
  o.LongPressTime = I16(0, 25);
  o.ScramblerFre1 = Int(0, 65535);
  o.ScramblerFre2 = Int(0, 65535);
  const QByteArray pass = Name(7);
  // A password is stored with a terminator only when it is shorter than 7 characters, and the
  // power-on text only when it is shorter than 14.
  StoreForm(o.PowerOnPass, pass, pass.size() < 7);
  const QByteArray text = Name(14);
  StoreForm(o.PowerOnText, text, text.size() < 14);

  if (withScan) {
    ScanData& sc = s.ScanData;
    for (uint8_t ScanData::* f : {&ScanData::ScanMode, &ScanData::PriorityMode, &ScanData::RevertCH,
                                  &ScanData::ResumeTimeA, &ScanData::ResumeTimeB, &ScanData::RxResumeDelay,
                                  &ScanData::TxResumeDelay, &ScanData::ScanType, &ScanData::StartTone, &ScanData::WaitTime}) {
      sc.*f = U8(0, 255);
    }
    sc.PriorityCH1 = I16(0, 757);
    sc.PriorityCH2 = I16(0, 757);
  }
  AlertData& a = s.AlertData;
  for (uint8_t AlertData::* f : {&AlertData::AlertMode, &AlertData::AlertIDType, &AlertData::AlertIDNo,
                                 &AlertData::AlertTime, &AlertData::AlertTxTime, &AlertData::AlertRxTime,
                                 &AlertData::AlertCHSelect, &AlertData::AlertCycle, &AlertData::LoneWorker,
                                 &AlertData::PreAlertTime, &AlertData::LoneWorkerTime}) {
    a.*f = U8(0, 255);
  }
  a.AlertCH = I16(0, 757);

  DtmfData& d = s.DtmfData;
  const char* dtmf = "0123456789ABCDEF";
  // CodeLen always equals the number of digits stored, and the terminator follows only when the
  // code is shorter than 24.
  const auto longCode = [&](DtmfCode& c) {
    const int n = Int(0, 24);
    c.CodeLen = static_cast<int16_t>(n);
    StoreForm(c.Code, Digits(n, dtmf), n < 24);
  };
  for (DtmfCode& c : d.DTMFCode) longCode(c);
  longCode(d.PTTIDBegin);
  longCode(d.PTTIDEnd);
  for (DtmfShortCode* c : {&d.KillCode, &d.StunCode}) {
    const int n = Int(0, 14);
    c->CodeLen = static_cast<int16_t>(n);
    StoreForm(c->Code, Digits(n, dtmf), n < 14);
  }
  d.SendTime = I16(0, 255);
  d.PreSendDelay = I16(0, 255);
  d.SelfID.SetBytes(Digits(3, "0123456789"));
  d.Separator = I16(10, 15);
  // GroupCode is 255 or a value in 10..15. At the low end Chance(20) is true, giving 255; at the
  // high end it gives 15, so each end covers one form.
  d.GroupCode = Chance(20) ? int16_t{255} : I16(10, 15);
  d.DecodeResponse = I16(0, 2);
  d.FirstDigitDelay = I16(0, 250);
  d.ResetTime = I16(0, 255);
  d.PostSendDelay = I16(0, 255);
  d.PauseTime = I16(0, 255);
  d.SideTone = I16(0, 255);

  TwoToneData& t = s.TwoToneData;
  t.DecodeTone1.value = U16();
  t.DecodeTone2.value = U16();
  t.DecodeDivider1.value = U16();
  t.DecodeDivider2.value = U16();
  t.ToneFormat = U8(0, 14);
  for (uint8_t TwoToneData::* f : {&TwoToneData::Time1, &TwoToneData::Time2, &TwoToneData::Time3, &TwoToneData::Time4,
                                   &TwoToneData::Time5, &TwoToneData::DecodeResponse, &TwoToneData::SideTone}) {
    t.*f = U8(0, 255);
  }
  t.ToneA = U16();
  t.ToneB = U16();
  t.ToneC = U16();
  t.ToneD = U16();
  for (TwoToneEntry& e : t.Entry) {
    e.EmptyFlag = I16(0, 1);
    e.Divider1.value = U16();
    e.Divider2.value = U16();
    e.Tone1.value = U16();
    e.Tone2.value = U16();
    StoreName(e.Name, Name(7));
  }

  FiveToneData& f = s.FiveToneData;
  f.Byte0 = U8(0, 255);
  f.DecodeResponse = U8(0, 255);
  f.Standard = U8(0, 15);
  f.SelfIDLen = U8(0, 5);
  f.ToneTime = U8(0, 255);
  // SelfID always gets a terminator, since its length of 0..5 is drawn separately from SelfIDLen
  // and may be shorter than the field.
  StoreForm(f.SelfID, Digits(f.SelfIDLen, "0123456789"), true);
  for (uint8_t FiveToneData::* b : {&FiveToneData::Time1, &FiveToneData::Time2, &FiveToneData::Time3, &FiveToneData::Time4}) {
    f.*b = U8(0, 255);
  }
  for (int16_t FiveToneData::* w : {&FiveToneData::FirstDigitDelay, &FiveToneData::PauseTime, &FiveToneData::PauseCode,
                                    &FiveToneData::FirstCodeDelay, &FiveToneData::SideTone, &FiveToneData::ANISeparator}) {
    f.*w = I16(0, 255);
  }
  for (int16_t& tone : f.UserStd.Tone) tone = I16(0, 32767);
  // Codes are stored without a terminator, CodeLen digits long, and a name is drawn only for
  // call-list entries.
  const auto code = [&](FiveToneCode& c, int maxDigits, bool withName) {
    c.Standard = U8(0, 15);
    c.CodeLen = U8(0, static_cast<uint8_t>(maxDigits));
    c.ToneTime = U8(30, 100);
    c.Code.SetBytes(Digits(c.CodeLen, dtmf));
    if (withName) StoreName(c.Name, Name(7));
  };
  code(f.PTTIDBegin, 24, false);
  code(f.PTTIDEnd, 24, false);
  for (FiveToneCode& c : f.CallList) {
    c.EmptyFlag = I16(0, 1);
    code(c, 40, true);
  }
  for (FiveToneInfoCode& info : f.InfoCode) {
    info.Function = U8(0, 7);
    info.Response = U8(0, 254);
    info.CodeLen = U8(0, 12);
    info.Code.SetBytes(Digits(info.CodeLen, dtmf));
    info.Name.SetBytes(Name(7));  // a decode code's empty name comes back all blanks
  }
  r.FiveToneDecodeTime = U8(0, 255);

  for (int i = 0; i < CommBookSize; ++i) {
    CommBookEntry& e = r.CommBook[static_cast<std::size_t>(i)];
    // Book numbers start at 0, unlike the tables NumberTables numbers from 1.
    e.BookNo = static_cast<int16_t>(i);
    // An ID is present seven times in ten, at 1..5 digits, and gets a terminator when it is
    // shorter than 5. The name always gets one, even at seven characters.
    const QByteArray id = Chance(70) ? Digits(Int(1, 5), "0123456789") : QByteArray();
    StoreForm(e.CallID, id, id.size() < 5);
    StoreForm(e.CallName, Name(7), true);
  }
  return config;
}
