#pragma once
// What the print selection dialog hands to the print job and what the job reports back. Kept in
// the context so the report needs no globals.

#include <array>
#include <cstddef>
#include <cstdint>

// The boxes of the print selection dialog, one per section of the report, in the dialog's order
// (which is also the order the sections print in). The two hidden legacy boxes, VHF and radio
// channel information, keep their flags (Select All ticks them too) but print nothing.
enum PrintSection : std::size_t {
  ChannelSection,
  HiddenVhfChannelSection,
  HiddenRadioChannelSection,
  OptionSection,
  DtmfSection,
  TwoToneSection,
  FiveToneSection,
  CommBookSection,
  EmbeddedSection,
  AlertSection,
  PrintSectionCount
};

// Whether a box is one of the two hidden legacy boxes.
constexpr bool IsHiddenLegacySection(std::size_t section) {
  return section == HiddenVhfChannelSection || section == HiddenRadioChannelSection;
}

struct PrintState {
  static constexpr int FlagCount = static_cast<int>(PrintSectionCount);
  // One flag per box of the print selection dialog, indexed by PrintSection (0 unchecked,
  // 1 checked).
  std::array<int16_t, FlagCount> PrintSelection{};
  // True after a print job that ran to its end; false after a cancelled or failed one.
  bool PrintDone = false;
};
