#pragma once
// A ValueWarnings that counts the boxes a check would have shown, and keeps what each range
// warning said it corrected.

#include "app/value_warnings.h"

#include <vector>

class CountingValueWarnings : public ValueWarnings {
 public:
  void NotNumeric() override { ++notNumeric; }

  int rangeWarnings = 0;
  int notNumeric = 0;
  std::vector<CorrectedValue> corrected;

 protected:
  void ShowRangeWarning(const CorrectedValue& value) override {
    ++rangeWarnings;
    corrected.push_back(value);
  }
};
