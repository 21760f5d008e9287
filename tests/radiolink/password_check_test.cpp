// The password taken from the password block and its check.

#include "app/legacy_codec.h"
#include "radiolink/frames.h"
#include "radiolink/password_check.h"
#include "support/line_answer.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Builds what comes back for a 16-byte read at 0x60: the request's echo, then a block of twelve
// zero bytes followed by the given bytes, which therefore sit at block offsets 12..15, i.e.
// addresses 0x60+12 = 108 through 111.
QByteArray PasswordReply(const QByteArray& bytes108to111) {
  QByteArray data(12, '\0');
  data += bytes108to111;
  return ReadRequestFrame(0x60, 16) + BlockFrame(0x60, data);
}

// The password block of a buffer, as the engine takes it: a block answer behind the echo, the
// block at 0x0060 in state 3.
std::optional<BlockAnswer> PasswordBlock(const QByteArray& received, const LinkState& link) {
  std::optional<BlockAnswer> block = BlockBehindEcho(received, link);
  if (block && IsPasswordBlock(*block, link)) return block;
  return std::nullopt;
}
bool IsPasswordReply(const QByteArray& received, const LinkState& link) {
  return PasswordBlock(received, link).has_value();
}

TEST(PasswordCheck, AnUnsetRadioPasswordPassesAndASetOneMustMatchExactly) {
  struct Case {
    QByteArray radio;
    QString password;
    QString entered;
    bool passes;
  };
  // Per this table, all-FF bytes or a leading zero byte mean no password, so any entry passes; a
  // zero byte ends the password (31 32 00 33 gives "12"); trailing spaces are dropped; matching is
  // case-sensitive and a prefix fails.
  const std::vector<Case> cases = {
      {QByteArray::fromHex("FFFFFFFF"), "", "anything", true},
      {QByteArray::fromHex("00414243"), "", "x", true},
      {QByteArray::fromHex("31320033"), "12", "12", true},
      {QByteArray::fromHex("41422020"), "AB", "AB", true},
      {QByteArray::fromHex("41422020"), "AB", "ab", false},
      {QByteArray::fromHex("31323334"), "1234", "123", false},
  };
  const LegacyCodec codec;
  LinkState link;
  // The reply is judged against the noted request and the password step; the next test shows
  // another step rejects it.
  NoteSentFrame(link, ReadRequestFrame(0x60, 16));
  link.CommStep = CommSteps::Password;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radio.toHex().toStdString());
    const std::optional<BlockAnswer> block = PasswordBlock(PasswordReply(c.radio), link);
    ASSERT_TRUE(block);
    EXPECT_EQ(RadioPassword(*block, codec), c.password);
    EXPECT_EQ(CheckPassword(*block, c.entered, codec), c.passes);
  }
}

TEST(PasswordCheck, OnlyTheWholePasswordBlockInStateThree) {
  LinkState link;
  NoteSentFrame(link, ReadRequestFrame(0x60, 16));
  link.CommStep = CommSteps::Password;
  const QByteArray good = PasswordReply("1234");
  EXPECT_TRUE(IsPasswordReply(good, link));
  QByteArray badSum = good;
  // Bumps the byte before the last, which this test treats as the checksum.
  badSum[badSum.size() - 2] = static_cast<char>(badSum[badSum.size() - 2] + 1);
  EXPECT_FALSE(IsPasswordReply(badSum, link));
  // One byte too many or too few, or a block at 0x70 instead of 0x60, must not count as the
  // password reply.
  EXPECT_FALSE(IsPasswordReply(good + QByteArray(1, '\0'), link));
  EXPECT_FALSE(IsPasswordReply(good.left(good.size() - 1), link));
  EXPECT_FALSE(IsPasswordReply(ReadRequestFrame(0x60, 16) + BlockFrame(0x70, QByteArray(16, '\0')), link));
  link.CommStep = 4;
  EXPECT_FALSE(IsPasswordReply(good, link));
}

}  // namespace
