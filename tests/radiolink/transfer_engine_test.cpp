// The transfer engine driven byte by byte against the simulated radio, with a fake clock.

#include "transfer_rig.h"

#include "app/data_files.h"
#include "app/saved_copy.h"
#include "radiolink/password_check.h"
#include "radiolink/port_failure.h"
#include "app/comm_book_sort.h"
#include "support/random_config.h"

#include <QTemporaryDir>

#include <functional>

namespace {

QByteArray Req(long address) { return ReadRequestFrame(address, 16); }
QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

class TransferEngineTest : public TransferRig {
 protected:
  // A radio holding a random configuration with a good many channels, identified with its band.
  ConfigData PrepareRadio(uint32_t seed) {
    ConfigData config;
    for (;; ++seed) {
      RandomConfig gen(seed);
      config = gen.Make(false);
      if (config.RadioData.NormalCHCount > 100) break;
    }
    SortCommBook(config);
    const CommImage image = Encoded(config, ctx.Bands, codec, note);
    LoadRadio(image);
    sim.Identity.Band = static_cast<uint8_t>(config.BandVariant);
    note.Clear();
    return config;
  }
  // What the coders decode from the radio's memory into the configuration held before: the
  // blocks a read leaves out keep the image's fill pattern.
  ConfigData Decoded(ConfigData config) {
    CommImage image;
    InitCommData(image);
    for (int a = 32; a < CommImage::Size; ++a) image.SetByte(a, sim.Memory()[static_cast<std::size_t>(a)]);
    SkipList skips;
    skips.InitReadSkipList(true, image);
    for (int a = 928; a < CommImage::Size; a += 16) {
      if (skips.SkipAddress(a) != a) image.SetBytes(a, QByteArray(16, '\0'));
    }
    GetAllCommData(image, config, AreaSwitches{false, true}, codec);
    return config;
  }
  // The port error naming ttyUSB0 and why it failed.
  QString PortError(int reasonId) const { return Text(2002) + "\n" + Text(9411).arg("ttyUSB0", Text(reasonId)); }
  // A transfer that failed with its port: one box, the failure, then the port and why.
  QString Failed(int failureId, int reasonId) const { return Text(failureId) + "\n" + Text(9411).arg("ttyUSB0", Text(reasonId)); }
  // The frames written after the first one equal to `frame` (which is included).
  QList<QByteArray> WrittenFrom(const QByteArray& frame, int count) const {
    const qsizetype i = port.Written.indexOf(frame);
    return i < 0 ? QList<QByteArray>() : port.Written.mid(i, count);
  }
};

TEST_F(TransferEngineTest, WholeReadTakesTheRadiosConfiguration) {
  PrepareRadio(11);
  ctx.Config.DataFileName = QStringLiteral("mine.dat");
  ConfigData expected = Decoded(ctx.Config);
  ASSERT_GT(expected.RadioData.NormalCHCount, 0);
  ASSERT_TRUE(Read());
  expected.BandVariant = ctx.Config.BandVariant;
  EXPECT_EQ(ctx.Config.RadioData.SettingsPart, expected.RadioData.SettingsPart);
  EXPECT_EQ(ctx.Config.RadioData.CommBook, expected.RadioData.CommBook);
  EXPECT_EQ(ctx.Config.RadioData.HyperSets, expected.RadioData.HyperSets);
  EXPECT_EQ(ctx.Config.NormalChannels, expected.NormalChannels);
  // Every block the read did not skip is in the image byte for byte.
  for (long a = 32; a <= 32752; a += 16) {
    if (a >= 928 && engine.Skips.SkipAddress(a) != a) continue;
    ASSERT_EQ(engine.CommData.Bytes(static_cast<int>(a), 16),
              QByteArray(reinterpret_cast<const char*>(sim.Memory().data()) + a, 16))
        << "block " << a;
  }
  EXPECT_EQ(note.Texts(), QStringList({InLang(ctx.Messages.ConfirmReadText, 1), Text(2004)}));
  EXPECT_EQ(ctx.Config.DataFileName, QStringLiteral("new.dat"));
  EXPECT_FALSE(IsDataModified(ctx.Config));
  EXPECT_EQ(ctx.Link.CommOperation, CommOpNone);
  EXPECT_FALSE(port.IsOpen());
  EXPECT_EQ(ui.closed, 1);
  EXPECT_EQ(port.Written.front(), QByteArray("PROGRAM"));
  EXPECT_EQ(port.Written.mid(1, 3), QList<QByteArray>({Hex("02"), Req(0x60), Req(0x20)}));
  EXPECT_EQ(port.Written.back(), QByteArray("END"));
  EXPECT_EQ(ui.progress.front(), 0);
}

TEST_F(TransferEngineTest, WholeWriteSendsWhatTheCodersGive) {
  RandomConfig gen(23);
  ctx.Config = gen.Make(false);
  ctx.Bands.SetBandLimits(ctx.Config.BandVariant);
  sim.Identity.Band = static_cast<uint8_t>(ctx.Config.BandVariant);
  const std::array<uint8_t, RadioSim::MemorySize> before = sim.Memory();
  ConfigData sorted = ctx.Config;
  SortCommBook(sorted);
  const CommImage expected = Encoded(sorted, ctx.Bands, codec, note);
  note.Clear();
  ASSERT_TRUE(Write());
  EXPECT_EQ(note.Texts(), QStringList({InLang(ctx.Messages.ConfirmWriteText, 1), Text(2005)}));
  int written = 0;
  for (long a = 256; a <= 32752; a += 16) {
    const bool skipped = engine.Skips.SkipAddress(a) != a;
    const QByteArray radio(reinterpret_cast<const char*>(sim.Memory().data()) + a, 16);
    const QByteArray old(reinterpret_cast<const char*>(before.data()) + a, 16);
    ASSERT_EQ(radio, skipped ? old : expected.Bytes(static_cast<int>(a), 16)) << "block " << a;
    if (!skipped) {
      ++written;
      EXPECT_EQ(CountWritten(WriteFrame(expected, a, 16)), 1) << "block " << a;
    }
  }
  EXPECT_EQ(written, engine.Skips.BlockTotal);
  EXPECT_EQ(ui.progress.back(), 100);
  EXPECT_EQ(ctx.Config.RadioData.CommBook, sorted.RadioData.CommBook);
}

TEST_F(TransferEngineTest, LostBlockIsAskedThreeTimesThenResumedAfterRetry) {
  PrepareRadio(5);
  int lose = 3;
  port.BeforeWrite = [&](const QByteArray& frame) {
    if (frame == Req(0x300) && lose > 0) {
      --lose;
      sim.Faults.LoseReplies = 1;
    }
  };
  std::vector<int64_t> times;
  port.BeforeWrite = [&, inner = port.BeforeWrite](const QByteArray& frame) {
    if (frame == Req(0x300)) times.push_back(clock.Now());
    inner(frame);
  };
  note.Script({Notifier::Answer::Ok, Notifier::Answer::Retry});
  const ConfigData expected = Decoded(ctx.Config);
  ASSERT_TRUE(Read());
  ASSERT_EQ(times.size(), 4u);
  EXPECT_EQ(times[1] - times[0], 300);
  EXPECT_EQ(times[2] - times[1], 300);
  EXPECT_EQ(note.Texts(), QStringList({InLang(ctx.Messages.ConfirmReadText, 1), Text(2003), Text(2004)}));
  // The link is left and entered again; the read goes on with the block that failed.
  EXPECT_EQ(WrittenFrom(QByteArray("END"), 6),
            QList<QByteArray>({"END", "PROGRAM", Hex("02"), Req(0x60), Req(0x300), Req(0x310)}));
  EXPECT_EQ(ctx.Config.NormalChannels, expected.NormalChannels);
}

TEST_F(TransferEngineTest, WrongChecksumEveryTimeFailsAfterTheQuestion) {
  PrepareRadio(5);
  const RadioData before = ctx.Config.RadioData;
  port.BeforeWrite = [&](const QByteArray& frame) { sim.Faults.BadChecksum = frame == Req(0x2400) || frame == Req(0x40); };
  note.Script({Notifier::Answer::Ok, Notifier::Answer::Cancel});
  ASSERT_TRUE(Read());
  EXPECT_EQ(CountWritten(Req(0x40)), 3);
  EXPECT_EQ(note.Texts(), QStringList({InLang(ctx.Messages.ConfirmReadText, 1), Text(2003), Text(2006)}));
  EXPECT_EQ(ctx.Config.RadioData, before);
  EXPECT_FALSE(port.IsOpen());
}

TEST_F(TransferEngineTest, SendAgainIsHonouredAndThenBounded) {
  ctx.Config.RadioData.NormalCHCount = 0;
  sim.Faults.ResendRequests = 2;
  ASSERT_TRUE(Write());
  EXPECT_EQ(note.Texts().back(), Text(2005));
  EXPECT_EQ(CountWritten(WriteFrame(engine.CommData, 0x100, 16)), 3);

  // A radio that never stops asking: three resends, then the retry question.
  note.Clear();
  port.Written.clear();
  sim.Faults.ResendRequests = 1000;
  note.Script({Notifier::Answer::Ok, Notifier::Answer::Cancel});
  ASSERT_TRUE(Write());
  EXPECT_EQ(CountWritten(WriteFrame(engine.CommData, 0x100, 16)), 4);
  // The failure names the block the radio never confirmed.
  EXPECT_EQ(note.Texts(), QStringList({InLang(ctx.Messages.ConfirmWriteText, 1), Text(2003),
                                       Text(2007) + "\n" + Text(WriteFailureTexts::Block).arg("0x0100")}));
}

// The line under a failed write's message names the block by its address and, for a block of a
// channel, that channel as the grid labels its row, in the language of the interface.
TEST_F(TransferEngineTest, UnconfirmedBlockIsNamedWithItsChannel) {
  EXPECT_EQ(UnconfirmedBlockLine(ctx.Lang, ctx.Bands, 0x2AF0),
            "The radio did not confirm the block at 0x2AF0 (channel 88); it and the blocks after it may not be written.");
  EXPECT_EQ(UnconfirmedBlockLine(ctx.Lang, ctx.Bands, 0x0100),
            "The radio did not confirm the block at 0x0100; it and the blocks after it may not be written.");
  struct Case {
    long address;
    QString channel;  // "" for a block of no channel
  };
  const Case cases[] = {
      {0x2000, "channel 1"},       {0x2AE0, "channel 88"},      {0x7EB0, "channel 758"},
      {0x7EC0, "limit channel L1"}, {0x7EE0, "limit channel U1"}, {0x7FF0, "limit channel U5"},
      {0x0540, "band memory 1, channel L-108"}, {0x06B0, "band memory 2, channel R-400"},
      {0x06C0, ""},       {0x1FF0, ""},
      {0x0380, ""},
  };
  for (const Case& c : cases) {
    const QString at = "0x" + QString::number(c.address, 16).toUpper().rightJustified(4, '0');
    EXPECT_EQ(UnconfirmedBlockLine(ctx.Lang, ctx.Bands, c.address),
              c.channel.isEmpty() ? Text(WriteFailureTexts::Block).arg(at)
                                  : Text(WriteFailureTexts::ChannelBlock).arg(at, c.channel));
  }
  ctx.Lang.SetLanguage(LangTexts::Chinese);
  EXPECT_EQ(UnconfirmedBlockLine(ctx.Lang, ctx.Bands, 0x2AF0),
            "对讲机没有确认地址 0x2AF0 处的数据块（信道 88）；该数据块及其后的数据块可能没有写入。");
  EXPECT_EQ(UnconfirmedBlockLine(ctx.Lang, ctx.Bands, 0x06B0),
            "对讲机没有确认地址 0x06B0 处的数据块（频段记忆 2 的信道 R-400）；该数据块及其后的数据块可能没有写入。");
}

// What the read-back found where an answer named another address is said as the bytes show it;
// the block where a write stopped may not be written. A block and its channel are named as in the
// other lines.
TEST_F(TransferEngineTest, AnotherAddressInTheAnswerIsNamedAsAnswered) {
  EXPECT_EQ(MisplacedBlockLine(ctx.Lang, ctx.Bands, 0x2AF0, 0x0CF0, 0x0CF0, 0x0CFF),
            "The radio's answer to the block at 0x2AF0 (channel 88) named another address, 0x0CF0, which this write "
            "does not send: reading back showed that the radio's memory from 0x0CF0 to 0x0CFF now holds that block's "
            "bytes, not the data file's. Read the radio and check them.");
  EXPECT_EQ(MaybeMisplacedBlockLine(ctx.Lang, ctx.Bands, 0x2AF0, 0x0CF4, 0x0D00, 0x0D03),
            "The radio's answer to the block at 0x2AF0 (channel 88) named another address, 0x0CF4, which this write "
            "does not send; the radio's memory from 0x0D00 to 0x0D03 holds the same bytes as that block, so it may "
            "have stored it there. Read the radio and check them.");
  EXPECT_EQ(CheckCutLine(ctx.Lang, ctx.Bands, 0x2AF0),
            "Every block was sent; the check of what was written had reached the block at 0x2AF0 (channel 88), and it "
            "and the blocks after it were not checked.");
  // The retry question after answers that did not match the frame names no other address (an
  // echo is no proof); a test-data write the radio answered with an address among the test data
  // names the calibration bytes it may have changed.
  EXPECT_EQ(UnmatchedRetryQuestion(ctx.Lang, ctx.Bands, 0x2AF0),
            "The radio's answer to the block at 0x2AF0 (channel 88) did not match what was sent. Try again?");
  EXPECT_EQ(MisplacedTestDataLine(ctx.Lang, 0x0001, 16),
            "The radio answered a factory test data block with the address 0x0001, where it may have stored it: the "
            "factory test data from 0x0001 to 0x0010 on the radio may have changed.");
  ctx.Lang.SetLanguage(LangTexts::Chinese);
  EXPECT_EQ(MisplacedBlockLine(ctx.Lang, ctx.Bands, 0x0100, 0x06B4, 0x06B4, 0x06BF),
            "对讲机对地址 0x0100 处的数据块的应答指向了另一个地址 0x06B4（频段记忆 2 的信道 R-400），而本次写入不写这个地址："
            "读回显示对讲机从 0x06B4 至 0x06BF（频段记忆 2 的信道 R-400）处的存储内容现在是这个数据块的数据，"
            "而不是数据文件中的数据。请读取对讲机并核对那里的内容。");
  EXPECT_EQ(UnmatchedRetryQuestion(ctx.Lang, ctx.Bands, 0x2AF0),
            "对讲机对地址 0x2AF0（信道 88）处的数据块的应答与发送的内容不符。是否重试？");
  EXPECT_EQ(CheckCutLine(ctx.Lang, ctx.Bands, 0x0100),
            "所有数据块均已发送；核对写入的数据时进行到地址 0x0100 处的数据块，该数据块及其后的数据块没有核对。");
  EXPECT_EQ(MisplacedTestDataLine(ctx.Lang, 0x0001, 16),
            "对讲机对一个工厂测试数据块应答了地址 0x0001，可能已将其存到那里：对讲机中 0x0001 至 0x0010 的工厂测试数据可能已被改变。");
}

// What one transfer leaves is no part of the next. A block the radio answered with another
// address, still to be written again when the port went: the next write starts clean and sends
// what a clean write sends, in the same order. Answers that could not be read: the next read, of
// a silent radio, says that the radio did not answer.
TEST_F(TransferEngineTest, ANewTransferStartsClean) {
  PrepareRadio(7);
  // The radio answers the block at 0x0110 with the address 0x0100 (a whole frame, its checksum
  // right); the port goes while 0x0100 is written again.
  bool answered = false;
  port.Alter = [&](const QByteArray& frame, const QByteArray& back) {
    if (answered || frame != WriteFrame(engine.CommData, 0x110, 16)) return back;
    answered = true;
    return BlockFrame(0x100, engine.CommData.Bytes(0x110, 16)) + Hex("06");
  };
  port.BeforeWrite = [&](const QByteArray& frame) {
    if (answered && frame == WriteFrame(engine.CommData, 0x100, 16)) port.VanishAtNextDelivery();
  };
  ASSERT_TRUE(Write());
  EXPECT_EQ(note.Texts().back(), Text(2007) + "\n" + PortLostBlockLine(ctx.Lang, ctx.Bands, 0x110) + "\n" +
                                     Text(9411).arg("ttyUSB0", Text(9406)));

  port.Alter = nullptr;
  port.BeforeWrite = nullptr;
  port.Written.clear();
  note.Clear();
  ASSERT_TRUE(Write());
  EXPECT_EQ(note.Texts().back(), Text(2005));
  ASSERT_GE(port.Written.size(), 5);
  EXPECT_EQ(port.Written.mid(0, 5), QList<QByteArray>({"PROGRAM", Hex("02"), Req(0x60), WriteFrame(engine.CommData, 0x100, 16),
                                                       WriteFrame(engine.CommData, 0x110, 16)}));
  EXPECT_EQ(CountWritten(WriteFrame(engine.CommData, 0x100, 16)), 1);
  EXPECT_EQ(ui.progress.back(), 100);

  port.Alter = [](const QByteArray& frame, const QByteArray& back) {
    return back.left(frame.size()) + Hex("FF") + back.mid(frame.size() + 1);
  };
  note.Clear();
  ASSERT_TRUE(Read());
  EXPECT_EQ(note.Texts().back(), Text(2006) + "\n" + SearchUnreadableLines(ctx.Lang, "ttyUSB0", PortFailureTexts::ExpectedModeAck, ports.names));
  port.Alter = nullptr;
  sim.Faults.Silent = true;
  note.Clear();
  ASSERT_TRUE(Read());
  EXPECT_EQ(note.Texts().back(), Text(2006) + "\n" + SearchNoAnswerLines(ctx.Lang, "ttyUSB0", ports.names));
}

// An address the radio answered with is written again once, however often it is answered with
// while it waits: the radio answers the block at 0x0110 with the address 0x0100, then answers that
// rewrite of 0x0100 with other data at 0x0100 as well. The block at 0x0100 is written three times
// (in its turn and twice again), not once more for each answer; the write goes on and succeeds.
TEST_F(TransferEngineTest, AnAddressAnsweredWithAgainIsWrittenAgainOnce) {
  PrepareRadio(7);
  int writesOf100 = 0;
  bool answered = false;
  port.Alter = [&](const QByteArray& frame, const QByteArray& back) {
    if (!answered && frame == WriteFrame(engine.CommData, 0x110, 16)) {
      answered = true;
      return BlockFrame(0x100, engine.CommData.Bytes(0x110, 16)) + Hex("06");
    }
    if (frame == WriteFrame(engine.CommData, 0x100, 16) && ++writesOf100 == 2) {
      return BlockFrame(0x100, engine.CommData.Bytes(0x120, 16)) + Hex("06");
    }
    return back;
  };
  ASSERT_TRUE(Write());
  EXPECT_EQ(note.Texts().back(), Text(2005));
  EXPECT_EQ(CountWritten(WriteFrame(engine.CommData, 0x100, 16)), 3);
  EXPECT_EQ(WrittenFrom(WriteFrame(engine.CommData, 0x110, 16), 5),
            QList<QByteArray>({WriteFrame(engine.CommData, 0x110, 16), WriteFrame(engine.CommData, 0x100, 16),
                               WriteFrame(engine.CommData, 0x100, 16), WriteFrame(engine.CommData, 0x110, 16),
                               WriteFrame(engine.CommData, 0x120, 16)}));
}

// The radio answers every write of the block at 0x0110 with the address 0x0100: once the block's
// attempts have run out, the retry question says that its answers did not match, not that it does
// not answer (nor, unread, where the block went); Cancel ends the write naming the block.
TEST_F(TransferEngineTest, TheRetryQuestionAfterAnotherAddressSaysSo) {
  PrepareRadio(7);
  port.Alter = [&](const QByteArray& frame, const QByteArray& back) {
    if (frame != WriteFrame(engine.CommData, 0x110, 16)) return back;
    return BlockFrame(0x100, engine.CommData.Bytes(0x110, 16)) + Hex("06");
  };
  note.Script({Notifier::Answer::Ok, Notifier::Answer::Cancel});
  ASSERT_TRUE(Write());
  EXPECT_EQ(CountWritten(WriteFrame(engine.CommData, 0x110, 16)), 3);
  EXPECT_EQ(note.Texts().mid(1),
            QStringList({UnmatchedRetryQuestion(ctx.Lang, ctx.Bands, 0x110),
                         Text(2007) + "\n" + UnconfirmedBlockLine(ctx.Lang, ctx.Bands, 0x110)}));
}

// A transfer starts from a new cursor: a step some earlier transfer left counts for nothing. Left
// at the end command's step, a write whose confirmation is open while a stray 0x06 comes in does
// not take it for the end of the write (and report a write that sent nothing as done): the write
// starts with the mode entry and ends once, written.
TEST_F(TransferEngineTest, ATransferStartsFromANewStep) {
  ctx.Config.RadioData.NormalCHCount = 0;
  CopyToOldData(ctx.Config);
  ctx.Link.CommStep = CommSteps::EndFinish;
  ctx.Link.CommAddr = TransferEngine::LastBlockAddress;
  note.WhileShown = [&](const FakeNotifier::Shown& shown) {
    if (shown.buttons != Notifier::Buttons::OkCancel) return;
    port.Inject(Hex("06"));
    port.Deliver();
  };
  ASSERT_TRUE(Write());
  EXPECT_EQ(note.Texts(), QStringList({InLang(ctx.Messages.ConfirmWriteText, 1), Text(2005)}));
  ASSERT_FALSE(port.Written.isEmpty());
  EXPECT_EQ(port.Written.front(), QByteArray("PROGRAM"));
  EXPECT_EQ(CountWritten(WriteFrame(engine.CommData, 0x100, 16)), 1);
}

struct IdentCase {
  const char* name;
  int16_t operation;
  QByteArray model;
  QByteArray version;
  uint8_t band;
  bool killed;
  bool stunned;
  std::vector<int> messages;  // 0 the confirmation; negative: a built-in message
  bool succeeds;
};

TEST_F(TransferEngineTest, AWrongOrBlockedRadioStopsTheTransferWithItsMessage) {
  // -1 model, -2 version, -3 band, -4 killed, -5 stunned
  const std::vector<IdentCase> cases = {
      {"killed write", CommOpWrite, "Brenvik", "V100", 0, true, false, {0, -4, 2007}, false},
      {"stunned write", CommOpWrite, "Brenvik", "V100", 0, false, true, {0, -5, 2007}, false},
      {"killed and stunned write", CommOpWrite, "Brenvik", "V100", 0, true, true, {0, -4, 2007}, false},
      {"killed read", CommOpRead, "Brenvik", "V100", 0, true, false, {0, 2004}, true},
      {"wrong model read", CommOpRead, "Other", "V100", 0, false, false, {0, -1, 2006}, false},
      {"wrong version read", CommOpRead, "Brenvik", "V200", 0, false, false, {0, -2, 2006}, false},
      {"wrong band write", CommOpWrite, "Brenvik", "V100", 1, false, false, {0, -3, 2007}, false},
      {"wrong model and band write", CommOpWrite, "Other", "V100", 1, false, false, {0, -1, -3, 2007}, false},
      {"other band read", CommOpRead, "Brenvik", "V100", 1, false, false, {0, 2004}, true},
  };
  for (const IdentCase& c : cases) {
    SCOPED_TRACE(c.name);
    note.Clear();
    port.Written.clear();
    ctx.Config.BandVariant = 0;
    ctx.Bands.SetBandLimits(0);
    ctx.Config.RadioData.NormalCHCount = 0;
    CopyToOldData(ctx.Config);
    sim.Identity = RadioSimIdentity{c.model, c.band, c.version, 0, c.killed, c.stunned};
    ASSERT_TRUE(c.operation == CommOpRead ? Read() : Write());
    QStringList expected;
    for (int m : c.messages) {
      const BuiltInMessages& b = ctx.Messages;
      switch (m) {
        case 0: expected << InLang(c.operation == CommOpRead ? b.ConfirmReadText : b.ConfirmWriteText, 1); break;
        case -1: expected << InLang(b.ModelWrongText, 1) + "\r\nPC is Brenvik\r\nRadio is " + QString::fromLatin1(c.model); break;
        case -2: expected << InLang(b.VersionWrongText, 1) + "\r\nPC is V100\r\nRadio is " + QString::fromLatin1(c.version); break;
        case -3: expected << InLang(b.BandWrongText, 1); break;
        case -4: expected << InLang(b.RadioKilledText, 1); break;
        case -5: expected << InLang(b.RadioStunnedText, 1); break;
        default: expected << Text(m);
      }
    }
    EXPECT_EQ(note.Texts(), expected);
    if (!c.succeeds) {
      EXPECT_EQ(port.Written.count(Req(0x60)), 0);
      EXPECT_EQ(port.Written.back(), Hex("02"));
    } else {
      EXPECT_EQ(ctx.Config.BandVariant, c.band);
    }
    EXPECT_FALSE(port.IsOpen());
  }
}

// A radio may report any band byte; a read adopts it (the bands follow variant 0 for all but 1),
// and the file saved after the read must open again with the same code.
TEST_F(TransferEngineTest, AnyBandCodeReadIsSavedAndReopened) {
  QTemporaryDir dir;
  const FileErrorReport report{&note, QStringLiteral("file error."), QString()};
  for (const uint8_t band : {uint8_t{2}, uint8_t{255}}) {
    SCOPED_TRACE(static_cast<int>(band));
    PrepareRadio(5);
    sim.Identity.Band = band;
    ASSERT_TRUE(Read());
    ASSERT_EQ(ctx.Config.BandVariant, band);
    EXPECT_EQ(ctx.Bands.RxBandLow[0], 108.0);  // the bands of variant 0
    const QString path = dir.filePath(QStringLiteral("band%1.dat").arg(band));
    ASSERT_TRUE(SaveDataFileAs(ctx.Config, path, report));

    InitData(ctx.Config, ctx.Bands, StartTemplates{});
    note.Clear();
    ASSERT_TRUE(OpenDataFileAt(ctx.Config, ctx.Bands, path, report, nullptr));
    EXPECT_TRUE(note.shown.empty());
    EXPECT_EQ(ctx.Config.BandVariant, band);
    EXPECT_FALSE(IsDataModified(ctx.Config));
  }
}

// The port vanishes in the middle of a read: the transfer ends at once, in one box that says the
// read failed and names the port and why, with the port closed and the data as they were.
TEST_F(TransferEngineTest, AVanishedPortEndsTheTransferAsAFailedPort) {
  PrepareRadio(3);
  const auto before = std::make_unique<RadioData>(ctx.Config.RadioData);
  int blockReads = 0;
  port.BeforeWrite = [&](const QByteArray& frame) {
    if (frame.startsWith('R') && ++blockReads == 4) port.VanishAtNextDelivery();
  };
  ASSERT_TRUE(Read());
  EXPECT_EQ(ctx.Link.CommOperation, CommOpNone);
  EXPECT_FALSE(port.IsOpen());
  EXPECT_EQ(blockReads, 4);
  EXPECT_EQ(note.Texts(), QStringList({InLang(ctx.Messages.ConfirmReadText, 1), Failed(2006, 9406)}));
  EXPECT_EQ(ctx.Config.RadioData, *before);
  EXPECT_EQ(ui.closed, 1);
}

TEST_F(TransferEngineTest, PasswordAskedAndChecked) {
  struct Case {
    const char* name;
    QString entered;
    std::deque<std::optional<QString>> answers;
    int asked;
    int lastText;
  };
  const std::vector<Case> cases = {
      {"typed before", "12", {}, 0, 2004},
      {"right in the dialog", "", {QString("12")}, 1, 2004},
      {"wrong in the dialog", "", {QString("13")}, 1, 2006},
      {"dialog cancelled", "", {std::nullopt}, 1, 2006},
  };
  sim.SetPassword(QByteArray("12\0" "3", 4));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    note.Clear();
    port.Written.clear();
    ui.passwordAsked = 0;
    ctx.EnteredPassword = c.entered;
    ui.passwords = c.answers;
    ASSERT_TRUE(Read());
    EXPECT_EQ(ui.passwordAsked, c.asked);
    EXPECT_EQ(note.Texts().back(), Text(c.lastText));
    if (c.asked == 1 && c.lastText == 2004) {
      // The link starts again from the mode entry and the second password block passes.
      EXPECT_EQ(WrittenFrom(Req(0x60), 6), QList<QByteArray>({Req(0x60), "END", "PROGRAM", Hex("02"), Req(0x60), Req(0x20)}));
    }
  }
}

