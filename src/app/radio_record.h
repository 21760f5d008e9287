/*
 * Defines the fixed-layout records that make up the data file's single RadioData record, apart
 * from the normal channels: function options, scan, alarm, communication book, band-memory sets,
 * and the settings block that groups several of them. Each struct holds zero-initialised fields,
 * and the Fields function beside it lists them in on-disk order for the visitors of record_io.h,
 * so one list serves writing, reading, sizing and locating. The byte counts in the comments are
 * on-disk sizes worked out from those lists, not sizeof, since the structs may be padded in
 * memory.
 */
#pragma once
// The radio configuration apart from the normal channels: the record of the data file.

#include "app/channel_record.h"
#include "app/member_tables.h"
#include "app/signalling_blocks.h"

#include <QString>

#include <array>
#include <cstdint>

// The 103 bytes come from 35 two-byte words (70), the 7-byte PowerOnPass (77), the two RF squelch
// words (81), the two four-byte scrambler values (89) and the 14-byte PowerOnText.
struct OptionData {  // 103 bytes: the function options
  int16_t DisplayMode = 0;
  int16_t SquelchL = 0;
  int16_t SquelchR = 0;
  int16_t DisplayStyle = 0;
  int16_t ScanTime = 0;
  int16_t ScanMode = 0;
  int16_t BackColorR = 0;
  int16_t BackColorG = 0;
  int16_t BackColorB = 0;
  int16_t TBSTFre = 0;
  int16_t TOT = 0;
  int16_t PTTKeyLock = 0;
  int16_t AutoPowerOff = 0;
  int16_t KeyLightLevel = 0;
  int16_t LongPressTime = 0;
  int16_t SubChannelMute = 0;
  int16_t DisplaySubMode = 0;
  int16_t KeyLock = 0;
  int16_t ClearMemoryLock = 0;
  int16_t MicLock = 0;
  int16_t SetupLock = 0;
  int16_t TXSpread = 0;
  int16_t ARTSAlarm = 0;
  int16_t CLKShift = 0;
  int16_t AMOption = 0;
  int16_t RightBandKey = 0;
  int16_t Beep = 0;
  int16_t TailElimNoSig = 0;
  int16_t SQLKeyFun = 0;
  int16_t TailElimMode = 0;
  int16_t PAKeyFun = 0;
  int16_t PBKeyFun = 0;
  int16_t PCKeyFun = 0;
  int16_t PDKeyFun = 0;
  int16_t PowerOnPassOn = 0;
  FixedText<7> PowerOnPass;
  int16_t RFSquelchL = 0;
  int16_t RFSquelchR = 0;
  int32_t ScramblerFre1 = 0;
  int32_t ScramblerFre2 = 0;
  FixedText<14> PowerOnText;
  // Memberwise comparison: two option records are equal only when every field, the two texts
  // included, matches.
  bool operator==(const OptionData&) const = default;
};
// The visitor meets the fields in this order and the file holds them in this order, so moving a
// field here moves its bytes on disk and an older file would then be read into the wrong fields.
template <class V, RecordOf<OptionData> R>
void Fields(V& v, R& r) {
  v(r.DisplayMode), v(r.SquelchL), v(r.SquelchR), v(r.DisplayStyle), v(r.ScanTime), v(r.ScanMode);
  v(r.BackColorR), v(r.BackColorG), v(r.BackColorB), v(r.TBSTFre), v(r.TOT), v(r.PTTKeyLock);
  v(r.AutoPowerOff), v(r.KeyLightLevel), v(r.LongPressTime), v(r.SubChannelMute);
  v(r.DisplaySubMode), v(r.KeyLock), v(r.ClearMemoryLock), v(r.MicLock), v(r.SetupLock);
  v(r.TXSpread), v(r.ARTSAlarm), v(r.CLKShift), v(r.AMOption), v(r.RightBandKey), v(r.Beep);
  v(r.TailElimNoSig), v(r.SQLKeyFun), v(r.TailElimMode), v(r.PAKeyFun), v(r.PBKeyFun);
  v(r.PCKeyFun), v(r.PDKeyFun), v(r.PowerOnPassOn), v(r.PowerOnPass), v(r.RFSquelchL);
  v(r.RFSquelchR), v(r.ScramblerFre1), v(r.ScramblerFre2), v(r.PowerOnText);
}

