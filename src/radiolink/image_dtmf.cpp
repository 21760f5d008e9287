#include "radiolink/image_dtmf.h"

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

bool IsSeparatorDigit(long value) { return value >= 10 && value <= 15; }

// The entries and fields a failure names: the settings by their labels in the DTMF dialog.
namespace Texts {
constexpr int16_t Separator = 1604;
constexpr int16_t GroupCode = 1605;
constexpr int16_t DecodeResponse = 1606;
constexpr int16_t FirstDigitDelay = 1607;
constexpr int16_t ResetTime = 1609;
constexpr int16_t PostSendDelay = 1610;
constexpr int16_t PauseTime = 1611;
constexpr int16_t SideTone = 1612;
constexpr int16_t SelfId = 9561;
constexpr int16_t KillCode = 9562;
constexpr int16_t StunCode = 9563;
constexpr int16_t PttIdBegin = 9564;
constexpr int16_t PttIdEnd = 9565;
constexpr int16_t CodeMemory = 9566;
}  // namespace Texts

EncodePlace CodeEntry(int16_t entry, int number = 0) { return EncodePlace{entry, number, 0, true}; }

// The DTMF area, each place once, in the order the encoder writes it, each row with what a
// failure of the writer names. The writer and the reader walk the same rows; where the two
// directions repair a value differently, the row kind says how in each of them.
template <class V, class D>
void DtmfRows(V& v, D& d) {
  v.Separator(DtmfSettingPlace(Texts::Separator), DtmfSeparator, d.Separator);
  v.GroupCode(DtmfSettingPlace(Texts::GroupCode), DtmfGroupCode, d.GroupCode);
  v.ZeroAbove(DtmfSettingPlace(Texts::DecodeResponse), DtmfDecodeResponse, 2, d.DecodeResponse);
  v.ZeroAbove(DtmfSettingPlace(Texts::FirstDigitDelay), DtmfFirstDigitDelay, 250, d.FirstDigitDelay);
  v.Byte(DtmfSettingPlace(Texts::ResetTime), DtmfResetTime, d.ResetTime);
  v.SelfId(CodeEntry(Texts::SelfId), DtmfSelfID, d.SelfID);
  v.Byte(DtmfSettingPlace(Texts::SideTone), DtmfSideTone, d.SideTone);
  v.Byte(DtmfSettingPlace(Texts::PostSendDelay), DtmfPostSendDelay, d.PostSendDelay);
  v.Byte(DtmfSettingPlace(Texts::PauseTime), DtmfPauseTime, d.PauseTime);
  v.Code(CodeEntry(Texts::KillCode), DtmfKillCode, DtmfKillCodeLen, ShortCodeMax, d.KillCode);
  v.Code(CodeEntry(Texts::StunCode), DtmfStunCode, DtmfStunCodeLen, ShortCodeMax, d.StunCode);
  v.Code(CodeEntry(Texts::PttIdBegin), DtmfPttIdBegin, DtmfPttIdBeginLen, LongCodeMax, d.PTTIDBegin);
  v.Code(CodeEntry(Texts::PttIdEnd), DtmfPttIdEnd, DtmfPttIdEndLen, LongCodeMax, d.PTTIDEnd);
  for (std::size_t k = 0; k < d.DTMFCode.size(); ++k) {
    const int a = DtmfMemories + DtmfMemorySize * static_cast<int>(k);
    v.Code(CodeEntry(Texts::CodeMemory, static_cast<int>(k) + 1), a, a + DtmfMemoryLenOffset, LongCodeMax,
           d.DTMFCode[k]);
  }
}

// Writes a value that does not fit its place as ImageEncodeError, with the row it was writing in
// place; the self ID's repair stays in the record even when a later value fails.
class DtmfWriter {
 public:
  DtmfWriter(CommImage& image, EncodePlace& place) : image_(image), place_(place) {}

