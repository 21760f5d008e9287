/*
 * Sorts the communication book by a key worked out once per entry. Keys and entries are swapped
 * together so they stay paired, and the entry numbers are rewritten afterwards.
 */
#include "app/comm_book_sort.h"

#include "app/text_helpers.h"

#include <utility>

int32_t CommBookSortKey(const FixedText<5>& callId) {
  int32_t key = 0;
  std::size_t length = 0;
  for (char c : callId.bytes) {
    if (c == '\0') break;
    const int digit = HexDigitValue(c == ' ' ? 'A' : c);
    if (digit < 0) return UnreadableCommBookKey;
    key = key * 16 + digit;
    ++length;
  }
  // Example: "12" gives 0x12, padded to 0x12BBB; "1 " gives 0x1ABBB.
  for (; length < callId.bytes.size(); ++length) key = key * 16 + 0xB;  // padded with "B"
  return key;
}

void SortCommBook(std::array<CommBookEntry, CommBookSize>& book) {
  std::array<int32_t, CommBookSize> keys{};
  for (std::size_t i = 0; i < book.size(); ++i) keys[i] = CommBookSortKey(book[i].CallID);
  for (std::size_t i = 0; i + 1 < book.size(); ++i) {
    for (std::size_t j = i + 1; j < book.size(); ++j) {
      if (keys[j] < keys[i]) {
        std::swap(keys[i], keys[j]);
        std::swap(book[i], book[j]);
      }
    }
  }
  for (std::size_t i = 0; i < book.size(); ++i) book[i].BookNo = static_cast<int16_t>(i);
}
