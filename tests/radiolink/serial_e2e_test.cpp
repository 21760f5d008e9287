// End to end through the QSerialPort adapter: the engine reads and writes the radiosim program
// on its pseudo-terminal, and the port search finds it when it answers only at two stop bits.

#include "transfer_rig.h"

#include "storage/profile_file.h"
#include "app/saved_copy.h"
#include "app/setup_file.h"
#include "radiolink/qt_reply_timer.h"
#include "radiolink/qt_serial_link.h"
#include "app/comm_book_sort.h"
#include "support/config_fixture.h"
#include "support/pseudo_terminal.h"
#include "support/radiosim_process.h"
#include "support/random_config.h"
#include "radiolink/port_failure.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

// The real serial adapter, keeping every piece the engine writes: what the transfer asked of the
// radio, in order.
class RecordingSerialLink : public QtSerialLink {
 public:
  bool Write(const QByteArray& bytes) override {
    written.push_back(bytes);
    return QtSerialLink::Write(bytes);
  }
  std::vector<QByteArray> written;
};

class SerialEndToEnd : public ::testing::Test {
 protected:
  SerialEndToEnd() : ctx(note, folders.Paths()) {
    InitData(ctx.Config, ctx.Bands, StartTemplates{});
    InitMessages(ctx.Messages);
    engine.SetProgressView(&view);
  }
  // A full configuration: every normal channel in use.
  ConfigData FullConfig() {
    for (uint32_t seed = 1;; ++seed) {
      RandomConfig gen(seed);
      ConfigData config = gen.Make(false);
      if (config.RadioData.NormalCHCount == MaxNormalChannels) {
        SortCommBook(config);
        return config;
      }
    }
  }
  // What a clean write of `config` leaves in an empty radio, the blocks it sends in order, and the
  // image it sends them from. The encoders sort the book of `config` as a write does.
  struct CleanWrite {
    CommImage image;
    QByteArray memory;
    std::vector<long> order;
  };
  CleanWrite CleanWriteOf(ConfigData& config);
  // The port wrote a read of a block the write sends: the write read back what it sent. (The
  // password read, and in factory test mode the test-data reads, are no such read.)
  bool ReadBack(const CleanWrite& clean) const {
    return std::any_of(port.written.begin(), port.written.end(), [&](const QByteArray& piece) {
      return std::any_of(clean.order.begin(), clean.order.end(), [&](long a) { return piece == ReadRequestFrame(a, 16); });
    });
  }
  // A configuration of one or two channels, its book sorted, the band's limits set: a write of a
  // few hundred blocks.
  ConfigData FewChannels() {
    for (uint32_t seed = 1;; ++seed) {
      RandomConfig gen(seed);
      ConfigData config = gen.Make(false);
      if (config.RadioData.NormalCHCount > 0 && config.RadioData.NormalCHCount <= 2) {
        SortCommBook(config);
        ctx.Bands.SetBandLimits(config.BandVariant);
        return config;
      }
    }
  }
  bool StartSim(QStringList args) {
    device = sim.Start(args);
    ctx.ComPortNumber = device;
    ports.names = {device};
    return !device.isEmpty();
  }
  // Runs the transfer on the event loop until it has ended.
  bool RunToEnd(int ms) {
    engine.SetProgressView(&view);
    engine.StartFromProgressLoad();
    // A plain event loop: the port's events are handled as they come (QTest::qWaitFor would
    // sleep between rounds and slow every exchange down).
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
      if (ctx.Link.CommOperation == CommOpNone) loop.quit();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    check.start(20);
    loop.exec();
    return ctx.Link.CommOperation == CommOpNone;
  }

  FakeNotifier note;
  ProgramFolders folders;
  AppContext ctx;
  QTemporaryDir dir;
  RadioSimProcess sim;
  QString device;
  RecordingSerialLink port;
  QtReplyTimer timer;
  InjectedPorts ports;
  LegacyCodec codec{LegacyCodec::Page::Windows1252};
  TransferEngine engine{ctx, TransferServices{port, timer, ports, codec}};
  FakeFiles files;
  TransferCommands commands{ctx, engine, &files};
  FakeTransferUi view{ctx};
};

TEST_F(SerialEndToEnd, WriteThenReadAFullConfiguration) {
  ASSERT_TRUE(dir.isValid());
  const QString memory = dir.filePath("radio.bin");
  ctx.Config = FullConfig();
  ctx.Bands.SetBandLimits(ctx.Config.BandVariant);
  ASSERT_TRUE(StartSim({"--save", memory, "--band", QString::number(ctx.Config.BandVariant)}));
  const ConfigData written = ctx.Config;
  CopyToOldData(ctx.Config);

  ASSERT_TRUE(commands.PrepareWrite());
  ASSERT_TRUE(RunToEnd(60000));
  EXPECT_EQ(note.Texts().back(), ctx.Lang.GetLangText(2005));
  const CommImage sent = engine.CommData;

  // Read it back into a fresh configuration.
  note.Clear();
  InitData(ctx.Config, ctx.Bands, StartTemplates{});
  ASSERT_TRUE(commands.PrepareRead());
  ASSERT_TRUE(RunToEnd(60000));
  EXPECT_EQ(note.Texts().back(), ctx.Lang.GetLangText(2004));
  EXPECT_EQ(ctx.Config.RadioData.NormalCHCount, MaxNormalChannels);
  EXPECT_EQ(ctx.Config.NormalChannels, written.NormalChannels);
  EXPECT_EQ(ctx.Config.RadioData.CommBook, written.RadioData.CommBook);
  for (int a = 256; a < CommImage::Size; a += 16) {
    if (engine.Skips.SkipAddress(a) != a) continue;
    ASSERT_EQ(engine.CommData.Bytes(a, 16), sent.Bytes(a, 16)) << "block " << a;
  }
  ASSERT_TRUE(sim.Stop());
  EXPECT_EQ(ReadWholeFile(memory).mid(256, 16), sent.Bytes(256, 16));
}

