// What comes back on the line, counted to the copies sent as the engine counts it
// (write_answers.h): every case of the table, each answer given to the oldest copy that has none,
// and the faults an ordinary line makes told apart from a misplaced block.

#include "radiolink/frames.h"
#include "radiolink/write_answers.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

// Data with no byte that reads as a block write's lead, an acknowledgement or "send again".
const QByteArray Data = Hex("00030003000000434830383820 20e705");

using Sent = std::vector<std::pair<QByteArray, AnswerForm>>;

// What the count made of the bytes, in order: "a<copy>=<hex>" an answer, "d<copy>" a damaged
// echo, "m<copy>@<address>" a misplaced block, "n" noise (a run of it once), "l<copy>" lost; then
// "begun" (with "@<address>" when its head names another) when an echo began and is not whole.
// Copies are numbered in the order sent.
QString Summary(const Sent& sent, const QByteArray& received, bool allCame = false) {
  LineCount line;
  for (std::size_t i = 0; i < sent.size(); ++i) line.NoteSent(sent[i].first, sent[i].second, static_cast<long>(i), 0);
  QStringList out;
  for (const LineEvent& e : line.Take(received, 10, allCame)) {
    const QString copy = QString::number(e.Copy.Request);
    switch (e.What) {
      case LineEvent::Kind::Answer: out << "a" + copy + "=" + QString::fromLatin1(e.Bytes.toHex()); break;
      case LineEvent::Kind::Damaged: out << "d" + copy; break;
      case LineEvent::Kind::Misplaced: out << "m" + copy + "@" + QString::number(e.Address, 16).toUpper(); break;
      case LineEvent::Kind::Lost: out << "l" + copy; break;
      case LineEvent::Kind::Noise:
        if (out.isEmpty() || out.back() != "n") out << "n";
        break;
    }
  }
  long address = -1;
  if (line.EchoBegun(&address)) out << (address < 0 ? QStringLiteral("begun") : "begun@" + QString::number(address, 16).toUpper());
  return out.join(' ');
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
  }
  const QByteArray before = BlockFrame(0x2AE0, QByteArray(16, '\x11'));
  const QByteArray write = BlockFrame(0x2AF0, Data);
  const QByteArray passwordRead = ReadRequestFrame(0x0060, 16);
  const QByteArray password = BlockFrame(0x0060, QByteArray(16, '\xFF'));
  QByteArray elsewhere = write;
  QByteArray wrongData = write;
  const AnswerForm one = AnswerForm::OneByte;
};