  void Byte(const EncodePlace& at, int address, long value) {
    place_ = at;
    PutByte(image_, address, value);
  }
  // A separator outside * # A-D is sent as # (14).
  void Separator(const EncodePlace& at, int address, long value) {
    Byte(at, address, IsSeparatorDigit(value) ? value : 14);
  }
  // A group code outside * # A-D is sent as "none" (255).
  void GroupCode(const EncodePlace& at, int address, long value) {
    Byte(at, address, IsSeparatorDigit(value) ? value : 255);
  }
  void ZeroAbove(const EncodePlace& at, int address, long most, long value) {
    Byte(at, address, value > most ? 0 : value);
  }
  // An own ID that is no number is 000, a short one is filled up with zeros.
  void SelfId(const EncodePlace& at, int address, FixedText<3>& id) {
    place_ = at;
    QString self = TrimNullStr(id);
    if (!IsNumeric(self)) self = QStringLiteral("000");
    while (self.size() < 3) self.append(u'0');
    id.SetAscii(self);
    for (int k = 0; k < 3; ++k) {
      const QChar c = self.at(k);
      if (c < u'0' || c > u'9') throw ImageEncodeError{ImageEncodeError::Why::Digit, 0, 0};
      image_.SetByte(address + k, static_cast<uint8_t>(c.unicode() - u'0'));
    }
  }
  template <class C>
  void Code(const EncodePlace& at, int address, int countAddress, int maxLen, const C& code) {
    place_ = at;
    PackCode(image_, code, address, countAddress, maxLen);
  }

 private:
  CommImage& image_;
  EncodePlace& place_;
};

class DtmfReader {
 public:
  explicit DtmfReader(const CommImage& image) : image_(image) {}

  void Byte(const EncodePlace&, int address, int16_t& field) { field = image_.Byte(address); }
  // A separator outside * # A-D reads as # (14).
  void Separator(const EncodePlace&, int address, int16_t& field) {
    const uint8_t b = image_.Byte(address);
    field = IsSeparatorDigit(b) ? b : 14;
  }
  // A group code outside * # A-D and "none" (255) reads as A (10).
  void GroupCode(const EncodePlace&, int address, int16_t& field) {
    const uint8_t b = image_.Byte(address);
    field = IsSeparatorDigit(b) || b == 255 ? b : 10;
  }
  void ZeroAbove(const EncodePlace&, int address, int most, int16_t& field) {
    const uint8_t b = image_.Byte(address);
    field = b > most ? 0 : b;
  }
  // Three digits; any place that holds no digit makes the ID 000.
  void SelfId(const EncodePlace&, int address, FixedText<3>& id) {
    QByteArray self;
    for (int k = 0; k < 3; ++k) {
      const uint8_t digit = image_.Byte(address + k);
      if (digit > 9) {
        self = "000";
        break;
      }
      self.append(static_cast<char>('0' + digit));
    }
    id.SetBytes(self);
  }
  template <class C>
  void Code(const EncodePlace&, int address, int countAddress, int maxLen, C& code) {
    UnpackCode(image_, code, address, countAddress, maxLen);
  }

 private:
  const CommImage& image_;
};

}  // namespace

void PackDtmfCode(CommImage& image, const QByteArray& code, long codeLen, int address, int countAddress, int maxLen) {
  QByteArray t = code;
  long n = codeLen;
  if (n > maxLen) n = 0;
  if (n < 0) throw ImageEncodeError{ImageEncodeError::Why::Value, n, maxLen};
  if (maxLen == LongCodeMax) {
    while (t.size() < n) t.append('0');
  }
  const long digits = code.size();
  if (t.size() % 2 != 0) t.append('0');
  if (t.size() < n) throw ImageEncodeError{ImageEncodeError::Why::FewDigits, digits, n};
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
  return EncodeOrReport(ctx, QStringLiteral("SetCommDataByDTMFError"), [&](EncodePlace& place) {
    DtmfWriter writer(image, place);
    DtmfRows(writer, radio.SettingsPart.DtmfData);
  });
}

void SetDTMFByCommData(const CommImage& image, RadioData& radio) {
  DtmfData d = radio.SettingsPart.DtmfData;
  DtmfReader reader(image);
  DtmfRows(reader, d);
  radio.SettingsPart.DtmfData = d;
}
