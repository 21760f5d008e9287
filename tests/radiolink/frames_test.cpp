// Request frames, thresholds, checksums, the identification layout and the readers of the answers.

#include "app/builtin_texts.h"
#include "radiolink/comm_image.h"
#include "radiolink/frames.h"
#include "radiolink/password_check.h"
#include "support/fake_notifier.h"
#include "support/line_answer.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

// A received buffer: the echo of the request, then the reply.
QByteArray Received(const QByteArray& request, const QByteArray& reply) { return request + reply; }

// A buffer taken as the engine takes it: counted to the request sent, read once as a block answer,
// then checked as the block just requested, or as the password block.
bool IsReadReply(const QByteArray& received, const LinkState& link) {
  // An empty optional, as for a buffer whose echo differs from the frame sent, short-circuits to
  // false before the block checks run.
  const std::optional<BlockAnswer> block = BlockBehindEcho(received, link);
  return block && IsExpectedBlock(link, *block);
}
bool IsPasswordReply(const QByteArray& received, const LinkState& link) {
  const std::optional<BlockAnswer> block = BlockBehindEcho(received, link);
  // Takes the same path as IsReadReply, with the password check in place of the expected-block
  // check.
  return block && IsPasswordBlock(*block, link);
}
bool StoreReadReply(const QByteArray& received, const LinkState& link, CommImage& image) {
  const std::optional<BlockAnswer> block = BlockBehindEcho(received, link);
  // Storing goes through the same parse, so a buffer that is refused never reaches image, as
  // MalformedBlockRepliesAreRejected checks.
  return block && StoreReadBlock(*block, link, image);
}
// The one-byte answer of a block write or the end command, counted to the request sent.
bool IsAckReply(const QByteArray& received, const LinkState& link) {
  // OneByte requires exactly one byte after the echo. It must be 06 for an acknowledgement, and
  // IsResendReply compares the same byte with 0A.
  return AnswerBehindEcho(link.SentFrame, AnswerForm::OneByte, received) == QByteArray(1, static_cast<char>(AckByte));
}
bool IsResendReply(const QByteArray& received, const LinkState& link) {
  return AnswerBehindEcho(link.SentFrame, AnswerForm::OneByte, received) == QByteArray(1, static_cast<char>(ResendByte));
}

TEST(Frames, EachRequestHasItsBytesAndAnswerLength) {
  struct Case {
    const char* name;
    QByteArray frame;
    QByteArray expected;
    long answerLen;
    long threshold;
  };
  CommImage image;
  // The write's checksum 0x11 is 0x01 + 0x00 (address) + 0x10 (length), because its sixteen data
  // bytes are all 00.
  const Case cases[] = {
      {"mode entry", ModeEntryFrame(), Hex("50524F4752414D"), ProgramAckLen, 10},
      {"identification", IdentRequestFrame(), Hex("02"), IdentReplyLen, 17},
      {"block read 0x7FF0", ReadRequestFrame(0x7FF0, 16), Hex("527FF010"), 16 + BlockFrameOverhead, 26},
      {"password block", ReadRequestFrame(0x60, 16), Hex("52006010"), 16 + BlockFrameOverhead, 26},
      {"block write 0x0100", WriteFrame(image, 0x0100, 16),
       Hex("57010010") + QByteArray(16, '\0') + Hex("1106"), SingleByteReplyLen, 23},
      {"end", EndFrame(), Hex("454E44"), SingleByteReplyLen, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.frame.toHex(), c.expected.toHex());
    // The threshold is the echo plus the answer. A block read is 4 request bytes plus 16 data and
    // 6 overhead bytes, giving 26; a write is 22 bytes plus a one-byte reply, giving 23.
    EXPECT_EQ(ReceiveThreshold(c.frame.size(), c.answerLen), c.threshold);
  }
}

