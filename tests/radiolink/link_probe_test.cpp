// The first-run link test without its window.

#include "radiolink/frames.h"
#include "radiolink/link_probe.h"
#include "support/fake_clock.h"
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

}  // namespace
