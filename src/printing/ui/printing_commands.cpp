#include "printing/ui/printing_commands.h"

#include "app/app_context.h"
#include "mainwindow/ui/frmMain.h"

void BindPrintingCommands(frmMain& main, AppContext& ctx) {
  (void)main;
  (void)ctx;
}
