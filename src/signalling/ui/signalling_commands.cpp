#include "signalling/ui/signalling_commands.h"

#include "app/app_context.h"
#include "mainwindow/ui/frmMain.h"
#include "signalling/ui/Frm2Tone.h"
#include "signalling/ui/FrmDTMF.h"
#include "signalling/ui/five_tone_command.h"

void BindSignallingCommands(frmMain& main, AppContext& ctx) {
  main.Dispatcher().Bind(MainCommand::Dtmf, [&main, &ctx] {
    FrmDTMF dialog(ctx, &main);
    dialog.exec();
  });
  main.Dispatcher().Bind(MainCommand::TwoTone, [&main, &ctx] {
    Frm2Tone dialog(ctx, &main, &main);
    dialog.exec();
  });
  main.Dispatcher().Bind(MainCommand::FiveTone, [&main, &ctx] { ShowFiveToneDialog(main, ctx); });
}