TEST_F(TransferEngineTest, UnansweredEndStillSucceeds) {
  PrepareRadio(9);
  port.BeforeWrite = [&](const QByteArray& frame) {
    if (frame == "END") sim.Faults.LoseReplies = 1;
  };
  const ConfigData expected = Decoded(ctx.Config);
  ASSERT_TRUE(Read());
  EXPECT_EQ(note.Texts().back(), Text(2004));
  EXPECT_EQ(CountWritten("END"), 1);
  EXPECT_EQ(ctx.Config.NormalChannels, expected.NormalChannels);
}

TEST_F(TransferEngineTest, EmbeddedInformationReadShowsTheInformationAndEnds) {
  const QByteArray serial = "SN-0001-XYZ     ";
  for (int i = 0; i < 16; ++i) sim.Memory()[static_cast<std::size_t>(64 + i)] = static_cast<uint8_t>(serial[i]);
  ASSERT_TRUE(commands.ReadRMGDataFromRadio());
  Run();
  EXPECT_EQ(ui.infoShown, 1);
  EXPECT_TRUE(note.Texts().isEmpty());
  EXPECT_EQ(port.Written.back(), QByteArray("END"));
  EXPECT_EQ(port.Written.at(port.Written.size() - 2), Req(240));

  // A silent radio: three mode entries, then the failure; no search.
  note.Clear();
  port.Written.clear();
  sim.Faults.Silent = true;
  ASSERT_TRUE(commands.ReadRMGDataFromRadio());
  Run();
  EXPECT_EQ(port.Written, QList<QByteArray>({"PROGRAM", "PROGRAM", "PROGRAM"}));
  EXPECT_EQ(note.Texts(), QStringList({Text(2008)}));
  EXPECT_EQ(ui.infoShown, 1);

  // The answers to block 48 lost: the block is asked three times, then the failure; no question.
  note.Clear();
  port.Written.clear();
  sim.Faults.Silent = false;
  port.BeforeWrite = [&](const QByteArray& frame) {
    if (frame == Req(48)) sim.Faults.LoseReplies = 1;
  };
  ASSERT_TRUE(commands.ReadRMGDataFromRadio());
  Run();
  EXPECT_EQ(CountWritten(Req(48)), 3);
  EXPECT_EQ(CountWritten(Req(64)), 0);
  EXPECT_EQ(note.Texts(), QStringList({Text(2008)}));
  EXPECT_EQ(ui.infoShown, 1);
  EXPECT_FALSE(port.IsOpen());
}

