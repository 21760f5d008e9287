#include "signalling/ui/signalling_commands.h"

#include "app/app_context.h"
#include "mainwindow/ui/frmMain.h"

void BindSignallingCommands(frmMain& main, AppContext& ctx) {
  (void)main;
  (void)ctx;
}
