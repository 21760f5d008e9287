#include "channeledit/ui/channeledit_commands.h"

#include "app/app_context.h"
#include "channeledit/ui/FrmCHBatch.h"
#include "channeledit/ui/FrmCHEdit.h"
#include "mainwindow/command_dispatch.h"

void BindChannelEditCommands(CommandDispatcher& dispatcher, AppContext& ctx, MainRedraw& redraw, QWidget* parent) {
  // The grid's ">>" column (a double click or Enter on it) has set EditChannelNo; the dialog
  // redraws the channel's row itself.
  dispatcher.Bind(MainCommand::ChannelDialog, [&ctx, &redraw, parent] {
    FrmCHEdit dialog(ctx, &redraw, parent);
    dialog.exec();
  });
  // The batch editor redraws the whole grid after every Apply.
  dispatcher.Bind(MainCommand::ChannelBatch, [&ctx, &redraw, parent] {
    FrmCHBatch dialog(ctx, &redraw, parent);
    dialog.exec();
  });
}
