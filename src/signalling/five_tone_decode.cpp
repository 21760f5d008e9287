/*
 * Rules behind the decode-code part of the dialog. FunctionRule turns a chosen function into the
 * state of the response list and the name box. DecodeCodeDigits reads a code's stored characters.
 * CheckKillStunWake scans every decode code once the dialog is confirmed. The functions keep no
 * state of their own.
 */
#include "signalling/five_tone_decode.h"

#include <algorithm>

// Response starts as the remembered choice, which only function 0 keeps. Function 1 offers two
// responses and selects the first. Kill, stun and wake select the third and lock it. Every other
// function selects the first and locks it.
FiveToneFunctionRule FunctionRule(int function, int remembered) {
  FiveToneFunctionRule rule;
  rule.Response = remembered;
  switch (function) {
    case 0: break;
    case 1:
      rule.ResponseItems = 2;
      rule.Response = 0;
      break;
    case FiveToneFunctionKill:
    case FiveToneFunctionStun:
    case FiveToneFunctionWake:
      rule.Response = 2;
      rule.ResponseEnabled = false;
      break;
    default:  // 2, 6, 7
      rule.Response = 0;
      rule.ResponseEnabled = false;
      break;
  }
  // Functions 0 and 6 carry no name.
  rule.NameEnabled = function != 0 && function != 6;
  return rule;
}

QString DecodeCodeDigits(const FiveToneInfoCode& info) {
  const int len = std::min<int>(info.CodeLen, static_cast<int>(info.Code.bytes.size()));
  return QString::fromLatin1(info.Code.bytes.data(), len);
}

QStringList CheckKillStunWake(const FiveToneData& data, const QString& selfId) {
  bool killOrStun = false;
  bool wake = false;
  bool duplicate = false;
  for (std::size_t i = 0; i < data.InfoCode.size(); ++i) {
    const FiveToneInfoCode& a = data.InfoCode[i];
    if (a.Function == FiveToneFunctionKill || a.Function == FiveToneFunctionStun) killOrStun = true;
    if (a.Function == FiveToneFunctionWake) wake = true;
    if (a.Function < FiveToneFunctionKill || a.Function > FiveToneFunctionWake) continue;
    const QString code = DecodeCodeDigits(a);
    // A self-ID clash is reported alone, without the other messages.
    if (code == selfId) return {QStringLiteral("60350")};
    // Starting at i itself adds nothing, since that entry shares a's function; only an entry of
    // another function with the same digits marks a duplicate.
    for (std::size_t j = i; j < data.InfoCode.size(); ++j) {
      const FiveToneInfoCode& b = data.InfoCode[j];
      if (b.Function != a.Function && DecodeCodeDigits(b) == code) duplicate = true;
    }
  }
  QStringList messages;
  if (killOrStun && !wake) messages << QStringLiteral("60300");
  if (duplicate) messages << QStringLiteral("60301");
  return messages;
}
