// What may come back for a block write, read as the engine reads it (write_answers.h): every case
// of the table, and the faults an ordinary line makes told apart from a misplaced block.

#include "radiolink/frames.h"
#include "radiolink/write_answers.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

// Data with no byte that reads as a block write's lead, an acknowledgement or "send again".
const QByteArray Data = Hex("00030003000000434830383820 20e705");

struct Expected {
  WriteAnswerKind kind;
  long address = -1;   // Misplaced: where; Pending: the address the head that began names
  bool begun = false;  // Pending: an echo began and is not whole
};

void ExpectAnswer(const WriteAnswer& got, const Expected& want) {
  EXPECT_EQ(static_cast<int>(got.Kind), static_cast<int>(want.kind));
  if (want.kind == WriteAnswerKind::Misplaced || want.kind == WriteAnswerKind::Pending) {
    EXPECT_EQ(got.Address, want.address);
  }
  if (want.kind == WriteAnswerKind::Pending) {
    EXPECT_EQ(got.Begun, want.begun);
  }
}

class WriteAnswers : public ::testing::Test {
 protected:
  WriteAnswers() {
    // Address low byte F0 -> E0 (-0x10) and data byte 1 03 -> 13 (+0x10): the checksum holds.
    elsewhere[2] = static_cast<char>(0xE0);
    elsewhere[5] = static_cast<char>(0x13);
    // Two data bytes changed so that the sum holds: stored where it was sent, but wrong.
    wrongData[5] = static_cast<char>(0x13);
    wrongData[7] = static_cast<char>(0xF3);
    history.NoteOther(Hex("52006010"));
    history.NoteOther(password);
    history.NoteWrite(before);
    history.NoteWrite(write);
  }
  WriteAnswer Read(const QByteArray& received, bool allCame = false) const {
    return ReadWriteAnswer(received, write, history, allCame);
  }

  const QByteArray before = BlockFrame(0x2AE0, QByteArray(16, '\x11'));
  const QByteArray write = BlockFrame(0x2AF0, Data);
  const QByteArray password = BlockFrame(0x0060, QByteArray(16, '\xFF'));
  QByteArray elsewhere = write;
  QByteArray wrongData = write;
  WriteAnswerHistory history;
};