// Ten one-byte fields (10) and then two words (4) make the 14 bytes.
struct ScanData {  // 14 bytes
  uint8_t ScanMode = 0;
  uint8_t PriorityMode = 0;
  uint8_t RevertCH = 0;
  uint8_t ResumeTimeA = 0;
  uint8_t ResumeTimeB = 0;
  uint8_t RxResumeDelay = 0;
  uint8_t TxResumeDelay = 0;
  uint8_t ScanType = 0;
  uint8_t StartTone = 0;
  uint8_t WaitTime = 0;
  int16_t PriorityCH1 = 0;  // normal channel number - 1
  int16_t PriorityCH2 = 0;
  bool operator==(const ScanData&) const = default;
};
template <class V, RecordOf<ScanData> R>
void Fields(V& v, R& r) {
  v(r.ScanMode), v(r.PriorityMode), v(r.RevertCH), v(r.ResumeTimeA), v(r.ResumeTimeB);
  v(r.RxResumeDelay), v(r.TxResumeDelay), v(r.ScanType), v(r.StartTone), v(r.WaitTime);
  v(r.PriorityCH1), v(r.PriorityCH2);
}

// Seven bytes, then the two-byte AlertCH at offset 7, then four bytes: 7 + 2 + 4 = 13. The word
// sits at an odd offset on disk, which the Fields list gives regardless of how the struct is laid
// out in memory.
struct AlertData {  // 13 bytes: the emergency alarm
  uint8_t AlertMode = 0;
  uint8_t AlertIDType = 0;
  uint8_t AlertIDNo = 0;
  uint8_t AlertTime = 0;
  uint8_t AlertTxTime = 0;
  uint8_t AlertRxTime = 0;
  uint8_t AlertCHSelect = 0;
  int16_t AlertCH = 0;  // normal channel number - 1
  uint8_t AlertCycle = 0;
  uint8_t LoneWorker = 0;
  uint8_t PreAlertTime = 0;
  uint8_t LoneWorkerTime = 0;
  bool operator==(const AlertData&) const = default;
};
template <class V, RecordOf<AlertData> R>
void Fields(V& v, R& r) {
  v(r.AlertMode), v(r.AlertIDType), v(r.AlertIDNo), v(r.AlertTime), v(r.AlertTxTime);
  v(r.AlertRxTime), v(r.AlertCHSelect), v(r.AlertCH), v(r.AlertCycle), v(r.LoneWorker);
  v(r.PreAlertTime), v(r.LoneWorkerTime);
}

// The 2-byte BookNo, the 5-byte CallID and the 7-byte CallName make the 14 bytes.
struct CommBookEntry {  // 14 bytes, the same in the data file and the book file
  int16_t BookNo = 0;
  FixedText<5> CallID;
  FixedText<7> CallName;
  bool operator==(const CommBookEntry&) const = default;
};
template <class V, RecordOf<CommBookEntry> R>
void Fields(V& v, R& r) {
  v(r.BookNo), v(r.CallID), v(r.CallName);
}

// Six FreData entries at 89 bytes each give 534, and the 21 settings words add 42, for 576.
struct HyperSet {  // 576 bytes: one band-memory set
  std::array<FreData, 6> HyperCH;  // element i is hyper band i + 1
  int16_t DisplayMode = 0;
  int16_t ModeL = 0;
  int16_t ModeR = 0;
  int16_t NormalIDL = 0;  // normal channel number - 1
  int16_t NormalIDR = 0;
  int16_t HomeReturnL = 0;
  int16_t HomeReturnR = 0;
  int16_t VFOBandL = 0;  // hyper band index 0..3
  int16_t VFOBandR = 0;  // hyper band index 4..5
  int16_t SubDisplay = 0;
  int16_t VFOTrack = 0;
  int16_t HyperAutoSave = 0;
  int16_t AutoRepeaterSplit = 0;
  int16_t AMAuto = 0;
  int16_t MainSide = 0;
  int16_t VFOBandEdge = 0;
  int16_t TvBackground = 0;
  int16_t TvPriority = 0;
  int16_t TvFunction = 0;
  int16_t TvOpen = 0;
  int16_t VFOCHSelect = 0;
  bool operator==(const HyperSet&) const = default;
};

// The 21 settings words w0..w20 of a band-memory set in their stored order.
inline constexpr int HyperSettingsWordCount = 21;
// Pointers to members let code reach a settings word by its number, wN being element N; the order
// is the one Fields writes after HyperCH, so w0 is DisplayMode and w20 is VFOCHSelect.
inline constexpr std::array<int16_t HyperSet::*, HyperSettingsWordCount> HyperSettingsWords = {
    &HyperSet::DisplayMode,  &HyperSet::ModeL,         &HyperSet::ModeR,
    &HyperSet::NormalIDL,    &HyperSet::NormalIDR,     &HyperSet::HomeReturnL,
    &HyperSet::HomeReturnR,  &HyperSet::VFOBandL,      &HyperSet::VFOBandR,
    &HyperSet::SubDisplay,   &HyperSet::VFOTrack,      &HyperSet::HyperAutoSave,
    &HyperSet::AutoRepeaterSplit, &HyperSet::AMAuto,   &HyperSet::MainSide,
    &HyperSet::VFOBandEdge,  &HyperSet::TvBackground,  &HyperSet::TvPriority,
    &HyperSet::TvFunction,   &HyperSet::TvOpen,        &HyperSet::VFOCHSelect};