TEST_F(SerialEndToEnd, SearchFindsTheRadioAtTwoStopBits) {
  ASSERT_TRUE(StartSim({"--expect-stopbits", "2", "--expect-handshaking", "none"}));
  ctx.ComHandshaking = 0;
  ctx.ComStopBit = 1;
  ctx.Config.RadioData.NormalCHCount = 0;
  CopyToOldData(ctx.Config);
  ASSERT_TRUE(commands.PrepareRead());
  ASSERT_TRUE(RunToEnd(30000));
  EXPECT_EQ(note.Texts().back(), ctx.Lang.GetLangText(2004));
  EXPECT_EQ(ctx.ComStopBit, 2);
  EXPECT_EQ(ctx.ComHandshaking, 0);
  const ProfileFile setup(ctx.Paths.UserPath(SetupFileName));
  EXPECT_EQ(setup.Read(SetupKeys::Section, SetupKeys::ComPort), device);
  EXPECT_EQ(setup.Read(SetupKeys::Section, SetupKeys::Handshaking), "0");
  EXPECT_EQ(setup.Read(SetupKeys::Section, SetupKeys::StopBit), "2");
}

// The radio's end of the line closes after a few blocks, as a cable pulled mid-read: the
// transfer ends at once as a failed port does (port closed, one box that says the read failed
// and names the port and why, the data unchanged), without spinning on the dead line's read
// errors meanwhile.
TEST_F(SerialEndToEnd, AVanishedPortEndsTheTransferWithLittleCpu) {
  ASSERT_TRUE(StartSim({"--hang-up-after", "5"}));
  ctx.Config.RadioData.NormalCHCount = 0;
  CopyToOldData(ctx.Config);
  const auto before = std::make_unique<RadioData>(ctx.Config.RadioData);
  ASSERT_TRUE(commands.PrepareRead());
  // A box is modal: the events that are waiting are handled while it is open, as the port's
  // loss may be.
  note.WhileShown = [](const FakeNotifier::Shown&) { QCoreApplication::processEvents(); };

  const auto cpuSeconds = [] {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
  };
  const double cpuBefore = cpuSeconds();
  QElapsedTimer wall;
  wall.start();
  ASSERT_TRUE(RunToEnd(20000));
  const double cpu = cpuSeconds() - cpuBefore;
  const double elapsed = static_cast<double>(wall.elapsed()) / 1000.0;

  EXPECT_FALSE(port.IsOpen());
  // One box: the read failed, then the port and why.
  ASSERT_EQ(note.Texts().size(), 2) << note.Texts().join(" | ").toStdString();
  EXPECT_EQ(note.Texts().at(0), InLang(ctx.Messages.ConfirmReadText, 1));
  EXPECT_TRUE(note.Texts().at(1).startsWith(ctx.Lang.GetLangText(2006) + "\n" + device + ": "))
      << note.Texts().at(1).toStdString();
  EXPECT_EQ(ctx.Config.RadioData, *before);
  EXPECT_FALSE(IsDataModified(ctx.Config));
  // A spinning loop would burn about as much CPU as time went by.
  EXPECT_LT(cpu, 0.5 * elapsed + 0.2) << "cpu " << cpu << " s in " << elapsed << " s";
  // Nothing is left to keep the loop busy once the transfer has ended.
  const double cpuIdle = cpuSeconds();
  QEventLoop idle;
  QTimer::singleShot(500, &idle, &QEventLoop::quit);
  idle.exec();
  EXPECT_LT(cpuSeconds() - cpuIdle, 0.2);
}

// Where a fault hits: byte k of the request for a block, counted as radiosim counts what it
// receives (from 1): the mode entry, the identification request and the password read come
// first, then the block requests in the order the transfer walks its skip list.
long ByteNumber(int16_t operation, const std::vector<long>& order, long block, int k) {
  const auto at = std::find(order.begin(), order.end(), block);
  EXPECT_NE(at, order.end()) << "block " << block << " is not sent";
  const long index = at - order.begin();
  const long frameLen = operation == CommOpWrite ? 22 : 4;
  return static_cast<long>(ModeEntryFrame().size() + IdentRequestFrame().size() + 4) + frameLen * index + k + 1;
}

// The blocks a write sends, in order (a read walks the same way from the flag area's end).
std::vector<long> WriteOrder(const SkipList& skips) {
  std::vector<long> order;
  for (long a = skips.SkipAddress(256); a <= TransferEngine::LastBlockAddress; a = skips.SkipAddress(a + 16)) order.push_back(a);
  return order;
}

SerialEndToEnd::CleanWrite SerialEndToEnd::CleanWriteOf(ConfigData& config) {
  CleanWrite write;
  InitCommData(write.image);
  EXPECT_TRUE(SetAllCommData(write.image, config, AreaSwitches{ctx.ScanFunEnabled != 0, ctx.AlertFunEnabled != 0},
                             ImageCodingContext{ctx.Bands, codec, note}));
  const RadioSim empty;
  write.memory = QByteArray(reinterpret_cast<const char*>(empty.Memory().data()), RadioSim::MemorySize);
  SkipList skips;
  skips.InitWriteSkipList(config.RadioData, config.NormalChannels);
  write.order = WriteOrder(skips);
  for (long a : write.order) write.memory.replace(a, 16, write.image.Bytes(static_cast<int>(a), 16));
  return write;
}

// radiosim's switches for two changes on the line in the block write `frame`, whose byte 0 is
// byte number `frameStart` of all radiosim receives, that leave its checksum as it was: bit
// `addressBit` of its address and a data bit that moves the sum back. Empty when no data bit can.
QStringList MisplacingFaults(const QByteArray& frame, long frameStart, int addressBit) {
  const MisplacingBits bits = MisplacingBitsOf(frame, addressBit);
  if (bits.DataByte < 0) return {};
  const QString mask = QString::number(bits.Mask, 16).rightJustified(2, '0');
  return {"--corrupt-xor", mask, "--corrupt-byte", QString::number(frameStart + bits.AddressByte), "--corrupt-also",
          QString::number(frameStart + bits.DataByte), mask};
}

