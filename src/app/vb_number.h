#pragma once
// Numbers as the rest of the program reads and writes them: the numeric test, reading a numeric
// text, the digit patterns of the displays and files, and the two roundings the stored values
// depend on. Everything here is in the C locale: "." is the decimal point whatever the user's
// locale says.

#include <QString>
#include <QStringView>

#include <cstdint>

// True when the text reads as a number: optional surrounding blanks, an optional sign, digits with
// at most one ".", at least one digit, and an optional exponent ("e" or "E", optional sign,
// digits). Hexadecimal texts, thousands separators and "" are not numeric, nor is a text whose
// value a double cannot hold.
bool IsNumeric(QStringView text);
inline bool IsNumeric(const QString& text) { return IsNumeric(QStringView(text)); }

// The value of a numeric text; 0 with *ok = false for any other text.
double ToDouble(QStringView text, bool* ok = nullptr);
inline double ToDouble(const QString& text, bool* ok = nullptr) {
  return ToDouble(QStringView(text), ok);
}

// Formats a value with a digit pattern such as "000.00000", "#0.0000" or "0000": "0" is a digit
// that is always written, "#" one written only when significant. Integer digits beyond the
// pattern are all kept, a negative value gets a leading "-". The value is rounded to the
// pattern's last decimal, halves away from zero, on its 15-significant-digit decimal form, so the
// binary noise of a product such as 435.125 * 100000 never changes a digit. A value that rounds
// to zero is written without a sign. Only "0", "#" and one "." are understood in the pattern.
QString FormatNumber(double value, QStringView pattern);

// Rounds to a whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4), as the
// stored integer fields were always rounded. Values beyond the 64-bit range are clamped, NaN
// gives 0.
int64_t RoundHalfEven(double value);

// The value as written with at most 15 significant digits and read back; strips the binary noise
// of a sum or product before it is compared or rounded.
double Round15(double value);

// The plain text of a number: at most 15 significant digits, no padding ("108", "0.6").
QString NumberText(double value);
