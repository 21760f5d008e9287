#pragma once
// The two stock messages of the value checks: the range warning that a corrected value shows
// (language text 2001, exclamation icon, OK, no title) and the "Not IsNumeric" box of the
// frequency forms. Checks call these; the application wires them to its Notifier.

class ValueWarnings {
 public:
  virtual ~ValueWarnings() = default;
  virtual void RangeWarning() = 0;
  virtual void NotNumeric() = 0;
};
