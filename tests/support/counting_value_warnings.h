#pragma once
// A ValueWarnings that counts the boxes a check would have shown.

#include "app/value_warnings.h"

class CountingValueWarnings : public ValueWarnings {
 public:
  void RangeWarning() override { ++rangeWarnings; }
  void NotNumeric() override { ++notNumeric; }

  int rangeWarnings = 0;
  int notNumeric = 0;
};
