/*
 * Turns the dialog row into a language index (row 0 gives 1, row 1 gives 2) and, while help is on,
 * picks that language's help file.
 */
#include "app/language_choice.h"

#include "app/app_context.h"

bool ApplyLanguageChoice(AppContext& ctx, int selectedRow) {
  if (selectedRow != 0 && selectedRow != 1) return false;
  ctx.Lang.SetLanguage(selectedRow + 1);
  if (ctx.HelpEnabled != 0) {
    ctx.HelpFile = ctx.Paths.ReadPath(ctx.Lang.LangIndex == LangTexts::Chinese ? QStringLiteral("TaldrinC.chm")
                                                                               : QStringLiteral("TaldrinE.chm"));
  }
  return true;
}
