#pragma once
// Small text conversions shared by the dialogs, the grid and the radio-link decoders.

#include <QString>

#include <cstdint>

// DTMF digits are stored as hexadecimal digits with "E" for "*" and "F" for "#".
QString DtmfDataToShow(const QString& data);
QString DtmfShowToData(const QString& shown);

// Two upper-case hexadecimal digits ("05", "AB").
QString ByteToHex2(uint8_t value);
// The value 0..15 of a hexadecimal digit character in either case; -1 for anything else.
int HexDigitValue(char16_t c);
inline int HexDigitValue(QChar c) { return HexDigitValue(c.unicode()); }
inline int HexDigitValue(char c) { return HexDigitValue(static_cast<char16_t>(static_cast<unsigned char>(c))); }

// The octal digits of value, padded on the left with "0" to at least width characters; a longer
// result is kept whole. A negative value is written as its 16-bit pattern ("177777" for -1).
QString OctPad(int16_t value, int16_t width);

// The name rule of every name the radio shows (channel, book, 2-Tone and 5-Tone names): a name
// takes every character but "\" and "~", which the radio's display lacks.
bool NameTakesChar(QChar ch);
// The characters of a decimal number box (frequencies, tones): the digits and ".".
bool IsDecimalChar(QChar ch);

// The part after the last "/" or "\"; the whole text without one; "" when the path ends with one.
QString FileNameOfPath(const QString& path);

// The text read as a number and rounded to a 32-bit integer, halves to the even neighbour; the
// default for "", for a text that is no number and for one beyond the 32-bit range.
int32_t ValOrDefault(const QString& text, int32_t defaultValue);
