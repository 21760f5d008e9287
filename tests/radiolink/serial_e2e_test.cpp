// End to end through the QSerialPort adapter: the engine reads and writes the radiosim program
// on its pseudo-terminal, and the port search finds it when it answers only at two stop bits.

#include "transfer_rig.h"

#include "app/profile_file.h"
#include "app/saved_copy.h"
#include "app/setup_file.h"
#include "radiolink/qt_reply_timer.h"
#include "radiolink/qt_serial_link.h"
#include "settings/comm_book_sort.h"
#include "support/config_fixture.h"
#include "support/radiosim_process.h"
#include "support/random_config.h"

#include <QTemporaryDir>
#include <QEventLoop>
#include <QTimer>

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

}  // namespace
