// The simulated radio in-process: what it answers, byte for byte, and its fault switches.

#include "radiosim/line_settings.h"
#include "radiosim/radio_sim.h"

#include "app/link_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

uint8_t Sum(const QByteArray& b) {
  unsigned s = 0;
  for (char c : b) s += static_cast<uint8_t>(c);
  return static_cast<uint8_t>(s);
}

QByteArray Ack() { return QByteArray(ProgramAckLetters) + Hex("06"); }

QByteArray WriteFrame(int address, const QByteArray& data) {
  QByteArray f = Hex("57");
  f.append(static_cast<char>(address >> 8));
  f.append(static_cast<char>(address & 0xFF));
  f.append(static_cast<char>(data.size()));
  f += data;
  f.append(static_cast<char>(Sum(f.mid(1))));
  f.append('\x06');
  return f;
}

class RadioSimTest : public ::testing::Test {
 protected:
  // Sends a request and returns what came back after the echo.
  QByteArray Ask(const QByteArray& request) {
    const QByteArray back = sim.Receive(request);
    EXPECT_EQ(back.left(request.size()), request);  // the cable echo
    return back.mid(request.size());
  }
  RadioSim sim;
};

TEST_F(RadioSimTest, NothingBeforeTheModeEntry) {
  EXPECT_EQ(Ask(Hex("02")), QByteArray());
  EXPECT_EQ(Ask(Hex("52006010")), QByteArray());
  EXPECT_EQ(Ask("PROGRAM"), Ack());
  EXPECT_EQ(sim.CurrentMode(), RadioSim::Mode::Program);
}

TEST_F(RadioSimTest, IdentificationReplyPadsModelAndVersion) {
  Ask("PROGRAM");
  sim.Identity.Band = 1;
  sim.Identity.FeatureBits = 0xA0;
  sim.Identity.Stunned = true;
  EXPECT_EQ(Ask(Hex("02")).toHex(), (Hex("49") + "Brenvik" + Hex("01") + "V100" + Hex("A00206")).toHex());
  sim.Identity.Model = "AB";
  sim.Identity.Version = "V1";
  EXPECT_EQ(Ask(Hex("02")).toHex(), (Hex("49") + "AB" + Hex("0000000000") + Hex("01") + "V1" + Hex("FFFF") + Hex("A00206")).toHex());
}

TEST_F(RadioSimTest, BlocksAreWrittenAndReadBackAndABadChecksumAsksAgain) {
  Ask("PROGRAM");
  const QByteArray data = Hex("000102030405060708090A0B0C0D0E0F");
  EXPECT_EQ(Ask(WriteFrame(0x2400, data)), Hex("06"));
  const QByteArray block = Ask(Hex("52240010"));
  EXPECT_EQ(block, WriteFrame(0x2400, data));  // a block answer has the write frame's form
  QByteArray bad = WriteFrame(0x2410, data);
  bad[20] = static_cast<char>(bad[20] + 1);
  EXPECT_EQ(Ask(bad), Hex("0A"));  // wrong checksum: send again
  EXPECT_EQ(sim.Memory()[0x2410], 0);
  EXPECT_EQ(Ask("END"), Hex("06"));
  EXPECT_EQ(sim.CurrentMode(), RadioSim::Mode::Idle);
  EXPECT_EQ(sim.EndCount(), 1);
}

TEST_F(RadioSimTest, RequestsSplitAcrossReads) {
  QByteArray back;
  for (char c : QByteArray("PROGRAM") + Hex("02")) back += sim.Receive(QByteArray(1, c));
  EXPECT_EQ(back.size(), 8 + 3 + 16);
  EXPECT_EQ(back.mid(7, 3), Ack());  // the answer follows the last echoed byte of its request
  EXPECT_EQ(back.at(10), '\x02');
}

TEST_F(RadioSimTest, PasswordAndTestDataBlocksReadAndTakeWritesOnlyWhereAllowed) {
  sim.SetPassword("12");
  for (int i = 0; i < 32; ++i) sim.Memory()[static_cast<std::size_t>(i)] = static_cast<uint8_t>(0x40 + i);
  Ask("PROGRAM");
  const QByteArray pass = Ask(Hex("52006010"));
  ASSERT_EQ(pass.size(), 22);
  EXPECT_EQ(pass.mid(16, 4), Hex("3132FFFF"));
  EXPECT_EQ(static_cast<uint8_t>(pass[20]), Sum(pass.mid(1, 19)));
  EXPECT_EQ(Ask(Hex("52001010")).mid(4, 16), QByteArray::fromHex("505152535455565758595A5B5C5D5E5F"));
  // Calibration bytes take writes only in factory mode; the information block never.
  EXPECT_EQ(Ask(WriteFrame(0x0000, QByteArray(16, '\x01'))), QByteArray());
  EXPECT_EQ(Ask(WriteFrame(0x0060, QByteArray(16, '\x01'))), QByteArray());
  sim.FactoryEntry = "QWERTYU";
  EXPECT_EQ(Ask("QWERTYU"), Ack());
  EXPECT_EQ(Ask(WriteFrame(0x0010, QByteArray(16, '\x01'))), Hex("06"));
  EXPECT_EQ(sim.Memory()[16], 1);
  EXPECT_EQ(Ask("PROGRAM"), Ack());  // entered again in normal mode without an end command
}

