// The program's own wiring end to end: the main window's Program menu commands, through the
// radio commands, the modal progress window and the QSerialPort adapter, against the radiosim
// program on a pseudo-terminal.

#include "mainwindow/ui/frmMain.h"
#include "program_commands.h"

#include "app/app_context.h"
#include "app/saved_copy.h"
#include "app/start_templates.h"
#include "app/startup.h"
#include "mainwindow/ui/main_grids.h"
#include "radiolink/ui/radio_commands.h"
#include "app/comm_book_sort.h"
#include "app/port_list.h"
#include "radiolink/qt_reply_timer.h"
#include "radiolink/qt_serial_link.h"

#include "support/fake_notifier.h"
#include "support/program_folders.h"
#include "support/radiosim_process.h"
#include "support/random_config.h"

#include "app/freq_forms.h"

#include <QTableWidget>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A new user's context, and the radiosim program on a pseudo-terminal set as the port.
class ProgramTransfer : public ::testing::Test {
 protected:
  ProgramTransfer() {
    InitMessages(ctx.Messages);
    InitData(ctx.Config, ctx.Bands, StartTemplatesFor(ctx));
  }
  QString StartSim(const QStringList& args) {
    ctx.ComPortNumber = sim.Start(args);
    return ctx.ComPortNumber;
  }
  ProgramFolders folders;
  FakeNotifier notifier;
  AppContext ctx{notifier, folders.Paths()};
  RadioSimProcess sim;
};

TEST_F(ProgramTransfer, WriteThenReadThroughTheMenusAndTheRealPort) {
  ASSERT_FALSE(StartSim({QStringLiteral("--band"), QStringLiteral("0")}).isEmpty());

  // A configuration of many channels, as if opened from a file.
  RandomConfig gen(7);
  ctx.Config = gen.Make(false);
  ctx.Config.BandVariant = 0;
  ctx.Config.RadioData.BandVariant = 0;
  ctx.Bands.SetBandLimits(0);
  SortCommBook(ctx.Config);
  CopyToOldData(ctx.Config);
  const ConfigData written = ctx.Config;

  frmMain window(ctx);
  RadioCommands radio(ctx, &window, &window, &window);
  BindProgramCommands(window, ctx, &radio);

  window.RunCommand(MainCommand::WriteRadio);
  ASSERT_FALSE(notifier.shown.empty());
  EXPECT_EQ(notifier.Texts().back(), ctx.Lang.GetLangText(2005)) << notifier.Texts().join(" | ").toStdString();

  // Forget the channels, then read them back from the radio.
  notifier.Clear();
  InitData(ctx.Config, ctx.Bands, StartTemplates{});
  window.ReShowListByData();
  window.RunCommand(MainCommand::ReadRadio);
  ASSERT_FALSE(notifier.shown.empty());
  EXPECT_EQ(notifier.Texts().back(), ctx.Lang.GetLangText(2004)) << notifier.Texts().join(" | ").toStdString();

  // The read rebuilds the normal channels in ascending channel order.
  const int count = written.RadioData.NormalCHCount;
  ASSERT_EQ(ctx.Config.RadioData.NormalCHCount, count);
  std::vector<FreData> expected(written.NormalChannels.begin(), written.NormalChannels.begin() + count);
  std::sort(expected.begin(), expected.end(), [](const FreData& a, const FreData& b) { return a.CHNo < b.CHNo; });
  const std::vector<FreData> read(ctx.Config.NormalChannels.begin(), ctx.Config.NormalChannels.begin() + count);
  EXPECT_EQ(read, expected);
  // And the grid shows them: the row of the first channel holds its receive frequency.
  ASSERT_GT(count, 0);
  EXPECT_EQ(window.Grids()->CellText(0, expected[0].CHNo, 1), FreDataToShow(expected[0].RxFre.Ascii(), ctx.Bands));
  EXPECT_EQ(ctx.Config.RadioData.CommBook, written.RadioData.CommBook);
  EXPECT_FALSE(IsDataModified(ctx.Config));
  EXPECT_EQ(ctx.Config.DataFileName, QStringLiteral("new.dat"));
  EXPECT_EQ(ctx.Link.CommOperation, CommOpNone);
}

// A radio that never answers, through the Program menu, the progress window and the real serial
// port: the failure says, under its own line, which port was tried, that no port setting got an
// answer, and what to check.
TEST_F(ProgramTransfer, ASilentRadioSaysWhereItTriedAndWhatToCheck) {
  const QString device = StartSim({QStringLiteral("--silent")});
  ASSERT_FALSE(device.isEmpty());
  // The search walks this list only (the machine's own ports would each take seven seconds).
  class OnePort : public PortList {
   public:
    explicit OnePort(QString name) : name_(std::move(name)) {}
    QStringList PortNames() const override { return {name_}; }

   private:
    QString name_;
  } ports(device);

  frmMain window(ctx);
  QtSerialLink port;
  QtReplyTimer timer;
  RadioCommands radio(ctx, &window, &window, &window, port, timer, ports);
  BindProgramCommands(window, ctx, &radio);
  window.RunCommand(MainCommand::ReadRadio);
  ASSERT_FALSE(notifier.shown.empty());
  EXPECT_EQ(notifier.Texts().back(),
            "Reading from the radio failed.\nNo answer from the radio on " + device +
                ", and no port setting got an answer in the search (" + device +
                ": every handshaking mode, 1 and 2 stop bits).\nIs the radio switched on and the cable plugged in? "
                "Choose the cable's port under Settings > Communication Port.");
  EXPECT_EQ(ctx.ComPortNumber, device);
  EXPECT_EQ(ctx.Link.CommOperation, CommOpNone);
}

}  // namespace
