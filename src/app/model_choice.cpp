/*
 * Adopts a new band variant only after the user answers OK to a warning in the current language.
 * BandVariant and the band limits are set before newDataFile runs.
 */
#include "app/model_choice.h"

#include "app/app_context.h"

bool ApplyBandVariantChoice(AppContext& ctx, int selectedVariant, const std::function<void()>& newDataFile) {
  if ((selectedVariant != 0 && selectedVariant != 1) || selectedVariant == ctx.Config.BandVariant) return false;
  const int lang = ctx.Lang.LangIndex;
  const Notifier::Answer answer = ctx.Notify.Show(InLang(ctx.Messages.ClearFrequencyText, lang),
                                                  InLang(ctx.Messages.WarningText, lang), Notifier::Icon::Exclamation,
                                                  Notifier::Buttons::OkCancel);
  if (answer != Notifier::Answer::Ok) return false;
  ctx.Config.BandVariant = static_cast<int16_t>(selectedVariant);
  ctx.Bands.SetBandLimits(selectedVariant);
  if (newDataFile) newDataFile();
  return true;
}
