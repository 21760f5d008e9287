#include "printing/ui/printing_commands.h"

#include "app/app_context.h"
#include "mainwindow/command_dispatch.h"
#include "printing/ui/FrmPrintList.h"

#include <QPrinter>

#include <memory>

void BindPrintingCommands(CommandDispatcher& dispatcher, AppContext& ctx, QWidget* parent) {
  // One printer for the whole run, made at the first print so start-up never waits for the
  // printing system.
  auto printer = std::make_shared<std::unique_ptr<QPrinter>>();
  dispatcher.Bind(MainCommand::FilePrint, [&ctx, parent, printer] {
    if (!*printer) *printer = MakeProgramPrinter();
    FrmPrintList dialog(ctx, **printer, ShowSystemPrintDialog, parent);
    dialog.exec();
  });
}