TEST(Frames, ChecksumCoversAddressLengthAndData) {
  // The test-data write of address 16 with sixteen 01 bytes.
  const QByteArray frame = BlockFrame(16, QByteArray(16, '\x01'));
  ASSERT_EQ(frame.size(), 22);
  // The sum is 0x00 + 0x10 (address 16) + 0x10 (length) + sixteen 0x01 bytes = 0x30, and 0x06
  // closes the frame.
  EXPECT_EQ(static_cast<uint8_t>(frame[20]), 0x30);
  EXPECT_EQ(static_cast<uint8_t>(frame[21]), 0x06);
  EXPECT_TRUE(IsChecksumOK(frame, 1));
  QByteArray wrong = frame;
  wrong[20] = static_cast<char>(0x31);
  EXPECT_FALSE(IsChecksumOK(wrong, 1));
  // Sums wrap at 8 bits.
  EXPECT_EQ(BlockChecksum(Hex("FF02")), 0x01);
}

// Gives a link as it stands after sending a 16-byte read at address, which the replies below are
// matched against.
LinkState ReadingAt(long address) {
  LinkState link;
  link.CommAddr = address;
  NoteSentFrame(link, ReadRequestFrame(address, 16));
  return link;
}

QByteArray GoodBlock(long address) {
  QByteArray data;
  // The data bytes run A0 to AF, so the first and last stored bytes stand out from the 00 around
  // them.
  for (int i = 0; i < 16; ++i) data.append(static_cast<char>(0xA0 + i));
  return BlockFrame(address, data);
}

TEST(Frames, ReadReplyAcceptedAndStored) {
  const LinkState link = ReadingAt(0x2400);
  const QByteArray received = Received(ReadRequestFrame(0x2400, 16), GoodBlock(0x2400));
  EXPECT_TRUE(IsReadReply(received, link));
  CommImage image;
  ASSERT_TRUE(StoreReadReply(received, link, image));
  EXPECT_EQ(image.Byte(0x2400), 0xA0);
  EXPECT_EQ(image.Byte(0x240F), 0xAF);
  // 0x2410 is one past the block, which shows that only 16 bytes are stored.
  EXPECT_EQ(image.Byte(0x2410), 0x00);
}

