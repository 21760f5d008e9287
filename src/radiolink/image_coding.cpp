/*
 * Shared helpers of the area encoders and decoders: checked writes that raise ImageEncodeError
 * when a value does not fit, code-page and digit checks, hex-pair decoding and reading
 * stop-byte-ended text from the image. An encoder's entry point catches the error and calls
 * ReportEncodeFailure, which builds the message from the EncodePlace the encoder last recorded.
 */
#include "radiolink/image_coding.h"

#include "app/lang_texts.h"
#include "app/legacy_codec.h"
#include "app/notifier.h"
#include "app/text_helpers.h"
#include "app/vb_number.h"

#include <algorithm>

namespace {

// The texts of the line under an encoder's fixed text.
namespace Texts {
constexpr int16_t TooManyDigits = 9418;
constexpr int16_t NotACodeDigit = 9419;
constexpr int16_t NameCharacter = 9420;
constexpr int16_t ValueTooLarge = 9421;
constexpr int16_t TooFewDigits = 9550;
constexpr int16_t NotADigit = 9551;
constexpr int16_t EntryAndField = 9552;
constexpr int16_t FieldCharacter = 9597;
}  // namespace Texts

// Builds the second line: first the entry's text, then the entry wrapped with its field, then a
// reason text chosen by the kind of failure.
QString FailureLine(const LangTexts& lang, const EncodePlace& place, const ImageEncodeError& e) {
  QString entry = lang.GetLangText(place.Entry);
  if (entry.contains(QLatin1String("%1"))) {
    // A label wins over the number; with no label, an entry text "Memory %1" and Number 5 give
    // "Memory 5".
    entry = entry.arg(place.Label.isEmpty() ? QString::number(place.Number) : place.Label);
  }
  // Field 0 leaves the entry named alone.
  if (place.Field != 0) entry = lang.GetLangText(Texts::EntryAndField).arg(entry, lang.GetLangText(place.Field));
  const QString value = QString::number(e.Value);
  const QString limit = QString::number(e.Limit);
  switch (e.What) {
    case ImageEncodeError::Why::Digit:
      return lang.GetLangText(place.Code ? Texts::NotACodeDigit : Texts::NotADigit).arg(entry);
    case ImageEncodeError::Why::Character:
      // A named field says what holds the character; an entry alone holds it in its name.
      return lang.GetLangText(place.Field != 0 ? Texts::FieldCharacter : Texts::NameCharacter).arg(entry);
    case ImageEncodeError::Why::FewDigits: return lang.GetLangText(Texts::TooFewDigits).arg(entry, value, limit);
    // Value falls through to the shared return below the switch.
    case ImageEncodeError::Why::Value: break;
  }
  // For a code the value is a digit count, so the too-many-digits text is used; for any other
  // entry it is the value-too-large text. Both show the value and the most that fits.
  return lang.GetLangText(place.Code ? Texts::TooManyDigits : Texts::ValueTooLarge).arg(entry, value, limit);
}

}  // namespace

void ReportEncodeFailure(const ImageCodingContext& ctx, const QString& fixedText, const EncodePlace& place,
                         const ImageEncodeError& e) {
  QString text = fixedText;
  // Without a language only the fixed text is shown.
  if (ctx.Lang) text += QLatin1Char('\n') + FailureLine(*ctx.Lang, place, e);
  ctx.Note.Inform(text);
}

void PutByte(CommImage& image, int address, long value) {
  if (value < 0 || value > 255) throw ImageEncodeError{ImageEncodeError::Why::Value, value, 255};
  image.SetByte(address, static_cast<uint8_t>(value));
}

void PutWordLe(CommImage& image, int address, long value) {
  if (value < 0 || value > 65535) throw ImageEncodeError{ImageEncodeError::Why::Value, value, 65535};
  image.SetWordLe(address, static_cast<uint16_t>(value));
}

void RequireFieldWord(int16_t value) {
  if (value < 0) throw ImageEncodeError{ImageEncodeError::Why::Value, static_cast<uint16_t>(value), INT16_MAX};
}

void RequireInRange(long value, long first, long last) {
  // The limit reported is always `last`, even for a value below `first`.
  if (value < first || value > last) throw ImageEncodeError{ImageEncodeError::Why::Value, value, last};
}

bool IsSingleByteText(std::string_view raw, const LegacyCodec& codec) {
  // Only GB18030 is checked byte by byte; any other page passes every text.
  if (codec.CodePage() != LegacyCodec::Page::GB18030) return true;
  for (char c : raw) {
    if (static_cast<uint8_t>(c) >= 0x80) return false;
  }
  return true;
}

void RequireSingleByte(std::string_view raw, const LegacyCodec& codec) {
  if (!IsSingleByteText(raw, codec)) throw ImageEncodeError{ImageEncodeError::Why::Character, 0, 0};
}

bool IsNumericText(std::string_view text) {
  // Plain digits skip the general parse; empty text falls through to IsNumeric.
  if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return true;
  }
  return IsNumeric(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

uint8_t HexPair(char high, char low) {
  const int h = HexDigitValue(high);
  const int l = HexDigitValue(low);
  if (h < 0 || l < 0) throw ImageEncodeError{ImageEncodeError::Why::Digit, 0, 0};
  // For example '3','F' gives 3*16+15 = 63.
  return static_cast<uint8_t>(h * 16 + l);
}

QByteArray ReadImageText(const CommImage& image, int address, int maxLen, bool stopAtFF, bool* terminated) {
  QByteArray text;
  bool stop = false;
  for (int i = 0; i < maxLen; ++i) {
    const uint8_t b = image.Byte(address + i);
    // The stop byte itself is not added to the text.
    if (b == 0x00 || (stopAtFF && b == 0xFF)) {
      stop = true;
      break;
    }
    text.append(static_cast<char>(b));
  }
  // False when maxLen bytes were read without meeting a stop byte.
  if (terminated) *terminated = stop;
  return text;
}
