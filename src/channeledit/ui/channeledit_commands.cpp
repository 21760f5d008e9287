#include "channeledit/ui/channeledit_commands.h"

#include "app/app_context.h"
#include "mainwindow/ui/frmMain.h"

void BindChannelEditCommands(frmMain& main, AppContext& ctx) {
  (void)main;
  (void)ctx;
}
