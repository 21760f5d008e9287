#include "app/notifier_value_warnings.h"

#include "app/lang_texts.h"
#include "app/notifier.h"

namespace {
constexpr int16_t RangeWarningText = 2001;
}

void NotifierValueWarnings::RangeWarning() {
  notify_.Show(lang_.GetLangText(RangeWarningText), QString(), Notifier::Icon::Exclamation, Notifier::Buttons::Ok);
}

void NotifierValueWarnings::NotNumeric() {
  notify_.Show(QStringLiteral("Not IsNumeric"), QString(), Notifier::Icon::None, Notifier::Buttons::Ok);
}
