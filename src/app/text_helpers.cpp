/*
 * Character-by-character conversions and number parsing; each function works on a copy of its
 * input and keeps no state.
 */
#include "app/text_helpers.h"

#include "app/vb_number.h"

#include <algorithm>
#include <limits>

QString DtmfDataToShow(const QString& data) {
  QString shown = data;
  for (QChar& c : shown) {
    if (c == u'E') {
      c = u'*';
    } else if (c == u'F') {
      c = u'#';
    }
  }
  return shown;
}

QString DtmfShowToData(const QString& shown) {
  QString data = shown;
  for (QChar& c : data) {
    if (c == u'*') {
      c = u'E';
    } else if (c == u'#') {
      c = u'F';
    }
  }
  return data;
}

bool NameTakesChar(QChar ch) { return ch != u'\\' && ch != u'~'; }

bool IsDecimalChar(QChar ch) { return (ch >= u'0' && ch <= u'9') || ch == u'.'; }

int HexDigitValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  // Letters map past the digits, so 'c' gives 99 − 97 + 10 = 12.
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

QString ByteToHex2(uint8_t value) {
  // For 5, this produces "5", which is then padded to "05".
  return QString::number(value, 16).toUpper().rightJustified(2, u'0');
}

QString OctPad(int16_t value, int16_t width) {
  // The cast to uint16_t turns -1 into 65535, which is written as "177777" in octal.
  const QString digits = QString::number(static_cast<uint16_t>(value), 8);
  return width > 0 ? digits.rightJustified(width, u'0') : digits;
}

QString FileNameOfPath(const QString& path) {
  // The larger of the two indexes is the later separator, so "a/b\c" gives "c". A path with
  // neither separator gives -1 and is returned whole.
  const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
  return cut < 0 ? path : path.mid(cut + 1);
}

int32_t ValOrDefault(const QString& text, int32_t defaultValue) {
  bool ok = false;
  const double value = ToDouble(text, &ok);
  if (!ok) return defaultValue;
  // Halves round to even, so "2.5" gives 2 and "3.5" gives 4. The range check runs on the 64-bit
  // value before narrowing, so "3e9" returns the default.
  const int64_t whole = RoundHalfEven(value);
  if (whole < std::numeric_limits<int32_t>::min() || whole > std::numeric_limits<int32_t>::max()) {
    return defaultValue;
  }
  return static_cast<int32_t>(whole);
}
