// The factory test data inside reads and writes, against the simulated radio.

#include "transfer_rig.h"

#include "app/saved_copy.h"

namespace {

QByteArray Req(long address) { return ReadRequestFrame(address, 16); }

class TestDataTransfer : public TransferRig {
 protected:
  void SetUp() override {
    ctx.Config.TestModeEnabled = -1;
    ctx.Config.RadioData.NormalCHCount = 0;
    for (int i = 0; i < 32; ++i) {
      sim.Memory()[static_cast<std::size_t>(i)] = static_cast<uint8_t>(0xA0 + i);
      ctx.Config.FactoryTestData[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i);
    }
    CopyToOldData(ctx.Config);
  }
  QByteArray RadioTestBytes() const { return QByteArray(reinterpret_cast<const char*>(sim.Memory().data()), 32); }
  static QByteArray Bytes(const FactoryTestBytes& b) { return QByteArray(reinterpret_cast<const char*>(b.data()), 32); }
  const QByteArray entry = "QWERTYU";
};

TEST_F(TestDataTransfer, ReadBringsTheTestDataAfterThePassword) {
  ASSERT_TRUE(Read());
  EXPECT_EQ(port.Written.mid(3, 3), QList<QByteArray>({Req(0), Req(16), Req(32)}));
  EXPECT_EQ(Bytes(ctx.Config.FactoryTestData), RadioTestBytes());
  EXPECT_EQ(Bytes(ctx.Config.SavedFactoryTestData), RadioTestBytes());
  EXPECT_EQ(note.Texts().back(), Text(2004));
}

TEST_F(TestDataTransfer, LostTestReplyFailsTheReadAndKeepsTheData) {
  port.BeforeWrite = [&](const QByteArray& frame) {
    if (frame == Req(16)) sim.Faults.LoseReplies = 1;
  };
  const FactoryTestBytes before = ctx.Config.FactoryTestData;
  ASSERT_TRUE(Read());
  EXPECT_EQ(note.Texts().back(), Text(2006));
  EXPECT_EQ(ctx.Config.FactoryTestData, before);
}

TEST_F(TestDataTransfer, RepliesForAnotherAddressOrLengthAreRefused) {
  struct Case {
    const char* name;
    int address;
    int length;
  };
  // A reply for the other block, beyond the 32 bytes, or longer than a block.
  for (const Case& c : {Case{"other block", 16, 16}, Case{"past the end", 24, 16}, Case{"too long", 0, 32}}) {
    SCOPED_TRACE(c.name);
    note.Clear();
    QByteArray data;
    for (int i = 0; i < c.length; ++i) data.append(static_cast<char>(0x55));
    const QByteArray crafted = BlockFrame(c.address, data);
    port.Alter = [&](const QByteArray& frame, const QByteArray& back) {
      return frame == Req(0) ? frame + crafted : back;
    };
    const FactoryTestBytes before = ctx.Config.FactoryTestData;
    ASSERT_TRUE(Read());
    EXPECT_EQ(ctx.Config.FactoryTestData, before);
    EXPECT_EQ(note.Texts().back(), Text(2006));
  }
}

TEST_F(TestDataTransfer, WriteInFactoryModeWritesTheTestDataThenTheMemory) {
  ctx.FactoryEntryText = QString::fromLatin1(entry);
  sim.FactoryEntry = entry;
  ASSERT_TRUE(Write());
  EXPECT_EQ(note.Texts().back(), Text(2005));
  const QList<QByteArray> head = port.Written.mid(0, 11);
  FactoryTestBytes sent{};
  for (int i = 0; i < 32; ++i) sent[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i);
  sent[0] = 0xA0;
  sent[1] = 0xA1;
  const QByteArray s = Bytes(sent);
  EXPECT_EQ(head, QList<QByteArray>({entry, QByteArray::fromHex("02"), Req(0x60), Req(0), Req(16), BlockFrame(0, s.left(16)),
                                     BlockFrame(16, s.mid(16)), "PROGRAM", QByteArray::fromHex("02"), Req(0x60),
                                     WriteFrame(engine.CommData, 256, 16)}));
  EXPECT_EQ(RadioTestBytes(), s);
  EXPECT_EQ(Bytes(ctx.Config.FactoryTestData), s);
}

TEST_F(TestDataTransfer, WriteIsRefusedWhileTheFactoryEntryIsNotSet) {
  for (const QString& setting : {QString(), QStringLiteral("SHORT"), QStringLiteral("NOT 7!!")}) {
    note.Clear();
    ctx.FactoryEntryText = setting;
    EXPECT_FALSE(commands.PrepareWrite());
    EXPECT_EQ(note.Texts(), QStringList({Text(2009)}));
    EXPECT_TRUE(port.Opens.isEmpty());
  }
  // A read in test mode needs no factory entry.
  EXPECT_TRUE(Read());
  EXPECT_EQ(note.Texts().back(), Text(2004));
}

// The second test block goes unanswered after the first was written and confirmed: the retry
// question says that Retry goes on without the test data; the write, in doubt, reads the test data
// back, and the end says which were written (the first block's) and which not, as the radio holds
// them - the second block written when only its answer was lost, not written when the frame was.
TEST_F(TestDataTransfer, RetriedTestWriteReportsWhichTestDataWereWritten) {
  ctx.FactoryEntryText = QString::fromLatin1(entry);
  sim.FactoryEntry = entry;
  const FactoryTestBytes old = [&] {
    FactoryTestBytes bytes{};
    for (int i = 0; i < FactoryTestDataSize; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<uint8_t>(0xA0 + i);
    return bytes;
  }();
  struct Case {
    const char* name;
    bool frameLost;  // the second block's frame never reaches the radio (else only its answer is lost)
  };
  for (const Case c : {Case{"its answer lost", false}, Case{"its frame lost", true}}) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < FactoryTestDataSize; ++i) sim.Memory()[static_cast<std::size_t>(i)] = old[static_cast<std::size_t>(i)];
    port.Written.clear();
    note.Clear();
    port.BeforeWrite = [&](const QByteArray& frame) {
      const bool second = frame.size() == 22 && frame.startsWith(QByteArray::fromHex("570010"));
      if (second && !c.frameLost) sim.Faults.LoseReplies = 1;
      sim.Faults.Silent = second && c.frameLost;
    };
    note.Script({Notifier::Answer::Ok, Notifier::Answer::Retry});
    ASSERT_TRUE(Write());
    const QString testLine = Text(WriteFailureTexts::TestDataPartly).arg("0x0000", "0x000F", "0x0010", "0x001F");
    EXPECT_EQ(note.Texts().mid(1), QStringList({Text(2003) + "\n" + Text(WriteFailureTexts::TestDataRetry),
                                                c.frameLost ? Text(2005) + "\r\n" + testLine : Text(2005)}));
    EXPECT_EQ(RadioTestBytes().mid(2, 14), Bytes(ctx.Config.FactoryTestData).mid(2, 14));
    EXPECT_EQ(RadioTestBytes().mid(16), c.frameLost ? Bytes(old).mid(16) : Bytes(ctx.Config.FactoryTestData).mid(16));
    // After Retry the link is entered in normal mode; no test frame follows.
    const qsizetype end = port.Written.indexOf("END");
    ASSERT_GE(end, 0);
    EXPECT_EQ(port.Written.at(end + 1), QByteArray("PROGRAM"));
    for (qsizetype i = end; i < port.Written.size(); ++i) EXPECT_NE(port.Written.at(i).mid(0, 2), QByteArray::fromHex("5700"));
  }
  EXPECT_EQ(Text(WriteFailureTexts::TestDataPartly).arg("0x0000", "0x000F", "0x0010", "0x001F"),
            "The factory test data from 0x0000 to 0x000F were written; those from 0x0010 to 0x001F were not.");
}

