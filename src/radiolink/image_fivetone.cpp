#include "radiolink/image_fivetone.h"

#include "app/text_helpers.h"

#include <algorithm>
#include <string_view>

using namespace ImageMap;

namespace {

// The entries a failure names.
namespace Texts {
constexpr int16_t Settings = 9412;
constexpr int16_t SelfId = 9413;
constexpr int16_t PttIdBegin = 9414;
constexpr int16_t PttIdEnd = 9415;
constexpr int16_t DecodeCode = 9416;
constexpr int16_t CallEntry = 9417;
}  // namespace Texts

// The largest code count and standard the 5-Tone dialog keeps; it repairs larger ones to 0.
constexpr uint8_t MaxFiveToneCodeLen = 40;
constexpr uint8_t MaxFiveToneStandard = 15;

uint8_t ToneTimeOrDefault(long value) { return (value >= 30 && value <= 100) ? static_cast<uint8_t>(value) : 70; }

// Digit i of the code text cut or filled with the repeat digit "E" to its count.
char CodeDigit(std::string_view trimmed, int i) {
  return static_cast<std::size_t>(i) < trimmed.size() ? trimmed[static_cast<std::size_t>(i)] : 'E';
}

void EncodeFiveTone(CommImage& image, const RadioData& radio, const ImageCodingContext& ctx, EncodePlace& place) {
  const FiveToneData& f = radio.SettingsPart.FiveToneData;
  place = EncodePlace{Texts::Settings, 0, 0, false};
  image.SetByte(FiveToneByte0, f.Byte0);
  image.SetByte(FiveToneDecodeResponse, f.DecodeResponse);
  image.SetByte(FiveToneStandard, f.Standard);
  image.SetByte(FiveToneSelfIDLen, f.SelfIDLen);
  image.SetByte(FiveToneToneTime, f.ToneTime);
  place = EncodePlace{Texts::SelfId, 0, 0, true};
  for (int k = 0; k < FiveToneSelfIDSize; ++k) {
    uint8_t digit = 0;
    if (k < f.SelfIDLen) {
      const char c = f.SelfID.bytes[static_cast<std::size_t>(k)];
      if (c < '0' || c > '9') throw ImageEncodeError{ImageEncodeError::Why::Digit, 0, 0};
      digit = static_cast<uint8_t>(c - '0');
    }
    image.SetByte(FiveToneSelfID + k, digit);
  }
  place = EncodePlace{Texts::Settings, 0, 0, false};
  image.SetByte(FiveToneTime2, f.Time2);
  image.SetByte(FiveToneTime3, f.Time3);
  image.SetByte(FiveToneTime4, f.Time4);
  image.SetByte(FiveToneTime1, f.Time1);
  PutByte(image, FiveToneFirstDigitDelay, f.FirstDigitDelay);
  PutByte(image, FiveToneSideTone, f.SideTone);
  PutByte(image, FiveToneANISeparator, f.ANISeparator);
  PutByte(image, FiveTonePauseCode, f.PauseCode);
  PutByte(image, FiveTonePauseTime, f.PauseTime);
  image.SetByte(FiveToneDecodeTime, radio.FiveToneDecodeTime);
  PutByte(image, FiveToneFirstCodeDelay, f.FirstCodeDelay);
  for (int d = 0; d < 16; ++d) {
    image.SetWordLe(FiveToneUserTones + 2 * d, static_cast<uint16_t>(f.UserStd.Tone[static_cast<std::size_t>(d)]));
  }
  place = EncodePlace{Texts::PttIdBegin, 0, 0, true};
  SetFiveToneCodeCommData(image, f.PTTIDBegin, FiveTonePttIdBegin, false, FiveTonePttIdDigits, ctx);
  place = EncodePlace{Texts::PttIdEnd, 0, 0, true};
  SetFiveToneCodeCommData(image, f.PTTIDEnd, FiveTonePttIdEnd, false, FiveTonePttIdDigits, ctx);
  for (int i = 0; i < FiveToneInfoCodeCount; ++i) {
    place = EncodePlace{Texts::DecodeCode, i + 1, 0, true};
    SetFiveToneListCommData(image, f.InfoCode[static_cast<std::size_t>(i)], FiveToneDecodeCodes + FiveToneSlotSize * i,
                            ctx);
  }
  for (int p = 0; p < FiveToneCallCount; ++p) {
    const FiveToneCode& c = f.CallList[static_cast<std::size_t>(p)];
    place = EncodePlace{Texts::CallEntry, p, 0, true};  // numbered from 0, as the call list shows it
    // Clear the entry's bit; subtracting from the byte would reach the neighbours' bits.
    if (c.EmptyFlag == 0) image.ClearMapBit(FiveToneBitmap, p);
    SetFiveToneCodeCommData(image, c, FiveToneCallList + FiveToneSlotSize * p, true, FiveToneCallDigits, ctx);
  }
}

void PutName(CommImage& image, int address, std::string_view name, uint8_t pad, const ImageCodingContext& ctx) {
  RequireSingleByte(name, ctx.Codec);
  for (std::size_t j = 0; j < 7; ++j) {
    const uint8_t b = name.empty() ? 0x00 : (j < name.size() ? static_cast<uint8_t>(name[j]) : pad);
    image.SetByte(address + static_cast<int>(j), b);
  }
}

}  // namespace

