#include "radiolink/image_settings.h"

#include "app/notifier.h"

using namespace ImageMap;

namespace {

// The low byte of a value that has no failure report of its own.
uint8_t Low(long value) { return static_cast<uint8_t>(value & 0xFF); }

// A 16-bit field read back from the image; a high byte of 0x80 or more cannot be held by the
// signed field and is kept as its 16-bit pattern.
int16_t Word16(const CommImage& image, int address) { return static_cast<int16_t>(image.WordLe(address)); }

int16_t BitOf(const CommImage& image, int address, int bit) { return image.Bit(address, bit) ? 1 : 0; }

// A field packed into one bit of an option byte travels as its low bit only: a damaged value
// (a 2 from an old file) must neither switch on the neighbouring bit nor overflow the byte.
long Flag(int16_t value) { return value & 1; }

void PutText(CommImage& image, int address, int length, const QByteArray& text, const ImageCodingContext& ctx) {
  RequireSingleByte(text, ctx.Codec);
  for (int i = 0; i < length; ++i) PutByte(image, address + i, i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
}

template <std::size_t N>
void GetText(const CommImage& image, int address, int length, FixedText<N>& field) {
  bool terminated = false;
  const QByteArray text = ReadImageText(image, address, length, true, &terminated);
  StoreText(field, text, terminated);
}

void EncodeOptions(CommImage& image, const RadioData& radio, const ImageCodingContext& ctx) {
  const OptionData& o = radio.SettingsPart.OptionData;
  const DtmfData& d = radio.SettingsPart.DtmfData;
  PutByte(image, 640, o.DisplayMode);
  PutByte(image, 641, o.SquelchL);
  PutByte(image, 642, o.SquelchR);
  PutByte(image, 643, o.DisplayStyle);
  PutByte(image, 644, o.ScanTime);
  PutByte(image, 645, o.ScanMode);
  PutByte(image, 646, o.BackColorR);
  PutByte(image, 647, o.BackColorG);
  PutByte(image, 648, o.BackColorB);
  PutByte(image, 649, o.TBSTFre);
  PutByte(image, 650, o.TOT);
  PutByte(image, 651, o.PTTKeyLock);
  PutByte(image, 652, o.AutoPowerOff);
  PutByte(image, 653, o.KeyLightLevel);
  PutByte(image, 654, 10L * o.LongPressTime);
  PutByte(image, 655, o.SubChannelMute);
  PutByte(image, OptionPackedA,
          128 * Flag(o.DisplaySubMode) + 32 * Flag(o.KeyLock) + 8 * Flag(o.ClearMemoryLock) + 4 * Flag(o.MicLock) +
              2 * Flag(o.SetupLock) + Flag(o.TXSpread));
  PutByte(image, OptionPackedB,
          128 * Flag(o.ARTSAlarm) + 32 * Flag(o.CLKShift) + 16 * Flag(o.AMOption) + 8 * Flag(o.RightBandKey) +
              4 * Flag(o.Beep) + 2 * Flag(o.TailElimNoSig) + Flag(o.SQLKeyFun));
  PutByte(image, DtmfPreSendDelay, d.PreSendDelay);
  PutByte(image, DtmfSendTime, d.SendTime);
  PutByte(image, 660, o.TailElimMode);
  PutByte(image, 661, o.PAKeyFun);
  PutByte(image, 662, o.PBKeyFun);
  PutByte(image, 663, o.PCKeyFun);
  PutByte(image, 664, o.PDKeyFun);
  PutByte(image, 665, o.PowerOnPassOn);
  PutByte(image, 666, o.RFSquelchL);
  PutByte(image, 667, o.RFSquelchR);
  PutWordLe(image, ScramblerFre1, o.ScramblerFre1);
  PutWordLe(image, ScramblerFre2, o.ScramblerFre2);
  PutText(image, PowerOnPass, PowerOnPassLen, TrimmedRaw(o.PowerOnPass), ctx);
  PutText(image, PowerOnText, PowerOnTextLen, TrimmedRaw(o.PowerOnText), ctx);
}

}  // namespace

bool SetCommDataByOption(CommImage& image, const RadioData& radio, const ImageCodingContext& ctx) {
  try {
    EncodeOptions(image, radio, ctx);
    return true;
  } catch (const ImageEncodeError&) {
    ctx.Note.Inform(QStringLiteral("SetCommDataByOptionError"));
    return false;
  }
}

void SetOptionByCommData(const CommImage& image, RadioData& radio) {
  OptionData& o = radio.SettingsPart.OptionData;
  DtmfData& d = radio.SettingsPart.DtmfData;
  o.DisplayMode = image.Byte(640);
  o.SquelchL = image.Byte(641);
  o.SquelchR = image.Byte(642);
  o.DisplayStyle = image.Byte(643);
  o.ScanTime = image.Byte(644);
  o.ScanMode = image.Byte(645);
  o.BackColorR = image.Byte(646);
  o.BackColorG = image.Byte(647);
  o.BackColorB = image.Byte(648);
  o.TBSTFre = image.Byte(649);
  o.TOT = image.Byte(650);
  o.PTTKeyLock = image.Byte(651);
  o.AutoPowerOff = image.Byte(652);
  o.KeyLightLevel = image.Byte(653);
  o.LongPressTime = static_cast<int16_t>(image.Byte(654) / 10);
  o.SubChannelMute = image.Byte(655);
  o.DisplaySubMode = BitOf(image, OptionPackedA, 7);
  o.KeyLock = BitOf(image, OptionPackedA, 5);
  o.ClearMemoryLock = BitOf(image, OptionPackedA, 3);
  o.MicLock = BitOf(image, OptionPackedA, 2);
  o.SetupLock = BitOf(image, OptionPackedA, 1);
  o.TXSpread = BitOf(image, OptionPackedA, 0);
  o.ARTSAlarm = BitOf(image, OptionPackedB, 7);
  o.CLKShift = BitOf(image, OptionPackedB, 5);
  o.AMOption = BitOf(image, OptionPackedB, 4);
  o.RightBandKey = BitOf(image, OptionPackedB, 3);
  o.Beep = BitOf(image, OptionPackedB, 2);
  o.TailElimNoSig = BitOf(image, OptionPackedB, 1);
  o.SQLKeyFun = BitOf(image, OptionPackedB, 0);
  d.PreSendDelay = image.Byte(DtmfPreSendDelay);
  d.SendTime = image.Byte(DtmfSendTime);
  o.TailElimMode = image.Byte(660);
  o.PAKeyFun = image.Byte(661);
  o.PBKeyFun = image.Byte(662);
  o.PCKeyFun = image.Byte(663);
  o.PDKeyFun = image.Byte(664);
  o.PowerOnPassOn = image.Byte(665);
  o.RFSquelchL = image.Byte(666);
  o.RFSquelchR = image.Byte(667);
  o.ScramblerFre1 = image.WordLe(ScramblerFre1);
  o.ScramblerFre2 = image.WordLe(ScramblerFre2);
  GetText(image, PowerOnPass, PowerOnPassLen, o.PowerOnPass);
  GetText(image, PowerOnText, PowerOnTextLen, o.PowerOnText);
}

void SetAlertCommData(CommImage& image, const AlertData& a) {
  image.SetByte(928, a.AlertMode);
  image.SetByte(929, a.AlertIDType);
  image.SetByte(930, a.AlertIDNo);
  image.SetByte(931, a.AlertTime);
  image.SetByte(932, a.AlertTxTime);
  image.SetByte(933, a.AlertRxTime);
  image.SetByte(934, a.AlertCHSelect);
  image.SetWordLe(AlertCH, static_cast<uint16_t>(a.AlertCH));
  image.SetByte(937, a.AlertCycle);
  image.SetByte(938, a.LoneWorker);
  image.SetByte(939, a.PreAlertTime);
  image.SetByte(940, a.LoneWorkerTime);
}

void SetAlertByCommData(const CommImage& image, AlertData& a) {
  a.AlertMode = image.Byte(928);
  a.AlertIDType = image.Byte(929);
  a.AlertIDNo = image.Byte(930);
  a.AlertTime = image.Byte(931);
  a.AlertTxTime = image.Byte(932);
  a.AlertRxTime = image.Byte(933);
  a.AlertCHSelect = image.Byte(934);
  a.AlertCH = Word16(image, AlertCH);
  a.AlertCycle = image.Byte(937);
  a.LoneWorker = image.Byte(938);
  a.PreAlertTime = image.Byte(939);
  a.LoneWorkerTime = image.Byte(940);
}

void SetScanCommData(CommImage& image, const ScanData& s) {
  image.SetByte(944, s.ScanMode);
  image.SetByte(945, s.PriorityMode);
  image.SetByte(946, s.RevertCH);
  image.SetByte(947, s.ResumeTimeA);
  image.SetByte(948, s.ResumeTimeB);
  image.SetByte(949, s.RxResumeDelay);
  image.SetByte(950, s.TxResumeDelay);
  image.SetByte(951, s.ScanType);
  image.SetByte(952, s.StartTone);
  image.SetByte(953, s.WaitTime);
  image.SetWordLe(ScanPriorityCH1, static_cast<uint16_t>(s.PriorityCH1));
  image.SetWordLe(ScanPriorityCH2, static_cast<uint16_t>(s.PriorityCH2));
}

void SetScanByCommData(const CommImage& image, ScanData& s) {
  s.ScanMode = image.Byte(944);
  s.PriorityMode = image.Byte(945);
  s.RevertCH = image.Byte(946);
  s.ResumeTimeA = image.Byte(947);
  s.ResumeTimeB = image.Byte(948);
  s.RxResumeDelay = image.Byte(949);
  s.TxResumeDelay = image.Byte(950);
  s.ScanType = image.Byte(951);
  s.StartTone = image.Byte(952);
  s.WaitTime = image.Byte(953);
  s.PriorityCH1 = Word16(image, ScanPriorityCH1);
  s.PriorityCH2 = Word16(image, ScanPriorityCH2);
}

namespace {
int HyperBase(int setNo) { return setNo == 1 ? HyperSettings1 : HyperSettings2; }
}  // namespace

void SetHyperSetCommData(CommImage& image, const HyperSet& h, int setNo) {
  if (setNo != 1 && setNo != 2) return;
  const int b = HyperBase(setNo);
  image.SetByte(b + 0, Low(h.DisplayMode));
  image.SetByte(b + 1, Low(h.ModeL));
  image.SetByte(b + 2, Low(h.ModeR));
  image.SetByte(b + 3, Low(h.SubDisplay));
  image.SetWordLe(b + 4, static_cast<uint16_t>(h.NormalIDL));
  image.SetWordLe(b + 6, static_cast<uint16_t>(h.NormalIDR));
  image.SetByte(b + 8, Low(h.HomeReturnL));
  image.SetByte(b + 9, Low(h.HomeReturnR));
  image.SetByte(b + 10, Low(h.VFOBandL));
  image.SetByte(b + 11, Low(h.VFOBandR));
  image.SetByte(b + 13, Low(64L * h.VFOTrack + 32L * h.HyperAutoSave + 16L * h.AutoRepeaterSplit + 8L * h.AMAuto +
                            4L * h.MainSide + 2L * h.VFOBandEdge));
  image.SetByte(b + 14, Low(16L * h.VFOCHSelect + 8L * h.TvOpen + 4L * h.TvBackground + 2L * h.TvPriority +
                            h.TvFunction));
}

void SetHyperSetByCommData(const CommImage& image, HyperSet& h, int setNo) {
  if (setNo != 1 && setNo != 2) return;
  const int b = HyperBase(setNo);
  h.DisplayMode = image.Byte(b + 0);
  h.ModeL = image.Byte(b + 1);
  h.ModeR = image.Byte(b + 2);
  h.SubDisplay = image.Byte(b + 3);
  h.NormalIDL = Word16(image, b + 4);
  h.NormalIDR = Word16(image, b + 6);
  h.HomeReturnL = image.Byte(b + 8);
  h.HomeReturnR = image.Byte(b + 9);
  h.VFOBandL = image.Byte(b + 10);
  h.VFOBandR = image.Byte(b + 11);
  h.VFOTrack = BitOf(image, b + 13, 6);
  h.HyperAutoSave = BitOf(image, b + 13, 5);
  h.AutoRepeaterSplit = BitOf(image, b + 13, 4);
  h.AMAuto = BitOf(image, b + 13, 3);
  h.MainSide = BitOf(image, b + 13, 2);
  h.VFOBandEdge = BitOf(image, b + 13, 1);
  h.VFOCHSelect = BitOf(image, b + 14, 4);
  h.TvOpen = BitOf(image, b + 14, 3);
  h.TvBackground = BitOf(image, b + 14, 2);
  h.TvPriority = BitOf(image, b + 14, 1);
  h.TvFunction = BitOf(image, b + 14, 0);
}
