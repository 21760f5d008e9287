#pragma once
// The two stock messages of the value checks: the range warning that a corrected value shows
// (language text 2001, exclamation icon, OK, no title) and the "Not IsNumeric" box of the
// frequency forms. Checks call these; the application wires them to its Notifier.
//
// The range warning says on a second line what it changed: the field, the value typed and the
// value stored ("RX 999 → 523.00000"). The check that raises it does not know the field, and the
// value stored is known only once the check is done, so the code that stores a field holds the
// warning back for the time of its check (HeldRangeWarning) and shows it with that line.

#include <QString>

#include <cstdint>

// Language texts of the corrected field's line.
namespace CorrectedFieldTexts {
inline constexpr int16_t Line = 9520;  // "%1 %2 → %3": field, value typed, value stored
inline constexpr int16_t Rx = 9521;
inline constexpr int16_t Tx = 9522;
inline constexpr int16_t Offset = 9523;
inline constexpr int16_t Tv = 9524;
}  // namespace CorrectedFieldTexts

// What a range check corrected; Field 0 when no field was named.
struct CorrectedValue {
  int16_t Field = 0;  // the field's language text (CorrectedFieldTexts)
  QString Typed;
  QString Stored;
  bool operator==(const CorrectedValue&) const = default;
};

class ValueWarnings {
 public:
  virtual ~ValueWarnings() = default;
  // A check corrected a value: the warning shows now, or, while a field's check holds it, once
  // the field's value is stored.
  void RangeWarning() {
    if (holding_) {
      raised_ = true;
    } else {
      ShowRangeWarning(CorrectedValue{});
    }
  }
  virtual void NotNumeric() = 0;

 protected:
  // Shows the range warning with the line that names what was corrected (none for Field 0).
  virtual void ShowRangeWarning(const CorrectedValue& corrected) = 0;

 private:
  friend class HeldRangeWarning;
  bool holding_ = false;
  bool raised_ = false;
};

// Holds the range warning back while the typed value of one field is checked; Stored then shows
// it, when a check raised it, with the field, the typed value and the stored value. One that is
// never released still shows when the scope ends, without the line.
class HeldRangeWarning {
 public:
  HeldRangeWarning(ValueWarnings* warnings, int16_t field, const QString& typed);
  ~HeldRangeWarning();
  HeldRangeWarning(const HeldRangeWarning&) = delete;
  HeldRangeWarning& operator=(const HeldRangeWarning&) = delete;

  // The field keeps `value`; returns it, so a check and its store read as one expression.
  QString Stored(const QString& value);

 private:
  void Show(const CorrectedValue& corrected);

  ValueWarnings* warnings_;
  CorrectedValue corrected_;
  bool wasHolding_ = false;
  bool wasRaised_ = false;
  bool done_ = false;
};
