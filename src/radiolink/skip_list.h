#pragma once
// The skip list: the address ranges of empty list entries and unused channel slots that a read or
// write leaves out, and the block count of the progress percentage that follows from it.

#include "app/radio_record.h"

#include <array>
#include <cstdint>

class CommImage;

struct SkipRange {
  long Start = 0;
  long End = 0;  // included
  bool operator==(const SkipRange&) const = default;
};

class SkipList {
 public:
  static constexpr int MaxRanges = 501;

  std::array<SkipRange, MaxRanges> SkipTable{};
  int SkipCount = 0;
  long BlockCount = 0;
  long BlockTotal = 0;
  int ProgressPercent = 0;
  long BlockLen = 16;  // WriteBlockLen of the link

  void Clear() { SkipCount = 0; }
  // Appends a range, or extends the last one when the new range follows it directly. A range
  // beyond the table's capacity is dropped (the builders never come near it).
  void AddSkipRange(long start, long length);
  // The first address after the range that holds address; the address itself when none does.
  long SkipAddress(long address) const;
  // Blocks from `from` to `to` (both included) less the skipped ones.
  long CountBlocks(long from, long to) const;

  // Ranges from the empty flags of the image (after the read has brought in 256..927).
  void BuildReadSkips(const CommImage& image);
  // Ranges from the working data before a write.
  void BuildWriteSkips(const RadioData& radio, const NormalChannelArray& channels);

  // withList false at the start of a read: the 56 blocks 32..912 that are always read; true when
  // the read reaches 928: the skip list from the image and the rest of the memory.
  void InitReadSkipList(bool withList, const CommImage& image);
  void InitWriteSkipList(const RadioData& radio, const NormalChannelArray& channels);

  // Counts one block; returns true when the percentage changed (ProgressPercent then holds it).
  bool StepProgress();
};
