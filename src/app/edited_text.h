#pragma once
// Names and the other free texts of the records are shown decoded and stored encoded. Storing an
// edited text encodes only what the user changed: every character left as it was keeps the bytes
// it was shown from. So a name the code page cannot read (written under another code page, a
// damaged file) survives being clicked through, and the replacement character that stands for
// such bytes is never encoded.

#include "app/legacy_codec.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

using ShownChars = std::vector<LegacyCodec::DecodedChar>;

// The characters a fixed-length text shows, each with its bytes: trailing blanks removed, then
// cut before the first NUL, as TrimNullStr does to the decoded text.
ShownChars ShownCharsOf(const LegacyCodec& codec, const QByteArray& raw);
QString ShownTextOf(const ShownChars& chars);

// "Encode unless unchanged": the bytes of `edited`, a text edited from `shown`. The unchanged
// start and end keep their bytes, and so does every character of the part between them that
// stands where it stood (typing over, or the channel dialog's one-character boxes); the rest is
// encoded. At most maxBytes bytes, cut before a character that would not fit whole. nullopt when
// a character the user changed cannot be held by the code page (U+FFFD included).
std::optional<QByteArray> EncodeEdited(const LegacyCodec& codec, const ShownChars& shown, const QString& edited,
                                       int maxBytes);
// The same for a field whose stored bytes are `raw`.
std::optional<QByteArray> EncodeEdited(const LegacyCodec& codec, const QByteArray& raw, const QString& edited,
                                       int maxBytes);