TEST_F(TransferEngineTest, PortLostBeforeTheWindowLoadsEndsTheTransfer) {
  ASSERT_TRUE(commands.PrepareRead());
  port.Close();
  port.OpenablePorts = {QStringLiteral("ttyS9")};
  engine.SetProgressView(&ui);
  engine.StartFromProgressLoad();
  EXPECT_EQ(ctx.Link.CommOperation, CommOpNone);
  EXPECT_EQ(ui.closed, 1);
  EXPECT_EQ(note.Texts().mid(1), QStringList({Failed(2006, 9401)}));
  EXPECT_FALSE(timer.IsActive());
}

TEST_F(TransferEngineTest, PortThatCannotBeOpenedStopsTheCommand) {
  port.OpenablePorts = {QStringLiteral("ttyS9")};
  EXPECT_FALSE(commands.PrepareRead());
  EXPECT_EQ(note.Texts(), QStringList({PortError(9401)}));
  EXPECT_EQ(ctx.Link.CommOperation, CommOpNone);
}

TEST_F(TransferEngineTest, CancelledConfirmationChangesNothing) {
  note.Script({Notifier::Answer::Cancel});
  const QString name = ctx.Config.DataFileName;
  EXPECT_FALSE(commands.PrepareRead());
  EXPECT_FALSE(port.IsOpen());
  EXPECT_EQ(ctx.Link.CommOperation, CommOpNone);
  EXPECT_EQ(ctx.Config.DataFileName, name);
  EXPECT_TRUE(port.Written.isEmpty());
}