// The blocks of `memory` (32 KiB) from `from` on that differ from those of `clean`.
std::vector<long> DifferingBlocks(const QByteArray& memory, const QByteArray& clean, long from = 0) {
  std::vector<long> differing;
  for (long a = from; a < RadioSim::MemorySize; a += 16) {
    if (memory.mid(a, 16) != clean.mid(a, 16)) differing.push_back(a);
  }
  return differing;
}

// A line that loses or changes one byte on its way to the radio. A write either writes every
// block, the radio's memory then being what a clean line leaves, or ends as failed and names the
// block the radio did not confirm; a read reads what the radio holds.
TEST_F(SerialEndToEnd, OneLostOrChangedByteOnTheLineToTheRadio) {
  struct Case {
    const char* name;
    int16_t operation;
    long block;
    int byteInFrame;
    QStringList fault;  // the switch, its byte number appended
    bool succeeds;
  };
  const Case cases[] = {
      {"a lost data byte of a channel's block write", CommOpWrite, 0x2AF0, 11, {"--drop-byte"}, true},
      {"a lost 0x06 at the end of a block write", CommOpWrite, 0x2AF0, 21, {"--drop-byte"}, true},
      {"a changed length byte of a block write", CommOpWrite, 0x2AF0, 3, {"--corrupt-xor", "01", "--corrupt-byte"}, true},
      {"a length byte that swallows the frames after it", CommOpWrite, 0x2AF0, 3,
       {"--corrupt-xor", "FF", "--corrupt-byte"}, false},
      {"a lost address byte of a block read", CommOpRead, 0x2AF0, 2, {"--drop-byte"}, true},
  };
  ConfigData config = FullConfig();
  ctx.Bands.SetBandLimits(config.BandVariant);
  // The radio's memory before: what a write of the configuration leaves in an empty radio.
  const CleanWrite cleanWrite = CleanWriteOf(config);
  const QByteArray& clean = cleanWrite.memory;
  const std::vector<long>& writeOrder = cleanWrite.order;
  ASSERT_TRUE(dir.isValid());
  const QString radioFile = dir.filePath("radio.bin");
  const QString loadFile = dir.filePath("before.bin");
  ASSERT_TRUE(WriteWholeFile(loadFile, clean));

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    note.Clear();
    ctx.Config = config;
    CopyToOldData(ctx.Config);
    const bool write = c.operation == CommOpWrite;
    // A read walks the blocks of the flag area first, then those in use: the block is one of
    // them, with the same place in the order as in a write once the flag area is passed.
    std::vector<long> order = writeOrder;
    if (!write) {
      order.clear();
      for (long a = 32; a < ImageMap::FlagAreaEnd; a += 16) order.push_back(a);
      CommImage before;
      before.SetBytes(0, clean);
      SkipList readSkips;
      readSkips.InitReadSkipList(true, before);
      for (long a : WriteOrder(readSkips)) {
        if (a >= ImageMap::FlagAreaEnd) order.push_back(a);
      }
    }
    QStringList args = c.fault;
    args << QString::number(ByteNumber(c.operation, order, c.block, c.byteInFrame));
    args << "--save" << radioFile << "--band" << QString::number(config.BandVariant);
    if (!write) args << "--load" << loadFile;
    ASSERT_TRUE(StartSim(args));
    ASSERT_TRUE(write ? commands.PrepareWrite() : commands.PrepareRead());
    ASSERT_TRUE(RunToEnd(60000));
    ASSERT_TRUE(sim.Stop());
    const QByteArray radio = ReadWholeFile(radioFile);
    ASSERT_EQ(radio.size(), RadioSim::MemorySize);
    std::vector<long> differing;
    if (!write) {
      EXPECT_EQ(note.Texts().back(), ctx.Lang.GetLangText(2004));
      EXPECT_EQ(ctx.Config.RadioData.NormalCHCount, MaxNormalChannels);
      for (long a : order) {
        if (engine.CommData.Bytes(static_cast<int>(a), 16) != radio.mid(a, 16)) differing.push_back(a);
      }
      EXPECT_EQ(differing, std::vector<long>()) << "blocks read otherwise than the radio holds them";
      EXPECT_EQ(ctx.Config.NormalChannels, config.NormalChannels);
    } else if (c.succeeds) {
      EXPECT_EQ(note.Texts().back(), ctx.Lang.GetLangText(2005));
      EXPECT_EQ(WriteOrder(engine.Skips), writeOrder);
      EXPECT_EQ(DifferingBlocks(radio, clean), std::vector<long>()) << "blocks other than a clean write leaves them";
    } else {
      EXPECT_EQ(note.Texts().back(), ctx.Lang.GetLangText(2007) + "\n" + UnconfirmedBlockLine(ctx.Lang, ctx.Bands, c.block));
    }
  }
}

