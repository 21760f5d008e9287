/*
 * Registers the DTMF, 2-Tone and 5-Tone dialogs with the main window's command dispatcher. Each
 * command builds a new modal dialog on the stack and runs it until it closes.
 */
#include "signalling/ui/signalling_commands.h"

#include "app/app_context.h"
#include "mainwindow/command_dispatch.h"
#include "signalling/ui/Frm2Tone.h"
#include "signalling/ui/FrmDTMF.h"
#include "signalling/ui/five_tone_command.h"

void BindSignallingCommands(CommandDispatcher& dispatcher, AppContext& ctx, MainRedraw& redraw, QWidget* parent) {
  // ctx and redraw are captured by reference, so they must outlive the dispatcher's bindings.
  dispatcher.Bind(MainCommand::Dtmf, [&ctx, parent] {
    FrmDTMF dialog(ctx, parent);
    dialog.exec();
  });
  dispatcher.Bind(MainCommand::TwoTone, [&ctx, &redraw, parent] {
    Frm2Tone dialog(ctx, &redraw, parent);
    dialog.exec();
  });
  dispatcher.Bind(MainCommand::FiveTone, [&ctx, &redraw, parent] { ShowFiveToneDialog(ctx, redraw, parent); });
}