TEST_F(WriteAnswers, EachCaseOfTheTable) {
  ASSERT_TRUE(IsChecksumOK(elsewhere, 1));
  ASSERT_TRUE(IsChecksumOK(wrongData, 1));
  // The misplaced echo damaged on its way back as well: a data byte changed, or lost.
  QByteArray badChecksum = elsewhere;
  badChecksum[5] = static_cast<char>(0x12);
  const QByteArray dataLost = QByteArray(elsewhere).remove(10, 1);
  const QByteArray checksumLost = QByteArray(elsewhere).remove(20, 1);
  using K = WriteAnswerKind;
  struct Case {
    const char* name;
    QByteArray received;
    Expected expected;
    bool allCame = false;
  };
  const Case cases[] = {
      {"the exact echo and 0x06", write + Hex("06"), {K::Written}},
      {"the exact echo and 0x0A", write + Hex("0A"), {K::SendAgain}},
      {"the exact echo, its answer to come", write, {K::Pending}},
      {"the exact echo and something else", write + Hex("16"), {K::Pending}},
      {"nothing", QByteArray(), {K::Pending}},
      // Late: an earlier frame's echo and answer, then this one's.
      {"an earlier frame's echo and 0x06", before + Hex("06"), {K::Pending}},
      {"an earlier frame's echo and 0x06, then this one's", before + Hex("06") + write + Hex("06"), {K::Written}},
      {"an earlier frame's echo, this one's, then both answers", before + write + Hex("0606"), {K::Written}},
      {"this frame twice (sent again), then one answer", write + write + Hex("06"), {K::Written}},
      {"an earlier frame's echo and 0x06 alone", before + Hex("06") + Hex("06"), {K::Pending}},
      {"the password block, late, then this frame", password + write + Hex("06"), {K::Written}},
      {"the password block alone, late", password, {K::Pending}},
      {"this frame, the password block late, then this frame's answer", write + password + Hex("06"), {K::Written}},
      {"this frame, noise, then its answer", write + Hex("31") + Hex("06"), {K::Written}},
      // Misplaced: a whole block write other than sent, its checksum right.
      {"at another address", elsewhere + Hex("06"), {K::Misplaced, 0x2AE0}},
      {"at another address, no acknowledgement", elsewhere, {K::Misplaced, 0x2AE0}},
      {"at another address, 0x0A behind it", elsewhere + Hex("0A"), {K::Misplaced, 0x2AE0}},
      {"at another address, a byte more", elsewhere + Hex("0606"), {K::Misplaced, 0x2AE0}},
      {"with other data at its own address", wrongData + Hex("06"), {K::Misplaced, 0x2AF0}},
      {"late, then misplaced", before + Hex("06") + elsewhere + Hex("06"), {K::Misplaced, 0x2AE0}},
      // The head rule: more than one fault.
      {"another address, a data byte changed on the way back", badChecksum + Hex("06"), {K::Misplaced, 0x2AE0}},
      {"the same, answered send again", badChecksum + Hex("0A"), {K::Pending}},
      {"another address, a data byte lost: its answer not told yet", dataLost + Hex("06"), {K::Pending, 0x2AE0, true}},
      {"another address, a data byte lost, then the next echo", dataLost + Hex("06") + write, {K::Misplaced, 0x2AE0}},
      {"another address, a data byte lost, answered send again", dataLost + Hex("0A") + write, {K::Pending}},
      {"another address, a data byte lost, nothing more to come", dataLost, {K::Misplaced, 0x2AE0}, true},
      {"another address, the checksum lost, nothing more to come", checksumLost, {K::Misplaced, 0x2AE0}, true},
      {"a byte lost inside the head", QByteArray(elsewhere).remove(1, 1) + Hex("06"), {K::Pending}},
      {"another length in the head", QByteArray(badChecksum).replace(3, 1, Hex("20")) + Hex("06"), {K::Pending}},
      // An echo that began: kept until whole.
      {"the head of another address, more to come", elsewhere.left(4), {K::Pending, 0x2AE0, true}},
      {"the head of another address, nothing more to come", elsewhere.left(4), {K::Misplaced, 0x2AE0}, true},
      {"less than the head, nothing more to come", elsewhere.left(3), {K::Pending, 0x2AE0, true}, true},
      {"a byte short of a whole frame", elsewhere.left(21), {K::Pending, 0x2AE0, true}},
      {"the lead alone", write.left(1), {K::Pending, -1, true}},
      {"its own head, nothing more to come", write.left(11), {K::Pending, -1, true}, true},
      {"an earlier frame's echo, then the head of this one", before + Hex("06") + write.left(5), {K::Pending, -1, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectAnswer(Read(c.received, c.allCame), c.expected);
  }
}

// One fault on the way back - a byte of the echo changed or missing, anywhere - is the frame's
// own echo, damaged: never a misplaced block, never an address; the resend's echo and 0x06 that
// follow write the block. The same holds for the echo of the frame sent before it, late.
TEST_F(WriteAnswers, OneFaultOnTheWayBackIsNoise) {
  for (const QByteArray& frame : {write, before}) {
    for (qsizetype k = 0; k < frame.size(); ++k) {
      for (const char bits : {'\x01', '\x10', '\xFF'}) {
        SCOPED_TRACE(testing::Message() << (frame == write ? "this frame" : "the frame before") << ", byte " << k
                                        << " changed by " << int(static_cast<uint8_t>(bits)));
        QByteArray echo = frame;
        echo[k] = static_cast<char>(echo.at(k) ^ bits);
        for (bool allCame : {false, true}) {
          const WriteAnswer alone = Read(echo + Hex("06"), allCame);
          EXPECT_NE(alone.Kind, WriteAnswerKind::Misplaced);
          EXPECT_NE(alone.Kind, WriteAnswerKind::Written);
        }
        EXPECT_EQ(Read(echo + Hex("06") + write + Hex("06")).Kind, WriteAnswerKind::Written);
      }
      SCOPED_TRACE(testing::Message() << "byte " << k << " missing");
      const QByteArray echo = QByteArray(frame).remove(k, 1);
      for (bool allCame : {false, true}) {
        for (const QByteArray& behind : {Hex("06"), QByteArray(), Hex("0A")}) {
          const WriteAnswer alone = Read(echo + behind, allCame);
          EXPECT_NE(alone.Kind, WriteAnswerKind::Misplaced);
          EXPECT_NE(alone.Kind, WriteAnswerKind::Written);
        }
      }
      EXPECT_EQ(Read(echo + Hex("06") + write + Hex("06")).Kind, WriteAnswerKind::Written);
    }
  }
}

// Addresses at or past the end of the 32 KiB memory are never where a block went.
TEST_F(WriteAnswers, NoAddressPastTheMemory) {
  QByteArray past = write;
  past[1] = static_cast<char>(0xFE);
  past[5] = static_cast<char>(past.at(5) - (0xFE - 0x2A));
  ASSERT_TRUE(IsChecksumOK(past, 1));
  for (bool allCame : {false, true}) {
    EXPECT_NE(Read(past + Hex("06"), allCame).Kind, WriteAnswerKind::Misplaced);
    EXPECT_NE(Read(past.left(6), allCame).Kind, WriteAnswerKind::Misplaced);
    EXPECT_EQ(Read(past.left(6), allCame).Address, -1);
  }
  QByteArray last = write;
  last[1] = static_cast<char>(0x7F);
  last[2] = static_cast<char>(0xF0);
  EXPECT_EQ(Read(last.left(6), true).Address, 0x7FF0);
}

}  // namespace
