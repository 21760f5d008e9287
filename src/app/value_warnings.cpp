/*
 * Saves the hold state on construction and starts holding. The first of Stored or the destructor
 * restores that state, then shows a raised warning or hands it on to an enclosing hold.
 */
#include "app/value_warnings.h"

HeldRangeWarning::HeldRangeWarning(ValueWarnings* warnings, int16_t field, const QString& typed)
    : warnings_(warnings), corrected_{field, typed, QString()} {
  if (!warnings_) return;
  wasHolding_ = warnings_->holding_;
  wasRaised_ = warnings_->raised_;
  warnings_->holding_ = true;
  warnings_->raised_ = false;
}

HeldRangeWarning::~HeldRangeWarning() {
  if (!done_) Show(CorrectedValue{});
}

QString HeldRangeWarning::Stored(const QString& value) {
  corrected_.Stored = value;
  Show(corrected_);
  return value;
}

void HeldRangeWarning::Show(const CorrectedValue& corrected) {
  if (done_ || !warnings_) return;
  done_ = true;
  // Read before the restore, since the saved state would otherwise hide a warning raised during
  // this check.
  const bool raised = warnings_->raised_;
  warnings_->holding_ = wasHolding_;
  warnings_->raised_ = wasRaised_;
  if (!raised) return;
  // Inside another field's check the warning goes on waiting, for that field's line.
  if (wasHolding_) {
    warnings_->raised_ = true;
  } else {
    warnings_->ShowRangeWarning(corrected);
  }
}
