#pragma once
// The 5-Tone area: head values and own ID, the user-defined standard, the PTT ID codes, the 16
// decode codes and the 100 call list slots with their empty-entry bitmap.

#include "app/radio_record.h"
#include "radiolink/image_coding.h"

// Fails with "SetCommDataBy5ToneError", also for a code longer than its slot holds.
bool SetCommDataBy5Tone(CommImage& image, const RadioData& radio, const ImageCodingContext& ctx);
// Replaces every transferred field of FiveToneData and FiveToneDecodeTime.
void Set5ToneByCommData(const CommImage& image, RadioData& radio);

// Most digits a slot holds.
inline constexpr int FiveToneCallDigits = 40;
inline constexpr int FiveTonePttIdDigits = 24;
inline constexpr int FiveToneDecodeDigits = 12;

// One code slot; withName for the call list (the PTT ID slots have none). maxDigits is the
// slot's capacity. Raises ImageEncodeError.
void SetFiveToneCodeCommData(CommImage& image, const FiveToneCode& code, int address, bool withName, int maxDigits,
                             const ImageCodingContext& ctx);
void SetFiveToneListCommData(CommImage& image, const FiveToneInfoCode& info, int address,
                             const ImageCodingContext& ctx);
// Decoders: a slot whose digit count exceeds its capacity is skipped and the record left as it is.
void SetFiveToneCodeByCommData(const CommImage& image, FiveToneCode& code, int address, bool withName, int maxDigits);
void SetFiveToneListByCommData(const CommImage& image, FiveToneInfoCode& info, int address);
