#pragma once
// What the area coders share: the context they need besides the image and the records, the
// failure an encoder traps, and the checked writes that raise it. An encoder stops at the first
// value that does not fit; what it wrote before stays in the image, as the radio link expects.

#include "app/fixed_text.h"
#include "app/freq_forms.h"
#include "radiolink/comm_image.h"

#include <QByteArray>

class BandRules;
class LegacyCodec;
class Notifier;

struct ImageCodingContext {
  const BandRules& Bands;    // band of a receive frequency, warnings of the frequency forms
  const LegacyCodec& Codec;  // the code page of texts in the records and the radio
  Notifier& Note;            // where an encoder reports its failure
};

// Raised inside an encoder; the encoder's public entry point catches it and reports its text.
struct ImageEncodeError {};

// Value checks of the encoders: each raises ImageEncodeError when the value does not fit.
void PutByte(CommImage& image, int address, long value);
void PutWordLe(CommImage& image, int address, long value);
// A whole value's place in the image is itself checked: an address from a record or a file that
// falls outside [first, last] raises the error before anything is written there.
void RequireInRange(long value, long first, long last);
// True when every byte of the text is a character of one byte in the code page: always for
// Windows-1252, only ASCII for GB18030 (any byte from 0x80 up starts a multi-byte character).
bool IsSingleByteText(const QByteArray& raw, const LegacyCodec& codec);
void RequireSingleByte(const QByteArray& raw, const LegacyCodec& codec);

// The byte of two hexadecimal digit characters; raises the error for anything else.
uint8_t HexPair(char high, char low);

// The logical value of a record text as its raw bytes (cut at the first NUL, trailing blanks
// removed).
template <std::size_t N>
QByteArray TrimmedRaw(const FixedText<N>& field) {
  return TrimNullStr(field).toLatin1();
}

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
