// Taldrin: wires the context, the adapters and the windows, and runs the start-up.

#include "app/app_context.h"
#include "app/file_size_signal.h"
#include "app/startup.h"
#include "app/ui/frmSplash.h"
#include "app/ui/message_box_notifier.h"
#include "mainwindow/ui/frmMain.h"
#include "mainwindow/ui/program_look.h"
#include "mainwindow/ui/start_popup.h"
#include "program_commands.h"
#include "radiolink/factory_entry.h"
#include "radiolink/system_port_list.h"
#include "radiolink/ui/frmLink.h"
#include "radiolink/ui/radio_commands.h"

#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QStringList>
#include <QTimer>

#include <memory>

int main(int argc, char** argv) {
  IgnoreFileSizeSignal();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Taldrin"));
  QApplication::setApplicationVersion(QStringLiteral(TALDRIN_VERSION));

  MessageBoxNotifier notifier;
  AppContext ctx(notifier, ProgramPaths::FromEnvironment());
  ctx.TestModeMarker = ReadTestModeMarker();
  ctx.FactoryEntryText = ReadFactoryEntrySetting();
  SystemPortList ports([&ctx] { return ctx.ComPortNumber; });
  FirstRunLinkWindow firstRun;
  StartupServices services{ports, &firstRun, QLocale::system().name()};
  // Icon, lists and Qt's own texts before the first window, the first-run window included.
  SelectLanguageByLocale(ctx, services.SystemLocaleName);
  SetUpProgramLook(ctx.Lang.LangIndex);
  if (!StartupBeforeSplash(ctx, services)) return 0;

  // For a look at the running program without a user (screenshots under a virtual display):
  // TALDRIN_AUTOCLOSE_MS closes the main window that many milliseconds after it is shown.
  bool autoCloseOk = false;
  const int autoCloseMs = qEnvironmentVariableIntValue("TALDRIN_AUTOCLOSE_MS", &autoCloseOk);
  // TALDRIN_START_TABLE (0..3) chooses a channel table as the Edit menu would, once shown.
  bool startTableOk = false;
  const int startTable = qEnvironmentVariableIntValue("TALDRIN_START_TABLE", &startTableOk);

  // TALDRIN_START_COMMAND runs one command by its menu item name or tree key ("mnuFileOpen",
  // "Option") once the window is shown, so a dialog can be looked at the same way.
  const QString startCommandName = qEnvironmentVariable("TALDRIN_START_COMMAND");
  MainCommand startCommand = MainCommand::None;
  for (int c = static_cast<int>(MainCommand::None) + 1; c <= static_cast<int>(MainCommand::ChannelDialog); ++c) {
    if (!startCommandName.isEmpty() && CommandName(static_cast<MainCommand>(c)) == startCommandName) {
      startCommand = static_cast<MainCommand>(c);
    }
  }

  // TALDRIN_START_CHANNEL: the grid row the start command's channel dialog shows.
  bool startChannelOk = false;
  const int startChannel = qEnvironmentVariableIntValue("TALDRIN_START_CHANNEL", &startChannelOk);

  // A data file named on the command line is opened once the main window shows.
  const QStringList arguments = QApplication::arguments();
  const QString startFile = arguments.size() > 1 ? arguments.at(1) : QString();

  // The window placement lives with the other per-user settings.
  QSettings placementStore(QStringLiteral("Taldrin"), QStringLiteral("Taldrin"));
  std::unique_ptr<frmMain> mainWindow;
  std::unique_ptr<RadioCommands> radio;  // destroyed before the window it reports to
  auto* splash = new frmSplash(StartPicturePath(ctx), ctx.ModelDisplayName, [&] {
    mainWindow = std::make_unique<frmMain>(ctx, &placementStore);
    notifier.SetParent(mainWindow.get());
    radio = std::make_unique<RadioCommands>(ctx, mainWindow.get(), mainWindow.get(), mainWindow.get());
    BindProgramCommands(*mainWindow, ctx, radio.get());
    mainWindow->show();
    // Every window closes, a dialog opened by the start command too.
    // Nobody is there to answer the save question, so the automatic close never asks it.
    if (autoCloseOk && autoCloseMs > 0) {
      QTimer::singleShot(autoCloseMs, mainWindow.get(), [&mainWindow] {
        mainWindow->CloseWithoutSaveQuestion();
        QApplication::closeAllWindows();
      });
    }
    if (!startFile.isEmpty()) mainWindow->OpenNamedFile(startFile);
    if (startTableOk && startTable >= NormalTable && startTable <= HyperSet2Table) {
      const MainCommand tables[] = {MainCommand::TableNormal, MainCommand::TableLimit, MainCommand::TableHyper1,
                                    MainCommand::TableHyper2};
      mainWindow->RunCommand(tables[startTable]);
    }
    if (startChannelOk && startChannel >= 0 && startChannel <= MaxNormalChannels) {
      ctx.Config.EditChannelNo = static_cast<int16_t>(startChannel);
    }
    if (startCommand != MainCommand::None) {
      QTimer::singleShot(0, mainWindow.get(), [&mainWindow, startCommand] { mainWindow->RunCommand(startCommand); });
    }
    // TALDRIN_START_POPUP drops a list down, a panel list by name or a grid cell's by "row,column".
    if (const QString popup = qEnvironmentVariable("TALDRIN_START_POPUP"); !popup.isEmpty()) {
      QTimer::singleShot(300, mainWindow.get(), [&mainWindow, popup] { OpenStartPopup(*mainWindow, popup); });
    }
  });
  splash->setAttribute(Qt::WA_DeleteOnClose);
  splash->show();
  splash->repaint();

  StartupAfterSplash(ctx);
  const int result = QApplication::exec();
  notifier.SetParent(nullptr);
  return result;
}
