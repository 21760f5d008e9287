#pragma once
// The radio's programming password: up to four characters at memory bytes 108..111, that is
// data bytes 12..15 of the block at 0x0060, read right after the identification of every
// transfer. An empty password in the radio always passes.

#include "app/link_state.h"

#include <QByteArray>
#include <QString>

class LegacyCodec;

inline constexpr long PasswordBlockAddress = 0x0060;

// The request for the password block.
QByteArray PasswordReadFrame(long readBlockLen);

// The answer to the password block read, checksum correct, while the engine is in state 3.
bool IsPasswordReply(const QByteArray& received, const LinkState& link);

// The radio's password in an accepted password reply: the bytes before the first 0x00 or
// 0xFF, at most four, as text of the code page, cut at a NUL and trimmed.
QString RadioPassword(const QByteArray& received, const LinkState& link, const LegacyCodec& codec);

// True when the radio's password is empty or equals the entered one exactly.
bool CheckPassword(const QByteArray& received, const LinkState& link, const QString& enteredPassword,
                   const LegacyCodec& codec);