// Two changes in one block write that leave its checksum as it was: a bit of its address and a
// data bit that moves the sum back. The radio stores the block where the changed address says,
// and the echo shows it so, whether the radio's acknowledgement behind it comes, is lost or comes
// changed; whether its echo comes whole, with a data byte lost or changed on its way back, or
// stalled across the reply time-out. A block stored where the write sends one is written again
// from the image, and the radio ends up holding what a clean write leaves; an address the write
// does not send ends the write as failed, naming the block and that address.
TEST_F(SerialEndToEnd, ABlockWriteTheRadioStoredAtAnotherAddress) {
  ConfigData config = FullConfig();
  ctx.Bands.SetBandLimits(config.BandVariant);
  const CleanWrite cleanWrite = CleanWriteOf(config);
  const CommImage& image = cleanWrite.image;
  const QByteArray& clean = cleanWrite.memory;
  const std::vector<long>& order = cleanWrite.order;
  const auto sent = [&](long a) { return std::find(order.begin(), order.end(), a) != order.end(); };

  // A block whose changed address falls into the area no write ever sends.
  const auto [intoUnsent, unsentBit] = IntoTheUnsentArea(order);
  ASSERT_GE(intoUnsent, 0);
  ASSERT_FALSE(sent(intoUnsent ^ (1L << unsentBit)));

  struct Case {
    const char* name;
    long block;
    int addressBit;  // of the 16-bit address
    bool written;
    QStringList ack;  // what radiosim does with the acknowledgement of the changed frame
    // What the line back does to the echo of byte backByte of the frame ("%1": its number).
    QStringList back = {};
    int backByte = 0;
  };
  const QStringList acknowledged;
  const QStringList ackLost{"--misplaced-ack", "drop"};
  const QStringList ackChanged{"--misplaced-ack", "16"};
  const QStringList echoByteLost{"--echo-drop-byte", "%1"};
  const QStringList echoByteChanged{"--echo-corrupt-byte", "%1", "01"};
  // Longer than the reply time-out (300 ms).
  const QStringList echoStalled{"--stall-byte", "%1", "350"};
  const Case cases[] = {
      {"onto the block before it (channel 88's other block)", 0x2AF0, 4, true, acknowledged},
      {"onto another channel's block, by the address's high byte", 0x2AF0, 9, true, acknowledged},
      {"onto the first block, written long before", 0x0110, 4, true, acknowledged},
      {"into an area no write sends", intoUnsent, unsentBit, false, acknowledged},
      {"onto another channel's block, its acknowledgement lost", 0x2AF0, 9, true, ackLost},
      {"onto another channel's block, its acknowledgement changed", 0x2AF0, 9, true, ackChanged},
      {"into an area no write sends, its acknowledgement lost", intoUnsent, unsentBit, false, ackLost},
      {"into an area no write sends, its acknowledgement changed", intoUnsent, unsentBit, false, ackChanged},
      {"onto another channel's block, a data byte of its echo lost", 0x2AF0, 9, true, acknowledged, echoByteLost, 10},
      {"onto another channel's block, a data byte of its echo changed", 0x2AF0, 9, true, acknowledged, echoByteChanged, 10},
      {"onto another channel's block, its checksum's echo lost and its acknowledgement lost", 0x2AF0, 9, true, ackLost,
       echoByteLost, 20},
      {"into an area no write sends, a data byte of its echo lost", intoUnsent, unsentBit, false, acknowledged,
       echoByteLost, 10},
      {"into an area no write sends, a data byte of its echo changed", intoUnsent, unsentBit, false, acknowledged,
       echoByteChanged, 10},
      {"onto another channel's block, its echo stalled across the time-out", 0x2AF0, 9, true, acknowledged, echoStalled, 11},
      {"onto another channel's block, its echo stalled inside its head", 0x2AF0, 9, true, acknowledged, echoStalled, 2},
      {"onto another channel's block, its echo stalled, its acknowledgement lost", 0x2AF0, 9, true, ackLost, echoStalled, 11},
      {"into an area no write sends, its echo stalled across the time-out", intoUnsent, unsentBit, false, acknowledged,
       echoStalled, 11},
  };
  ASSERT_TRUE(dir.isValid());
  const QString radioFile = dir.filePath("radio.bin");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(sent(c.block));
    const long to = c.block ^ (1L << c.addressBit);
    const QStringList faults =
        MisplacingFaults(WriteFrame(image, c.block, 16), ByteNumber(CommOpWrite, order, c.block, 0), c.addressBit);
    ASSERT_FALSE(faults.isEmpty()) << "no data bit to keep the checksum";

    note.Clear();
    ctx.Config = config;
    CopyToOldData(ctx.Config);
    QFile::remove(radioFile);
    QStringList back = c.back;
    back.replaceInStrings("%1", QString::number(ByteNumber(CommOpWrite, order, c.block, c.backByte)));
    ASSERT_TRUE(StartSim(faults + QStringList{"--save", radioFile, "--band", QString::number(config.BandVariant)} + c.ack + back));
    ASSERT_TRUE(commands.PrepareWrite());
    ASSERT_TRUE(RunToEnd(60000));
    ASSERT_TRUE(sim.Stop());
    const QByteArray radio = ReadWholeFile(radioFile);
    ASSERT_EQ(radio.size(), RadioSim::MemorySize);
    if (c.written) {
      EXPECT_EQ(note.Texts().back(), ctx.Lang.GetLangText(2005));
      EXPECT_EQ(DifferingBlocks(radio, clean), std::vector<long>()) << "blocks other than a clean write leaves them";
    } else {
      // Every block was sent and read back equal before the address the echo named was read.
      EXPECT_EQ(note.Texts().back(), ctx.Lang.GetLangText(2007) + "\n" + MisplacedBlockLine(ctx.Lang, ctx.Bands, c.block, to, to, to + 15));
      EXPECT_EQ(DifferingBlocks(radio, clean), std::vector<long>({to - to % 16}));
    }
  }
}

