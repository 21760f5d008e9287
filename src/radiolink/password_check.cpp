/*
 * Requests and reads the radio's password from the block answer and compares it with the one
 * entered; pure functions with no shared state.
 */
#include "radiolink/password_check.h"

#include "app/freq_forms.h"
#include "app/legacy_codec.h"
#include "radiolink/frames.h"

namespace {
uint8_t At(const QByteArray& bytes, qsizetype i) { return static_cast<uint8_t>(bytes.at(i)); }
constexpr int PasswordOffset = 12;  // data bytes 12..15 of the block answer
constexpr int PasswordMaxLen = 4;
}  // namespace

QByteArray PasswordReadFrame(long readBlockLen) { return ReadRequestFrame(PasswordBlockAddress, readBlockLen); }

bool IsPasswordBlock(const BlockAnswer& block, const LinkState& link) {
  return block.Address == PasswordBlockAddress && link.CommStep == CommSteps::Password;
}

QString RadioPassword(const BlockAnswer& block, const LegacyCodec& codec) {
  const QByteArray& data = block.Data;
  QByteArray raw;
  // Bounded by both four bytes and the data size, so a block shorter than 16 bytes gives a shorter
  // password, or an empty one, which passes.
  for (int i = 0; i < PasswordMaxLen && PasswordOffset + i < data.size(); ++i) {
    const uint8_t b = At(data, PasswordOffset + i);
    // Either byte ends the password: 'A', 'B', 0xFF, 'C' gives "AB".
    if (b == 0x00 || b == 0xFF) break;
    raw.append(static_cast<char>(b));
  }
  return TrimNullStr(codec.Decode(raw));
}

bool CheckPassword(const BlockAnswer& block, const QString& enteredPassword, const LegacyCodec& codec) {
  const QString radio = RadioPassword(block, codec);
  return radio.isEmpty() || IsTextEqual(radio, enteredPassword);
}
