#pragma once
// The sixteen 5-Tone standards: their list names, default tone lengths and the tone tables the
// 5-Tone dialog shows beside its lists. A standard is stored as its number 0..15; 15 is the
// user-defined standard, whose tones are configuration data in 0.1 Hz.

#include "app/signalling_blocks.h"

#include <QString>
#include <QStringList>

inline constexpr int FiveToneStandardCount = 16;
inline constexpr int FiveToneUserStandard = 15;

// The fifteen named standards, in number order.
const QStringList& FiveToneStandardNames();
// The sixteen list items: the fifteen names and the language's name of the user standard.
QStringList FiveToneStandardItems(const QString& userStandardName);

// The standard a list text names (exact, case-sensitive); any other text is the user standard.
int FiveToneStandardOf(const QString& listText);
// Default tone length in ms of the standard a list text names: 70 for the user standard.
int FiveToneDefaultToneLength(const QString& listText);

// A user-standard tone (0.1 Hz) in Hz as the dialogs show it: one decimal, no leading zero
// (2400.0, 885.0, .5, .0, -1.5).
QString UserToneText(int16_t tenthsHz);

// The words of the tone panel from the language file.
struct ToneTableWords {
  QString Frequency;  // followed by "(Hz)"
  QString ToneLength; // followed by "(ms) " and the length
  QString FirstDigit; // followed by " A"
  QString RepeatDigit; // followed by " E"
};

// The panel text of a standard named by its list text: 21 lines, each ended by CR LF.
QString ToneTableText(const QString& standardName, const ToneTableWords& words, const FiveToneUserStd& user);

// The user-standard dialog's range rule for a box it leaves: a text that is no number or lies
// below 288.5 becomes "288.5", one above 3106 becomes "3106.0"; anything else stays as typed.
QString UserToneBoxOnLeave(const QString& text);
// The stored value of a box: its number × 10 rounded, halves to even; false when it is no number
// or does not fit the 16-bit field.
bool UserToneBoxValue(const QString& text, int16_t& tenthsHz);