// The radio's ordinary behaviour and a misplaced block on the pseudo-terminal, through the real
// serial adapter: the key rows of the tables the engine runs with a fake clock
// (line_behaviour_test.cpp). Every answer late past the reply time-out, or one byte of an echo
// changed or lost on its way back: written, the radio holding what a clean write leaves. A block
// stored where no write sends one, its echo stalled across the time-out: failed, naming the block.
TEST_F(SerialEndToEnd, TheRadiosOrdinaryAnswersAndAMisplacedBlock) {
  ConfigData full = FullConfig();
  // Late answers cost time on every block: a configuration of a few channels keeps the write short.
  ConfigData few;
  for (uint32_t seed = 1;; ++seed) {
    RandomConfig gen(seed);
    few = gen.Make(false);
    if (few.RadioData.NormalCHCount > 0 && few.RadioData.NormalCHCount <= 8 && few.BandVariant == full.BandVariant) break;
  }
  SortCommBook(few);
  ctx.Bands.SetBandLimits(full.BandVariant);
  const CleanWrite fullWrite = CleanWriteOf(full);
  const CleanWrite fewWrite = CleanWriteOf(few);
  const long block = 0x2AF0;

  const auto [intoUnsent, unsentBit] = IntoTheUnsentArea(fullWrite.order);
  ASSERT_GE(intoUnsent, 0);
  const QStringList misplacing = MisplacingFaults(WriteFrame(fullWrite.image, intoUnsent, 16),
                                                  ByteNumber(CommOpWrite, fullWrite.order, intoUnsent, 0), unsentBit);
  ASSERT_FALSE(misplacing.isEmpty());
  const auto at = [&](long b, int k) { return QString::number(ByteNumber(CommOpWrite, fullWrite.order, b, k)); };

  struct Case {
    QString name;
    bool fewChannels;
    QStringList faults;
    bool written;
  };
  std::vector<Case> cases = {
      // Past the reply time-out: the answers of one block come behind the next one's echo (a
      // write of about 380 blocks, most of a minute).
      {"every answer 310 ms late", true, {"--answer-delay", "310"}, true},
  };
  for (int k : {0, 2, 3, 11, 20, 21}) {
    cases.push_back({QStringLiteral("byte %1 of an echo changed on its way back").arg(k), false,
                     {"--echo-corrupt-byte", at(block, k), "01"}, true});
  }
  for (int k : {2, 11}) {
    cases.push_back({QStringLiteral("byte %1 of an echo lost on its way back").arg(k), false, {"--echo-drop-byte", at(block, k)}, true});
  }
  cases.push_back({"a misplaced block whose echo stalls 800 ms after two bytes", false,
                   misplacing + QStringList{"--stall-byte", at(intoUnsent, 2), "800"}, false});
  cases.push_back({"a misplaced block whose echo stalls 1500 ms after four bytes", false,
                   misplacing + QStringList{"--stall-byte", at(intoUnsent, 4), "1500"}, false});
  ASSERT_TRUE(dir.isValid());
  const QString radioFile = dir.filePath("radio.bin");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    const ConfigData& config = c.fewChannels ? few : full;
    const CleanWrite& clean = c.fewChannels ? fewWrite : fullWrite;
    note.Clear();
    note.Script({Notifier::Answer::Ok, Notifier::Answer::Cancel});
    ctx.Config = config;
    CopyToOldData(ctx.Config);
    QFile::remove(radioFile);
    ASSERT_TRUE(StartSim(c.faults + QStringList{"--save", radioFile, "--band", QString::number(config.BandVariant)}));
    ASSERT_TRUE(commands.PrepareWrite());
    ASSERT_TRUE(RunToEnd(240000));
    ASSERT_TRUE(sim.Stop());
    const QByteArray radio = ReadWholeFile(radioFile);
    ASSERT_EQ(radio.size(), RadioSim::MemorySize);
    if (c.written) {
      EXPECT_EQ(note.Texts().back(), ctx.Lang.GetLangText(2005));
      EXPECT_EQ(DifferingBlocks(radio, clean.memory), std::vector<long>()) << "blocks other than a clean write leaves them";
    } else {
      const long to = intoUnsent ^ (1L << unsentBit);
      const QString end = note.Texts().back();
      const QString unconfirmed = ctx.Lang.GetLangText(2007) + "\n" + UnconfirmedBlockLine(ctx.Lang, ctx.Bands, intoUnsent) + "\n";
      const QStringList failures = {
          ctx.Lang.GetLangText(2007) + "\n" + MisplacedBlockLine(ctx.Lang, ctx.Bands, intoUnsent, to, to, to + 15),
          unconfirmed + BrokenAnswerLine(ctx.Lang, ctx.Bands, intoUnsent, to),
          unconfirmed + BrokenAnswerLine(ctx.Lang, ctx.Bands, intoUnsent, -1)};
      EXPECT_TRUE(failures.contains(end)) << end.toStdString();
    }
  }
}