TEST_F(RadioSimTest, EachFaultSwitchSpoilsItsReply) {
  Ask("PROGRAM");
  sim.Faults.BadChecksum = true;
  const QByteArray block = Ask(Hex("52010010"));
  EXPECT_EQ(static_cast<uint8_t>(block[20]), static_cast<uint8_t>(Sum(block.mid(1, 19)) + 1));
  sim.Faults.BadChecksum = false;

  sim.Faults.LoseReplies = 1;
  EXPECT_EQ(Ask(Hex("02")), QByteArray());
  EXPECT_EQ(Ask(Hex("02")).size(), 16);

  sim.Faults.Noise = Hex("AA55");
  EXPECT_EQ(Ask(WriteFrame(0x0100, QByteArray(16, '\0'))), Hex("06AA55"));
  sim.Faults.Noise.clear();

  sim.Faults.ResendRequests = 2;
  EXPECT_EQ(Ask(WriteFrame(0x2010, QByteArray(16, '\x07'))), Hex("0A"));
  EXPECT_EQ(Ask(WriteFrame(0x2010, QByteArray(16, '\x07'))), Hex("0A"));
  EXPECT_EQ(sim.Memory()[0x2010], 0);
  EXPECT_EQ(Ask(WriteFrame(0x2010, QByteArray(16, '\x07'))), Hex("06"));
  EXPECT_EQ(sim.Memory()[0x2010], 7);

  sim.LineSettingsMatch = false;
  EXPECT_EQ(Ask(Hex("02")), QByteArray());
  sim.LineSettingsMatch = true;
  sim.Faults.Silent = true;
  EXPECT_EQ(Ask("END"), QByteArray());
  EXPECT_EQ(sim.EndCount(), 0);
}

// The line toward the radio loses, changes or doubles one byte, counted from the start: the echo
// and the radio both see the bytes as the line delivers them. The line back loses, doubles or
// changes a byte, counted over all it carries (the cable's echo and the answers alike): the radio
// got the frame as it was sent.
TEST_F(RadioSimTest, LostAndChangedBytesOnTheLine) {
  const QByteArray frame = WriteFrame(0x2010, QByteArray(16, '\x07'));
  const QByteArray clean = frame + Hex("06");
  // Sent again after a lost or a longer frame: the radio completes the short frame with the
  // first byte, asks for it again, and the rest of the frame means nothing to it.
  const QByteArray completed = frame.left(1) + Hex("0A") + frame.mid(1);
  QByteArray lost = frame;
  lost.remove(4, 1);  // the first data byte
  QByteArray longer = frame;
  longer[3] = 0x11;  // the length byte
  QByteArray changed = frame;
  changed[5] = static_cast<char>(0x07 ^ 0x80);
  QByteArray doubled = frame;
  doubled.insert(5, '\x07');
  const auto cleanWith = [&clean](qsizetype at, qsizetype remove, const QByteArray& put) {
    QByteArray b = clean;
    return b.replace(at, remove, put);
  };
  // Toward the radio "PROGRAM" is bytes 1..7 and frame byte i is byte 8 + i; on the line back
  // "PROGRAM" and its acknowledgement are bytes 1..10, the frame's byte i comes back as byte
  // 11 + i and its answer as byte 33.
  struct Case {
    const char* name;
    std::function<void(RadioSimFaults&)> faults;
    QByteArray back;   // what comes back for the frame: its echo as the line delivered it, the answer
    QByteArray again;  // and for the same frame sent again
  };
  const Case cases[] = {
      {"clean", [](RadioSimFaults&) {}, clean, clean},
      {"a lost data byte: the radio waits", [](RadioSimFaults& f) { f.DropByte = 8 + 4; }, lost, completed},
      {"a changed length byte: the radio waits", [](RadioSimFaults& f) { f.CorruptByte = 8 + 3; }, longer, completed},
      {"a changed data byte: the radio asks again", [](RadioSimFaults& f) { f.CorruptByte = 8 + 5; f.CorruptXor = 0x80; }, changed + Hex("0A"), clean},
      // (The frame ends at its checksum; the 0x06 behind it begins no request.)
      {"a doubled data byte: the radio asks again", [](RadioSimFaults& f) { f.DoubleByte = 8 + 5; }, doubled.left(22) + Hex("0A") + doubled.mid(22), clean},
      {"an echo byte lost on the way back", [](RadioSimFaults& f) { f.BackDropByte = 11 + 2; }, cleanWith(2, 1, {}), clean},
      {"the answer lost on the way back", [](RadioSimFaults& f) { f.BackDropByte = 33; }, frame, clean},
      {"an echo byte doubled on the way back", [](RadioSimFaults& f) { f.BackDoubleByte = 11 + 5; }, cleanWith(5, 0, Hex("07")), clean},
      {"the answer doubled on the way back", [](RadioSimFaults& f) { f.BackDoubleByte = 33; }, clean + Hex("06"), clean},
      {"the answer changed on the way back", [](RadioSimFaults& f) { f.BackCorrupt = {{33, 0x0C}}; }, frame + Hex("0A"), clean},
      {"two echo bytes changed on the way back", [](RadioSimFaults& f) { f.BackCorrupt = {{11 + 2, 0x01}, {11 + 6, 0x01}}; },
       cleanWith(2, 1, Hex("11")).replace(6, 1, Hex("06")), clean},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RadioSim radio;
    c.faults(radio.Faults);
    EXPECT_EQ(radio.Receive("PROGRAM"), QByteArray("PROGRAM") + Ack());
    EXPECT_EQ(radio.Receive(frame).toHex(), c.back.toHex());
    EXPECT_EQ(radio.Receive(frame).toHex(), c.again.toHex());
    EXPECT_EQ(radio.Memory()[0x2010], c.again == clean ? 7 : 0);
  }
}

