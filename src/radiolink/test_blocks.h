#pragma once
// The factory test data travel as two blocks of 16 bytes, at addresses 0 and 16: which block an
// address is, and where a block begins, are answered here alone.

#include "app/config_data.h"

#include <cstddef>

inline constexpr std::size_t TestBlockCount = 2;
inline constexpr long TestBlockLen = FactoryTestDataSize / static_cast<long>(TestBlockCount);

// The test block that holds `address` (0 .. FactoryTestDataSize - 1).
constexpr std::size_t TestBlockOf(long address) {
  return static_cast<std::size_t>(address / TestBlockLen) % TestBlockCount;
}
// The first address of test block `block`; TestBlockAt(TestBlockCount) is the end of the test data.
constexpr long TestBlockAt(std::size_t block) { return static_cast<long>(block) * TestBlockLen; }

static_assert(TestBlockLen * static_cast<long>(TestBlockCount) == FactoryTestDataSize);
static_assert(TestBlockOf(TestBlockAt(1)) == 1 && TestBlockOf(TestBlockAt(1) - 1) == 0);