static_assert(EveryMemberNamed(HyperSettingsWords));

// HyperCH comes first as one array, so each set on disk is its six band entries followed by
// w0..w20.
template <class V, RecordOf<HyperSet> R>
void Fields(V& v, R& r) {
  v(r.HyperCH), v(r.DisplayMode), v(r.ModeL), v(r.ModeR), v(r.NormalIDL), v(r.NormalIDR);
  v(r.HomeReturnL), v(r.HomeReturnR), v(r.VFOBandL), v(r.VFOBandR), v(r.SubDisplay), v(r.VFOTrack);
  v(r.HyperAutoSave), v(r.AutoRepeaterSplit), v(r.AMAuto), v(r.MainSide), v(r.VFOBandEdge);
  v(r.TvBackground), v(r.TvPriority), v(r.TvFunction), v(r.TvOpen), v(r.VFOCHSelect);
}

// Of the 6906 bytes, the option, scan and alarm blocks take 103, 14 and 13, leaving 6776 for the
// DTMF, 2-Tone and 5-Tone blocks together. The members share their types' names, so the types are
// written with :: to name the global types.
struct SettingsPart {  // 6906 bytes
  ::DtmfData DtmfData;
  ::TwoToneData TwoToneData;
  ::FiveToneData FiveToneData;
  ::OptionData OptionData;
  ::ScanData ScanData;
  ::AlertData AlertData;
  bool operator==(const SettingsPart&) const = default;
};
template <class V, RecordOf<SettingsPart> R>
void Fields(V& v, R& r) {
  v(r.DtmfData), v(r.TwoToneData), v(r.FiveToneData), v(r.OptionData), v(r.ScanData), v(r.AlertData);
}

// With the other parts, 2 + 6906 + 2 + 1400 + 1 + 890 + 1152 = 10353 bytes, the 129 TvList entries
// take the remaining 1548, 12 bytes each.
struct RadioData {  // 11,901 bytes: the single record of the data file
  int16_t BandVariant = 0;
  ::SettingsPart SettingsPart;
  int16_t NormalCHCount = 0;
  std::array<CommBookEntry, 100> CommBook;
  // A single byte at offset 8310, so every field after it starts one byte later than a word
  // boundary would put it.
  uint8_t FiveToneDecodeTime = 0;
  std::array<FreData, 10> LimitChannels;
  std::array<HyperSet, 2> HyperSets;
  std::array<TvEntry, 129> TvList;
  bool operator==(const RadioData&) const = default;
};
// A reader stops at the first field the bytes run short for, so a file cut off inside TvList keeps
// everything before that point and leaves the later fields at their initialisers.
template <class V, RecordOf<RadioData> R>
void Fields(V& v, R& r) {
  v(r.BandVariant), v(r.SettingsPart), v(r.NormalCHCount), v(r.CommBook), v(r.FiveToneDecodeTime);
  v(r.LimitChannels), v(r.HyperSets), v(r.TvList);
}

// Equal to the length of the CommBook array; code that counts through the book with this value
// stays in step only while both are 100.
inline constexpr int CommBookSize = 100;
// The sum worked out at RadioData; any change to a listed field's size changes the file's size and
// needs this value changed with it.
inline constexpr int RadioDataDiskSize = 11901;
// The on-disk size of one FreData, the element of both HyperCH and LimitChannels.
inline constexpr int FreDataDiskSize = 89;

// The radio's identity and service record: read from the radio and shown, never stored in a file.
struct EmbeddedInfo {
  int16_t BandIndex = 0;
  QString SerialNo;
  QString FactoryDate;
  QString RepairDate;
  QString RepairReason;
  QString Version;
  QString Model;
  QString AreaCode;
  QString BatchNo;
  QString CustomerNo;
  QString DealerNo;
  QString StockInDate;
  QString SaleDate;
  QString Handler;
  // Compares the text fields as well, so an identity read again from the radio that differs in any
  // one of them compares unequal.
  bool operator==(const EmbeddedInfo&) const = default;
};
