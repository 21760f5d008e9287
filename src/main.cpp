// Taldrin: wires the context, the adapters and the windows, and runs the start-up.

#include "app/app_context.h"
#include "app/command_line.h"
#include "storage/file_size_signal.h"
#include "app/startup.h"
#include "app/ui/frmSplash.h"
#include "app/ui/message_box_notifier.h"
#include "mainwindow/ui/frmMain.h"
#include "mainwindow/ui/program_look.h"
#include "mainwindow/ui/start_variables.h"
#include "program_commands.h"
#include "radiolink/factory_entry.h"
#include "radiolink/system_port_list.h"
#include "radiolink/ui/frmLink.h"
#include "radiolink/ui/radio_commands.h"

#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QStringList>

#include <memory>

int main(int argc, char** argv) {
  IgnoreFileSizeSignal();
  // --help, --version and an option nobody knows need no display: answered before the toolkit
  // starts, its own options let through.
  const CommandLine early =
      ParseProgramArguments(argc, argv, QStringLiteral(TALDRIN_VERSION), ToolkitOptions::StillIn);
  if (early.AnswersAtOnce()) return PrintCommandLineAnswer(early);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Taldrin"));
  QApplication::setApplicationVersion(QStringLiteral(TALDRIN_VERSION));
  // Qt has taken out of argc and argv the options it uses (-platform, -style, ...); one it left
  // (an X11 option on another platform) is refused here. The words are read as the system gave
  // them, as before the start.
  const CommandLine commandLine =
      ParseProgramArguments(argc, argv, QStringLiteral(TALDRIN_VERSION), ToolkitOptions::TakenOut);
  if (commandLine.What != CommandLine::Action::Run) return PrintCommandLineAnswer(commandLine);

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

  // A data file named on the command line is opened once the main window shows and the start
  // picture has gone.
  const QString startFile = commandLine.DataFile;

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
    // The data file opens in the main window's own turn of the event loop, once the start picture
    // has closed: its file error then waits for the user like any other message, with no window of
    // the start left to cover or end it. Queued before the start variables, which follow it.
    if (!startFile.isEmpty()) {
      QMetaObject::invokeMethod(
          mainWindow.get(), [&mainWindow, startFile] { mainWindow->OpenNamedFile(startFile); },
          Qt::QueuedConnection);
    }
    ApplyStartVariables(*mainWindow, ctx);
  });
  splash->setAttribute(Qt::WA_DeleteOnClose);
  splash->show();
  splash->repaint();

  StartupAfterSplash(ctx);
  const int result = QApplication::exec();
  notifier.SetParent(nullptr);
  return result;
}
