#include "channeledit/ui/channeledit_commands.h"

#include "app/app_context.h"
#include "channeledit/ui/FrmCHBatch.h"
#include "channeledit/ui/FrmCHEdit.h"
#include "mainwindow/ui/frmMain.h"

void BindChannelEditCommands(frmMain& main, AppContext& ctx) {
  // The grid's ">>" column (a double click or Enter on it) has set EditChannelNo; the dialog
  // redraws the channel's row itself.
  main.Dispatcher().Bind(MainCommand::ChannelDialog, [&main, &ctx] {
    FrmCHEdit dialog(ctx, &main, &main);
    dialog.exec();
  });
  // The batch editor redraws the whole grid after every Apply.
  main.Dispatcher().Bind(MainCommand::ChannelBatch, [&main, &ctx] {
    FrmCHBatch dialog(ctx, &main, &main);
    dialog.exec();
  });
}