TEST_F(WriteAnswers, EachCaseOfTheTable) {
  ASSERT_TRUE(IsChecksumOK(elsewhere, 1));
  ASSERT_TRUE(IsChecksumOK(wrongData, 1));
  // The misplaced echo damaged on its way back as well: a data byte changed, or lost.
  QByteArray badChecksum = elsewhere;
  badChecksum[5] = static_cast<char>(0x12);
  const QByteArray dataLost = QByteArray(elsewhere).remove(10, 1);
  const QByteArray checksumLost = QByteArray(elsewhere).remove(20, 1);
  const QByteArray ident = Hex("49") + "Brenvik" + Hex("00") + "V100" + Hex("000006");
  const QByteArray readEcho = ReadRequestFrame(0x0120, 16);
  const QByteArray block = BlockFrame(0x0120, Data);
  const Sent writeOnce = {{write, one}};
  const Sent writeTwice = {{write, one}, {write, one}};
  const Sent beforeAndWrite = {{before, one}, {write, one}};
  struct Case {
    const char* name;
    Sent sent;
    QByteArray received;
    QString expected;
    bool allCame = false;
  };
  const std::vector<Case> cases = {
      {"the exact echo and 0x06", writeOnce, write + Hex("06"), "a0=06"},
      {"the exact echo and 0x0A", writeOnce, write + Hex("0A"), "a0=0a"},
      {"the exact echo, its answer to come", writeOnce, write, ""},
      {"the exact echo and something else", writeOnce, write + Hex("16"), "n"},
      {"nothing", writeOnce, QByteArray(), ""},
      {"an answer before any echo is an answer for no copy", writeOnce, Hex("06") + write, "n"},
      // Counting: every answer goes to the oldest copy that has none.
      {"an earlier copy's echo and answer, then this one's", beforeAndWrite, before + Hex("06") + write + Hex("06"),
       "a0=06 a1=06"},
      {"both echoes, then both answers", beforeAndWrite, before + write + Hex("0606"), "a0=06 a1=06"},
      {"both echoes, then one answer: the older copy's", beforeAndWrite, before + write + Hex("06"), "a0=06"},
      {"a slow radio asks again for the first copy after the second's echo", writeTwice,
       write + write + Hex("0A") + Hex("06"), "a0=0a a1=06"},
      {"the password block, late, then this frame's answer", {{passwordRead, AnswerForm::Block}, {write, one}},
       passwordRead + write + password + Hex("06"), "a0=" + QString::fromLatin1(password.toHex()) + " a1=06"},
      {"this frame, noise, then its answer", writeOnce, write + Hex("31") + Hex("06"), "n a0=06"},
      // Every request's answer by its form.
      {"the mode entry, twice, both acknowledged late", {{ModeEntryFrame(), AnswerForm::ModeAck}, {ModeEntryFrame(), AnswerForm::ModeAck}},
       ModeEntryFrame() + ModeEntryFrame() + ProgramAckReply() + ProgramAckReply(),
       "a0=" + QString::fromLatin1(ProgramAckReply().toHex()) + " a1=" + QString::fromLatin1(ProgramAckReply().toHex())},
      {"the identification", {{IdentRequestFrame(), AnswerForm::Ident}}, IdentRequestFrame() + ident,
       "a0=" + QString::fromLatin1(ident.toHex())},
      {"a block read", {{readEcho, AnswerForm::Block}}, readEcho + block, "a0=" + QString::fromLatin1(block.toHex())},
      {"a block read answered with its checksum wrong", {{readEcho, AnswerForm::Block}},
       readEcho + QByteArray(block).replace(20, 1, Hex("00")), "n"},
      {"a block read's echo with a byte changed, then its answer", {{readEcho, AnswerForm::Block}},
       QByteArray(readEcho).replace(2, 1, Hex("30")) + block, "d0 a0=" + QString::fromLatin1(block.toHex())},
      // Misplaced: a whole block write other than sent, its checksum right.
      {"at another address", writeOnce, elsewhere + Hex("06"), "m0@2AE0 a0=06"},
      {"at another address, no acknowledgement", writeOnce, elsewhere, "m0@2AE0"},
      {"at another address, 0x0A behind it", writeOnce, elsewhere + Hex("0A"), "m0@2AE0 a0=0a"},
      {"with other data at its own address", writeOnce, wrongData + Hex("06"), "m0@2AF0 a0=06"},
      {"late, then misplaced", beforeAndWrite, before + Hex("06") + elsewhere + Hex("06"), "a0=06 m1@2AE0 a1=06"},
      // The head rule: more than one fault.
      {"another address, a data byte changed on the way back", writeOnce, badChecksum + Hex("06"), "m0@2AE0 a0=06"},
      {"the same, answered send again", writeOnce, badChecksum + Hex("0A"), "d0 a0=0a"},
      {"another address, a data byte lost: its answer not told yet", writeOnce, dataLost + Hex("06"), "begun@2AE0"},
      {"another address, a data byte lost, then the next echo", writeTwice, dataLost + Hex("06") + write, "m0@2AE0 a0=06"},
      {"another address, a data byte lost, answered send again", writeTwice, dataLost + Hex("0A") + write, "d0 a0=0a"},
      {"another address, the checksum lost, no answer, then the next echo", writeTwice, checksumLost + write + Hex("06"),
       "m0@2AE0 a0=06"},
      {"another address, a data byte lost, nothing more to come", writeOnce, dataLost, "m0@2AE0", true},
      {"another address, the checksum lost, nothing more to come", writeOnce, checksumLost, "m0@2AE0", true},
      // An echo that began: kept until whole.
      {"the head of another address, more to come", writeOnce, elsewhere.left(4), "begun@2AE0"},
      {"the head of another address, nothing more to come", writeOnce, elsewhere.left(4), "m0@2AE0", true},
      {"less than the head, nothing more to come", writeOnce, elsewhere.left(3), "begun@2AE0", true},
      {"a byte short of a whole frame", writeOnce, elsewhere.left(21), "begun@2AE0"},
      {"the lead alone", writeOnce, write.left(1), "begun"},
      {"its own head, nothing more to come", writeOnce, write.left(11), "begun", true},
      {"an earlier copy's echo and answer, then the head of this one", beforeAndWrite, before + Hex("06") + write.left(5),
       "a0=06 begun"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Summary(c.sent, c.received, c.allCame), c.expected);
  }
  // A byte lost inside the head, or another length in it: no address is named.
  for (const QByteArray& echo : {QByteArray(elsewhere).remove(1, 1), QByteArray(badChecksum).replace(3, 1, Hex("20"))}) {
    EXPECT_FALSE(Summary(writeOnce, echo + Hex("06")).contains('m'));
    EXPECT_FALSE(Summary(writeOnce, echo + Hex("06")).contains('@'));
  }
}