void SetFiveToneCodeCommData(CommImage& image, const FiveToneCode& code, int address, bool withName, int maxDigits,
                             const ImageCodingContext& ctx) {
  // A count beyond the slot would write into the next slot or the bitmap.
  RequireInRange(code.CodeLen, 0, maxDigits);
  image.SetByte(address + 1, code.Standard);
  image.SetByte(address + 2, code.CodeLen);
  image.SetByte(address + 3, ToneTimeOrDefault(code.ToneTime));
  // The first CodeLen digits, filled with "E", and one more "E" for an odd count.
  const std::string_view digits = TrimmedView(code.Code);
  const int len = code.CodeLen;
  for (int j = 0; j < len; j += 2) {
    image.SetByte(address + 4 + j / 2, HexPair(CodeDigit(digits, j), j + 1 < len ? CodeDigit(digits, j + 1) : 'E'));
  }
  if (withName) PutName(image, address + 24, TrimmedView(code.Name), 0x20, ctx);
}

void SetFiveToneListCommData(CommImage& image, const FiveToneInfoCode& info, int address,
                             const ImageCodingContext& ctx) {
  RequireInRange(info.CodeLen, 0, FiveToneDecodeDigits);
  image.SetByte(address, info.Function);
  image.SetByte(address + 1, info.Response);
  image.SetByte(address + 2, info.CodeLen);
  const std::string_view digits = TrimmedView(info.Code);
  for (int i = 0; i < info.CodeLen; ++i) {
    const int v = HexDigitValue(CodeDigit(digits, i));
    if (v < 0) throw ImageEncodeError{ImageEncodeError::Why::Digit, 0, 0};
    image.SetByte(address + 3 + i, static_cast<uint8_t>(v));
  }
  PutName(image, address + 16, TrimmedView(info.Name), 0x00, ctx);
}

bool SetCommDataBy5Tone(CommImage& image, const RadioData& radio, const ImageCodingContext& ctx) {
  return EncodeOrReport(ctx, QStringLiteral("SetCommDataBy5ToneError"),
                        [&](EncodePlace& place) { EncodeFiveTone(image, radio, ctx, place); });
}

void SetFiveToneCodeByCommData(const CommImage& image, FiveToneCode& code, int address, bool withName, int maxDigits) {
  // A count above 40 digits and a standard above 15 are taken as 0, the repair the 5-Tone dialog
  // makes when it shows them, so that what a read takes in (a memory of 0xFF bytes, say) can be
  // written back. Values that fit are taken as they are.
  uint8_t len = image.Byte(address + 2);
  if (len > MaxFiveToneCodeLen) len = 0;
  const uint8_t standard = image.Byte(address + 1);
  code.Standard = standard > MaxFiveToneStandard ? 0 : standard;
  code.CodeLen = len;
  code.ToneTime = ToneTimeOrDefault(image.Byte(address + 3));
  // The first len digits of the packed bytes, high nibble first, then blanks. A count beyond
  // the slot that the repair leaves (a PTT ID code of 25 to 40 digits) is kept as the radio
  // reports it, and a write names the entry it refuses; its digits are read no further than the
  // slot holds them, so nothing of the neighbouring slot becomes a digit.
  constexpr char hex[] = "0123456789ABCDEF";
  const std::size_t digits = std::min<std::size_t>(len, static_cast<std::size_t>(std::max(maxDigits, 0)));
  for (std::size_t i = 0; i < code.Code.bytes.size(); ++i) {
    char c = ' ';
    if (i < digits) {
      const uint8_t b = image.Byte(address + 4 + static_cast<int>(i / 2));
      c = hex[i % 2 == 0 ? b >> 4 : b & 0x0F];
    }
    code.Code.bytes[i] = c;
  }
  if (withName) StoreImageText(code.Name, image, address + 24, 7, true);
}

