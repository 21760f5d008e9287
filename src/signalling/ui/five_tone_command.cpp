/*
 * Runs the 5-Tone dialog modally until it closes; its result is not used.
 */
#include "signalling/ui/five_tone_command.h"

#include "app/app_context.h"
#include "signalling/ui/Frm5Tone.h"

void ShowFiveToneDialog(AppContext& ctx, MainRedraw& redraw, QWidget* parent) {
  Frm5Tone dialog(ctx, &redraw, parent);
  dialog.exec();
}
