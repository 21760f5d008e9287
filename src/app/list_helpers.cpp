/*
 * Implements the drop-down lookups on the ComboList interface. Every search goes through
 * FirstEqual, an exact linear scan that stops at the first match, so duplicate items resolve to
 * the earliest one.
 */
#include "app/list_helpers.h"

#include "app/vb_number.h"

#include <limits>

namespace {

// Index of the first item equal to text, -1 when none is.
int FirstEqual(const ComboList& list, const QString& text) {
  const int count = list.Count();
  for (int i = 0; i < count; ++i) {
    if (list.ItemText(i) == text) return i;
  }
  return -1;
}

}  // namespace

bool ComboValuePlus(const ComboList& list, int16_t& target, int16_t offset) {
  if (list.CurrentIndex() < 0) return false;
  bool ok = false;
  const double value = ToDouble(list.Text(), &ok);
  if (!ok) return false;
  // The rounded value is range-checked before the offset is added, and the sum is checked after.
  // Both checks run in 64 bits, so neither can overflow: an item "32767" with offset 1 returns
  // false and leaves target unchanged.
  const int64_t whole = RoundHalfEven(value);
  if (whole < std::numeric_limits<int16_t>::min() || whole > std::numeric_limits<int16_t>::max()) {
    return false;
  }
  const int64_t sum = whole + offset;
  if (sum < std::numeric_limits<int16_t>::min() || sum > std::numeric_limits<int16_t>::max()) {
    return false;
  }
  target = static_cast<int16_t>(sum);
  return true;
}

QString ComboFindText(const ComboList& list, const QString& text) {
  if (list.Count() == 0) return QString();
  const int index = FirstEqual(list, text);
  return list.ItemText(index >= 0 ? index : 0);
}

void ComboSelectText(ComboList& list, const QString& text) {
  const QString found = ComboFindText(list, text);
  // The found text is looked up again to get back to an index: the first equal item, or item 0
  // when the text was absent.
  list.SetCurrentIndex(found.isEmpty() ? -1 : FirstEqual(list, found));
}

QString ComboListAt(const ComboList& list, int16_t index) {
  const int count = list.Count();
  if (count == 0) return QString();
  return list.ItemText(index >= 0 && index < count ? index : 0);
}

void ComboAddUnique(ComboList& list, const QString& text) {
  if (FirstEqual(list, text) < 0) list.AddItem(text);
}

int16_t ComboIndexOf(const ComboList& list, const QString& text, int16_t defaultIndex) {
  if (list.Count() == 0 || text.isEmpty()) return defaultIndex;
  const int index = FirstEqual(list, text);
  // A list of more than 32767 items does not occur; such an index would not fit the result.
  if (index < 0 || index > std::numeric_limits<int16_t>::max()) return 0;
  return static_cast<int16_t>(index);
}
