#pragma once
// Rules for selective-call codes (texts of hexadecimal digit characters): a 5-Tone code never
// sends the same tone twice in a row, so a repeated digit becomes the repeat digit "E"; and the
// DTMF own ID, kill code and stun code must differ from one another.

#include <QString>

// The code with repeat digits applied. A prefix other than "X" is placed in front while encoding
// (so a code that continues another one is encoded as its continuation) and dropped afterwards.
// Codes beginning "E1" keep repeated digits from the 9th character on.
QString RepeatToneEncode(const QString& code, const QString& prefix);
// The same rule without prefix, except that in a code of exactly 11 characters the 6th and 7th
// characters are never replaced.
QString RepeatToneEncodeId(const QString& code);
// True when the code has the form of an ID call for the own ID.
bool IsIdCallCode(const QString& code, const QString& ownId);
// RepeatToneEncodeId for an ID call, else RepeatToneEncode without prefix.
QString EncodeCallCode(const QString& code, const QString& ownId);
// When a and b are non-empty and equal, the last digit of b goes one up ("F" wraps to "0").
void RaiseCodeIfEqual(const QString& a, QString& b);
// Trims the three codes and makes the kill and stun codes differ from the own ID and each other,
// each comparison made once in this order: own ID/kill, own ID/stun, kill/stun.
void MakeCodesDistinct(const QString& ownId, QString& killCode, QString& stunCode);
