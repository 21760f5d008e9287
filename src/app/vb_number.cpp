#include "app/vb_number.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Checks the numeric grammar and reads the value; nullopt for anything else.
std::optional<double> ParseNumber(QStringView text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin] == u' ') ++begin;
  while (end > begin && text[end - 1] == u' ') --end;

  QByteArray plain;  // the number without blanks and without a leading "+", for from_chars
  plain.reserve(end - begin);
  qsizetype i = begin;
  // from_chars refuses a leading '+', so only a '-' is copied into the buffer.
  if (i < end && (text[i] == u'+' || text[i] == u'-')) {
    if (text[i] == u'-') plain.append('-');
    ++i;
  }
  int digits = 0;
  bool point = false;
  for (; i < end; ++i) {
    const QChar c = text[i];
    if (IsDigit(c)) {
      ++digits;
    } else if (c == u'.' && !point) {
      point = true;
    } else {
      break;
    }
    plain.append(static_cast<char>(c.unicode()));
  }
  if (digits == 0) return std::nullopt;
  if (i < end && (text[i] == u'e' || text[i] == u'E')) {
    plain.append('e');
    ++i;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) {
      plain.append(static_cast<char>(text[i].unicode()));
      ++i;
    }
    int exponentDigits = 0;
    for (; i < end && IsDigit(text[i]); ++i, ++exponentDigits) {
      plain.append(static_cast<char>(text[i].unicode()));
    }
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != end) return std::nullopt;

  double value = 0;
  const char* first = plain.constData();
  const char* last = first + plain.size();
  const auto [ptr, ec] = std::from_chars(first, last, value);
  // An exponent too large for a double, such as '1e999', gives an error or infinity and is
  // refused, so IsNumeric is false for it.
  if (ec != std::errc() || ptr != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Adds one to the decimal digit string, returning true when a new leading digit appeared.
bool IncrementDigits(QByteArray& digits) {
  // Carries from the last digit: '199' becomes '200' and returns false, '99' becomes '100' and
  // returns true.
  for (qsizetype k = digits.size() - 1; k >= 0; --k) {
    if (digits[k] != '9') {
      ++digits[k];
      return false;
    }
    digits[k] = '0';
  }
  digits.prepend('1');
  return true;
}

}  // namespace

bool IsNumeric(QStringView text) { return ParseNumber(text).has_value(); }

double ToDouble(QStringView text, bool* ok) {
  const std::optional<double> value = ParseNumber(text);
  if (ok) *ok = value.has_value();
  return value.value_or(0.0);
}

QString FormatNumber(double value, QStringView pattern) {
  if (!std::isfinite(value)) return QString();

  const qsizetype point = pattern.indexOf(u'.');
  const QStringView intPattern = point < 0 ? pattern : pattern.left(point);
  const QStringView decPattern = point < 0 ? QStringView() : pattern.mid(point + 1);
  // For '#0.0000' this gives one required integer digit and four decimals, all four required. A
  // '#' before the point adds nothing, since integer digits are all kept anyway.
  const int minIntDigits = static_cast<int>(intPattern.count(u'0'));
  const int decimals = static_cast<int>(decPattern.count(u'0') + decPattern.count(u'#'));
  const int minDecimals = static_cast<int>(decPattern.count(u'0'));

  // The 15 significant digits of |value| and the count of digits before the point.
  const QByteArray scientific = QByteArray::number(std::fabs(value), 'e', 14);
  // For 435.125, scientific is '4.35125000000000e+02', so digits become '435125000000000' and
  // intDigits 3.
  const qsizetype ePos = scientific.indexOf('e');
  QByteArray digits = scientific.left(ePos);
  digits.remove(1, 1);  // the point after the first digit
  int intDigits = scientific.mid(ePos + 1).toInt() + 1;
  // A value below 1 gets leading zeros. 0.0042 has exponent -3 and so intDigits -2: two zeros are
  // prepended and every digit lies after the point.
  if (intDigits <= 0) {
    digits.prepend(QByteArray(-intDigits, '0'));
    intDigits = 0;
  } else if (intDigits > digits.size()) {
    digits.append(QByteArray(intDigits - digits.size(), '0'));
  }

  // Rounds half away from zero, since the sign is handled apart. 0.125 with two decimals looks at
  // the '5' after '12' and becomes '13', so it is written as 0.13.
  const qsizetype keep = intDigits + decimals;
  if (keep < digits.size()) {
    const bool roundUp = digits[keep] >= '5';
    digits.truncate(keep);
    // A carry out of the top adds an integer digit: 9.996 to two decimals turns '999' into '1000',
    // written as 10.00.
    if (roundUp && IncrementDigits(digits)) ++intDigits;
  } else {
    digits.append(QByteArray(keep - digits.size(), '0'));
  }

  QByteArray intPart = digits.left(intDigits);
  QByteArray decPart = digits.mid(intDigits);
  // Tested on the rounded digits, so -0.001 with pattern '0.00' comes out as '0.00' without a
  // sign.
  const bool zero = std::all_of(digits.cbegin(), digits.cend(), [](char c) { return c == '0'; });
  while (!intPart.isEmpty() && intPart.front() == '0') intPart.remove(0, 1);
  if (intPart.size() < minIntDigits) intPart.prepend(QByteArray(minIntDigits - intPart.size(), '0'));
  while (decPart.size() > minDecimals && decPart.endsWith('0')) decPart.chop(1);

  QByteArray out;
  if (value < 0 && !zero) out.append('-');
  out.append(intPart);
  if (!decPart.isEmpty() || point >= 0) {
    // VB writes the point whenever the pattern has one, even with no decimals left ("#." of 5).
    out.append('.');
    out.append(decPart);
  }
  return QString::fromLatin1(out);
}

int64_t RoundHalfEven(double value) {
  if (std::isnan(value)) return 0;
  // 2^63 is exact as a double, so every value from it up clamps, while -2^63 itself still
  // converts.
  constexpr double kLimit = 9223372036854775807.0;  // 2^63
  if (value >= kLimit) return std::numeric_limits<int64_t>::max();
  if (value < -kLimit) return std::numeric_limits<int64_t>::min();
  // nearbyint rounds in the default mode, which is to nearest with ties to even.
  return static_cast<int64_t>(std::nearbyint(value));
}

double Round15(double value) {
  if (!std::isfinite(value)) return value;
  // 0.1 + 0.2 prints as '0.3' with 15 digits, so the result compares equal to 0.3.
  return QByteArray::number(value, 'g', 15).toDouble();
}

QString NumberText(double value) { return QString::number(value, 'g', 15); }
