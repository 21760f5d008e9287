#pragma once
// The communication book in call-ID order, renumbered 0..99.

#include "app/config_data.h"

#include <array>
#include <cstdint>

// The sort key of a call ID: blanks become "A", the text is cut at its first NUL and padded with
// "B" to five characters, and read as a hexadecimal number. So five-digit IDs sort by value, a
// shorter ID after the longer ones it begins, an empty ID (BBBBB) after every ID. An ID holding
// anything else gets a key above every readable one: it sorts last instead of failing the sort.
int32_t CommBookSortKey(const FixedText<5>& callId);
// The key of an ID that cannot be read as a hexadecimal number.
inline constexpr int32_t UnreadableCommBookKey = 0x100000;  // above FFFFF, the highest readable key

// Orders the entries by key (an exchange sort, so equal keys need not keep their order) and sets
// each entry's number to its new position; IDs and names move with their entries unchanged.
void SortCommBook(std::array<CommBookEntry, CommBookSize>& book);
inline void SortCommBook(ConfigData& cfg) { SortCommBook(cfg.RadioData.CommBook); }