// A slow radio: every answer, the handshake's included, comes late - past the reply time-out from
// 300 ms on, up to nearly the three reply times a request has. Each answer is counted to the copy
// it answers, so the write ends written with the radio holding what a clean write leaves: also
// when the radio asks for every block once more ("send again"), when a data byte of a block write
// is lost on the way to it, and in factory test mode, whose test data it then holds as well. A
// write that met nothing but late answers reads nothing back; one that was asked again or lost a
// byte is in doubt and reads back what it sent before it says so.
TEST_F(SerialEndToEnd, ASlowRadioIsWrittenWhole) {
  constexpr int LateBlocks = 10;
  // Every block waits for its late answer: one or two channels keep the write short.
  ConfigData config = FewChannels();
  ConfigData factory = config;
  factory.TestModeEnabled = -1;
  for (std::size_t i = 0; i < factory.FactoryTestData.size(); ++i) factory.FactoryTestData[i] = static_cast<uint8_t>(0x31 + 7 * i);
  const CleanWrite clean = CleanWriteOf(config);
  const CleanWrite cleanFactory = CleanWriteOf(factory);
  // The test data a factory write leaves: the radio keeps its own first two bytes.
  QByteArray testData(reinterpret_cast<const char*>(factory.FactoryTestData.data()), FactoryTestDataSize);
  testData.replace(0, 2, cleanFactory.memory.left(2));
  const QByteArray entry = "QWERTYU";
  // Every block waits for its late answer, a write of a few hundred blocks then takes minutes:
  // the handshake, the first block requests (the password read among them) and the end command
  // are answered late, the block requests after them at once.
  const QStringList late = {"--late-blocks", QString::number(LateBlocks)};

  struct Case {
    QString name;
    bool factoryMode;
    QStringList faults;
    bool readBack;  // the write is in doubt
  };
  std::vector<Case> cases;
  for (int ms : {300, 450, 600, 850}) {
    const QString delay = QString::number(ms);
    cases.push_back({QStringLiteral("every answer %1 ms late").arg(ms), false, {"--answer-delay", delay}, false});
    cases.push_back({QStringLiteral("every answer %1 ms late, every block write refused once").arg(ms), false,
                     {"--answer-delay", delay, "--resend", "1"}, true});
  }
  for (int ms : {310, 450, 800}) {
    cases.push_back({QStringLiteral("factory test mode, every answer %1 ms late").arg(ms), true,
                     {"--answer-delay", QString::number(ms), "--factory-entry", QString::fromLatin1(entry)}, false});
  }
  // (A slow radio that also loses a byte on the way is held by LineBehaviour.AWriteInDoubt... at
  // the engine: on the line of a slow build it can take minutes, each block sent up to three times.)
  ASSERT_TRUE(dir.isValid());
  const QString radioFile = dir.filePath("radio.bin");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    const CleanWrite& expected = c.factoryMode ? cleanFactory : clean;
    note.Clear();
    note.Script({Notifier::Answer::Ok, Notifier::Answer::Cancel});
    ctx.Config = c.factoryMode ? factory : config;
    ctx.FactoryEntryText = c.factoryMode ? QString::fromLatin1(entry) : QString();
    CopyToOldData(ctx.Config);
    port.written.clear();
    QFile::remove(radioFile);
    ASSERT_TRUE(StartSim(c.faults + late + QStringList{"--save", radioFile, "--band", QString::number(config.BandVariant)}));
    ASSERT_TRUE(commands.PrepareWrite());
    ASSERT_TRUE(RunToEnd(120000));
    ASSERT_TRUE(sim.Stop());
    const QByteArray radio = ReadWholeFile(radioFile);
    ASSERT_EQ(radio.size(), RadioSim::MemorySize);
    EXPECT_EQ(note.Texts().back(), ctx.Lang.GetLangText(2005)) << note.Texts().join(" | ").toStdString();
    EXPECT_EQ(DifferingBlocks(radio, expected.memory, 32), std::vector<long>()) << "blocks other than a clean write leaves them";
    if (c.factoryMode) {
      EXPECT_EQ(radio.left(32).toHex(), testData.toHex()) << "the test data";
    }
    EXPECT_EQ(ReadBack(expected), c.readBack);
  }
}

// The real adapter reads what the system holds when it is asked, not only what the event loop has
// handed over: a program that was busy still counts every byte that came meanwhile.
TEST(SerialAdapter, ReadsWhatCameWhileTheProgramWasBusy) {
  PseudoTerminal pty;
  ASSERT_FALSE(pty.Path().isEmpty());
  QtSerialLink link;
  ASSERT_TRUE(link.Open(SerialSettings{pty.Path(), 0, 1}));
  ASSERT_TRUE(pty.Send(QByteArray("PG\x06", 3)));
  // Busy: no event is handled while the bytes arrive.
  const timespec pause{0, 100 * 1000 * 1000};
  nanosleep(&pause, nullptr);
  EXPECT_EQ(link.ReadAll(), QByteArray("PG\x06", 3));
  EXPECT_TRUE(link.IsOpen());
  EXPECT_EQ(link.LastError(), QSerialPort::NoError);
}

// A line back that lags from the first block on (its echo as late as its answers), a slow radio
// whose mode entry's echo loses a byte, and a program that is now and then busy, through the real
// adapter on the pseudo-terminal: written with the radio holding what a clean write leaves, no
// address blamed. (Whether such a write reads back depends on how the simulator's process is
// scheduled beside the rest of a loaded machine; the engine's fake-clock tests hold that a write
// with no doubt reads nothing back.)
TEST_F(SerialEndToEnd, ALaggingLineAndABusyProgramAreWrittenWhole) {
  ConfigData config = FewChannels();
  const CleanWrite clean = CleanWriteOf(config);
  struct Case {
    QString name;
    QStringList faults;
    int busyMs;  // every 700 ms the program does nothing else for this long
  };
  const Case cases[] = {
      // (The password read is block request 1: the lag starts with the first block write and holds
      // for 40 of them.)
      {"the line back 310 ms late from the first block", {"--lag", "310", "2", "40"}, 0},
      {"the line back 310 ms late from the password read", {"--lag", "310", "1", "40"}, 0},
      {"the line back 850 ms late from the mode entry", {"--lag", "850", "0", "10"}, 0},
      {"the line back 850 ms late from the tenth block", {"--lag", "850", "11", "15"}, 0},
      {"every answer 850 ms late, a byte of the mode entry's echo lost",
       {"--answer-delay", "850", "--late-blocks", "10", "--echo-drop-byte", "3"}, 0},
      {"every answer 300 ms late, the program busy 600 ms now and then", {"--answer-delay", "300", "--late-blocks", "10"}, 600},
  };
  ASSERT_TRUE(dir.isValid());
  const QString radioFile = dir.filePath("radio.bin");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    note.Clear();
    note.Script({Notifier::Answer::Ok, Notifier::Answer::Cancel});
    ctx.Config = config;
    CopyToOldData(ctx.Config);
    port.written.clear();
    QFile::remove(radioFile);
    ASSERT_TRUE(StartSim(c.faults + QStringList{"--save", radioFile, "--band", QString::number(config.BandVariant)}));
    QTimer busy;
    QObject::connect(&busy, &QTimer::timeout, [&] {
      const timespec pause{0, static_cast<long>(c.busyMs) * 1000 * 1000};
      nanosleep(&pause, nullptr);
    });
    if (c.busyMs > 0) busy.start(700);
    ASSERT_TRUE(commands.PrepareWrite());
    ASSERT_TRUE(RunToEnd(120000));
    busy.stop();
    ASSERT_TRUE(sim.Stop());
    const QByteArray radio = ReadWholeFile(radioFile);
    ASSERT_EQ(radio.size(), RadioSim::MemorySize);
    for (const QString& text : note.Texts()) EXPECT_FALSE(text.contains("another address")) << text.toStdString();
    EXPECT_EQ(note.Texts().back(), ctx.Lang.GetLangText(2005)) << note.Texts().join(" | ").toStdString();
    EXPECT_EQ(DifferingBlocks(radio, clean.memory), std::vector<long>()) << "blocks other than a clean write leaves them";
    EXPECT_EQ(note.Texts().size(), 2) << "a question asked: " << note.Texts().join(" | ").toStdString();
    if (c.busyMs == 0) {
      EXPECT_FALSE(ReadBack(clean)) << "a write with no doubt reads nothing back";
    }
  }
}

