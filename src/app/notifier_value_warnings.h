#pragma once
// The value checks' two stock messages shown through the program's Notifier: the range warning
// (language text 2001 of the current language, exclamation icon, OK, no title; under it the line
// that names the corrected field) and the "Not IsNumeric" box (OK, no title).

#include "app/value_warnings.h"

class LangTexts;
class Notifier;

class NotifierValueWarnings : public ValueWarnings {
 public:
  NotifierValueWarnings(Notifier& notify, const LangTexts& lang) : notify_(notify), lang_(lang) {}
  void NotNumeric() override;

 protected:
  void ShowRangeWarning(const CorrectedValue& corrected) override;

 private:
  Notifier& notify_;
  const LangTexts& lang_;
};