// Two changes in one frame that leave its checksum: an address bit and a data bit. The radio
// stores the block where the changed address says and acknowledges it; the echo shows it so.
// The misplaced-acknowledgement switch loses that 0x06 or changes it, and only that one: a frame
// that arrives as it was sent is acknowledged as usual.
TEST(RadioSimLine, TwoChangesThatKeepTheChecksumStoreTheBlockElsewhere) {
  const QByteArray sent = WriteFrame(0x2010, QByteArray(16, '\x07'));
  QByteArray stored = sent;
  stored[2] = 0x00;
  stored[5] = 0x17;
  struct Case {
    const char* name;
    std::optional<QByteArray> misplacedAck;
    QByteArray after;  // what follows the echo of the changed frame
  };
  const Case cases[] = {
      {"acknowledged", std::nullopt, Hex("06")},
      {"its acknowledgement lost", QByteArray(), QByteArray()},
      {"its acknowledgement changed", Hex("16"), Hex("16")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RadioSim radio;
    radio.Faults.MisplacedAck = c.misplacedAck;
    // "PROGRAM" is bytes 1..7, frame byte i is byte 8 + i: address low 10 -> 00, data 07 -> 17.
    radio.Faults.CorruptByte = 8 + 2;
    radio.Faults.CorruptXor = 0x10;
    radio.Faults.AlsoCorrupt = {{8 + 5, 0x10}};
    EXPECT_EQ(radio.Receive("PROGRAM"), QByteArray("PROGRAM") + Ack());
    EXPECT_EQ(radio.Receive(sent).toHex(), (stored + c.after).toHex());
    EXPECT_EQ(radio.Memory()[0x2001], 0x17);
    EXPECT_EQ(radio.Memory()[0x2010], 0x00);
    // The same frame again, unchanged on the line: stored where it was sent, and acknowledged.
    EXPECT_EQ(radio.Receive(sent).toHex(), (sent + Hex("06")).toHex());
    EXPECT_EQ(radio.Memory()[0x2010], 0x07);
  }
}

// Whoever sends the bytes back holds the answers back (--answer-delay) and counts the line's
// faults from the bytes received: the radio tells where its answers stand in what it returned,
// each with the noise behind it, once, and how many bytes it has received.
TEST(RadioSimLine, TellsWhereItsAnswersStand) {
  RadioSim radio;
  radio.Faults.Noise = Hex("FF");
  EXPECT_EQ(radio.Receive("PROG"), QByteArray("PROG"));
  EXPECT_TRUE(radio.TakeAnswers().isEmpty());
  const QByteArray frame = WriteFrame(0x2010, QByteArray(16, '\x07'));
  const QByteArray back = radio.Receive(QByteArray("RAM") + Hex("02") + frame);
  using Spans = QList<std::pair<qsizetype, qsizetype>>;
  // "RAM" and its answer, the identification request and its answer, the frame and its answer.
  EXPECT_EQ(radio.TakeAnswers(), Spans({{3, 4}, {8, 17}, {47, 2}}));
  EXPECT_EQ(back.mid(47, 2), Hex("06FF"));
  EXPECT_TRUE(radio.TakeAnswers().isEmpty());
  EXPECT_EQ(radio.ReceivedCount(), 7 + 1 + 22);
}

TEST(LineSettings, LinesMatchTheirExpectationAndNamesParse) {
  ExpectedLine expected;
  EXPECT_TRUE(LineMatches(expected, {2, 3}));
  expected.StopBits = 2;
  expected.Handshaking = ParseHandshaking("rtscts");
  EXPECT_TRUE(LineMatches(expected, {2, 2}));
  EXPECT_FALSE(LineMatches(expected, {1, 2}));
  EXPECT_FALSE(LineMatches(expected, {2, 3}));
  EXPECT_EQ(ParseHandshaking("both"), 3);
  EXPECT_EQ(ParseHandshaking("1"), 1);
  EXPECT_EQ(ParseHandshaking("4"), std::nullopt);
  EXPECT_EQ(RadioSim::ByteDelayMicros(9600, 1), 1041);
  EXPECT_EQ(RadioSim::ByteDelayMicros(9600, 2), 1145);
}

}  // namespace
