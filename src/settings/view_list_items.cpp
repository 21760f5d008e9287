/*
 * Fills and reads the settings lists: runs of number texts, the normal channel numbers, and the
 * clamped index or channel reference read back from a list.
 */
#include "settings/view_list_items.h"

#include "app/text_helpers.h"

#include <algorithm>
#include <vector>

QStringList NumberItems(int first, int last) {
  QStringList items;
  for (int n = first; n <= last; ++n) items << QString::number(n);
  return items;
}

QStringList NormalChannelNumberItems(const ConfigData& cfg) {
  const int count = std::clamp<int>(cfg.RadioData.NormalCHCount, 0, MaxNormalChannels);
  std::vector<int> numbers;
  numbers.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) numbers.push_back(cfg.NormalChannels[static_cast<std::size_t>(i)].CHNo);
  std::sort(numbers.begin(), numbers.end());
  // The numbers are sorted and made unique, so channels 5, 2, 5 give the items "2" and "5".
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  QStringList items;
  for (int n : numbers) items << QString::number(n);
  return items;
}

void SelectItemAt(MemoryComboList& list, int value) {
  const int count = list.Count();
  // An empty list gets no selection, and an out-of-range value selects the first item.
  list.SetCurrentIndex(count == 0 ? -1 : (value >= 0 && value < count ? value : 0));
}

// No selection (-1) is stored as 0.
uint8_t ListPosition(const ComboList& list) { return static_cast<uint8_t>(std::clamp(list.CurrentIndex(), 0, 255)); }

int16_t ChannelReferenceOf(const ComboList& list) {
  // The text holds a one-based channel number, which is made zero-based: "12" gives 11.
  return static_cast<int16_t>(std::clamp<int32_t>(ValOrDefault(list.Text(), 1) - 1, 0, MaxNormalChannels));
}
