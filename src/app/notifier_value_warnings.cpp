/*
 * Builds the warning texts from language entries of the current language and shows them through
 * the Notifier.
 */
#include "app/notifier_value_warnings.h"

#include "app/lang_texts.h"
#include "app/notifier.h"

namespace {
constexpr int16_t RangeWarningText = 2001;
}

void NotifierValueWarnings::ShowRangeWarning(const CorrectedValue& corrected) {
  QString text = lang_.GetLangText(RangeWarningText);
  // Field 0 names no field. Any other value fills the line text's placeholders with the field's
  // language text, the typed value and the stored value, in that order.
  if (corrected.Field != 0) {
    text += QLatin1Char('\n') + lang_.GetLangText(CorrectedFieldTexts::Line)
                                    .arg(lang_.GetLangText(corrected.Field), corrected.Typed, corrected.Stored);
  }
  notify_.Show(text, QString(), Notifier::Icon::Exclamation, Notifier::Buttons::Ok);
}

void NotifierValueWarnings::NotNumeric() {
  notify_.Show(QStringLiteral("Not IsNumeric"), QString(), Notifier::Icon::None, Notifier::Buttons::Ok);
}
