#pragma once
// What the area coders share: the context they need besides the image and the records, the
// failure an encoder traps, and the checked writes that raise it. An encoder stops at the first
// value that does not fit; what it wrote before stays in the image, as the radio link expects.

#include "app/fixed_text.h"
#include "app/freq_forms.h"
#include "radiolink/comm_image.h"

#include <QByteArray>
#include <QString>

#include <string_view>
#include <utility>

class BandRules;
class LangTexts;
class LegacyCodec;
class Notifier;

struct ImageCodingContext {
  ImageCodingContext(const BandRules& bands, const LegacyCodec& codec, Notifier& note, const LangTexts* lang = nullptr)
      : Bands(bands), Codec(codec), Note(note), Lang(lang) {}

  const BandRules& Bands;    // band of a receive frequency, warnings of the frequency forms
  const LegacyCodec& Codec;  // the code page of texts in the records and the radio
  Notifier& Note;            // where an encoder reports its failure
  // The language of the line that names what an encoder could not write; without it the
  // failure's fixed text stands alone.
  const LangTexts* Lang;
};

// Raised inside an encoder; the encoder's public entry point catches it and reports its text.
struct ImageEncodeError {
  enum class Why {
    Value,      // a number that does not fit its place (value, and the most that fits)
    Digit,      // a character that is not a digit of its code or frequency
    Character,  // a character of a text that the code page cannot hold in one byte
    FewDigits,  // a code with fewer digits (value) than its length says (limit)
  };
  Why What = Why::Value;
  long Value = 0;
  long Limit = 0;
};

// What an encoder is writing, so that its failure names what the user has to mend: an entry
// (its text, with %1 for its number) and, inside it, a field.
struct EncodePlace {
  EncodePlace() = default;
  EncodePlace(int16_t entry, int number, int16_t field, bool code, QString label = {})
      : Entry(entry), Number(number), Field(field), Code(code), Label(std::move(label)) {}

  int16_t Entry = 0;
  int Number = 0;     // the entry's number as its window shows it, in place of the %1 of its text
  int16_t Field = 0;  // the field's text; 0 names the entry alone
  bool Code = false;  // a code: a value that does not fit is its digit count
  QString Label;      // the entry's label where its window shows one in place of a number
};

// Where a row of an area writes: size bytes from address, of each only the bits of mask, and
// what an encoder failure there names (ImageRows::PlaceLister lists them).
struct ImagePlace {
  int Address = 0;
  int Size = 1;
  uint8_t Mask = 0xFF;
  EncodePlace At;
};

// Texts the failures of several encoders name.
namespace EncodeTexts {
inline constexpr int16_t Name = 9592;          // the name field of an entry
inline constexpr int16_t DtmfSettings = 9560;  // the DTMF window's settings
}  // namespace EncodeTexts

// A DTMF setting, named by its label in the DTMF window. Most live in the DTMF area and two in
// the options area; both encoders name them through this.
inline EncodePlace DtmfSettingPlace(int16_t field) { return EncodePlace{EncodeTexts::DtmfSettings, 0, field, false}; }

// Shows the encoder's fixed text and, with the language at hand, a second line that names the
// entry and field and says why it cannot be written.
void ReportEncodeFailure(const ImageCodingContext& ctx, const QString& fixedText, const EncodePlace& place,
                         const ImageEncodeError& e);

// Runs an encoder, encode(place), which keeps in `place` what it is writing. True when it wrote
// everything; otherwise its failure is shown under `fixedText` and the result is false.
template <class Encode>
bool EncodeOrReport(const ImageCodingContext& ctx, const QString& fixedText, Encode&& encode) {
  EncodePlace place;
  try {
    encode(place);
    return true;
  } catch (const ImageEncodeError& e) {
    ReportEncodeFailure(ctx, fixedText, place, e);
    return false;
  }
}

// Value checks of the encoders: each raises ImageEncodeError when the value does not fit.
void PutByte(CommImage& image, int address, long value);
void PutWordLe(CommImage& image, int address, long value);
// A 16-bit record field below 0 holds a word of 0x8000 or more, read so from the radio or a
// file: it does not fit the field, and the failure names that word (36864, not -28672) and the
// most the field holds.
void RequireFieldWord(int16_t value);
// A whole value's place in the image is itself checked: an address from a record or a file that
// falls outside [first, last] raises the error before anything is written there.
void RequireInRange(long value, long first, long last);
// True when every byte of the text is a character of one byte in the code page: always for
// Windows-1252, only ASCII for GB18030 (any byte from 0x80 up starts a multi-byte character).
bool IsSingleByteText(std::string_view raw, const LegacyCodec& codec);
void RequireSingleByte(std::string_view raw, const LegacyCodec& codec);
inline void RequireSingleByte(const QByteArray& raw, const LegacyCodec& codec) {
  RequireSingleByte(std::string_view(raw.constData(), static_cast<std::size_t>(raw.size())), codec);
}

// The byte of two hexadecimal digit characters; raises the error (a digit) for anything else.
uint8_t HexPair(char high, char low);

// The logical value of a record text as its raw bytes, seen in place: trailing blanks removed,
// then cut at the first NUL. These are exactly the bytes of TrimNullStr of the field, which
// reads every byte as one Latin-1 character; the coders run it for every channel and entry, so
// it builds no text.
template <std::size_t N>
std::string_view TrimmedView(const FixedText<N>& field) {
  std::size_t end = N;
  while (end > 0 && field.bytes[end - 1] == ' ') --end;
  const std::string_view text(field.bytes.data(), end);
  return text.substr(0, text.find('\0'));
}
template <std::size_t N>
QByteArray TrimmedRaw(const FixedText<N>& field) {
  const std::string_view text = TrimmedView(field);
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// True when the text is a number by the general numeric test; plain decimal digits, the form
// nearly every stored code has, are told apart without a parse.
bool IsNumericText(std::string_view text);

// Bytes of a text in the image, up to maxLen or the first stop byte (0x00, and 0xFF when
// stopAtFF); `terminated` tells whether a stop byte was met.
QByteArray ReadImageText(const CommImage& image, int address, int maxLen, bool stopAtFF, bool* terminated = nullptr);

// Stores text into a record field left-aligned and space padded; with a NUL after it when
// terminated (the form the decoders give).
template <std::size_t N>
void StoreText(FixedText<N>& field, QByteArray text, bool withNul) {
  if (withNul) text.append('\0');
  field.SetBytes(text);
}

// ReadImageText and StoreText in one step, straight into the field: the bytes up to maxLen or
// the first stop byte, a NUL after them when a stop byte was met, blanks up to the field's end.
template <std::size_t N>
void StoreImageText(FixedText<N>& field, const CommImage& image, int address, int maxLen, bool stopAtFF) {
  std::size_t n = 0;
  const auto put = [&](char c) {
    if (n < N) field.bytes[n] = c;
    ++n;
  };
  for (int i = 0; i < maxLen; ++i) {
    const uint8_t b = image.Byte(address + i);
    if (b == 0x00 || (stopAtFF && b == 0xFF)) {
      put('\0');
      break;
    }
    put(static_cast<char>(b));
  }
  for (; n < N; ++n) field.bytes[n] = ' ';
}
