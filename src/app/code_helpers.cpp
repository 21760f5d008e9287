/*
 * Applies the repeat-digit rule to selective-call codes and keeps the DTMF own ID, kill code and
 * stun code apart. Both encoders build the output one character at a time. Each character is
 * compared with the last one already written, not with the previous input character, so "111"
 * becomes "1E1" and "1111" becomes "1E1E". IsIdCallCode picks which encoder EncodeCallCode uses.
 */
#include "app/code_helpers.h"

#include "app/freq_forms.h"
#include "app/text_helpers.h"

namespace {

const QChar RepeatDigit = QLatin1Char('E');

bool IsLetterDigit(QChar c) { return HexDigitValue(c) >= 10; }

}  // namespace

QString RepeatToneEncode(const QString& code, const QString& prefix) {
  if (code.isEmpty()) return QString();
  const bool withPrefix = prefix != QStringLiteral("X");
  const QString s = withPrefix ? prefix + TrimNullStr(code) : TrimNullStr(code);
  if (s.isEmpty()) return QString();
  const bool keepLateRepeats = s.startsWith(QStringLiteral("E1"));
  QString out(s.at(0));
  for (qsizetype i = 1; i < s.size(); ++i) {  // i is position i + 1
    const QChar c = s.at(i);
    if (keepLateRepeats && i + 1 > 8) {
      out += c;
    } else {
      out += c == out.back() ? RepeatDigit : c;
    }
  }
  // Removes exactly one character; an empty prefix removes nothing. Example: prefix "3" and code
  // "345" give "3345", which encodes to "3E45", and "E45" is returned: the code's first digit is
  // marked as a repeat of the prefix.
  if (withPrefix) out.remove(0, prefix.isEmpty() ? 0 : 1);
  return out;
}

QString RepeatToneEncodeId(const QString& code) {
  if (code.isEmpty()) return QString();
  const bool elevenLong = code.size() == 11;
  QString out(code.at(0));
  for (qsizetype i = 1; i < code.size(); ++i) {
    const QChar c = code.at(i);
    const qsizetype position = i + 1;
    if (elevenLong && (position == 6 || position == 7)) {
      out += c;
    } else {
      out += c == out.back() ? RepeatDigit : c;
    }
  }
  return out;
}

bool IsIdCallCode(const QString& code, const QString& ownId) {
  const qsizetype len = code.size();
  if (len < 10) return false;
  if (code.endsWith(QStringLiteral("SelfID"))) {
    if (len == 11) return true;
    return len == 12 && IsLetterDigit(code.at(5));
  }
  // The last five characters must be the own ID as typed, encoded alone, or encoded as a
  // continuation of the character before them. For example, own ID "12234" matches a tail of
  // "12234" or "12E34".
  if (ownId.size() != 5) return false;
  const QString tail = code.right(5);
  const QString before(code.at(len - 6));
  const bool matches = tail == ownId || tail == RepeatToneEncode(ownId, QStringLiteral("X")) ||
                       tail == RepeatToneEncode(ownId, before);
  if (!matches) return false;
  if (len == 10) return true;
  return len == 11 && IsLetterDigit(code.at(5));
}

QString EncodeCallCode(const QString& code, const QString& ownId) {
  return IsIdCallCode(code, ownId) ? RepeatToneEncodeId(code) : RepeatToneEncode(code, QStringLiteral("X"));
}

void RaiseCodeIfEqual(const QString& a, QString& b) {
  if (a.isEmpty() || b.isEmpty() || a != b) return;
  // Example: "12345" raised gives "12346", "1239" gives "123A", and "1234F" gives "12340".
  const int value = HexDigitValue(b.back());
  if (value < 0) return;  // only digit codes are raised; anything else stays as it is
  b.back() = QString::number((value + 1) % 16, 16).toUpper().at(0);
}

void MakeCodesDistinct(const QString& ownId, QString& killCode, QString& stunCode) {
  const QString id = TrimNullStr(ownId);
  // The caller's kill and stun codes are replaced by their trimmed texts even when neither is
  // raised.
  killCode = TrimNullStr(killCode);
  stunCode = TrimNullStr(stunCode);
  RaiseCodeIfEqual(id, killCode);
  RaiseCodeIfEqual(id, stunCode);
  RaiseCodeIfEqual(killCode, stunCode);
}
