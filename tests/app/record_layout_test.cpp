#include "app/radio_record.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(RecordSizes, MatchTheFileFormat) {
  EXPECT_EQ(DiskSize<FreData>(), 89u);
  EXPECT_EQ(DiskSize<TvEntry>(), 12u);
  EXPECT_EQ(DiskSize<CommBookEntry>(), 14u);
  EXPECT_EQ(DiskSize<HyperSet>(), 576u);
  EXPECT_EQ(DiskSize<DtmfCode>(), 26u);
  EXPECT_EQ(DiskSize<DtmfShortCode>(), 16u);
  EXPECT_EQ(DiskSize<DtmfData>(), 527u);
  EXPECT_EQ(DiskSize<TwoToneEntry>(), 17u);
  EXPECT_EQ(DiskSize<TwoToneData>(), 432u);
  EXPECT_EQ(DiskSize<FiveToneInfoCode>(), 22u);
  EXPECT_EQ(DiskSize<FiveToneCode>(), 53u);
  EXPECT_EQ(DiskSize<FiveToneUserStd>(), 32u);
  EXPECT_EQ(DiskSize<FiveToneData>(), 5817u);
  EXPECT_EQ(DiskSize<OptionData>(), 103u);
  EXPECT_EQ(DiskSize<ScanData>(), 14u);
  EXPECT_EQ(DiskSize<AlertData>(), 13u);
  EXPECT_EQ(DiskSize<SettingsPart>(), 6906u);
  EXPECT_EQ(DiskSize<RadioData>(), 11901u);
}

}  // namespace
