#include "settings/ui/settings_commands.h"

#include "app/app_context.h"
#include "mainwindow/ui/frmMain.h"
#include "settings/ui/FrmAlert.h"
#include "settings/ui/FrmCommuBook.h"
#include "settings/ui/FrmOption.h"
#include "settings/ui/FrmScan.h"
#include "settings/ui/FrmTestData.h"

void BindSettingsCommands(frmMain& main, AppContext& ctx) {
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
  main.Dispatcher().Bind(MainCommand::CommBook, [&main, &ctx] {
    FrmCommuBook dialog(ctx, nullptr, &main);
    dialog.exec();
  });
  main.Dispatcher().Bind(MainCommand::TestData, [&main, &ctx] {
    if (ctx.Config.TestModeEnabled == 0) return;  // the calibration bytes exist for the factory only
    FrmTestData dialog(ctx, nullptr, &main);
    dialog.exec();
  });
}