// One fault on the way back - a byte of the echo changed or missing, anywhere - is the copy's
// own echo, damaged: never a misplaced block, never an address; the answers still count to the
// copies in order, so the next copy's echo and 0x06 are its own. The same holds for the echo of
// the copy sent before, late.
TEST_F(WriteAnswers, OneFaultOnTheWayBackIsNoise) {
  for (const QByteArray& frame : {write, before}) {
    const Sent sent = {{frame, one}, {write, one}};
    for (qsizetype k = 0; k < frame.size(); ++k) {
      for (const char bits : {'\x01', '\x10', '\xFF'}) {
        SCOPED_TRACE(testing::Message() << (frame == write ? "this frame" : "the frame before") << ", byte " << k
                                        << " changed by " << int(static_cast<uint8_t>(bits)));
        QByteArray echo = frame;
        echo[k] = static_cast<char>(echo.at(k) ^ bits);
        for (bool allCame : {false, true}) EXPECT_EQ(Summary(sent, echo + Hex("06"), allCame), "d0 a0=06");
        EXPECT_EQ(Summary(sent, echo + Hex("06") + write + Hex("06")), "d0 a0=06 a1=06");
      }
      SCOPED_TRACE(testing::Message() << "byte " << k << " missing");
      const QByteArray echo = QByteArray(frame).remove(k, 1);
      for (bool allCame : {false, true}) {
        for (const QByteArray& behind : {Hex("06"), QByteArray(), Hex("0A")}) {
          const QString got = Summary(sent, echo + behind, allCame);
          EXPECT_FALSE(got.contains('m')) << got.toStdString();
          EXPECT_FALSE(got.contains('@')) << got.toStdString();
        }
      }
      // (A missing last byte takes the answer behind it for itself - the two read as the whole
      // echo -: the next copy's answer then counts to this one, and the next copy's is missing - a
      // count in doubt. A missing checksum does not: the answer behind it tells.)
      const QString then = Summary(sent, echo + Hex("06") + write + Hex("06"));
      EXPECT_TRUE(then.endsWith(k >= frame.size() - 1 ? "a0=06" : "a1=06")) << then.toStdString();
    }
  }
}

