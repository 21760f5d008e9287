/*
 * Keeps the table of address ranges a block transfer passes over, along with the block count and
 * progress percent. The Init methods empty the table and fill it from the image's bitmaps for a
 * read or from the radio data for a write, then set BlockTotal. SkipAddress jumps a range, and
 * StepProgress counts one block.
 */
#include "radiolink/skip_list.h"

#include "radiolink/comm_image.h"
#include "radiolink/image_map.h"

#include <algorithm>
#include <cmath>

using namespace ImageMap;

// A range that starts right after the last one's end extends it, so 100..115 then 116..131 become
// 100..131. Once MaxRanges entries are used, further ranges are dropped.
void SkipList::AddSkipRange(long start, long length) {
  if (SkipCount > 0 && start == SkipTable[static_cast<std::size_t>(SkipCount - 1)].End + 1) {
    SkipTable[static_cast<std::size_t>(SkipCount - 1)].End = start + length - 1;
    return;
  }
  if (SkipCount >= MaxRanges) return;
  SkipTable[static_cast<std::size_t>(SkipCount)] = {start, start + length - 1};
  ++SkipCount;
}

// Returns the address just past the first range that holds it; an address in no range comes back
// unchanged.
long SkipList::SkipAddress(long address) const {
  for (int i = 0; i < SkipCount; ++i) {
    const SkipRange& r = SkipTable[static_cast<std::size_t>(i)];
    if (r.Start <= address && address <= r.End) return r.End + 1;
  }
  return address;
}

long SkipList::CountBlocks(long from, long to) const {
  // Counts whole blocks from `from` to `to`, less each range's whole blocks. With a block length
  // of 16, 0..160 and one 32-byte range gives 11 − 2 = 9.
  long count = (to - from) / BlockLen + 1;
  for (int i = 0; i < SkipCount; ++i) {
    const SkipRange& r = SkipTable[static_cast<std::size_t>(i)];
    count -= (r.End - r.Start + 1) / BlockLen;
  }
  return count;
}

void SkipList::BuildReadSkips(const CommImage& image) {
  for (int k = 0; k < TvListCount / 4; ++k) {
    bool allEmpty = true;
    for (int i = 4 * k; i < 4 * k + 4; ++i) allEmpty = allEmpty && image.MapBit(TvBitmap, i);
    if (allEmpty) AddSkipRange(TvEntries + 16 * k, 16);
  }
  for (int j = 0; j < TwoToneEntryCount; ++j) {
    if (image.MapBit(TwoToneBitmap, j)) AddSkipRange(TwoToneEntries + TwoToneEntrySize * j, TwoToneEntrySize);
  }
  for (int j = 0; j < FiveToneCallCount; ++j) {
    if (image.MapBit(FiveToneBitmap, j)) AddSkipRange(FiveToneCallList + FiveToneSlotSize * j, FiveToneSlotSize);
  }
  for (int j = 0; j < FlaggedSlotCount; ++j) {
    // Two slots share a flag byte: even slots use bit 2 and odd slots bit 6, so slot 5 reads bit 6
    // of byte ChannelFlags + 2.
    const int nibbleBit = (j % 2 == 0) ? 2 : 6;
    if (image.Bit(ChannelFlags + j / 2, nibbleBit)) AddSkipRange(ChannelSlots + ChannelSlotSize * j, ChannelSlotSize);
  }
}

void SkipList::BuildWriteSkips(const RadioData& radio, const NormalChannelArray& channels) {
  for (int k = 0; k < TvListCount / 4; ++k) {
    bool allEmpty = true;
    for (int i = 4 * k; i < 4 * k + 4; ++i) allEmpty = allEmpty && radio.TvList[static_cast<std::size_t>(i)].TvUsed == 0;
    if (allEmpty) AddSkipRange(TvEntries + 16 * k, 16);
  }
  const TwoToneData& two = radio.SettingsPart.TwoToneData;
  for (int j = 0; j < TwoToneEntryCount; ++j) {
    if (two.Entry[static_cast<std::size_t>(j)].EmptyFlag != 0) AddSkipRange(TwoToneEntries + TwoToneEntrySize * j, TwoToneEntrySize);
  }
  AddSkipRange(NeverWritten, NeverWrittenSize);
  const FiveToneData& five = radio.SettingsPart.FiveToneData;
  for (int j = 0; j < FiveToneCallCount; ++j) {
    if (five.CallList[static_cast<std::size_t>(j)].EmptyFlag != 0) AddSkipRange(FiveToneCallList + FiveToneSlotSize * j, FiveToneSlotSize);
  }
  // A count from a damaged data file must not walk past the table.
  const int count = std::clamp<int>(radio.NormalCHCount, 0, MaxNormalChannels);
  std::array<bool, MaxNormalChannels> inUse{};
  // Numbers outside 1..MaxNormalChannels are ignored; slot j is kept when some channel has number
  // j + 1.
  for (int i = 0; i < count; ++i) {
    const int no = channels[static_cast<std::size_t>(i)].CHNo;
    if (no >= 1 && no <= MaxNormalChannels) inUse[static_cast<std::size_t>(no - 1)] = true;
  }
  for (int j = 0; j < NormalSlotCount; ++j) {
    if (!inUse[static_cast<std::size_t>(j)]) AddSkipRange(ChannelSlots + ChannelSlotSize * j, ChannelSlotSize);
  }
  for (int d = 0; d < LimitChannelCount; ++d) {
    if (radio.LimitChannels[static_cast<std::size_t>(d)].CHUsed == 0) {
      AddSkipRange(ChannelSlots + ChannelSlotSize * (FirstLimitSlot + d), ChannelSlotSize);
    }
  }
}

void SkipList::InitReadSkipList(bool withList, const CommImage& image) {
  SkipCount = 0;
  BlockCount = 0;
  if (!withList) {
    BlockTotal = (FlagAreaEnd - BlockSize - ReadStart) / BlockLen + 1;
    return;
  }
  BuildReadSkips(image);
  // The image must already hold the bitmaps that BuildReadSkips reads.
  BlockTotal = CountBlocks(FlagAreaEnd, LastBlock);
}

void SkipList::InitWriteSkipList(const RadioData& radio, const NormalChannelArray& channels) {
  BlockCount = 0;
  SkipCount = 0;
  BuildWriteSkips(radio, channels);
  BlockTotal = CountBlocks(WriteStart, LastBlock);
}

bool SkipList::StepProgress() {
  ++BlockCount;
  // Gives the rounded percent of BlockTotal + 1, which keeps the divisor nonzero for a total of 0;
  // block 50 of 199 gives 25. Returns true only when the percent changes.
  const int p = static_cast<int>(std::nearbyint(static_cast<double>(BlockCount) * 100.0 / static_cast<double>(BlockTotal + 1)));
  if (p == ProgressPercent) return false;
  ProgressPercent = p;
  return true;
}
