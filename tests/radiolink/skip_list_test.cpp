// The skip list of empty areas and the progress count.

#include "radiolink/comm_image.h"
#include "radiolink/skip_list.h"

#include <gtest/gtest.h>

namespace {

// Copies only the first SkipCount entries, so table slots beyond the count never enter a
// comparison.
std::vector<SkipRange> Ranges(const SkipList& s) {
  return std::vector<SkipRange>(s.SkipTable.begin(), s.SkipTable.begin() + s.SkipCount);
}

TEST(SkipList, ContiguousRangesMergeInAscendingOrder) {
  SkipList s;
  // A range of 16 from 1792 covers 1792..1807; the next one starts at 1808 and merges into
  // 1792..1823, while 1840 leaves a gap at 1824 and opens a second range.
  s.AddSkipRange(1792, 16);
  s.AddSkipRange(1808, 16);
  EXPECT_EQ(Ranges(s), (std::vector<SkipRange>{{1792, 1823}}));
  s.AddSkipRange(1840, 16);
  EXPECT_EQ(Ranges(s), (std::vector<SkipRange>{{1792, 1823}, {1840, 1855}}));
  // An address inside a range gives the address after that range's end; an address outside any
  // range is returned unchanged.
  EXPECT_EQ(s.SkipAddress(1808), 1824);
  EXPECT_EQ(s.SkipAddress(1824), 1824);
  EXPECT_EQ(s.SkipAddress(1840), 1856);
}

TEST(SkipList, WriteWithOneChannelAndEmptyLists) {
  RadioData radio;
  NormalChannelArray channels{};
  radio.NormalCHCount = 1;
  channels[0].CHNo = 1;
  for (TwoToneEntry& e : radio.SettingsPart.TwoToneData.Entry) e.EmptyFlag = 1;
  for (FiveToneCode& c : radio.SettingsPart.FiveToneData.CallList) c.EmptyFlag = 1;
  SkipList s;
  s.InitWriteSkipList(radio, channels);
  // The 234 matches the 16-byte blocks from 256 through 32767 outside these ranges: 2032 minus 32,
  // 232 and 1534.
  EXPECT_EQ(Ranges(s), (std::vector<SkipRange>{{1792, 2303}, {2816, 6527}, {8224, 32767}}));
  EXPECT_EQ(s.BlockTotal, 234);
}

TEST(SkipList, TvGroupIsSkippedOnlyWhenAllFourAreEmpty) {
  RadioData radio;
  NormalChannelArray channels{};
  radio.TvList[3].TvUsed = 1;
  SkipList s;
  s.BuildWriteSkips(radio, channels);
  // With entry 3 in use, the block at 1792 is kept, so the first skip starts one block later.
  EXPECT_EQ(s.SkipTable[0], (SkipRange{1808, 2303}));
}

TEST(SkipList, DamagedChannelCountStaysInsideTheTable) {
  RadioData radio;
  NormalChannelArray channels{};
  // The count is far above the 758 records, so the builder has to stay within the array.
  radio.NormalCHCount = 30000;
  channels[757].CHNo = 758;
  SkipList s;
  s.BuildWriteSkips(radio, channels);  // must not read past the 758 records
  // Record 757 has a channel number, so its block at 32416 stays unskipped.
  EXPECT_EQ(s.SkipAddress(8192 + 32 * 757), 8192 + 32 * 757);
}

TEST(SkipList, ReadSkipsFollowTheEmptyFlags) {
  CommImage image;
  InitCommData(image);
  image.ClearBit(256 + 2, 2);  // slot 4 in use
  image.ClearBit(256 + 2, 6);  // slot 5 in use
  image.ClearBit(256 + 3, 2);  // slot 6 in use
  // Setting bit 0x40 again marks slot 5 empty.
  image.SetByte(256 + 2, static_cast<uint8_t>(image.Byte(258) | 0x40));  // slot 5 empty again
  image.ClearMapBit(912, 5);   // TV entry 6: group 1 is read
  image.ClearMapBit(909, 0);   // 2-Tone entry 0 is read
  SkipList s;
  s.InitReadSkipList(true, image);
  EXPECT_EQ(s.SkipAddress(1792), 1808);
  EXPECT_EQ(s.SkipAddress(1808), 1808);
  EXPECT_EQ(s.SkipAddress(2816), 2816);
  EXPECT_EQ(s.SkipAddress(2832), 3200);  // 2-Tone entries 1..23
  EXPECT_EQ(s.SkipAddress(3200), 3200);  // a read fetches the unused block too
  // The walk goes from slot 4 (8320..8351) straight past slot 5 to slot 6.
  EXPECT_EQ(s.SkipAddress(8352), 8384);
  EXPECT_EQ(s.SkipAddress(8384), 8384);
}

TEST(SkipList, ReadCountsTheFlagAreaFirst) {
  CommImage image;
  SkipList s;
  s.InitReadSkipList(false, image);
  EXPECT_EQ(s.BlockTotal, 56);
  for (int i = 0; i < 56; ++i) s.StepProgress();
  // The percent is count times 100 over total plus one: 56 times 100 over 57 is 98.2, which gives
  // 98.
  EXPECT_EQ(s.ProgressPercent, 98);
}

TEST(SkipList, ProgressRoundsHalfToEven) {
  struct Case {
    long count;
    long total;
    int percent;
  };
  // Over eighths, 1/8 is 12.5 and rounds to 12, and 3/8 is 37.5 and rounds to 38; 199/200 is 99.5
  // and rounds to 100.
  const Case cases[] = {{1, 7, 12}, {3, 7, 38}, {8, 7, 100}, {7, 7, 88}, {199, 199, 100}, {198, 198, 99}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    SkipList s;
    s.BlockTotal = c.total;
    s.BlockCount = c.count - 1;
    // Starting from -1, the first step always reports a change.
    s.ProgressPercent = -1;
    EXPECT_TRUE(s.StepProgress());
    EXPECT_EQ(s.ProgressPercent, c.percent);
    s.BlockCount = c.count - 1;
    EXPECT_FALSE(s.StepProgress());  // the same percentage changes nothing
  }
}

}  // namespace