// A write in factory test mode whose second test-data frame changes on the line in an address bit
// and a data bit that keep its checksum: the radio stores it where the changed address says.
// Where the write sends a block anyway, that block is written again from the image once the
// retry question - which says what the radio answered - is answered (the write goes on without
// the test data, and says so), and the radio holds what a clean write leaves; elsewhere the write
// fails, naming the address. Stored among the test data, which are not written again, the end
// names the address and says that the calibration bytes there may have changed, whether the
// question is answered Retry or Cancel.
TEST_F(SerialEndToEnd, ATestDataWriteTheRadioStoredAtAnotherAddress) {
  const QByteArray entry = "QWERTYU";
  ConfigData config = ctx.Config;
  config.TestModeEnabled = -1;
  // Every bit of the test data set: an address bit that goes from 0 to 1 finds a data bit to
  // go the other way.
  config.FactoryTestData.fill(0xFF);
  const CleanWrite cleanWrite = CleanWriteOf(config);
  const std::vector<long>& order = cleanWrite.order;
  const auto sent = [&](long a) { return std::find(order.begin(), order.end(), a) != order.end(); };
  const long testBlock = 0x0010;
  // Entry, identification request, password read, the two test-data reads, then the test-data
  // writes: the byte number of byte 0 of the test-data write at `block`.
  const auto frameStart = [](long block) { return 7 + 1 + 4 + 4 + 4 + 22 * (block / 16) + 1; };
  // The data of the test-data write at `block`: the write keeps the radio's own bytes 0 and 1,
  // which a fresh radiosim holds as 00.
  const auto testData = [](long block) {
    QByteArray data(16, '\xFF');
    if (block == 0) data[0] = data[1] = '\0';
    return data;
  };
  int sentBit = -1;
  int unsentBit = -1;
  for (int bit = 8; bit < 15; ++bit) {
    int& pick = sent(testBlock ^ (1L << bit)) ? sentBit : unsentBit;
    if (pick < 0) pick = bit;
  }
  ASSERT_GE(sentBit, 0);
  ASSERT_GE(unsentBit, 0);
  struct Case {
    const char* name;
    long block;
    int addressBit;
    bool written;
    QStringList ack;
    Notifier::Answer answer = Notifier::Answer::Retry;  // to the retry question
  };
  const Case cases[] = {
      {"onto a block the write sends", testBlock, sentBit, true, {}},
      {"onto a block the write sends, its acknowledgement lost", testBlock, sentBit, true, {"--misplaced-ack", "drop"}},
      {"onto an address the write does not send", testBlock, unsentBit, false, {}},
      {"onto an address the write does not send, its acknowledgement lost", testBlock, unsentBit, false,
       {"--misplaced-ack", "drop"}},
      // The first test-data frame stored as the second: the test data are reported as not
      // written, as for any test-data step that fails; the memory is written as clean.
      {"onto the other test-data block", 0x0000, 4, true, {}},
      // Stored one byte on: calibration bytes 0x0001 .. 0x0010 changed.
      {"one byte on among the test data", 0x0000, 0, true, {}},
      {"one byte on among the test data, the question cancelled", 0x0000, 0, false, {}, Notifier::Answer::Cancel},
  };
  ASSERT_TRUE(dir.isValid());
  const QString radioFile = dir.filePath("radio.bin");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const long to = c.block ^ (1L << c.addressBit);
    const QStringList faults = MisplacingFaults(BlockFrame(c.block, testData(c.block)), frameStart(c.block), c.addressBit);
    ASSERT_FALSE(faults.isEmpty()) << "no data bit to keep the checksum";
    note.Clear();
    ctx.Config = config;
    ctx.FactoryEntryText = QString::fromLatin1(entry);
    CopyToOldData(ctx.Config);
    QFile::remove(radioFile);
    ASSERT_TRUE(StartSim(faults + QStringList{"--factory-entry", entry, "--save", radioFile, "--band",
                                     QString::number(config.BandVariant)} +
                         c.ack));
    // The write, then the answer to the question the test-data step asks when it may go on.
    const bool among = to + 16 <= 32;
    const bool unsent = !c.written && !among;
    note.Script({Notifier::Answer::Ok, c.answer});
    ASSERT_TRUE(commands.PrepareWrite());
    ASSERT_TRUE(RunToEnd(60000));
    ASSERT_TRUE(sim.Stop());
    const QByteArray radio = ReadWholeFile(radioFile);
    ASSERT_EQ(radio.size(), RadioSim::MemorySize);
    // The question says that Retry goes on without the test data; the end says which were written:
    // none when the first block went astray, the first block's when the second did.
    const QString question = UnmatchedRetryQuestion(ctx.Lang, ctx.Bands, c.block) + "\n" +
                             ctx.Lang.GetLangText(WriteFailureTexts::TestDataRetry);
    const QString amongLine = among ? MisplacedTestDataLine(ctx.Lang, to, 16) : QString();
    const QString leftOut = c.block == 0 ? ctx.Lang.GetLangText(2010)
                                         : ctx.Lang.GetLangText(WriteFailureTexts::TestDataPartly)
                                               .arg("0x0000", "0x000F", "0x0010", "0x001F");
    if (c.written) {
      EXPECT_EQ(note.Texts().mid(1),
                QStringList({question, ctx.Lang.GetLangText(2005) + "\r\n" + leftOut + (among ? "\r\n" + amongLine : QString())}));
      // The test data are the radio's own business here; the memory after them is the point.
      EXPECT_EQ(DifferingBlocks(radio, cleanWrite.memory, 32), std::vector<long>()) << "blocks other than a clean write leaves them";
      if (to + 16 <= 32) {
        // Stored among the test data, which are not written again: the radio keeps the frame
        // as it arrived (its third data byte changed with the address).
        QByteArray stored = testData(c.block);
        stored[2] = static_cast<char>(stored.at(2) ^ (1 << (c.addressBit % 8)));
        EXPECT_EQ(radio.mid(to, 16).toHex(), stored.toHex());
      }
    } else if (!unsent) {
      // The failed write says what became of the test data: the second block was not sent, the
      // first may have been written.
      EXPECT_EQ(note.Texts().mid(1),
                QStringList({question, ctx.Lang.GetLangText(2007) + "\n" + amongLine + "\n" +
                                           ctx.Lang.GetLangText(WriteFailureTexts::TestDataNotWritten).arg("0x0010", "0x001F") +
                                           "\n" + ctx.Lang.GetLangText(WriteFailureTexts::TestDataMaybe).arg("0x0000", "0x000F")}));
    } else {
      // The first test block was confirmed; the second, its echo naming an address the write does
      // not send, is asked about as any test-data step that fails; the write goes on without it,
      // reads back what it sent and the address the echo named, finds the block there and says
      // so, with what became of the test data.
      EXPECT_EQ(note.Texts().mid(1),
                QStringList({question, ctx.Lang.GetLangText(2007) + "\n" + MisplacedBlockLine(ctx.Lang, ctx.Bands, c.block, to, to, to + 15) +
                                           "\n" + leftOut}));
      EXPECT_EQ(DifferingBlocks(radio, cleanWrite.memory, 32), std::vector<long>({to - to % 16}));
    }
  }
}

