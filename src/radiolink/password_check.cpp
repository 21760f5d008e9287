#include "radiolink/password_check.h"

#include "app/freq_forms.h"
#include "app/legacy_codec.h"
#include "radiolink/frames.h"

namespace {
uint8_t At(const QByteArray& bytes, qsizetype i) { return static_cast<uint8_t>(bytes.at(i)); }
constexpr int PasswordOffset = 4 + 12;  // data bytes 12..15 of the block answer
constexpr int PasswordMaxLen = 4;
}  // namespace

QByteArray PasswordReadFrame(long readBlockLen) { return ReadRequestFrame(PasswordBlockAddress, readBlockLen); }

bool IsPasswordReply(const QByteArray& received, const LinkState& link) {
  const long e = link.EchoLen;
  if (e < 0 || received.size() < e + 22) return false;
  if (At(received, e) != BlockLeadByte) return false;
  if (At(received, e + 1) * 256L + At(received, e + 2) != PasswordBlockAddress) return false;
  const long n = At(received, e + 3);
  if (received.size() != e + n + BlockFrameOverhead) return false;
  if (At(received, received.size() - 1) != AckByte) return false;
  if (!IsChecksumOK(received, static_cast<int>(e + 1))) return false;
  return link.CommStep == 3;
}

QString RadioPassword(const QByteArray& received, const LinkState& link, const LegacyCodec& codec) {
  const QByteArray reply = ReplyAfterEcho(received, link.EchoLen);
  QByteArray raw;
  for (int i = 0; i < PasswordMaxLen && PasswordOffset + i < reply.size(); ++i) {
    const uint8_t b = At(reply, PasswordOffset + i);
    if (b == 0x00 || b == 0xFF) break;
    raw.append(static_cast<char>(b));
  }
  return TrimNullStr(codec.Decode(raw));
}

bool CheckPassword(const QByteArray& received, const LinkState& link, const QString& enteredPassword,
                   const LegacyCodec& codec) {
  const QString radio = RadioPassword(received, link, codec);
  return radio.isEmpty() || IsTextEqual(radio, enteredPassword);
}
