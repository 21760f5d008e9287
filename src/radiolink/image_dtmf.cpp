#include "radiolink/image_dtmf.h"

#include "app/notifier.h"
#include "app/vb_number.h"

using namespace ImageMap;

namespace {

constexpr int LongCodeMax = 24;
constexpr int ShortCodeMax = 14;

template <class Code>
void PackCode(CommImage& image, const Code& code, int address, int countAddress, int maxLen) {
  PackDtmfCode(image, TrimmedRaw(code.Code), code.CodeLen, address, countAddress, maxLen);
}

template <class Code>
void UnpackCode(const CommImage& image, Code& code, int address, int countAddress, int maxLen) {
  int16_t len = 0;
  QByteArray digits = UnpackDtmfCode(image, address, countAddress, maxLen, len);
  code.CodeLen = len;
  StoreText(code.Code, digits, digits.size() < maxLen);
}

void EncodeDtmf(CommImage& image, RadioData& radio) {
  DtmfData& d = radio.SettingsPart.DtmfData;
  PutByte(image, DtmfSeparator, (d.Separator >= 10 && d.Separator <= 15) ? d.Separator : 14);
  PutByte(image, DtmfGroupCode, (d.GroupCode >= 10 && d.GroupCode <= 15) ? d.GroupCode : 255);
  PutByte(image, DtmfDecodeResponse, d.DecodeResponse > 2 ? 0 : d.DecodeResponse);
  PutByte(image, DtmfFirstDigitDelay, d.FirstDigitDelay > 250 ? 0 : d.FirstDigitDelay);
  PutByte(image, DtmfResetTime, d.ResetTime);

  QString self = TrimNullStr(d.SelfID);
  if (!IsNumeric(self)) self = QStringLiteral("000");
  while (self.size() < 3) self.append(u'0');
  // The repair is kept even when a later value fails.
  d.SelfID.SetAscii(self);
  for (int k = 0; k < 3; ++k) {
    const QChar c = self.at(k);
    if (c < u'0' || c > u'9') throw ImageEncodeError{};
    image.SetByte(DtmfSelfID + k, static_cast<uint8_t>(c.unicode() - u'0'));
  }

  PutByte(image, DtmfSideTone, d.SideTone);
  PutByte(image, DtmfPostSendDelay, d.PostSendDelay);
  PutByte(image, DtmfPauseTime, d.PauseTime);
  PackCode(image, d.KillCode, DtmfKillCode, DtmfKillCodeLen, ShortCodeMax);
  PackCode(image, d.StunCode, DtmfStunCode, DtmfStunCodeLen, ShortCodeMax);
  PackCode(image, d.PTTIDBegin, DtmfPttIdBegin, DtmfPttIdBeginLen, LongCodeMax);
  PackCode(image, d.PTTIDEnd, DtmfPttIdEnd, DtmfPttIdEndLen, LongCodeMax);
  for (int k = 0; k < DtmfCodeCount; ++k) {
    const int a = DtmfMemories + DtmfMemorySize * k;
    PackCode(image, d.DTMFCode[static_cast<std::size_t>(k)], a, a + DtmfMemoryLenOffset, LongCodeMax);
  }
}

}  // namespace

void PackDtmfCode(CommImage& image, const QByteArray& code, long codeLen, int address, int countAddress, int maxLen) {
  QByteArray t = code;
  long n = codeLen;
  if (n > maxLen) n = 0;
  if (n < 0) throw ImageEncodeError{};
  if (maxLen == LongCodeMax) {
    while (t.size() < n) t.append('0');
  }
  if (t.size() % 2 != 0) t.append('0');
  if (t.size() < n) throw ImageEncodeError{};
  PutByte(image, countAddress, n);
  for (long i = 0; i < n; i += 2) image.SetByte(address + static_cast<int>(i / 2), HexPair(t[static_cast<qsizetype>(i)], t[static_cast<qsizetype>(i + 1)]));
}

QByteArray UnpackDtmfCode(const CommImage& image, int address, int countAddress, int maxLen, int16_t& codeLen) {
  int n = image.Byte(countAddress);
  if (n > maxLen) n = 0;
  codeLen = static_cast<int16_t>(n);
  QByteArray digits = image.HexDigits(address, (n + 1) / 2);
  digits.truncate(n);
  return digits;
}

bool SetCommDataByDTMF(CommImage& image, RadioData& radio, const ImageCodingContext& ctx) {
  try {
    EncodeDtmf(image, radio);
    return true;
  } catch (const ImageEncodeError&) {
    ctx.Note.Inform(QStringLiteral("SetCommDataByDTMFError"));
    return false;
  }
}

void SetDTMFByCommData(const CommImage& image, RadioData& radio) {
  DtmfData d = radio.SettingsPart.DtmfData;
  const uint8_t sep = image.Byte(DtmfSeparator);
  d.Separator = (sep >= 10 && sep <= 15) ? sep : 14;
  const uint8_t group = image.Byte(DtmfGroupCode);
  d.GroupCode = (group >= 10 && group <= 15) || group == 255 ? group : 10;
  const uint8_t response = image.Byte(DtmfDecodeResponse);
  d.DecodeResponse = response > 2 ? 0 : response;
  const uint8_t delay = image.Byte(DtmfFirstDigitDelay);
  d.FirstDigitDelay = delay > 250 ? 0 : delay;
  d.ResetTime = image.Byte(DtmfResetTime);
  QByteArray self;
  for (int k = 0; k < 3; ++k) {
    const uint8_t digit = image.Byte(DtmfSelfID + k);
    if (digit > 9) {
      self = "000";
      break;
    }
    self.append(static_cast<char>('0' + digit));
  }
  d.SelfID.SetBytes(self);
  d.SideTone = image.Byte(DtmfSideTone);
  d.PostSendDelay = image.Byte(DtmfPostSendDelay);
  d.PauseTime = image.Byte(DtmfPauseTime);
  UnpackCode(image, d.KillCode, DtmfKillCode, DtmfKillCodeLen, ShortCodeMax);
  UnpackCode(image, d.StunCode, DtmfStunCode, DtmfStunCodeLen, ShortCodeMax);
  UnpackCode(image, d.PTTIDBegin, DtmfPttIdBegin, DtmfPttIdBeginLen, LongCodeMax);
  UnpackCode(image, d.PTTIDEnd, DtmfPttIdEnd, DtmfPttIdEndLen, LongCodeMax);
  for (int k = 0; k < DtmfCodeCount; ++k) {
    const int a = DtmfMemories + DtmfMemorySize * k;
    UnpackCode(image, d.DTMFCode[static_cast<std::size_t>(k)], a, a + DtmfMemoryLenOffset, LongCodeMax);
  }
  radio.SettingsPart.DtmfData = d;
}
