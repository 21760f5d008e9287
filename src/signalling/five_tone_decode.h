#pragma once
// The 16 decode codes of the 5-Tone block: how a decode code's function ties its response list,
// and the check of the kill, stun and wake codes made before the dialog is accepted.

#include "app/signalling_blocks.h"

#include <QString>
#include <QStringList>

// Functions of a decode code (the index of its function list).
inline constexpr int FiveToneFunctionKill = 3;
inline constexpr int FiveToneFunctionStun = 4;
inline constexpr int FiveToneFunctionWake = 5;
inline constexpr int FiveToneFunctionCount = 8;
inline constexpr int FiveToneResponseCount = 3;

// What choosing function f does to the response list: how many of the three responses it
// offers, which it selects (remembered is the one selected before) and whether it can be
// changed, and whether the decode code may carry a name.
struct FiveToneFunctionRule {
  int ResponseItems = FiveToneResponseCount;
  int Response = 0;
  bool ResponseEnabled = true;
  bool NameEnabled = true;
};
FiveToneFunctionRule FunctionRule(int function, int remembered);

// The digits of a decode code: its first CodeLen characters (at most 12).
QString DecodeCodeDigits(const FiveToneInfoCode& info);

// The keys (section "OPTION") of the messages the check gives, in the order it shows them; empty
// when the codes are acceptable. A kill, stun or wake code equal to the self ID stops the check
// at once; a kill or stun code needs a wake code; a kill, stun or wake code may not equal a later
// decode code of another function.
QStringList CheckKillStunWake(const FiveToneData& data, const QString& selfId);
