#include "signalling/five_tone_codes.h"

#include "app/code_helpers.h"
#include "app/freq_forms.h"
#include "app/text_helpers.h"

namespace {

const QChar RepeatDigit = QLatin1Char('E');

bool HasHead(const QString& code, const char* head) { return code.size() > 2 && code.startsWith(QLatin1String(head)); }

// The code without its self ID at the end: the placeholder or the five digits.
QString WithoutSelfId(const QString& code) {
  return code.endsWith(SelfIdPlaceholder()) ? code.chopped(6) : code.chopped(FiveToneSelfIdChars);
}

// The separator of an ID call: its 6th character when it has 11 and names a self ID.
QString IdCallSeparator(const QString& code) {
  return code.size() == 11 && !code.endsWith(SelfIdPlaceholder()) ? QString(code.at(5)) : QString();
}

}  // namespace

QString SelfIdPlaceholder() { return QStringLiteral("SelfID"); }

QString Mid5ToneNoE(const QString& rStr, int rStart, int rLen) {
  QString out;
  for (int k = 0; k < rLen; ++k) {
    const qsizetype at = static_cast<qsizetype>(rStart) + k - 1;  // 0-based
    if (at < 0 || at >= rStr.size()) continue;
    const QChar c = rStr.at(at);
    // A repeat digit stands for the character before it in the text; a code that begins with
    // one (from a file or the radio) has nothing to repeat, so the digit is shown as it is.
    out += (c == RepeatDigit && at > 0) ? rStr.at(at - 1) : c;
  }
  return out;
}

FiveToneCodeKind ClassifyCallCode(const QString& code, const QString& selfId) {
  if (code.size() >= 8 && code.startsWith(QLatin1String("E1"))) return FiveToneCodeKind::DataMessage;
  if (HasHead(code, "E6")) return FiveToneCodeKind::PttId;
  if (HasHead(code, "E2")) return FiveToneCodeKind::E2;
  if (IsIdCallCode(code, selfId)) return FiveToneCodeKind::IdCall;
  return FiveToneCodeKind::Plain;
}

QString EncodeStoredCode(const QString& code, const QString& selfId) {
  if (ClassifyCallCode(code, selfId) == FiveToneCodeKind::IdCall) return RepeatToneEncodeId(code);
  return RepeatToneEncode(code, QStringLiteral("X"));
}

QString StoredCallCode(const QString& code, const QString& selfId) {
  QString s = code.trimmed();
  if (s.size() <= 2) return s;
  switch (ClassifyCallCode(s, selfId)) {
    case FiveToneCodeKind::PttId:
    case FiveToneCodeKind::E2: s = s.left(2) + selfId; break;
    case FiveToneCodeKind::IdCall: s = WithoutSelfId(s) + selfId; break;
    default: break;
  }
  return EncodeStoredCode(s.trimmed(), selfId);
}

QString ReplaceSelfIdInCode(const QString& code, const QString& oldSelfId, const QString& newSelfId) {
  const QString s = TrimNullStr(code).trimmed();
  if (s.size() <= 1) return code;
  // An E2 or PTT ID code gets the new ID after its head, also when it is the bare head alone.
  if (s.startsWith(QLatin1String("E2")) || s.startsWith(QLatin1String("E6"))) return s.left(2) + newSelfId;
  if (ClassifyCallCode(s, oldSelfId) == FiveToneCodeKind::IdCall) {
    return Mid5ToneNoE(s, 1, FiveToneSelfIdChars) + IdCallSeparator(s) + newSelfId;
  }
  return code;
}

QString CodeCutOrFilled(const QString& code, int len) {
  QString c = code.trimmed();
  if (len < 0) len = 0;
  if (c.size() > len) return c.left(len);
  while (c.size() < len) c += RepeatDigit;
  return c;
}

FiveToneRowText CallRowText(const QString& storedCode, int codeLen, const QString& selfId,
                            const QString& dataMessageKind, const QString& messageLabel) {
  const QString c = storedCode.trimmed();
  if (c.size() >= 2) {
    switch (ClassifyCallCode(c, selfId)) {
      case FiveToneCodeKind::DataMessage:
        return {dataMessageKind,
                Mid5ToneNoE(c, 3, FiveToneSelfIdChars) + QString(8, QLatin1Char(' ')) + messageLabel + DataMessageText(c)};
      case FiveToneCodeKind::PttId:
        if (c.size() >= 6) return {QStringLiteral("PTTID"), QString()};
        break;
      case FiveToneCodeKind::IdCall:
        return {QStringLiteral("ANI"), Mid5ToneNoE(c, 1, FiveToneSelfIdChars) + IdCallSeparator(c)};
      default: break;
    }
  }
  return {QString(), CodeCutOrFilled(c, codeLen)};
}

QString DataMessageText(const QString& code) {
  QString text;
  for (qsizetype at = 8; at + 1 < code.size(); at += 2) {
    const int high = HexDigitValue(code.at(at));
    const int low = HexDigitValue(code.at(at + 1));
    if (high < 0 || low < 0) continue;
    text += QChar(static_cast<char16_t>(high * 16 + low));
  }
  return text;
}

QString DataTextDigits(const QString& text) {
  QString digits;
  for (const QChar c : text) digits += ByteToHex2(static_cast<uint8_t>(c.unicode() & 0xFF));
  return digits;
}

QString DataMessageCode(const QString& calleeId, const QString& text) {
  // The head is encoded on its own and the digits appended, so the message digits keep their
  // repeats; encoding the whole again changes nothing after the 8th character.
  return RepeatToneEncode(RepeatToneEncode(QStringLiteral("E1") + calleeId + QStringLiteral("E"), QStringLiteral("X")) +
                              DataTextDigits(text),
                          QStringLiteral("X"));
}

int DataTextLimit(int fieldChars) { return fieldChars > 8 ? (fieldChars - 8) / 2 : 0; }