// Addresses at or past the end of the 32 KiB memory are never where a block went.
TEST_F(WriteAnswers, NoAddressPastTheMemory) {
  QByteArray past = write;
  past[1] = static_cast<char>(0xFE);
  past[5] = static_cast<char>(past.at(5) - (0xFE - 0x2A));
  ASSERT_TRUE(IsChecksumOK(past, 1));
  const Sent sent = {{write, one}};
  for (bool allCame : {false, true}) {
    EXPECT_FALSE(Summary(sent, past + Hex("06"), allCame).contains('m'));
    EXPECT_FALSE(Summary(sent, past.left(6), allCame).contains('m'));
    EXPECT_FALSE(Summary(sent, past.left(6), allCame).contains('@'));
  }
  QByteArray last = write;
  last[1] = static_cast<char>(0x7F);
  last[2] = static_cast<char>(0xF0);
  EXPECT_EQ(Summary(sent, last.left(6), true), "m0@7FF0");
}

// When an answer is overdue is learnt from the radio: the longest it took, at most the three reply
// times a request has, plus a margin; until it has answered, the three reply times and the margin.
// A copy overdue is lost, also when bytes come: they are counted to the copies still open.
TEST_F(WriteAnswers, ACopyIsLostOnceItsAnswerIsOverdue) {
  struct Case {
    const char* name;
    int64_t delay;   // the radio's first answer came this late (-1: none yet)
    int64_t window;  // then a copy is lost this long after it was sent
  };
  const Case cases[] = {
      {"no answer yet", -1, LineCount::LongestAnswerMs + LineCount::MarginMs},
      {"a prompt radio", 5, 5 + LineCount::MarginMs},
      {"every answer 450 ms late", 450, 450 + LineCount::MarginMs},
      {"every answer 850 ms late", 850, 850 + LineCount::MarginMs},
      {"an answer 2 s late", 2000, LineCount::LongestAnswerMs + LineCount::MarginMs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LineCount line;
    if (c.delay >= 0) {
      line.NoteSent(write, one, 1, 0);
      ASSERT_EQ(line.Take(write + Hex("06"), c.delay).size(), 1u);
    }
    line.NoteSent(write, one, 2, 1000);
    line.Take(write, 1000);
    EXPECT_EQ(line.AnswerWindow(), c.window);
    EXPECT_EQ(line.OpenUntil(2), 1000 + c.window);
    EXPECT_TRUE(line.CloseOverdue(1000 + c.window - 1).empty());
    const std::vector<LineEvent> lost = line.CloseOverdue(1000 + c.window);
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].What, LineEvent::Kind::Lost);
    EXPECT_EQ(line.OpenUntil(2), -1);
    // Bytes handed over late by a busy machine still count to their copy: what decides is the
    // order they came in, not when they are read.
    {
      LineCount busy;
      busy.NoteSent(write, one, 1, 0);
      busy.Take(write + Hex("06"), 5);
      busy.NoteSent(write, one, 2, 100);
      const std::vector<LineEvent> late = busy.Take(write + Hex("06"), 100 + c.window + 300);
      ASSERT_EQ(late.size(), 1u);
      EXPECT_EQ(late[0].What, LineEvent::Kind::Answer);
      EXPECT_EQ(late[0].Copy.Request, 2);
    }
    // A late answer then counts for no copy.
    EXPECT_EQ(line.Take(Hex("06"), 1000 + c.window)[0].What, LineEvent::Kind::Noise);
    // Bytes that come after a copy is overdue go to the copies still open, not to it.
    line.NoteSent(write, one, 3, 5000);
    line.Take(write, 5000);
    line.NoteSent(before, one, 4, 5000 + c.window);
    const std::vector<LineEvent> got = line.Take(before + Hex("06"), 5000 + c.window);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].What, LineEvent::Kind::Lost);
    EXPECT_EQ(got[0].Copy.Request, 3);
    EXPECT_EQ(got[1].What, LineEvent::Kind::Answer);
    EXPECT_EQ(got[1].Copy.Request, 4);
    // The same when the line back hands both echoes over late (it stalled): what comes behind the
    // later copy's echo came after that copy was sent, when the earlier one's answer was overdue.
    line.NoteSent(write, one, 5, 9000);
    line.NoteSent(before, one, 6, 9000 + c.window);
    const std::vector<LineEvent> stalled = line.Take(write + before + Hex("06"), 9000 + c.window + 50);
    ASSERT_EQ(stalled.size(), 2u);
    EXPECT_EQ(stalled[0].What, LineEvent::Kind::Lost);
    EXPECT_EQ(stalled[0].Copy.Request, 5);
    EXPECT_EQ(stalled[1].Copy.Request, 6);
  }
}

}  // namespace