// The cable is pulled while a write is under way: one box after the confirmation says the write
// failed; where it stopped, that this block may or may not be on the radio and the ones after it
// were not written; every block the radio answered with another address that was still to be
// written again; and the port and why it was lost. Lost before the first block, only the port
// and why follow the failure.
TEST_F(SerialEndToEnd, ACablePulledDuringAWriteSaysWhereTheWriteStopped) {
  ConfigData config = FullConfig();
  ctx.Bands.SetBandLimits(config.BandVariant);
  const CleanWrite cleanWrite = CleanWriteOf(config);
  const std::vector<long>& order = cleanWrite.order;
  const long block = 0x2AF0;
  const long elsewhere = block ^ (1L << 9);  // another channel's block, which the write sends
  const auto at = std::find(order.begin(), order.end(), block);
  ASSERT_NE(at, order.end());
  ASSERT_NE(std::find(order.begin(), order.end(), elsewhere), order.end());
  // The password read is the first block request; channel 88's block is request `request`.
  const long request = 1 + (at - order.begin()) + 1;
  struct Case {
    const char* name;
    QStringList faults;
    long hangUpAt;  // the block request the line goes with
    QStringList lines;  // between the failure and the port
  };
  const Case cases[] = {
      {"at channel 88's block", {}, request, {PortLostBlockLine(ctx.Lang, ctx.Bands, block)}},
      {"at the password read, before the first block", {}, 1, {}},
      {"while the block the radio answered with another address is written again",
       MisplacingFaults(WriteFrame(cleanWrite.image, block, 16), ByteNumber(CommOpWrite, order, block, 0), 9),
       request + 1,
       {PortLostBlockLine(ctx.Lang, ctx.Bands, block)}},
  };
  EXPECT_EQ(PortLostBlockLine(ctx.Lang, ctx.Bands, block),
            "The write stopped at the block at 0x2AF0 (channel 88): the communication port was lost. That block may "
            "or may not be on the radio, and the ones after it were not written; a new write sends them.");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    note.Clear();
    ctx.Config = config;
    CopyToOldData(ctx.Config);
    ASSERT_TRUE(StartSim(c.faults + QStringList{"--hang-up-at", QString::number(c.hangUpAt), "--band",
                                                QString::number(config.BandVariant)}));
    ASSERT_TRUE(commands.PrepareWrite());
    note.WhileShown = [](const FakeNotifier::Shown&) { QCoreApplication::processEvents(); };
    ASSERT_TRUE(RunToEnd(60000));
    note.WhileShown = nullptr;
    ASSERT_TRUE(sim.Stop());

    EXPECT_FALSE(port.IsOpen());
    ASSERT_EQ(note.Texts().size(), 2) << note.Texts().join(" | ").toStdString();
    EXPECT_EQ(note.Texts().at(0), InLang(ctx.Messages.ConfirmWriteText, 1));
    const QString stopped = QStringList(QStringList{ctx.Lang.GetLangText(2007)} + c.lines).join("\n") + "\n";
    // The port and why, as the system told it: the device went away or reading or writing it failed.
    QStringList expected;
    for (const QSerialPort::SerialPortError e : {QSerialPort::ResourceError, QSerialPort::ReadError, QSerialPort::WriteError}) {
      expected << stopped + PortFailureLine(ctx.Lang, device, e);
    }
    EXPECT_TRUE(expected.contains(note.Texts().at(1))) << note.Texts().at(1).toStdString();
  }
}

}  // namespace
