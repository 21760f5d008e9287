/*
 * Text rules for the DTMF code boxes: filters for typed characters, completion and repair of
 * three-digit own IDs, and rewrites that keep ID-call codes in step when the separator or own ID
 * changes. A code is recognised only by its length (7 or 4) and by which positions hold digits, so
 * any other text passes through unchanged.
 */
#include "signalling/dtmf_codes.h"

#include "app/freq_forms.h"

namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

// Digits, "*" and "#" pass as typed; a letter is raised first, so "b" gives "B", while "e" falls
// through to the null QChar.
QChar DtmfCodeChar(QChar ch) {
  if (IsDigit(ch) || ch == u'*' || ch == u'#') return ch;
  const QChar up = ch.toUpper();
  if (up >= u'A' && up <= u'D') return up;
  return QChar();
}

QChar DtmfDigitChar(QChar ch) { return IsDigit(ch) ? ch : QChar(); }

bool IsDigitText(const QString& text) {
  if (text.isEmpty()) return false;
  for (const QChar c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

QString CompleteToThree(const QString& text) {
  QString id = text;
  while (id.size() < DtmfOwnIdLength) id += u'0';
  return id;
}

QString RepairedOwnId(const FixedText<3>& field) {
  const QString id = TrimNullStr(field);
  return IsDigitText(id) ? CompleteToThree(id) : QStringLiteral("000");
}

QString DtmfSeparatorText(int value) {
  static const char* const texts[] = {"A", "B", "C", "D", "*", "#"};
  return value >= 10 && value <= 15 ? QString::fromLatin1(texts[value - 10]) : QString();
}

QString RewriteForSeparator(const QString& code, const QString& separator, const QString& ownId) {
  if (code.size() == 7) {
    const QString callee = code.left(3);
    const QString id = code.mid(4, 3);
    // Any non-digit between the two digit triples counts as the old separator, so "123A456" with
    // own ID "456" and separator "#" becomes "123#456"; a code carrying a different own ID stays
    // as it is.
    if (IsDigitText(callee) && IsDigitText(id) && id == ownId && !IsDigit(code.at(3))) {
      return callee + separator + id;
    }
  } else if (code.size() == 4) {
    const QString id = code.mid(1, 3);
    if (IsDigitText(id) && id == ownId && !IsDigit(code.at(0))) return separator + id;
  }
  return code;
}

QString RewriteForOwnId(const QString& code, const QString& separator, const QString& ownId) {
  if (code.size() == 7) {
    // Here the middle character must already equal the separator, while the trailing triple may be
    // any digits: "123*456" with "*" and own ID "450" gives "123*450".
    if (code.mid(3, 1) == separator && IsDigitText(code.mid(4, 3)) && IsDigitText(code.left(3))) {
      return code.left(4) + ownId;
    }
  } else if (code.size() == 4) {
    if (code.left(1) == separator && IsDigitText(code.mid(1, 3))) return code.left(1) + ownId;
  }
  return code;
}

void RewriteAllForSeparator(DtmfCodeTexts& codes, const QString& separator, const QString& ownId) {
  for (std::size_t i = 0; i < DtmfIdCallBoxCount; ++i) codes[i] = RewriteForSeparator(codes[i], separator, ownId);
}

void RewriteAllForOwnId(DtmfCodeTexts& codes, const QString& separator, const QString& ownId) {
  for (std::size_t i = 0; i < DtmfIdCallBoxCount; ++i) codes[i] = RewriteForOwnId(codes[i], separator, ownId);
}

bool KillStunClash(const QString& killBox, const QString& stunBox) {
  const QString kill = TrimNullStr(killBox);
  return !kill.isEmpty() && kill == TrimNullStr(stunBox);
}

QString ComposeDtmfSpecialCall(DtmfSpecialKind kind, const QString& callee, const QString& separator,
                               const QString& ownId) {
  // PTTID ignores the callee; ANI completes it first, so callee "12", separator "*" and own ID
  // "456" give "120*456".
  if (kind == DtmfSpecialKind::PttId) return separator + ownId;
  return CompleteToThree(callee) + separator + ownId;
}
