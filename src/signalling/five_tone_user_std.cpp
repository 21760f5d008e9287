/*
 * Shows the edit copy's sixteen user-standard tones as Hz texts and applies the range rule when a
 * box is left. On OK it writes each box back into the edit copy in 0.1 Hz.
 */
#include "signalling/five_tone_user_std.h"

#include "app/app_context.h"
#include "app/text_helpers.h"
#include "signalling/five_tone_standards.h"

FiveToneUserStdModel::FiveToneUserStdModel(AppContext& ctx) : ctx_(ctx) {
  Caption = ctx_.Lang.GetLangText(3103);
  const FiveToneUserStd& user = ctx_.Config.EditSettings.FiveToneData.UserStd;
  for (std::size_t d = 0; d < Text1.size(); ++d) Text1[d].Text = UserToneText(user.Tone[d]);
}

QChar FiveToneUserStdModel::ToneKey(QChar ch) { return IsDecimalChar(ch) ? ch : QChar(); }

void FiveToneUserStdModel::BoxLeft(int digit) {
  if (digit < 0 || digit >= static_cast<int>(Text1.size())) return;
  QString& box = Text1[static_cast<std::size_t>(digit)].Text;
  box = UserToneBoxOnLeave(box);
}

void FiveToneUserStdModel::Ok(int focusedBox) {
  // The focused box never received its leave, so the range rule runs on it first.
  BoxLeft(focusedBox);
  FiveToneUserStd& user = ctx_.Config.EditSettings.FiveToneData.UserStd;
  for (std::size_t d = 0; d < Text1.size(); ++d) {
    int16_t value = 0;
    // A box that is no number or does not fit 16 bits keeps its stored tone.
    if (UserToneBoxValue(Text1[d].Text, value)) user.Tone[d] = value;
  }
}
