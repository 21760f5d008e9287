/*
 * Describes the DTMF, 2-Tone and 5-Tone signalling blocks as plain structs, each paired with a
 * Fields template. Fields hands every member to a visitor `v` in declaration order, and nested
 * records and arrays are passed whole. The byte counts in the comments are the sums of the visited
 * fields with no padding between them, so they can differ from sizeof. Reordering, adding or
 * removing a `v(...)` call moves every later byte of the record.
 */
#pragma once
// The selective-calling blocks of the configuration: DTMF, 2-Tone and 5-Tone.

#include "app/record_io.h"

#include <array>
#include <cstdint>

struct DtmfCode {  // 26 bytes
  FixedText<24> Code;  // digits 0-9, A-D, E for "*", F for "#"
  int16_t CodeLen = 0;
  bool operator==(const DtmfCode&) const = default;
};
template <class V, RecordOf<DtmfCode> R>
void Fields(V& v, R& r) {
  v(r.Code), v(r.CodeLen);
}

struct DtmfShortCode {  // 16 bytes: kill and stun codes
  FixedText<14> Code;
  int16_t CodeLen = 0;
  bool operator==(const DtmfShortCode&) const = default;
};
template <class V, RecordOf<DtmfShortCode> R>
void Fields(V& v, R& r) {
  v(r.Code), v(r.CodeLen);
}

// 527 bytes, counted field by field: 16×26 for the M codes, plus 2×26 for the PTT ID codes, plus
// 2×16 for the kill and stun codes, plus 12 two-byte fields and the 3-byte SelfID (416 + 52 + 32 +
// 24 + 3).
struct DtmfData {  // 527 bytes
  std::array<DtmfCode, 16> DTMFCode;  // M1..M16
  DtmfCode PTTIDBegin;
  DtmfCode PTTIDEnd;
  DtmfShortCode KillCode;
  DtmfShortCode StunCode;
  int16_t ANI = 0;
  int16_t SendTime = 0;
  int16_t PTTIDMode = 0;
  FixedText<3> SelfID;
  int16_t Separator = 0;
  int16_t GroupCode = 0;
  int16_t DecodeResponse = 0;
  int16_t FirstDigitDelay = 0;
  int16_t PreSendDelay = 0;
  int16_t ResetTime = 0;
  int16_t PostSendDelay = 0;
  int16_t PauseTime = 0;
  int16_t SideTone = 0;
  bool operator==(const DtmfData&) const = default;
};
// The visit order matches the declaration order, so the 3-byte SelfID sits between PTTIDMode and
// Separator in the record.
template <class V, RecordOf<DtmfData> R>
void Fields(V& v, R& r) {
  v(r.DTMFCode), v(r.PTTIDBegin), v(r.PTTIDEnd), v(r.KillCode), v(r.StunCode);
  v(r.ANI), v(r.SendTime), v(r.PTTIDMode), v(r.SelfID), v(r.Separator), v(r.GroupCode);
  v(r.DecodeResponse), v(r.FirstDigitDelay), v(r.PreSendDelay), v(r.ResetTime);
  v(r.PostSendDelay), v(r.PauseTime), v(r.SideTone);
}

struct TwoToneEntry {  // 17 bytes; dividers and tones high byte first
  int16_t EmptyFlag = 0;  // 1 empty, 0 in use
  U16Be Divider1;
  U16Be Divider2;
  U16Be Tone1;  // 0.1 Hz
  U16Be Tone2;
  FixedText<7> Name;
  bool operator==(const TwoToneEntry&) const = default;
};
template <class V, RecordOf<TwoToneEntry> R>
void Fields(V& v, R& r) {
  v(r.EmptyFlag), v(r.Divider1), v(r.Divider2), v(r.Tone1), v(r.Tone2), v(r.Name);
}

