#pragma once
// The places of the image no coder carries a field in: where a new field could go. A place is free
// when no encoder writes a value there that depends on the configuration and no decoder reads it.
// tests/radiolink/free_places_test.cpp encodes random configurations onto images of 0x00 and of
// 0xFF bytes and fails when a write leaves anything else in a place listed here than the table
// says, and decodes images whose free bits are flipped and fails when the records change. A field
// put into a free place takes it out of this table.
//
// Free means free to this program: whether the radio's own firmware uses such a byte the code
// cannot know, and a write sends the fill in the free bytes of every block it sends. docs/DESIGN.md
// ("Free bytes and bits of the radio image") explains the table.

#include "radiolink/image_map.h"

#include <array>
#include <cstdint>

namespace ImageFree {

// What a write leaves in a free place.
enum class Left : uint8_t {
  Fill,              // no coder touches it: it keeps what the image held before the write
  Zero,              // the encoder writes 0 there (the byte holds other fields)
  ZeroWhereWritten,  // 0 in a slot the encoder writes, the fill in a slot it leaves out
};

// Size bytes from First, of each the bits of Mask; repeated Count times, Stride bytes apart, for
// the slots and entries of an area.
struct FreePlace {
  const char* Area;
  int First;
  int Size;
  uint8_t Mask;
  Left After;
  int Count = 1;
  int Stride = 0;
};

using namespace ImageMap;
using enum Left;

// Bytes 0..31 are the factory test data, which the test-data frames move outside the image.
// Bytes 16..255 are never sent by a write (it starts at 256). The option byte 654 holds the long
// press time times ten, so its bit 0 is always 0; it is no place for a field.
inline constexpr std::array FreePlaces = {
    FreePlace{"radio information", RadioInfoFirst, 9, 0xFF, Fill},  // 32..40
    FreePlace{"radio information", InfoAreaCode + 4, 18, 0xFF, Fill},  // 46..63
    FreePlace{"radio information", InfoRepairReason + 32, 32, 0xFF, Fill},  // 224..255
    // The channel flags (256..639) have none: each nibble is transmit band, empty and scan skip.
    // The options (640..671) have no free byte.
    FreePlace{"function options, packed byte A", OptionPackedA, 1, 0x50, Zero},  // bits 4 and 6
    FreePlace{"function options, packed byte B", OptionPackedB, 1, 0x40, Zero},  // bit 6
    FreePlace{"between the options and the band-memory sets", OptionsLast + 1, 16, 0xFF, Fill},  // 672..687
    FreePlace{"band-memory set settings", HyperSettings1 + 12, 1, 0xFF, Fill, 2, HyperSettingsSize},  // 700, 716
    FreePlace{"band-memory set packed byte", HyperSettings1 + 13, 1, 0x81, Zero, 2, HyperSettingsSize},  // 701, 717
    FreePlace{"band-memory set packed byte", HyperSettings1 + 14, 1, 0xE0, Zero, 2, HyperSettingsSize},  // 702, 718
    FreePlace{"band-memory set settings", HyperSettings1 + 15, 1, 0xFF, Fill, 2, HyperSettingsSize},  // 703, 719
    FreePlace{"after the power-on password", PowerOnPass + PowerOnPassLen, 9, 0xFF, Fill},  // 727..735
    FreePlace{"DTMF head", DtmfDecodeResponse + 1, 1, 0xFF, Fill},  // 739
    FreePlace{"DTMF head", DtmfResetTime + 1, 1, 0xFF, Fill},  // 742
    FreePlace{"DTMF head", DtmfSelfID + 3, 3, 0xFF, Fill},  // 746..748
    FreePlace{"2-Tone head", TwoToneToneA + 8, 8, 0xFF, Fill},  // 792..799
    FreePlace{"5-Tone head", FiveToneSelfID + FiveToneSelfIDSize, 1, 0xFF, Fill},  // 810
    FreePlace{"5-Tone head", FiveToneFirstCodeDelay + 1, 10, 0xFF, Fill},  // 822..831
    FreePlace{"DTMF PTT ID codes", DtmfPttIdBeginLen + 1, 3, 0xFF, Fill},  // 845..847
    FreePlace{"DTMF PTT ID codes", DtmfPttIdEndLen + 1, 3, 0xFF, Fill},  // 861..863
    FreePlace{"5-Tone PTT ID slots, byte 0", FiveTonePttIdBegin, 1, 0xFF, Fill, 2, FiveTonePttIdSlotSize},  // 864, 880
    FreePlace{"5-Tone bitmap, past call entry 100", FiveToneBitmap + 12, 1, 0xF0, Fill},  // 908 bits 4..7
    FreePlace{"emergency alarm", Alert + 13, 3, 0xFF, Fill},  // 941..943
    FreePlace{"scan", ScanPriorityCH2 + 2, 2, 0xFF, Fill},  // 958, 959
    // The 5-Tone user standard's tones (960..991) have none.
    FreePlace{"after the power-on text", PowerOnText + PowerOnTextLen, 2, 0xFF, Fill},  // 1006, 1007
    FreePlace{"after the TV VFO", TvVfo + TvEntrySize, 12, 0xFF, Fill},  // 1012..1023
    FreePlace{"DTMF code memories, bytes 13..15", DtmfMemories + 13, 3, 0xFF, Fill, 16, DtmfMemorySize},
    FreePlace{"after the DTMF code memories", DtmfMemories + 16 * DtmfMemorySize, 64, 0xFF, Fill},  // 1280..1343
    // Byte 17 of a channel slot is the band index the encoder works out, 0..4.
    FreePlace{"band-memory channels, byte 17", HyperChannels + 17, 1, 0xF8, ZeroWhereWritten, 12, ChannelSlotSize},
    FreePlace{"after the band-memory channels", HyperChannels + 12 * ChannelSlotSize, 64, 0xFF, Fill},  // 1728..1791
    // The TV list (1792..2303) has none.
    FreePlace{"5-Tone decode codes, byte 15", FiveToneDecodeCodes + 15, 1, 0xFF, Fill, 16, FiveToneSlotSize},
    FreePlace{"5-Tone decode codes, bytes 23..31", FiveToneDecodeCodes + 23, 9, 0xFF, Fill, 16, FiveToneSlotSize},
    FreePlace{"2-Tone call list, byte 15", TwoToneEntries + 15, 1, 0xFF, Fill, 24, TwoToneEntrySize},
    // A write skips these blocks, so the radio keeps what it holds there.
    FreePlace{"never written", NeverWritten, NeverWrittenSize, 0xFF, Fill},  // 3200..3327
    FreePlace{"5-Tone call list, byte 0", FiveToneCallList, 1, 0xFF, Fill, 100, FiveToneSlotSize},
    FreePlace{"5-Tone call list, byte 31", FiveToneCallList + 31, 1, 0xFF, Fill, 100, FiveToneSlotSize},
    FreePlace{"communication book call IDs, bytes 5..7", BookIds + 5, 3, 0xFF, Zero, 100, BookEntrySize},
    // The communication book names (7328..8127) have none.
    FreePlace{"after the communication book", BookNames + 100 * BookEntrySize, 64, 0xFF, Fill},  // 8128..8191
    FreePlace{"channel slots, byte 17", ChannelSlots + 17, 1, 0xF8, ZeroWhereWritten, FirstHyperSlot, ChannelSlotSize},
};

// The table runs in address order, each place inside the image and clear of the one before.
constexpr bool FreePlacesInOrder() {
  int next = 0;
  for (const FreePlace& p : FreePlaces) {
    const int last = p.First + (p.Count - 1) * p.Stride + p.Size - 1;
    if (p.First < next || p.Size < 1 || p.Count < 1 || (p.Count > 1 && p.Stride < p.Size) || last >= ImageSize) {
      return false;
    }
    next = p.First + p.Size;
  }
  return true;
}
static_assert(FreePlacesInOrder(), "the free places are out of address order or overlap");

}  // namespace ImageFree
