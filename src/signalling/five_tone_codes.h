#pragma once
// The forms of the 5-Tone call codes: the repeat digit "E" read back, the special codes (data
// message, PTT ID, E2 and ID call) told apart, stored with the current self ID in place, and shown
// in the call list. Every function is pure: the dialog, the special-call dialog and the report
// share them.
//
// Special codes, by their head or tail:
//   data message  "E1", the 5-digit callee ID, "E", two hexadecimal digits per message character
//   PTT ID        "E6" and the self ID
//   E2            "E2" and the self ID
//   ID call       callee ID, an optional separator "A".."F", then the self ID (10 or 11 digits)
// The special-call dialog writes the placeholder "SelfID" where the self ID goes; storing the
// list puts the self ID in its place.

#include <QString>

inline constexpr int FiveToneCodeChars = 40;     // a call-list or PTT ID code field
inline constexpr int FiveTonePttIdChars = 24;    // digits a PTT ID slot of the radio holds
inline constexpr int FiveToneDataChars = 16;     // message characters of a data message
inline constexpr int FiveToneSelfIdChars = 5;

// The self ID placeholder of a special call written before the list is stored.
QString SelfIdPlaceholder();

// rLen characters of rStr from the 1-based position rStart, each repeat digit "E" replaced by the
// character before it in rStr (1E1 gives 111, 1EE gives 11E). Positions outside the text give
// nothing; an "E" with nothing before it stays "E".
QString Mid5ToneNoE(const QString& rStr, int rStart, int rLen);

enum class FiveToneCodeKind { Plain, DataMessage, PttId, E2, IdCall };

// The kind of a trimmed code for a self ID. Data message ("E1", at least 8 characters), PTT ID
// ("E6", more than 2) and E2 ("E2", more than 2) are decided by their head first, so a message
// whose tail happens to read like the self ID is never taken for an ID call.
FiveToneCodeKind ClassifyCallCode(const QString& code, const QString& selfId);

// The repeat-digit form a call code is stored in: an ID call keeps its separator and the first
// self-ID digit; a data message keeps its message digits; codes of one or two characters stay.
QString EncodeStoredCode(const QString& code, const QString& selfId);

// What storing the call list makes of one stored code (trimmed): an E2 or PTT ID code and an ID
// call get the self ID in place of the placeholder or the self ID they carried, then the code is
// brought into its stored form. Codes of one or two characters stay as they are.
QString StoredCallCode(const QString& code, const QString& selfId);

// A code re-pointed from the old self ID to the new one: E2 and PTT ID codes, the bare heads "E2"
// and "E6" included, get the new ID after their head; an ID call for the old ID gets the callee ID
// read back, its separator, then the new ID. Not brought into repeat-digit form. Codes of at most
// one character and all others stay.
QString ReplaceSelfIdInCode(const QString& code, const QString& oldSelfId, const QString& newSelfId);

// The code trimmed, then cut to len characters or lengthened with "E" up to it.
QString CodeCutOrFilled(const QString& code, int len);

// How the call list shows an entry in use. kind is "" for an ordinary entry.
struct FiveToneRowText {
  QString kind;
  QString code;
};
// dataMessageKind and messageLabel are the language's words for a data message and its text.
FiveToneRowText CallRowText(const QString& storedCode, int codeLen, const QString& selfId,
                            const QString& dataMessageKind, const QString& messageLabel);

// The message characters of a data message code: one character per pair of hexadecimal digits
// after the 8th character. Pairs that are not hexadecimal are passed over.
QString DataMessageText(const QString& code);
// The two upper-case hexadecimal digits of each character's code.
QString DataTextDigits(const QString& text);
// The stored form of a data message: "E1" + ID + "E" in repeat-digit form, then the message digits
// unchanged.
QString DataMessageCode(const QString& calleeId, const QString& text);
// The most message characters a data message for a field of fieldChars digits may carry.
int DataTextLimit(int fieldChars);
