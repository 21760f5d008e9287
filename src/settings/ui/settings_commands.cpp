#include "settings/ui/settings_commands.h"

#include "app/app_context.h"
#include "mainwindow/ui/frmMain.h"

void BindSettingsCommands(frmMain& main, AppContext& ctx) {
  (void)main;
  (void)ctx;
}