void SetFiveToneListByCommData(const CommImage& image, FiveToneInfoCode& info, int address) {
  const auto zeroIfFF = [](uint8_t b) { return b == 0xFF ? uint8_t{0} : b; };
  const uint8_t len = zeroIfFF(image.Byte(address + 2));
  info.Function = zeroIfFF(image.Byte(address));
  info.Response = zeroIfFF(image.Byte(address + 1));
  info.CodeLen = len;
  // As for the call list: a count beyond the slot's 12 digits is kept, its digits read only
  // from the slot.
  QByteArray t;
  for (int i = 0; i < std::min<int>(len, FiveToneDecodeDigits); ++i) {
    t.append(QByteArray::number(image.Byte(address + 3 + i), 16).toUpper());
  }
  t.truncate(len);
  info.Code.SetBytes(t);
  // An empty name is a plain empty text (all blanks), with no NUL of its own.
  info.Name.SetBytes(ReadImageText(image, address + 16, 7, true));
}

void Set5ToneByCommData(const CommImage& image, RadioData& radio) {
  FiveToneData f = radio.SettingsPart.FiveToneData;
  f.Byte0 = image.Byte(FiveToneByte0);
  f.DecodeResponse = image.Byte(FiveToneDecodeResponse);
  f.Standard = image.Byte(FiveToneStandard);
  f.SelfIDLen = image.Byte(FiveToneSelfIDLen);
  f.ToneTime = image.Byte(FiveToneToneTime);
  // Only the five own-ID bytes are read, whatever count the radio reports.
  QByteArray self;
  for (int k = 0; k < std::min<int>(f.SelfIDLen, FiveToneSelfIDSize); ++k) {
    self.append(QByteArray::number(image.Byte(FiveToneSelfID + k)));
  }
  self.append('\0');
  f.SelfID.SetBytes(self);
  f.Time2 = image.Byte(FiveToneTime2);
  f.Time3 = image.Byte(FiveToneTime3);
  f.Time4 = image.Byte(FiveToneTime4);
  f.Time1 = image.Byte(FiveToneTime1);
  f.FirstDigitDelay = image.Byte(FiveToneFirstDigitDelay);
  f.SideTone = image.Byte(FiveToneSideTone);
  f.ANISeparator = image.Byte(FiveToneANISeparator);
  f.PauseCode = image.Byte(FiveTonePauseCode);
  f.PauseTime = image.Byte(FiveTonePauseTime);
  radio.FiveToneDecodeTime = image.Byte(FiveToneDecodeTime);
  f.FirstCodeDelay = image.Byte(FiveToneFirstCodeDelay);
  for (int d = 0; d < 16; ++d) {
    f.UserStd.Tone[static_cast<std::size_t>(d)] = static_cast<int16_t>(image.WordLe(FiveToneUserTones + 2 * d));
  }
  SetFiveToneCodeByCommData(image, f.PTTIDBegin, FiveTonePttIdBegin, false, FiveTonePttIdDigits);
  SetFiveToneCodeByCommData(image, f.PTTIDEnd, FiveTonePttIdEnd, false, FiveTonePttIdDigits);
  for (int i = 0; i < FiveToneInfoCodeCount; ++i) {
    SetFiveToneListByCommData(image, f.InfoCode[static_cast<std::size_t>(i)], FiveToneDecodeCodes + FiveToneSlotSize * i);
  }
  for (int p = 0; p < FiveToneCallCount; ++p) {
    FiveToneCode& c = f.CallList[static_cast<std::size_t>(p)];
    c.EmptyFlag = image.MapBit(FiveToneBitmap, p) ? 1 : 0;
    SetFiveToneCodeByCommData(image, c, FiveToneCallList + FiveToneSlotSize * p, true, FiveToneCallDigits);
  }
  radio.SettingsPart.FiveToneData = f;
}
