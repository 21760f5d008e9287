// What comes back on the line, counted to the copies sent as the engine counts it
// (write_answers.h): every case of the table, each answer given to the oldest copy that has none,
// and the faults an ordinary line makes told apart from a misplaced block.

#include "radiolink/frames.h"
#include "radiolink/write_answers.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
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

// When an answer is overdue is learnt from every answer placed, counted from its copy's echo: the
// larger of the reply time and the radio's last delay with a margin, at most the slowest answer. A
// copy is sent again once its answer is overdue after its echo - or, while nothing of its echo
// came, after the slowest line time - and it is given up only past the slowest answer.
TEST_F(WriteAnswers, AnAnswerIsOverdueCountedFromTheEcho) {
  struct Case {
    const char* name;
    int64_t delay;    // the radio's last answer came this long after its echo (-1: none yet)
    int64_t overdue;  // then an answer is overdue this long after its echo
  };
  const Case cases[] = {
      {"no answer yet", -1, LineCount::ReplyMs},
      {"a prompt radio", 5, LineCount::ReplyMs},
      {"every answer 450 ms late", 450, 450 + LineCount::MarginMs},
      {"every answer 850 ms late", 850, 850 + LineCount::MarginMs},
      {"an answer 2 s late", 2000, LineCount::SlowestMs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LineCount line;
    if (c.delay >= 0) {
      line.NoteSent(write, one, 1, 0);
      line.Take(write, 40);
      ASSERT_EQ(line.Take(Hex("06"), 40 + c.delay).size(), 1u);
    }
    EXPECT_EQ(line.Overdue(), c.overdue);
    // Sent at 3000; its echo comes 600 ms later (the line back lags): not due before the slowest
    // line time while nothing of it came, then counted from the echo.
    line.NoteSent(write, one, 2, 3000);
    EXPECT_EQ(line.ResendDue(2), 3000 + LineCount::SlowestMs);
    line.Take(write, 3600);
    EXPECT_EQ(line.ResendDue(2), 3600 + c.overdue);
    // Given up only past the slowest answer after its echo.
    EXPECT_EQ(line.OpenUntil(2), 3600 + LineCount::SlowestMs);
    EXPECT_TRUE(line.CloseOverdue(3600 + LineCount::SlowestMs - 1).empty());
    const std::vector<LineEvent> lost = line.CloseOverdue(3600 + LineCount::SlowestMs);
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].What, LineEvent::Kind::Lost);
    EXPECT_EQ(line.OpenUntil(2), -1);
    EXPECT_EQ(line.ResendDue(2), -1);
    // A late answer then counts for no copy.
    EXPECT_EQ(line.Take(Hex("06"), 5000)[0].What, LineEvent::Kind::Noise);
  }
  // Bytes handed over late by a busy machine still count to their copy: what decides is the order
  // they came in, not when they are read.
  LineCount busy;
  busy.NoteSent(write, one, 1, 0);
  busy.Take(write + Hex("06"), 5);
  busy.NoteSent(write, one, 2, 100);
  const std::vector<LineEvent> late = busy.Take(write + Hex("06"), 100 + 3 * LineCount::SlowestMs);
  ASSERT_EQ(late.size(), 1u);
  EXPECT_EQ(late[0].What, LineEvent::Kind::Answer);
  EXPECT_EQ(late[0].Copy.Request, 2);
}

}  // namespace

