/*
 * Describes the single-valued settings areas of the image once per area, as one row list that is
 * run with a writer, a reader or a lister, so encoding, decoding and the list of places always use
 * the same addresses. The options rows run inside EncodeOrReport with a CheckedWriter that shares
 * the report's place, so a failing row is named by its label. The alarm, scan and band-memory rows
 * are written by a LowBitsWriter with no place and no result. The two band-memory sets share one
 * row list at different base addresses, chosen by set number after the number is checked.
 */
#include "radiolink/image_settings.h"

#include "radiolink/image_rows.h"

using namespace ImageMap;
using namespace ImageRows;

namespace {

// The lists packed into one bit offer two items: the options' display detail, ARTS alarm, clock
// shift, right band key and squelch key, and the band-memory sets' main side and VFO/CH choice.
constexpr int TwoItems = 2;

// What a failure of the options encoder names: the options by their labels in the function
// options window, and the two DTMF values of the area by theirs in the DTMF window. The packed
// fields never fail, but are named all the same, so that the list of the area's places
// (OptionAreaPlaces) ties every control of the window to its bits by its label.
namespace Texts {
constexpr int16_t FunctionOptions = 1701;
constexpr int16_t DisplayMode = 1702;
constexpr int16_t SquelchLeft = 1703;
constexpr int16_t SquelchRight = 1704;
constexpr int16_t DisplayStyle = 1705;
constexpr int16_t ScanResume = 1706;
constexpr int16_t ScanMode = 1707;
constexpr int16_t ToneBurst = 1708;
constexpr int16_t TimeOut = 1709;
constexpr int16_t PttKeyLock = 1710;
constexpr int16_t AutoPowerOff = 1711;
constexpr int16_t LongPressTime = 1712;
constexpr int16_t SubBandMute = 1713;
constexpr int16_t ArtsAlarm = 1714;
constexpr int16_t ClockShift = 1715;
constexpr int16_t RightBandKey = 1716;
constexpr int16_t SqlKey = 1717;
constexpr int16_t TailElimination = 1718;
constexpr int16_t PaKey = 1719;
constexpr int16_t PbKey = 1720;
constexpr int16_t PcKey = 1721;
constexpr int16_t PdKey = 1722;
constexpr int16_t RfSquelchLeft = 1723;
constexpr int16_t RfSquelchRight = 1724;
constexpr int16_t KeyLightLevel = 1725;
constexpr int16_t KeyLock = 1730;
constexpr int16_t ClearMemoryLock = 1731;
constexpr int16_t MicLock = 1732;
constexpr int16_t SetupLock = 1733;
constexpr int16_t TxSpread = 1734;
constexpr int16_t AmOption = 1735;
constexpr int16_t Beep = 1736;
constexpr int16_t TailElimNoSignalling = 1737;
constexpr int16_t PowerOnPassword = 1740;
constexpr int16_t Password = 1741;
constexpr int16_t PowerOnText = 1742;
constexpr int16_t Scrambler1 = 1744;
constexpr int16_t Scrambler2 = 1745;
constexpr int16_t BackgroundRed = 8010;
constexpr int16_t BackgroundGreen = 8011;
constexpr int16_t BackgroundBlue = 8012;
// These two live in the DTMF area but travel with the options rows, so their places are built by
// DtmfSettingPlace and name the DTMF window rather than the function options window.
constexpr int16_t DtmfPreSendDelay = 1608;
constexpr int16_t DtmfSendTime = 1621;
}  // namespace Texts

// Each option row's place: the function options window, entry 0, and the given label. The reader
// and lister get the same place, because they run the same rows.
EncodePlace Option(int16_t label) { return EncodePlace{Texts::FunctionOptions, 0, label, false}; }
// The display detail list has no label of its own (it stands beside the display mode's list):
// it is named by the window alone.
EncodePlace OptionWithoutLabel() { return EncodePlace{Texts::FunctionOptions, 0, 0, false}; }

// R is a const RadioData for the writer and lister and a mutable one for the reader, so one body
// serves both directions. Options + 16 to + 19 have no Byte row here; the packed bytes and DTMF
// values use their own map addresses.
template <class V, RecordOf<RadioData> R>
void OptionRows(V& v, R& radio) {
  auto& o = radio.SettingsPart.OptionData;
  auto& d = radio.SettingsPart.DtmfData;
  v.Byte(Options + 0, o.DisplayMode, Option(Texts::DisplayMode));
  v.Byte(Options + 1, o.SquelchL, Option(Texts::SquelchLeft));
  v.Byte(Options + 2, o.SquelchR, Option(Texts::SquelchRight));
  v.Byte(Options + 3, o.DisplayStyle, Option(Texts::DisplayStyle));
  v.Byte(Options + 4, o.ScanTime, Option(Texts::ScanResume));
  v.Byte(Options + 5, o.ScanMode, Option(Texts::ScanMode));
  v.Byte(Options + 6, o.BackColorR, Option(Texts::BackgroundRed));
  v.Byte(Options + 7, o.BackColorG, Option(Texts::BackgroundGreen));
  v.Byte(Options + 8, o.BackColorB, Option(Texts::BackgroundBlue));
  v.Byte(Options + 9, o.TBSTFre, Option(Texts::ToneBurst));
  v.Byte(Options + 10, o.TOT, Option(Texts::TimeOut));
  v.Byte(Options + 11, o.PTTKeyLock, Option(Texts::PttKeyLock));
  v.Byte(Options + 12, o.AutoPowerOff, Option(Texts::AutoPowerOff));
  v.Byte(Options + 13, o.KeyLightLevel, Option(Texts::KeyLightLevel));
  v.ByteTimes(Options + 14, 10, o.LongPressTime, Option(Texts::LongPressTime));  // in ten-millisecond units
  v.Byte(Options + 15, o.SubChannelMute, Option(Texts::SubBandMute));
  // Bit 7 carries the display detail list and bits 5, 3, 2, 1 and 0 the check boxes; bits 6 and 4
  // are named by no row. For example, DisplaySubMode 1 and KeyLock 1 with the rest 0 give 0xA0.
  v.Bits(OptionPackedA, List<7, 1, TwoItems>(o.DisplaySubMode, OptionWithoutLabel()),
         Check<5>(o.KeyLock, Option(Texts::KeyLock)), Check<3>(o.ClearMemoryLock, Option(Texts::ClearMemoryLock)),
         Check<2>(o.MicLock, Option(Texts::MicLock)), Check<1>(o.SetupLock, Option(Texts::SetupLock)),
         Check<0>(o.TXSpread, Option(Texts::TxSpread)));
  // Bit 6 is the only bit this byte leaves unnamed; the four two-item lists each take one bit. For
  // example, Beep set and everything else 0 gives 0x04.
  v.Bits(OptionPackedB, List<7, 1, TwoItems>(o.ARTSAlarm, Option(Texts::ArtsAlarm)),
         List<5, 1, TwoItems>(o.CLKShift, Option(Texts::ClockShift)), Check<4>(o.AMOption, Option(Texts::AmOption)),
         List<3, 1, TwoItems>(o.RightBandKey, Option(Texts::RightBandKey)), Check<2>(o.Beep, Option(Texts::Beep)),
         Check<1>(o.TailElimNoSig, Option(Texts::TailElimNoSignalling)),
         List<0, 1, TwoItems>(o.SQLKeyFun, Option(Texts::SqlKey)));
  // Placed between the packed bytes and Options + 20, so in the list of places the DTMF values sit
  // in this row position.
  v.Byte(DtmfPreSendDelay, d.PreSendDelay, DtmfSettingPlace(Texts::DtmfPreSendDelay));
  v.Byte(DtmfSendTime, d.SendTime, DtmfSettingPlace(Texts::DtmfSendTime));
  v.Byte(Options + 20, o.TailElimMode, Option(Texts::TailElimination));
  v.Byte(Options + 21, o.PAKeyFun, Option(Texts::PaKey));
  v.Byte(Options + 22, o.PBKeyFun, Option(Texts::PbKey));
  v.Byte(Options + 23, o.PCKeyFun, Option(Texts::PcKey));
  v.Byte(Options + 24, o.PDKeyFun, Option(Texts::PdKey));
  v.Byte(Options + 25, o.PowerOnPassOn, Option(Texts::PowerOnPassword));
  v.Byte(Options + 26, o.RFSquelchL, Option(Texts::RfSquelchLeft));
  v.Byte(Options + 27, o.RFSquelchR, Option(Texts::RfSquelchRight));
  // The scrambler frequencies are 16-bit words at their own addresses; Word decides the byte order
  // for both directions.
  v.Word(ScramblerFre1, o.ScramblerFre1, Option(Texts::Scrambler1));
  v.Word(ScramblerFre2, o.ScramblerFre2, Option(Texts::Scrambler2));
  // Each text is written in the given length of bytes, PowerOnPassLen and PowerOnTextLen, so a
  // longer value has to be handled by Text itself.
  v.Text(PowerOnPass, PowerOnPassLen, o.PowerOnPass, Option(Texts::Password));
  v.Text(PowerOnText, PowerOnTextLen, o.PowerOnText, Option(Texts::PowerOnText));
}

// These rows carry no place, so neither the writer nor the reader can name a failing alarm field.
// Alert + 7 and + 8 have no Byte row; the alarm channel is a Word at AlertCH.
template <class V, RecordOf<AlertData> R>
void AlertRows(V& v, R& a) {
  v.Byte(Alert + 0, a.AlertMode);
  v.Byte(Alert + 1, a.AlertIDType);
  v.Byte(Alert + 2, a.AlertIDNo);
  v.Byte(Alert + 3, a.AlertTime);
  v.Byte(Alert + 4, a.AlertTxTime);
  v.Byte(Alert + 5, a.AlertRxTime);
  v.Byte(Alert + 6, a.AlertCHSelect);
  v.Word(AlertCH, a.AlertCH);
  v.Byte(Alert + 9, a.AlertCycle);
  v.Byte(Alert + 10, a.LoneWorker);
  v.Byte(Alert + 11, a.PreAlertTime);
  v.Byte(Alert + 12, a.LoneWorkerTime);
}

// Ten bytes at Scan + 0 to + 9 then the two priority channels as words at their own addresses;
// like the alarm rows, no places.
template <class V, RecordOf<ScanData> R>
void ScanRows(V& v, R& s) {
  v.Byte(Scan + 0, s.ScanMode);
  v.Byte(Scan + 1, s.PriorityMode);
  v.Byte(Scan + 2, s.RevertCH);
  v.Byte(Scan + 3, s.ResumeTimeA);
  v.Byte(Scan + 4, s.ResumeTimeB);
  v.Byte(Scan + 5, s.RxResumeDelay);
  v.Byte(Scan + 6, s.TxResumeDelay);
  v.Byte(Scan + 7, s.ScanType);
  v.Byte(Scan + 8, s.StartTone);
  v.Byte(Scan + 9, s.WaitTime);
  v.Word(ScanPriorityCH1, s.PriorityCH1);
  v.Word(ScanPriorityCH2, s.PriorityCH2);
}

// b: the first address of the set's settings.
template <class V, RecordOf<HyperSet> R>
void HyperSetRows(V& v, R& h, int b) {
  // Offsets 0 to 11 are bytes and two words, offset 12 has no row, and 13 and 14 are the packed
  // bytes, all counted from b so that both sets use this layout.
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
  // Bits 6 to 1 of b + 13 are named; bits 7 and 0 are not. For example, MainSide item 1 alone
  // gives 0x04.
  v.Bits(b + 13, Check<6>(h.VFOTrack), Check<5>(h.HyperAutoSave), Check<4>(h.AutoRepeaterSplit), Check<3>(h.AMAuto),
         List<2, 1, TwoItems>(h.MainSide), Check<1>(h.VFOBandEdge));
  // Bits 4 to 0 of b + 14: the VFO/CH list at bit 4 and the four Tv check boxes below it.
  v.Bits(b + 14, List<4, 1, TwoItems>(h.VFOCHSelect), Check<3>(h.TvOpen), Check<2>(h.TvBackground),
         Check<1>(h.TvPriority), Check<0>(h.TvFunction));
}

// Any number other than 1 gives set 2, so without the checks in the two callers a setNo of 0 or 3
// would read or write set 2.
int HyperBase(int setNo) { return setNo == 1 ? HyperSettings1 : HyperSettings2; }

}  // namespace