namespace {

// The line back may lag - the echo as late as the answer -, and the cable echoes every byte in
// the order sent: a copy whose echo has not come is never given up by time, and its echo is never
// another copy's. Only a later copy's whole echo coming first shows that a copy never went out.
TEST_F(WriteAnswers, AnEchoIsItsOwnCopysHoweverLate) {
  for (int64_t lag : {310, 600, 850, 2000}) {
    SCOPED_TRACE(testing::Message() << "the line back " << lag << " ms late");
    LineCount line;
    // The radio is prompt: its window is small.
    line.NoteSent(before, one, 1, 0);
    ASSERT_EQ(line.Take(before + Hex("06"), 5).size(), 1u);
    // The block, sent, and sent again at its time-out; nothing has come back yet.
    line.NoteSent(write, one, 2, 100);
    line.NoteSent(write, one, 2, 400);
    EXPECT_TRUE(line.CloseOverdue(100 + lag).empty()) << "a copy whose echo has not come is lost by time";
    EXPECT_GE(line.OpenUntil(2), 400 + LineCount::LongestAnswerMs) << "given up before its echo could come";
    // Then both echoes and both answers, as late as each other.
    const std::vector<LineEvent> got = line.Take(write + Hex("06") + write + Hex("06"), 100 + lag);
    ASSERT_EQ(got.size(), 2u);
    for (const LineEvent& e : got) {
      EXPECT_EQ(e.What, LineEvent::Kind::Answer);
      EXPECT_EQ(e.Copy.EchoState, SentCopy::Echo::Exact);
    }
    EXPECT_EQ(got[0].Copy.SentAt, 100);
    EXPECT_EQ(got[1].Copy.SentAt, 400);
  }
  // A copy whose echo never comes: the next copy's whole echo shows it.
  LineCount line;
  line.NoteSent(before, one, 1, 0);
  line.NoteSent(write, one, 2, 300);
  const std::vector<LineEvent> got = line.Take(write + Hex("06"), 310);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].What, LineEvent::Kind::Lost);
  EXPECT_EQ(got[0].Copy.Request, 1);
  EXPECT_EQ(got[1].What, LineEvent::Kind::Answer);
  EXPECT_EQ(got[1].Copy.Request, 2);
}

// The window follows what the radio did lately, down as well as up: a radio slow in the handshake
// and prompt for the blocks is soon given a prompt radio's window, so a copy whose answer was lost
// does not hold the count one answer behind.
TEST_F(WriteAnswers, TheWindowFollowsTheRadioDownAsWellAsUp) {
  LineCount line;
  int64_t t = 0;
  const auto answered = [&](int64_t delay) {
    line.NoteSent(write, one, 1, t);
    line.Take(write, t);
    line.Take(Hex("06"), t + delay);
    t += delay + 10;
  };
  answered(850);
  EXPECT_EQ(line.AnswerWindow(), 850 + LineCount::MarginMs);
  for (int i = 0; i < 7; ++i) answered(5);
  EXPECT_EQ(line.AnswerWindow(), 850 + LineCount::MarginMs) << "one prompt answer is no measure yet";
  answered(5);
  EXPECT_EQ(line.AnswerWindow(), 5 + LineCount::MarginMs);
  answered(450);
  EXPECT_EQ(line.AnswerWindow(), 450 + LineCount::MarginMs);
}

}  // namespace
