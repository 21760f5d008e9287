#include "printing/ui/printing_commands.h"

#include "app/app_context.h"
#include "mainwindow/ui/frmMain.h"
#include "printing/ui/FrmPrintList.h"

#include <QPrinter>

#include <memory>

void BindPrintingCommands(frmMain& main, AppContext& ctx) {
  // One printer for the whole run, made at the first print so start-up never waits for the
  // printing system.
  auto printer = std::make_shared<std::unique_ptr<QPrinter>>();
  main.Dispatcher().Bind(MainCommand::FilePrint, [&main, &ctx, printer] {
    if (!*printer) *printer = MakeProgramPrinter();
    FrmPrintList dialog(ctx, **printer, ShowSystemPrintDialog, &main);
    dialog.exec();
  });
}