// EncodeOrReport hands the lambda the place it reports on failure. The writer is given its
// address, so each row sets it before writing, and a row that does not fit is reported by its own
// label under "SetCommDataByOptionError".
bool SetCommDataByOption(CommImage& image, const RadioData& radio, const ImageCodingContext& ctx) {
  return EncodeOrReport(ctx, QStringLiteral("SetCommDataByOptionError"), [&](EncodePlace& place) {
    CheckedWriter w(image, ctx, &place);
    OptionRows(w, radio);
  });
}

// Reads straight into the record with no range check: every options field and the two DTMF values
// are overwritten, and the other DTMF fields stay as they were.
void SetOptionByCommData(const CommImage& image, RadioData& radio) {
  ImageReader r(image);
  OptionRows(r, radio);
}

// The rows run on a default record only for their addresses and places, so the list follows
// OptionRows exactly; moving a row there moves it here.
std::vector<ImagePlace> OptionAreaPlaces() {
  PlaceLister lister;
  const RadioData radio;
  OptionRows(lister, radio);
  return lister.Places;
}

// No bool and no context: a value that does not fit its byte is kept to its low bits without any
// report.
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
  // Checked here because HyperBase maps every number other than 1 to set 2.
  if (setNo != 1 && setNo != 2) return;
  LowBitsWriter w(image);
  HyperSetRows(w, set, HyperBase(setNo));
}

void SetHyperSetByCommData(const CommImage& image, HyperSet& set, int setNo) {
  if (setNo != 1 && setNo != 2) return;
  ImageReader r(image);
  HyperSetRows(r, set, HyperBase(setNo));
}