TEST(Frames, MalformedBlockRepliesAreRejected) {
  const LinkState link = ReadingAt(0x2400);
  const QByteArray echo = ReadRequestFrame(0x2400, 16);
  const QByteArray good = GoodBlock(0x2400);
  const auto changed = [&](int index, int delta) {
    QByteArray b = good;
    b[index] = static_cast<char>(static_cast<uint8_t>(b[index]) + delta);
    return b;
  };
  QByteArray otherLength = BlockFrame(0x2400, QByteArray(17, '\xA0'));
  struct Case {
    const char* name;
    QByteArray reply;
  };
  // The first three replies keep a correct checksum, so they must fail on address or length alone.
  const Case cases[] = {
      {"another address, checksum right", GoodBlock(0x2410)},
      {"length byte 17, checksum right", otherLength},
      {"length byte 15, checksum right", BlockFrame(0x2400, QByteArray(15, '\xA0'))},
      {"last byte not 06", changed(21, 1)},
      {"checksum one too high", changed(20, 1)},
      {"checksum one too low", changed(20, -1)},
      {"wrong lead byte", changed(0, 1)},
      {"one extra byte", good + Hex("00")},
      {"noise before the block", Hex("00") + good},
      {"one byte short", good.left(21)},
      {"nothing", QByteArray()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(IsReadReply(Received(echo, c.reply), link));
    CommImage image;
    EXPECT_FALSE(StoreReadReply(Received(echo, c.reply), link, image));
    // A refused reply stores nothing, so the byte keeps the 00 of a fresh image.
    EXPECT_EQ(image.Byte(0x2400), 0x00);
  }
}

TEST(Frames, OnlyTheExactSingleByteAfterTheEchoCountsAsAReply) {
  LinkState link;
  const QByteArray end = EndFrame();
  NoteSentFrame(link, end);
  EXPECT_TRUE(IsAckReply(Received(end, Hex("06")), link));
  // 0606 is two bytes where exactly one is allowed.
  EXPECT_FALSE(IsAckReply(Received(end, Hex("0606")), link));
  EXPECT_FALSE(IsAckReply(Received(end, Hex("0A")), link));
  // The echo alone, with no answer behind it.
  EXPECT_FALSE(IsAckReply(end, link));
  EXPECT_TRUE(IsResendReply(Received(end, Hex("0A")), link));
  EXPECT_FALSE(IsResendReply(Received(end, Hex("0A00")), link));

  const QByteArray entry = ModeEntryFrame();
  NoteSentFrame(link, entry);
  const QByteArray ack = ProgramAckReply();
  // The acknowledgement is two letters and a third byte; ending it with 0A instead is refused, as
  // is an extra or a missing byte.
  ASSERT_EQ(ack.size(), 3);
  EXPECT_EQ(ack.left(2), QByteArray(ProgramAckLetters));
  EXPECT_TRUE(IsProgramAck(Received(entry, ack), link));
  EXPECT_FALSE(IsProgramAck(Received(entry, ack + Hex("00")), link));  // one extra byte
  EXPECT_FALSE(IsProgramAck(Received(entry, ack.left(2)), link));
  EXPECT_FALSE(IsProgramAck(Received(entry, ack.left(2) + Hex("0A")), link));
}

// Builds an identification answer: I, the model bytes, the band, the version bytes, flags, state
// and 06. With a 7-byte model and a 4-byte version it is 16 bytes long.
QByteArray IdentReply(const QByteArray& model, uint8_t band, const QByteArray& version, uint8_t flags, uint8_t state) {
  QByteArray r(1, 'I');
  r += model;
  r.append(static_cast<char>(band));
  r += version;
  r.append(static_cast<char>(flags));
  r.append(static_cast<char>(state));
  r.append('\x06');
  return r;
}

TEST(Frames, IdentificationReplyFillsModelVersionAndFlags) {
  struct Case {
    const char* name;
    QByteArray model;
    QByteArray version;
    uint8_t flags;
    uint8_t state;
    QString modelText;
    QString versionText;
    std::array<int16_t, 4> flagsAfter;
    int16_t killed;
    int16_t stunned;
  };
  // A model stops at its first 00 or FF byte, while a version drops its FF bytes and keeps what
  // follows them.
  const Case cases[] = {
      {"plain", "Brenvik", "V100", 0x00, 0x00, "Brenvik", "V100", {0, 0, 0, 0}, 0, 0},
      {"model ends at 00", QByteArray("ABC\0DEF", 7), "V100", 0x00, 0x00, "ABC", "V100", {0, 0, 0, 0}, 0, 0},
      {"model ends at FF", QByteArray("AB\xFF" "CDEF", 7), "V100", 0x00, 0x00, "AB", "V100", {0, 0, 0, 0}, 0, 0},
      {"version skips FF", "Brenvik", QByteArray("V\xFF" "10", 4), 0x00, 0x00, "Brenvik", "V10", {0, 0, 0, 0}, 0, 0},
      {"flags bits 7..4", "Brenvik", "V100", 0xA5, 0x00, "Brenvik", "V100", {1, 0, 1, 0}, 0, 0},
      {"killed and stunned", "Brenvik", "V100", 0x00, 0x03, "Brenvik", "V100", {0, 0, 0, 0}, -1, -1},
      {"stunned only", "Brenvik", "V100", 0x00, 0xFE, "Brenvik", "V100", {0, 0, 0, 0}, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinkState link;
    NoteSentFrame(link, IdentRequestFrame());
    ASSERT_TRUE(ParseIdentReply(Received(IdentRequestFrame(), IdentReply(c.model, 5, c.version, c.flags, c.state)), link));
    EXPECT_EQ(link.RadioModelText, c.modelText);
    EXPECT_EQ(link.RadioVersionText, c.versionText);
    EXPECT_EQ(link.RadioBand, 5);
    // Flag k comes from bit 7 - k: 0xA5 has bits 7 and 5 set, which gives {1,0,1,0}, and the low
    // four bits are ignored.
    EXPECT_EQ(link.RadioFeatureFlags, c.flagsAfter);
    // State bit 0 marks killed and bit 1 marks stunned, each stored as -1. 0xFE has bit 0 clear,
    // so only stunned is set.
    EXPECT_EQ(link.RadioKilled, c.killed);
    EXPECT_EQ(link.RadioStunned, c.stunned);
  }
}

TEST(Frames, FeatureFlagOnceSetStaysSet) {
  LinkState link;
  NoteSentFrame(link, IdentRequestFrame());
  link.RadioFeatureFlags = {1, 0, 0, 0};
  // 0x40 sets flag 1, and flag 0, already set, stays 1: new flags are added to old ones and never
  // clear them.
  ASSERT_TRUE(ParseIdentReply(Received(IdentRequestFrame(), IdentReply("Brenvik", 0, "V100", 0x40, 0)), link));
  EXPECT_EQ(link.RadioFeatureFlags, (std::array<int16_t, 4>{1, 1, 0, 0}));
}

TEST(Frames, MalformedIdentificationStoresNothing) {
  const QByteArray good = IdentReply("Brenvik", 0, "V100", 0, 0);
  QByteArray badLead = good;
  badLead[0] = 'J';
  QByteArray badEnd = good;
  // Index 15 is the closing 06 of the 16-byte answer.
  badEnd[15] = '\x0A';
  // A wrong lead byte, a wrong last byte, one byte too many and one too few must each leave link
  // untouched.
  for (const QByteArray& reply : {badLead, badEnd, good + Hex("00"), good.left(15)}) {
    LinkState link;
    NoteSentFrame(link, IdentRequestFrame());
    link.RadioModelText = "before";
    EXPECT_FALSE(ParseIdentReply(Received(IdentRequestFrame(), reply), link));
    EXPECT_EQ(link.RadioModelText, "before");
  }
}

// An answer counts only behind the exact echo of the request sent last. A line that lost or
// changed a byte on its way to the radio shows in the echo, and what follows it answers other
// bytes than the frame sent: every validator refuses such a buffer.
TEST(Frames, AnswersCountOnlyBehindTheExactEcho) {
  // The block of channel 88's name, as a write sends it.
  const QByteArray write = BlockFrame(0x2AF0, Hex("00030003000000434830383820 20e705"));
  // Pins the whole frame, lead byte and checksum included, so the echo tests below run on known
  // bytes.
  ASSERT_EQ(write.toHex(), "572af0100003000300000043483038382020e7058706");
  // Twelve zero bytes then four digit characters make the 16-byte block answered to the password
  // read at 0x60.
  QByteArray password(12, '\0');
  password += "1234";
  using Check = std::function<bool(const QByteArray&, LinkState&)>;
  struct Case {
    const char* name;
    QByteArray frame;
    QByteArray answer;
    Check accepts;
  };
  const Case cases[] = {
      {"mode entry", ModeEntryFrame(), ProgramAckReply(), IsProgramAck},
      {"identification", IdentRequestFrame(), IdentReply("Brenvik", 0, "V100", 0, 0), ParseIdentReply},
      {"password block", ReadRequestFrame(0x60, 16), BlockFrame(0x60, password), IsPasswordReply},
      {"block read", ReadRequestFrame(0x2400, 16), GoodBlock(0x2400), IsReadReply},
      {"block write accepted", write, Hex("06"), IsAckReply},
      {"block write to send again", write, Hex("0A"), IsResendReply},
      {"end", EndFrame(), Hex("06"), IsAckReply},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinkState link;
    // Address 0x2400 suits the block-read case and the Password step the password case; the other
    // cases must pass with both set.
    link.CommAddr = 0x2400;
    link.CommStep = CommSteps::Password;
    NoteSentFrame(link, c.frame);
    EXPECT_TRUE(c.accepts(c.frame + c.answer, link));
    // Every single-byte flip and every single-byte deletion in the echo must be refused, even
    // though the answer behind it is unchanged.
    for (qsizetype i = 0; i < c.frame.size(); ++i) {
      SCOPED_TRACE(i);
      QByteArray changed = c.frame;
      changed[i] = static_cast<char>(changed[i] ^ 0x01);
      EXPECT_FALSE(c.accepts(changed + c.answer, link));
      EXPECT_FALSE(c.accepts(QByteArray(c.frame).remove(i, 1) + c.answer, link));
    }
    // The answer to another request.
    NoteSentFrame(link, c.frame + Hex("00"));
    EXPECT_FALSE(c.accepts(c.frame + c.answer, link));
  }

  // A write that lost a byte, sent again: the radio completes the short frame with the first
  // byte of the new one and asks for it again (0x0A) in the middle of the echo, whose last byte,
  // the frame's own 0x06, then stands where the acknowledgement would.
  LinkState link;
  NoteSentFrame(link, write);
  // The lead byte, then 0A, then the other 21 frame bytes: 23 in all, which equals the threshold
  // for a 22-byte write with a one-byte reply.
  const QByteArray received = write.left(1) + Hex("0A") + write.mid(1);
  EXPECT_EQ(received.size(), ReceiveThreshold(write.size(), SingleByteReplyLen));
  // The buffer has the full length, yet neither check accepts it.
  EXPECT_FALSE(IsAckReply(received, link));
  EXPECT_FALSE(IsResendReply(received, link));
}

class CheckIdentTest : public ::testing::Test {
 protected:
  // The messages are filled before each test, so expected texts are taken from the same tables the
  // check uses.
  void SetUp() override { InitMessages(messages); }
  // Gives a link as after an identification answer, with the operation that decides which
  // mismatches stop the check.
  LinkState Reported(const QString& model, const QString& version, int16_t band, int16_t op) {
    LinkState link;
    link.RadioModelText = model;
    link.RadioVersionText = version;
    link.RadioBand = band;
    link.CommOperation = op;
    return link;
  }
  BuiltInMessages messages;
  FakeNotifier note;
};

TEST_F(CheckIdentTest, MatchingRadioPasses) {
  EXPECT_TRUE(CheckRadioIdent(Reported("Brenvik", "V100", 0, CommOpWrite), 0, messages, 1, note));
  EXPECT_TRUE(note.shown.empty());
}

TEST_F(CheckIdentTest, WrongModelAndBandOnWriteShowTwoMessages) {
  // The model differs, and band 1 differs from the 0 passed in. Both notices are shown, model
  // first, and the band notice carries the exclamation icon.
  EXPECT_FALSE(CheckRadioIdent(Reported("ABC", "V100", 1, CommOpWrite), 0, messages, 1, note));
  ASSERT_EQ(note.shown.size(), 2);
  EXPECT_EQ(note.shown[0].text, "Model type is wrong. Overwrite?\r\nPC is Brenvik\r\nRadio is ABC");
  EXPECT_EQ(note.shown[1].text, InLang(messages.BandWrongText, 1));
  EXPECT_EQ(note.shown[1].icon, Notifier::Icon::Exclamation);
}

TEST_F(CheckIdentTest, WrongVersionNamesBothVersions) {
  EXPECT_FALSE(CheckRadioIdent(Reported("Brenvik", "V101", 0, CommOpRead), 0, messages, 1, note));
  ASSERT_EQ(note.shown.size(), 1);
  // Each mismatch names the PC's value and then the radio's, separated by CR LF.
  EXPECT_EQ(note.shown[0].text, "Version is wrong. Overwrite?\r\nPC is V100\r\nRadio is V101");
}

TEST_F(CheckIdentTest, KilledAndStunnedStopOnlyAWrite) {
  LinkState link = Reported("Brenvik", "V100", 3, CommOpRead);
  link.RadioKilled = -1;
  link.RadioStunned = -1;
  // A read passes even though the radio is both killed and stunned, on band 3.
  EXPECT_TRUE(CheckRadioIdent(link, 0, messages, 1, note));  // a read accepts any band too
  link.CommOperation = CommOpWrite;
  // The band is set back to 0 so that the killed notice is the only one.
  link.RadioBand = 0;
  EXPECT_FALSE(CheckRadioIdent(link, 0, messages, 1, note));
  ASSERT_EQ(note.shown.size(), 1);
  // Only killed is reported although stunned is set too, so killed is checked first and stops the
  // check.
  EXPECT_EQ(note.shown[0].text, InLang(messages.RadioKilledText, 1));
  link.RadioKilled = 0;
  // Language 2 gives the stunned text in that language. Only the last notice is read, because
  // earlier ones stay in note.
  EXPECT_FALSE(CheckRadioIdent(link, 0, messages, 2, note));
  EXPECT_EQ(note.shown.back().text, InLang(messages.RadioStunnedText, 2));
}

}  // namespace