TEST_F(TransferEngineTest, SaveQuestionBeforeARead) {
  struct Case {
    const char* name;
    Notifier::Answer answer;
    bool saveWorks;
    bool goesOn;
    int saves;
  };
  const std::vector<Case> cases = {
      {"cancel stops", Notifier::Answer::Cancel, true, false, 0},
      {"no goes on", Notifier::Answer::No, true, true, 0},
      {"yes with a save goes on", Notifier::Answer::Yes, true, true, 1},
      {"yes whose save fails stops", Notifier::Answer::Yes, false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    note.Clear();
    files.saves = 0;
    files.saveResult = c.saveWorks;
    ctx.Config.RadioData.SettingsPart.OptionData.LongPressTime = 7;
    ctx.Config.OldRadioData.SettingsPart.OptionData.LongPressTime = 3;
    note.Script({c.answer});
    if (c.goesOn) note.Script({Notifier::Answer::Cancel});
    EXPECT_FALSE(commands.PrepareRead());
    EXPECT_EQ(files.saves, c.saves);
    EXPECT_EQ(note.Texts().front(), ctx.Lang.SectionText("MSG", "9001"));
    // Going on means the confirmation came next (answered Cancel here).
    EXPECT_EQ(note.Texts().size(), c.goesOn ? 2 : 1);
    EXPECT_EQ(note.shown.front().buttons, Notifier::Buttons::YesNoCancel);
    EXPECT_EQ(ctx.Config.RadioData.SettingsPart.OptionData.LongPressTime, 7);
  }
}

TEST_F(TransferEngineTest, FailingEncoderStopsTheWriteBeforeAnyByte) {
  struct Case {
    const char* name;
    std::function<void(ConfigData&)> spoil;
    QString message;
  };
  const std::vector<Case> cases = {
      {"limit channel step", [](ConfigData& c) { c.RadioData.LimitChannels[0].CHUsed = 1; c.RadioData.LimitChannels[0].FreStep = 999; },
       "SetCommDataByFrequencyError\nLimit channel L1, step: the value 999 does not fit (at most 255)."},
      {"DTMF reset time", [](ConfigData& c) { c.RadioData.SettingsPart.DtmfData.ResetTime = 999; },
       "SetCommDataByDTMFError\nDTMF settings, Reset time (s): the value 999 does not fit (at most 255)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InitData(ctx.Config, ctx.Bands, StartTemplates{});
    ctx.Config.RadioData.NormalCHCount = 0;
    // A book out of call-ID order: the write stops before the book's turn, so it stays as it is.
    ctx.Config.RadioData.CommBook[0].CallID.SetAscii("99999");
    ctx.Config.RadioData.CommBook[1].CallID.SetAscii("11111");
    const ConfigData good = ctx.Config;
    c.spoil(ctx.Config);
    const auto book = ctx.Config.RadioData.CommBook;
    note.Clear();
    port.Written.clear();
    EXPECT_FALSE(commands.PrepareWrite());
    EXPECT_EQ(note.Texts().mid(1), QStringList({c.message}));
    EXPECT_TRUE(port.Written.isEmpty());
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(ctx.Link.CommOperation, CommOpNone);
    EXPECT_EQ(ctx.Config.RadioData.CommBook, book);

    // The next write starts normally, and sorts the book on its way.
    ctx.Config = good;
    note.Clear();
    ASSERT_TRUE(Write());
    EXPECT_EQ(note.Texts().back(), Text(2005));
    EXPECT_EQ(ctx.Config.RadioData.CommBook[0].CallID.Raw(), QByteArray("11111"));
  }
}

}  // namespace
