#include "radiolink/image_settings.h"

#include "app/notifier.h"
#include "radiolink/image_rows.h"

using namespace ImageMap;
using namespace ImageRows;

namespace {

// The lists packed into one bit offer two items: the options' display detail, ARTS alarm, clock
// shift, right band key and squelch key, and the band-memory sets' main side and VFO/CH choice.
constexpr int TwoItems = 2;

template <class V, RecordOf<RadioData> R>
void OptionRows(V& v, R& radio) {
  auto& o = radio.SettingsPart.OptionData;
  auto& d = radio.SettingsPart.DtmfData;
  v.Byte(640, o.DisplayMode);
  v.Byte(641, o.SquelchL);
  v.Byte(642, o.SquelchR);
  v.Byte(643, o.DisplayStyle);
  v.Byte(644, o.ScanTime);
  v.Byte(645, o.ScanMode);
  v.Byte(646, o.BackColorR);
  v.Byte(647, o.BackColorG);
  v.Byte(648, o.BackColorB);
  v.Byte(649, o.TBSTFre);
  v.Byte(650, o.TOT);
  v.Byte(651, o.PTTKeyLock);
  v.Byte(652, o.AutoPowerOff);
  v.Byte(653, o.KeyLightLevel);
  v.ByteTimes(654, 10, o.LongPressTime);  // in ten-millisecond units
  v.Byte(655, o.SubChannelMute);
  v.Bits(OptionPackedA, List(7, 1, TwoItems, o.DisplaySubMode), Check(5, o.KeyLock), Check(3, o.ClearMemoryLock),
         Check(2, o.MicLock), Check(1, o.SetupLock), Check(0, o.TXSpread));
  v.Bits(OptionPackedB, List(7, 1, TwoItems, o.ARTSAlarm), List(5, 1, TwoItems, o.CLKShift), Check(4, o.AMOption),
         List(3, 1, TwoItems, o.RightBandKey), Check(2, o.Beep), Check(1, o.TailElimNoSig),
         List(0, 1, TwoItems, o.SQLKeyFun));
  v.Byte(DtmfPreSendDelay, d.PreSendDelay);
  v.Byte(DtmfSendTime, d.SendTime);
  v.Byte(660, o.TailElimMode);
  v.Byte(661, o.PAKeyFun);
  v.Byte(662, o.PBKeyFun);
  v.Byte(663, o.PCKeyFun);
  v.Byte(664, o.PDKeyFun);
  v.Byte(665, o.PowerOnPassOn);
  v.Byte(666, o.RFSquelchL);
  v.Byte(667, o.RFSquelchR);
  v.Word(ScramblerFre1, o.ScramblerFre1);
  v.Word(ScramblerFre2, o.ScramblerFre2);
  v.Text(PowerOnPass, PowerOnPassLen, o.PowerOnPass);
  v.Text(PowerOnText, PowerOnTextLen, o.PowerOnText);
}

template <class V, RecordOf<AlertData> R>
void AlertRows(V& v, R& a) {
  v.Byte(928, a.AlertMode);
  v.Byte(929, a.AlertIDType);
  v.Byte(930, a.AlertIDNo);
  v.Byte(931, a.AlertTime);
  v.Byte(932, a.AlertTxTime);
  v.Byte(933, a.AlertRxTime);
  v.Byte(934, a.AlertCHSelect);
  v.Word(AlertCH, a.AlertCH);
  v.Byte(937, a.AlertCycle);
  v.Byte(938, a.LoneWorker);
  v.Byte(939, a.PreAlertTime);
  v.Byte(940, a.LoneWorkerTime);
}

template <class V, RecordOf<ScanData> R>
void ScanRows(V& v, R& s) {
  v.Byte(944, s.ScanMode);
  v.Byte(945, s.PriorityMode);
  v.Byte(946, s.RevertCH);
  v.Byte(947, s.ResumeTimeA);
  v.Byte(948, s.ResumeTimeB);
  v.Byte(949, s.RxResumeDelay);
  v.Byte(950, s.TxResumeDelay);
  v.Byte(951, s.ScanType);
  v.Byte(952, s.StartTone);
  v.Byte(953, s.WaitTime);
  v.Word(ScanPriorityCH1, s.PriorityCH1);
  v.Word(ScanPriorityCH2, s.PriorityCH2);
}

// b: the first address of the set's settings.
template <class V, RecordOf<HyperSet> R>
void HyperSetRows(V& v, R& h, int b) {
  v.Byte(b + 0, h.DisplayMode);
  v.Byte(b + 1, h.ModeL);
  v.Byte(b + 2, h.ModeR);
  v.Byte(b + 3, h.SubDisplay);
  v.Word(b + 4, h.NormalIDL);
  v.Word(b + 6, h.NormalIDR);
  v.Byte(b + 8, h.HomeReturnL);
  v.Byte(b + 9, h.HomeReturnR);
  v.Byte(b + 10, h.VFOBandL);
  v.Byte(b + 11, h.VFOBandR);
  v.Bits(b + 13, Check(6, h.VFOTrack), Check(5, h.HyperAutoSave), Check(4, h.AutoRepeaterSplit), Check(3, h.AMAuto),
         List(2, 1, TwoItems, h.MainSide), Check(1, h.VFOBandEdge));
  v.Bits(b + 14, List(4, 1, TwoItems, h.VFOCHSelect), Check(3, h.TvOpen), Check(2, h.TvBackground),
         Check(1, h.TvPriority), Check(0, h.TvFunction));
}

int HyperBase(int setNo) { return setNo == 1 ? HyperSettings1 : HyperSettings2; }

}  // namespace

bool SetCommDataByOption(CommImage& image, const RadioData& radio, const ImageCodingContext& ctx) {
  try {
    CheckedWriter w(image, ctx);
    OptionRows(w, radio);
    return true;
  } catch (const ImageEncodeError&) {
    ctx.Note.Inform(QStringLiteral("SetCommDataByOptionError"));
    return false;
  }
}

void SetOptionByCommData(const CommImage& image, RadioData& radio) {
  ImageReader r(image);
  OptionRows(r, radio);
}

void SetAlertCommData(CommImage& image, const AlertData& alert) {
  LowBitsWriter w(image);
  AlertRows(w, alert);
}

void SetAlertByCommData(const CommImage& image, AlertData& alert) {
  ImageReader r(image);
  AlertRows(r, alert);
}

void SetScanCommData(CommImage& image, const ScanData& scan) {
  LowBitsWriter w(image);
  ScanRows(w, scan);
}

void SetScanByCommData(const CommImage& image, ScanData& scan) {
  ImageReader r(image);
  ScanRows(r, scan);
}

void SetHyperSetCommData(CommImage& image, const HyperSet& set, int setNo) {
  if (setNo != 1 && setNo != 2) return;
  LowBitsWriter w(image);
  HyperSetRows(w, set, HyperBase(setNo));
}

void SetHyperSetByCommData(const CommImage& image, HyperSet& set, int setNo) {
  if (setNo != 1 && setNo != 2) return;
  ImageReader r(image);
  HyperSetRows(r, set, HyperBase(setNo));
}
