#pragma once
// The radio's programming password: up to four characters at memory bytes 108..111, that is
// data bytes 12..15 of the block at 0x0060, read right after the identification of every
// transfer. An empty password in the radio always passes.

#include "app/link_state.h"

#include <QByteArray>
#include <QString>

class LegacyCodec;
struct BlockAnswer;

inline constexpr long PasswordBlockAddress = 0x0060;

// The request for the password block.
QByteArray PasswordReadFrame(long readBlockLen);

// The password block, answered while the engine is in state 3.
bool IsPasswordBlock(const BlockAnswer& block, const LinkState& link);

// The radio's password in the password block: the bytes before the first 0x00 or 0xFF, at most
// four, as text of the code page, cut at a NUL and trimmed.
QString RadioPassword(const BlockAnswer& block, const LegacyCodec& codec);

// True when the radio's password is empty or equals the entered one exactly.
bool CheckPassword(const BlockAnswer& block, const QString& enteredPassword, const LegacyCodec& codec);
