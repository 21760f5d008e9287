#pragma once
// What the print selection dialog hands to the print job and what the job reports back. Kept in
// the context so the report needs no globals.

#include <array>
#include <cstdint>

struct PrintState {
  static constexpr int FlagCount = 10;
  // One flag per check box of the print selection dialog (0 unchecked, 1 checked). Flags 1 and 2
  // belong to two hidden boxes: they are kept but print nothing.
  std::array<int16_t, FlagCount> PrintSelection{};
  // True after a print job that ran to its end; false after a cancelled or failed one.
  bool PrintDone = false;
};
