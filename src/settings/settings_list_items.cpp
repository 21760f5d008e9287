/*
 * Provides shared helpers that build list items and turn a list's choice into the byte or channel
 * reference that is stored.
 */
#include "settings/settings_list_items.h"

#include "app/text_helpers.h"

#include <algorithm>
#include <vector>

QStringList NumberItems(int first, int last) {
  QStringList items;
  for (int n = first; n <= last; ++n) items << QString::number(n);
  return items;
}

QStringList NormalChannelNumberItems(const ConfigData& cfg) {
  // The count is clamped to 0..MaxNormalChannels, so a negative count yields an empty list.
  const auto count = static_cast<std::size_t>(std::clamp<int>(cfg.RadioData.NormalCHCount, 0, MaxNormalChannels));
  std::vector<int> numbers;
  numbers.reserve(count);
  for (std::size_t i = 0; i < count; ++i) numbers.push_back(cfg.NormalChannels[i].CHNo);
  // The numbers are sorted as integers before they become text, so 9 precedes 10, and a number
  // used twice appears once.
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  QStringList items;
  for (int n : numbers) items << QString::number(n);
  return items;
}

bool ChooseItem(DialogList& list, int index) {
  if (!list.Holds(index)) return false;
  list.Index = index;
  return true;
}

// A position of -1 (no choice) stores 0, and positions above 255 store 255.
uint8_t ListPosition(const DialogList& list) { return static_cast<uint8_t>(std::clamp(list.Position(), 0, 255)); }

int16_t ChannelReferenceOf(const DialogList& list) {
  // For example, "10" becomes 9, and the result is held within 0..MaxNormalChannels.
  return static_cast<int16_t>(std::clamp<int32_t>(ValOrDefault(list.Text(), 1) - 1, 0, MaxNormalChannels));
}