// The 24-byte head is 2+2+1+2+2 bytes, then Time5, DecodeResponse and SideTone at one byte each,
// then 4×2 bytes for tones A..D and 4×1 bytes for Time1..4. The entries add 24×17 = 408 bytes, for
// 432 in all.
struct TwoToneData {  // 432 bytes: a 24-byte head, then 24 call list entries
  U16Be DecodeTone1;
  U16Be DecodeTone2;
  uint8_t ToneFormat = 0;
  U16Be DecodeDivider1;
  U16Be DecodeDivider2;
  uint8_t Time5 = 0;
  uint8_t DecodeResponse = 0;
  uint8_t SideTone = 0;
  // The head mixes byte orders: the decode tones and dividers are U16Be, while tones A..D are
  // plain uint16_t. Moving a value between the two groups means changing its type as well.
  uint16_t ToneA = 0;  // tones A..D are stored low byte first
  uint16_t ToneB = 0;
  uint16_t ToneC = 0;
  uint16_t ToneD = 0;
  uint8_t Time1 = 0;
  uint8_t Time2 = 0;
  uint8_t Time3 = 0;
  uint8_t Time4 = 0;
  std::array<TwoToneEntry, 24> Entry;
  bool operator==(const TwoToneData&) const = default;
};
template <class V, RecordOf<TwoToneData> R>
void Fields(V& v, R& r) {
  v(r.DecodeTone1), v(r.DecodeTone2), v(r.ToneFormat), v(r.DecodeDivider1), v(r.DecodeDivider2);
  v(r.Time5), v(r.DecodeResponse), v(r.SideTone), v(r.ToneA), v(r.ToneB), v(r.ToneC), v(r.ToneD);
  v(r.Time1), v(r.Time2), v(r.Time3), v(r.Time4), v(r.Entry);
}

struct FiveToneInfoCode {  // 22 bytes: one of the 16 decode codes
  uint8_t Function = 0;
  uint8_t Response = 0;
  uint8_t CodeLen = 0;
  FixedText<12> Code;
  FixedText<7> Name;
  bool operator==(const FiveToneInfoCode&) const = default;
};
template <class V, RecordOf<FiveToneInfoCode> R>
void Fields(V& v, R& r) {
  v(r.Function), v(r.Response), v(r.CodeLen), v(r.Code), v(r.Name);
}

struct FiveToneCode {  // 53 bytes: the PTT ID codes and the call list entries
  int16_t EmptyFlag = 0;
  uint8_t Byte2 = 0;
  uint8_t Standard = 0;
  uint8_t CodeLen = 0;
  uint8_t ToneTime = 0;
  FixedText<40> Code;
  FixedText<7> Name;
  bool operator==(const FiveToneCode&) const = default;
};
template <class V, RecordOf<FiveToneCode> R>
void Fields(V& v, R& r) {
  v(r.EmptyFlag), v(r.Byte2), v(r.Standard), v(r.CodeLen), v(r.ToneTime), v(r.Code), v(r.Name);
}

struct FiveToneUserStd {  // 32 bytes: tones of digits 0..F in 0.1 Hz
  std::array<int16_t, 16> Tone{};
  bool operator==(const FiveToneUserStd&) const = default;
};
template <class V, RecordOf<FiveToneUserStd> R>
void Fields(V& v, R& r) {
  v(r.Tone);
}

// 5817 bytes: 27 bytes of head fields, then 16×22 info codes (352), 2×53 PTT ID codes (106),
// 100×53 call entries (5300) and the 32-byte user standard.
struct FiveToneData {  // 5817 bytes
  uint8_t Byte0 = 0;
  uint8_t DecodeResponse = 0;
  uint8_t Standard = 0;
  uint8_t SelfIDLen = 0;
  uint8_t ToneTime = 0;
  FixedText<6> SelfID;
  uint8_t Time1 = 0;
  uint8_t Time2 = 0;
  uint8_t Time3 = 0;
  uint8_t Time4 = 0;
  int16_t FirstDigitDelay = 0;
  int16_t PauseTime = 0;
  int16_t PauseCode = 0;
  int16_t FirstCodeDelay = 0;
  int16_t SideTone = 0;
  int16_t ANISeparator = 0;
  std::array<FiveToneInfoCode, 16> InfoCode;
  FiveToneCode PTTIDBegin;
  FiveToneCode PTTIDEnd;
  std::array<FiveToneCode, 100> CallList;
  FiveToneUserStd UserStd;
  bool operator==(const FiveToneData&) const = default;
};
template <class V, RecordOf<FiveToneData> R>
void Fields(V& v, R& r) {
  v(r.Byte0), v(r.DecodeResponse), v(r.Standard), v(r.SelfIDLen), v(r.ToneTime), v(r.SelfID);
  v(r.Time1), v(r.Time2), v(r.Time3), v(r.Time4), v(r.FirstDigitDelay), v(r.PauseTime);
  v(r.PauseCode), v(r.FirstCodeDelay), v(r.SideTone), v(r.ANISeparator), v(r.InfoCode);
  v(r.PTTIDBegin), v(r.PTTIDEnd), v(r.CallList), v(r.UserStd);
}

// These counts repeat the array extents declared above, so a change to one of them must change the
// other to match.
inline constexpr int DtmfCodeCount = 16;
inline constexpr int TwoToneEntryCount = 24;
inline constexpr int FiveToneInfoCodeCount = 16;
inline constexpr int FiveToneCallCount = 100;
