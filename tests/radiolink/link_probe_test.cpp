// The first-run link test without its window.

#include "app/lang_texts.h"
#include "radiolink/frames.h"
#include "radiolink/link_probe.h"
#include "support/fake_clock.h"
#include "support/program_folders.h"
#include "support/sim_serial_link.h"

#include <gtest/gtest.h>

namespace {

TEST(LinkProbe, AcceptsExactlyTheEchoAndTheAcknowledgement) {
  const QByteArray ok = QByteArray("PROGRAM") + ProgramAckReply();
  EXPECT_TRUE(LinkProbe::IsLink2(ok));
  EXPECT_FALSE(LinkProbe::IsLink2(ok + QByteArray(1, '\0')));
  QByteArray wrong = ok;
  wrong[9] = 0x15;
  EXPECT_FALSE(LinkProbe::IsLink2(wrong));
  EXPECT_FALSE(LinkProbe::IsLink2(ProgramAckReply()));
  // An echo with a changed byte: the acknowledgement answers other bytes.
  EXPECT_FALSE(LinkProbe::IsLink2(QByteArray("PRXGRAM") + ProgramAckReply()));
}

TEST(LinkProbe, ReportsEitherTheAcknowledgementOrTheSilence) {
  RadioSim sim;
  SimSerialLink port(sim);
  FakeClock clock;
  FakeTimer timer(clock);
  LinkProbe probe(port, timer);
  int acks = 0;
  int silences = 0;
  probe.OnAcknowledged = [&] { ++acks; };
  probe.OnNoAnswer = [&] { ++silences; };

  ASSERT_TRUE(probe.InitComm2(SerialSettings{"ttyUSB0", 0, 1}));
  probe.WriteLink2();
  EXPECT_EQ(port.Written, QList<QByteArray>({"PROGRAM"}));
  EXPECT_EQ(port.Threshold(), 10);
  port.Deliver();
  EXPECT_EQ(acks, 1);
  EXPECT_FALSE(timer.IsActive());

  // A radio that is off: the wait runs out.
  sim.Faults.Silent = true;
  ASSERT_TRUE(probe.InitComm2(SerialSettings{"ttyUSB0", 0, 1}));
  probe.WriteLink2();
  port.Deliver();
  EXPECT_TRUE(clock.FireNext());
  EXPECT_EQ(silences, 1);
  EXPECT_EQ(clock.Now(), 300);

  // An acknowledgement that arrives after the wait ran out still counts.
  sim.Faults.Silent = false;
  ASSERT_TRUE(probe.InitComm2(SerialSettings{"ttyUSB0", 0, 1}));
  probe.WriteLink2();
  EXPECT_TRUE(clock.FireNext());
  EXPECT_EQ(silences, 2);
  port.Deliver();
  EXPECT_EQ(acks, 2);

  // No port.
  EXPECT_FALSE(probe.InitComm2(SerialSettings{"", 0, 1}));
}

// A wait that ran out says whether bytes came: line noise in front of the acknowledgement is an
// answer that could not be read, not a radio that did not answer. Each try starts afresh.
TEST(LinkProbe, AWaitThatRanOutSaysWhetherBytesCame) {
  ProgramFolders folders;
  const ProgramPaths paths = folders.Paths();
  LangTexts lang(paths);
  lang.SetLanguage(LangTexts::English);
  RadioSim sim;
  SimSerialLink port(sim);
  FakeClock clock;
  FakeTimer timer(clock);
  LinkProbe probe(port, timer);
  QStringList shown;
  probe.OnNoAnswer = [&] { shown << probe.WaitFailureText(lang, QStringLiteral("ttyUSB0")); };
  const struct {
    const char* name;
    bool noise;
    bool silent;
    QString expected;
  } cases[] = {
      {"noise in front of the answer", true, false,
       "Communication Error!\nThe radio's answer on ttyUSB0 could not be read (the acknowledgement of the mode entry "
       "was expected).\nBytes came back, but garbled: check that the cable is plugged in firmly and kept away from "
       "interference, then try again."},
      {"a silent radio", false, true,
       "Communication Error!\nNo answer from the radio on ttyUSB0 within 300 ms: is the radio switched on and the "
       "cable on this port?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    shown.clear();
    sim.Faults.Silent = c.silent;
    port.Alter = [&c](const QByteArray&, const QByteArray& back) { return c.noise ? QByteArray::fromHex("FF") + back : back; };
    ASSERT_TRUE(probe.InitComm2(SerialSettings{"ttyUSB0", 0, 1}));
    probe.WriteLink2();
    port.Deliver();
    EXPECT_TRUE(clock.FireNext());
    EXPECT_EQ(shown, QStringList({c.expected}));
  }
}

}  // namespace