TEST_F(TestDataTransfer, SendAgainWhileTheTestDataAreWrittenIsIgnored) {
  ctx.FactoryEntryText = QString::fromLatin1(entry);
  sim.FactoryEntry = entry;
  // The radio answers the first test write frame with 0x0A instead of 0x06.
  const QByteArray resend(1, static_cast<char>(ResendByte));
  port.Alter = [&](const QByteArray& frame, const QByteArray& back) {
    return frame.size() == 22 && frame.startsWith(QByteArray::fromHex("570000")) ? frame + resend : back;
  };
  note.Script({Notifier::Answer::Ok, Notifier::Answer::Cancel});
  ASSERT_TRUE(Write());
  // Not sent again at once: the time-out asks the retry question, and Cancel fails the write.
  int testFrames = 0;
  for (const QByteArray& f : port.Written) testFrames += f.size() == 22 && f.startsWith(QByteArray::fromHex("570000"));
  EXPECT_EQ(testFrames, 1);
  // Nothing was checked: the first block may have been written, the second was not sent.
  EXPECT_EQ(note.Texts().mid(1),
            QStringList({Text(2003) + "\n" + Text(WriteFailureTexts::TestDataRetry),
                         Text(2007) + "\n" + Text(WriteFailureTexts::TestDataNotWritten).arg("0x0010", "0x001F") + "\n" +
                             Text(WriteFailureTexts::TestDataMaybe).arg("0x0000", "0x000F")}));
  EXPECT_EQ(Text(WriteFailureTexts::TestDataMaybe).arg("0x0000", "0x000F"),
            "The factory test data from 0x0000 to 0x000F may have been written: what became of them could not be checked.");
}

TEST_F(TestDataTransfer, OutsideTestModeNoTestFrameIsSent) {
  ctx.Config.TestModeEnabled = 0;
  ASSERT_TRUE(Write());
  EXPECT_EQ(port.Written.front(), QByteArray("PROGRAM"));
  EXPECT_EQ(port.Written.at(3), WriteFrame(engine.CommData, 256, 16));
}

}  // namespace
