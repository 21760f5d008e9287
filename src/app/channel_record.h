#pragma once
// The channel record and the TV list entry.

#include "app/record_io.h"

#include <array>
#include <cstdint>

// One channel: 89 bytes on disk. Texts are raw bytes, integers 16-bit little-endian.
struct FreData {
  int16_t CHNo = 0;
  int16_t CHUsed = 0;
  int16_t ScanSkip = 0;
  FixedText<9> RxFre;
  FixedText<9> OffsetFre;
  FixedText<7> CHName;
  int16_t FreStep = 0;
  int16_t TxInhibit = 0;
  int16_t Reverse = 0;
  int16_t WideNarrow = 0;
  int16_t En_CDCSS_Inv = 0;
  int16_t De_CDCSS_Inv = 0;
  int16_t En_CDCSS_Hi = 0;
  int16_t De_CDCSS_Hi = 0;
  int16_t OffsetDir = 0;
  int16_t Power = 0;
  int16_t AMMode = 0;
  int16_t AMAuto = 0;
  int16_t Compander = 0;
  int16_t Talkaround = 0;
  int16_t En_CTC_Type = 0;
  int16_t De_CTC_Type = 0;
  int16_t DTMFCodeNo = 0;
  int16_t En_CTCSS = 0;
  int16_t De_CTCSS = 0;
  int16_t En_CDCSS = 0;
  int16_t De_CDCSS = 0;
  int16_t BusyLock = 0;
  int16_t PTTID = 0;
  int16_t SqlMode = 0;
  int16_t OptSig = 0;
  int16_t TwoToneNo = 0;
  int16_t FiveToneNo = 0;
  int16_t Scrambler = 0;
  int16_t CustomTone = 0;

  bool operator==(const FreData&) const = default;
};

template <class V, RecordOf<FreData> R>
void Fields(V& v, R& r) {
  v(r.CHNo), v(r.CHUsed), v(r.ScanSkip), v(r.RxFre), v(r.OffsetFre), v(r.CHName);
  v(r.FreStep), v(r.TxInhibit), v(r.Reverse), v(r.WideNarrow);
  v(r.En_CDCSS_Inv), v(r.De_CDCSS_Inv), v(r.En_CDCSS_Hi), v(r.De_CDCSS_Hi);
  v(r.OffsetDir), v(r.Power), v(r.AMMode), v(r.AMAuto), v(r.Compander), v(r.Talkaround);
  v(r.En_CTC_Type), v(r.De_CTC_Type), v(r.DTMFCodeNo), v(r.En_CTCSS), v(r.De_CTCSS);
  v(r.En_CDCSS), v(r.De_CDCSS), v(r.BusyLock), v(r.PTTID), v(r.SqlMode), v(r.OptSig);
  v(r.TwoToneNo), v(r.FiveToneNo), v(r.Scrambler), v(r.CustomTone);
}

// One TV list entry (12 bytes on disk); entry 128 of the list is the TV VFO.
struct TvEntry {
  int16_t TvNo = 0;
  int16_t TvUsed = 0;
  FixedText<8> TvFre;

  bool operator==(const TvEntry&) const = default;
};

template <class V, RecordOf<TvEntry> R>
void Fields(V& v, R& r) {
  v(r.TvNo), v(r.TvUsed), v(r.TvFre);
}

inline constexpr int MaxNormalChannels = 758;
inline constexpr int LimitChannelCount = 10;
inline constexpr int HyperChannelCount = 6;
inline constexpr int HyperSetCount = 2;
inline constexpr int TvEntryCount = 129;  // 128 TV channels and the TV VFO
inline constexpr int TvVfoIndex = 128;

// Which channel table the grid, the channel dialog and the channel operations work on.
enum ChannelTable : int16_t {
  NormalTable = 0,
  LimitTable = 1,
  HyperSet1Table = 2,
  HyperSet2Table = 3,
};

// The standard CTCSS tones in Hz, index 0..50; index 51 stands for the channel's CustomTone.
inline constexpr std::array<double, 51> CtcssTones = {
    62.5,  67.0,  69.3,  71.9,  74.4,  77.0,  79.7,  82.5,  85.4,  88.5,  91.5,  94.8,  97.4,
    100.0, 103.5, 107.2, 110.9, 114.8, 118.8, 123.0, 127.3, 131.8, 136.5, 141.3, 146.2, 151.4,
    156.7, 159.8, 162.2, 165.5, 167.9, 171.3, 173.8, 177.3, 179.9, 183.5, 186.2, 189.9, 192.8,
    196.6, 199.5, 203.5, 206.5, 210.7, 218.1, 225.7, 229.1, 233.6, 241.8, 250.3, 254.1};
inline constexpr int16_t CustomCtcssIndex = 51;

using NormalChannelArray = std::array<FreData, MaxNormalChannels>;
