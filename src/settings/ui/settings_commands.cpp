/*
 * Binds each settings command to a dialog built on the stack and run modally with exec, so the
 * dialog is destroyed as soon as it closes.
 */
#include "settings/ui/settings_commands.h"

#include "app/app_context.h"
#include "mainwindow/command_dispatch.h"
#include "settings/ui/FrmAlert.h"
#include "settings/ui/FrmCommuBook.h"
#include "settings/ui/FrmEMG.h"
#include "settings/ui/FrmOption.h"
#include "settings/ui/FrmScan.h"
#include "settings/ui/FrmTestData.h"

void BindSettingsCommands(CommandDispatcher& dispatcher, AppContext& ctx, QWidget* parent) {
  // The lambdas hold ctx by reference and parent as a pointer, so both must outlive the
  // dispatcher's bindings.
  dispatcher.Bind(MainCommand::Options, [&ctx, parent] {
    FrmOption dialog(ctx, parent);
    dialog.exec();
  });
  dispatcher.Bind(MainCommand::Alert, [&ctx, parent] {
    FrmAlert dialog(ctx, parent);
    dialog.exec();
  });
  dispatcher.Bind(MainCommand::Scan, [&ctx, parent] {
    FrmScan dialog(ctx, parent);
    dialog.exec();
  });
  dispatcher.Bind(MainCommand::CommBook, [&ctx, parent] {
    FrmCommuBook dialog(ctx, nullptr, parent);
    dialog.exec();
  });
  dispatcher.Bind(MainCommand::TestData, [&ctx, parent] {
    if (ctx.Config.TestModeEnabled == 0) return;  // the calibration bytes exist for the factory only
    // With null file dialogs, FrmTestData makes its own platform file dialogs.
    FrmTestData dialog(ctx, nullptr, parent);
    dialog.exec();
  });
}

void ShowEmbeddedInfoWindow(const AppContext& ctx, QWidget* parent) {
  FrmEMG dialog(ctx, parent);
  dialog.exec();
}
