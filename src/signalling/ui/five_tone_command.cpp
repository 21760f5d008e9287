#include "signalling/ui/five_tone_command.h"

#include "app/app_context.h"
#include "mainwindow/ui/frmMain.h"
#include "signalling/ui/Frm5Tone.h"

void ShowFiveToneDialog(frmMain& main, AppContext& ctx) {
  Frm5Tone dialog(ctx, &main, &main);
  dialog.exec();
}