namespace {

// The line back may lag - the echo as late as the answer -, and the cable echoes every byte in
// the order sent: a copy whose echo has not come is not sent again, and its echo is never another
// copy's. The copies of one request are answered in order, the first answer to the first copy.
TEST_F(WriteAnswers, AnEchoIsItsOwnCopysHoweverLate) {
  for (int64_t lag : {310, 600, 850}) {
    SCOPED_TRACE(testing::Message() << "the line back " << lag << " ms late");
    LineCount line;
    // The radio is prompt: its answers are overdue at the reply time.
    line.NoteSent(before, one, 1, 0);
    ASSERT_EQ(line.Take(before + Hex("06"), 5).size(), 1u);
    line.NoteSent(write, one, 2, 100);
    EXPECT_GE(line.ResendDue(2), 100 + lag) << "sent again before its echo could come";
    // Its echo comes; its answer is overdue the reply time later, and a copy goes again. Then the
    // first copy's answer, the second's echo and answer, as late as each other.
    EXPECT_TRUE(line.Take(write, 100 + lag).empty());
    EXPECT_EQ(line.ResendDue(2), 100 + lag + LineCount::ReplyMs);
    line.NoteSent(write, one, 2, 100 + lag + LineCount::ReplyMs);
    EXPECT_TRUE(line.CloseOverdue(100 + lag + LineCount::ReplyMs).empty()) << "a copy lost before the slowest answer";
    const std::vector<LineEvent> got = line.Take(Hex("06") + write + Hex("06"), 100 + 2 * lag + LineCount::ReplyMs);
    ASSERT_EQ(got.size(), 2u);
    for (const LineEvent& e : got) {
      EXPECT_EQ(e.What, LineEvent::Kind::Answer);
      EXPECT_EQ(e.Copy.EchoState, SentCopy::Echo::Exact);
    }
    EXPECT_EQ(got[0].Copy.SentAt, 100);
    EXPECT_EQ(got[1].Copy.SentAt, 100 + lag + LineCount::ReplyMs);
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

// No byte that came before a copy was sent is its echo: a byte kept because it may begin a damaged
// echo, then a copy sent whose frame begins with that byte, takes only its own echo and answer.
TEST_F(WriteAnswers, NoByteBeforeACopyIsItsEcho) {
  const QByteArray entry = ModeEntryFrame();
  const QByteArray ident = IdentRequestFrame();
  const QByteArray identAnswer = Hex("49") + "Brenvik" + Hex("00") + "V100" + Hex("000006");
  const QByteArray readRequest = ReadRequestFrame(0x0120, 16);
  struct Case {
    const char* name;
    QByteArray first;   // the request sent first
    AnswerForm firstForm;
    QByteArray second;  // sent once the stray byte came
    AnswerForm secondForm;
    QByteArray answer;  // the second's answer
  };
  const Case cases[] = {
      {"the identification request after the mode entry", entry, AnswerForm::ModeAck, ident, AnswerForm::Ident, identAnswer},
      {"a read request after a read request", readRequest, AnswerForm::Block, ReadRequestFrame(0x0130, 16), AnswerForm::Block,
       BlockFrame(0x0130, Data)},
  };
  for (const Case& c : cases) {
    for (bool echoCame : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.name << (echoCame ? "" : ", its echo lost"));
      LineCount line;
      line.NoteSent(c.first, c.firstForm, 1, 0);
      // The byte the second frame begins with comes first: it may begin the first's damaged echo.
      EXPECT_TRUE(line.Take(c.second.left(1), 10).empty());
      line.NoteSent(c.second, c.secondForm, 2, 411);
      const std::vector<LineEvent> got = line.Take((echoCame ? c.second : QByteArray()) + c.answer, 420);
      ASSERT_FALSE(got.empty());
      EXPECT_EQ(got.front().What, LineEvent::Kind::Noise) << "the byte before the second copy is none of its echo";
      const auto answered = std::count_if(got.begin(), got.end(), [](const LineEvent& e) { return e.What == LineEvent::Kind::Answer; });
      if (echoCame) {
        ASSERT_EQ(answered, 1);
        EXPECT_EQ(got.back().What, LineEvent::Kind::Answer);
        EXPECT_EQ(got.back().Copy.Request, 2);
        EXPECT_EQ(got.back().Copy.EchoState, SentCopy::Echo::Exact);
        EXPECT_EQ(got.back().Bytes, c.answer);
      } else {
        EXPECT_EQ(answered, 0) << "an answer given to a copy whose echo never came";
      }
    }
  }
  // Bytes read before a copy is sent, not yet taken, are as early.
  LineCount line;
  line.NoteSent(entry, AnswerForm::ModeAck, 1, 0);
  line.Take(entry + ProgramAckReply(), 10);
  line.Came(ident);
  line.NoteSent(ident, AnswerForm::Ident, 2, 411);
  const std::vector<LineEvent> got = line.Take(identAnswer, 420);
  EXPECT_TRUE(std::none_of(got.begin(), got.end(), [](const LineEvent& e) { return e.What == LineEvent::Kind::Answer; }));
}

// A copy whose echo never comes (the identification sent again, its echo counted to the first copy
// whose own was lost): the next request's echo shows it gone, also when its bytes come one by one.
TEST_F(WriteAnswers, ALaterEchoComingByteByByteShowsAnEarlierCopyGone) {
  const QByteArray ident = IdentRequestFrame();
  const QByteArray identAnswer = Hex("49") + "Brenvik" + Hex("00") + "V100" + Hex("000006");
  LineCount line;
  line.NoteSent(ident, AnswerForm::Ident, 1, 0);
  line.NoteSent(ident, AnswerForm::Ident, 1, 1100);
  const std::vector<LineEvent> first = line.Take(ident + identAnswer, 1110);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].What, LineEvent::Kind::Answer);
  line.NoteSent(passwordRead, AnswerForm::Block, 2, 2200);
  EXPECT_EQ(line.Needed(), passwordRead.size()) << "the echo is read byte by byte";
  std::vector<LineEvent> got;
  for (char c : passwordRead + password) {
    const std::vector<LineEvent> some = line.Take(QByteArray(1, c), 2510);
    got.insert(got.end(), some.begin(), some.end());
  }
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].What, LineEvent::Kind::Lost);
  EXPECT_EQ(got[0].Copy.Request, 1);
  EXPECT_EQ(got[1].What, LineEvent::Kind::Answer);
  EXPECT_EQ(got[1].Copy.Request, 2);
  EXPECT_EQ(got[1].Bytes, password);
}

// The overdue time follows the radio's last answer, down as well as up, at once: a radio slow in
// the handshake and prompt for the blocks is given a prompt radio's time by its first prompt answer.
TEST_F(WriteAnswers, TheOverdueTimeFollowsTheRadioDownAsWellAsUp) {
  LineCount line;
  int64_t t = 0;
  const auto answered = [&](int64_t lag, int64_t delay) {
    line.NoteSent(write, one, 1, t);
    line.Take(write, t + lag);
    line.Take(Hex("06"), t + lag + delay);
    t += lag + delay + 10;
  };
  answered(0, 850);
  EXPECT_EQ(line.Overdue(), 850 + LineCount::MarginMs);
  answered(0, 5);
  EXPECT_EQ(line.Overdue(), LineCount::ReplyMs);
  answered(0, 450);
  EXPECT_EQ(line.Overdue(), 450 + LineCount::MarginMs);
  // A line back that lags makes the echo as late as the answer: the radio is prompt.
  answered(850, 5);
  EXPECT_EQ(line.Overdue(), LineCount::ReplyMs);
}

}  // namespace
