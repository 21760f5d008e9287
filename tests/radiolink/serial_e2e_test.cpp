// End to end through the QSerialPort adapter: the engine reads and writes the radiosim program
// on its pseudo-terminal, and the port search finds it when it answers only at two stop bits.

#include "transfer_rig.h"

#include "app/profile_file.h"
#include "app/saved_copy.h"
#include "app/setup_file.h"
#include "radiolink/qt_reply_timer.h"
#include "radiolink/qt_serial_link.h"
#include "app/comm_book_sort.h"
#include "support/config_fixture.h"
#include "support/radiosim_process.h"
#include "support/random_config.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <ctime>

namespace {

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
  QtSerialLink port;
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
// transfer ends at once as a failed port does (port closed, the port error and the failure
// message, the data unchanged), without spinning on the dead line's read errors meanwhile.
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
  // One port error, naming the port and why, and one failure.
  ASSERT_EQ(note.Texts().size(), 3) << note.Texts().join(" | ").toStdString();
  EXPECT_EQ(note.Texts().at(0), InLang(ctx.Messages.ConfirmReadText, 1));
  EXPECT_TRUE(note.Texts().at(1).startsWith(ctx.Lang.GetLangText(2002) + "\n" + device + ": "))
      << note.Texts().at(1).toStdString();
  EXPECT_EQ(note.Texts().at(2), ctx.Lang.GetLangText(2006));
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

}  // namespace
