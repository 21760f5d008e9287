#pragma once
// The rules of the DTMF code boxes: what may be typed, how a code is shown from and stored into
// its record field, the ID-call codes that follow the own ID and the separator, and the codes the
// special-call dialog composes.
//
// An ID-call code comes in two shapes, both in display form ("*" and "#" as shown):
//   ANI    callee (3 digits), separator, own ID (3 digits)   "123*456"
//   PTTID  separator, own ID (3 digits)                      "*456"

#include "app/signalling_blocks.h"
#include "app/text_helpers.h"

#include <QChar>
#include <QString>

#include <array>

// The code boxes of the DTMF dialog, Text2(0) to Text2(19).
inline constexpr int DtmfCodeBoxCount = 20;
inline constexpr int DtmfPttIdBeginBox = 16;
inline constexpr int DtmfPttIdEndBox = 17;
inline constexpr int DtmfKillBox = 18;
inline constexpr int DtmfStunBox = 19;
// The boxes that ID-call codes live in and that the rewrites touch: M1..M16 and the PTT-ID codes.
inline constexpr int DtmfIdCallBoxCount = 18;
inline constexpr int DtmfOwnIdLength = 3;
using DtmfCodeTexts = std::array<QString, DtmfCodeBoxCount>;

// The printable characters a code box takes: 0-9, "*", "#" and A-D, lower case raised; a null
// QChar for anything else.
QChar DtmfCodeChar(QChar ch);
// The printable characters the own-ID and callee boxes take: the digits.
QChar DtmfDigitChar(QChar ch);

// True for a non-empty text of decimal digits only.
bool IsDigitText(const QString& text);
// An own ID or callee code completed: the text with "0" appended until it has 3 characters ("" gives "000", "7" gives "700").
QString CompleteToThree(const QString& text);
// The own ID a record field holds, as the dialog shows and keeps it: the field's digits
// completed to 3 characters; anything that is not all digits ("", "A1B", "1.5", "-1") gives
// "000", since the radio's encoder takes one decimal digit a byte.
QString RepairedOwnId(const FixedText<3>& field);

// The separator 10..15 as shown: "A", "B", "C", "D", "*", "#".
QString DtmfSeparatorText(int value);

// What a box shows of a code field: the first `length` characters in display form; "" for a
// length of 0 or less, the whole field for one beyond the field.
template <std::size_t N>
QString DtmfCodeToShow(const FixedText<N>& code, int16_t length);
// Stores a box's text: the length is the number of characters (at most the field), the field the
// text in stored form, left-aligned and padded with blanks.
template <std::size_t N>
void StoreDtmfCode(const QString& shown, FixedText<N>& code, int16_t& length);

// The ID-call code with the new separator, when it is one for this own ID; else unchanged.
QString RewriteForSeparator(const QString& code, const QString& separator, const QString& ownId);
// The ID-call code carrying this separator with the own ID put in; else unchanged.
QString RewriteForOwnId(const QString& code, const QString& separator, const QString& ownId);
// Each rewrite over the boxes it touches (M1..M16, PTT-ID begin and end).
void RewriteAllForSeparator(DtmfCodeTexts& codes, const QString& separator, const QString& ownId);
void RewriteAllForOwnId(DtmfCodeTexts& codes, const QString& separator, const QString& ownId);

// Equal non-empty kill and stun codes (compared as TrimNullStr of the boxes) stop OK.
bool KillStunClash(const QString& killBox, const QString& stunBox);

// The special-call dialog's two kinds, the positions of its list.
enum class DtmfSpecialKind { Ani = 0, PttId = 1 };
// The code the special-call dialog writes: callee (completed to 3 digits), separator and own ID
// for ANI; separator and own ID for PTTID.
QString ComposeDtmfSpecialCall(DtmfSpecialKind kind, const QString& callee, const QString& separator,
                               const QString& ownId);

template <std::size_t N>
QString DtmfCodeToShow(const FixedText<N>& code, int16_t length) {
  if (length <= 0) return QString();
  const QString shown = DtmfDataToShow(code.Ascii());
  return shown.left(length);
}

template <std::size_t N>
void StoreDtmfCode(const QString& shown, FixedText<N>& code, int16_t& length) {
  const QString text = shown.left(static_cast<qsizetype>(N));
  code.SetAscii(DtmfShowToData(text));
  length = static_cast<int16_t>(text.size());
}
