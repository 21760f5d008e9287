#include "settings/ui/settings_commands.h"

#include "app/app_context.h"
#include "mainwindow/ui/frmMain.h"
#include "settings/ui/FrmAlert.h"
#include "settings/ui/FrmOption.h"
#include "settings/ui/FrmScan.h"

void BindSettingsCommands(frmMain& main, AppContext& ctx) {
  (void)main;
  (void)ctx;
  main.Dispatcher().Bind(MainCommand::Options, [&main, &ctx] {
    FrmOption dialog(ctx, &main);
    dialog.exec();
  });
  main.Dispatcher().Bind(MainCommand::Alert, [&main, &ctx] {
    FrmAlert dialog(ctx, &main);
    dialog.exec();
  });
  main.Dispatcher().Bind(MainCommand::Scan, [&main, &ctx] {
    FrmScan dialog(ctx, &main);
    dialog.exec();
  });
}
