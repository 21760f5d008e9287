/*
 * Checks how references into the normal channel list and the tone lists are pulled back onto
 * entries that exist. The channel references are the alert channel, the scan priorities and both
 * sides of each hyper set. CheckChannelRefs moves a reference to a missing or out-of-range channel
 * onto a channel in the list, or writes 0 when the list is empty; a right side must also be a
 * sub-band channel under f.rules. FixSignalRefs and FixFiveToneRef move tone numbers that point at
 * empty or out-of-range entries onto an entry in use. Each test sets raw values, runs a fix and
 * compares the stored numbers.
 */
#include "app/channel_ops.h"
#include "app/channel_refs.h"
#include "app/channel_tables.h"
#include "support/config_fixture.h"
#include "support/counting_redraw.h"
#include "support/normal_channels.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

class ChannelRefs : public ::testing::Test {
 protected:
  ConfigFixture f;
  // f is declared first, so it is built before this reference reads f.cfg; swapping the two
  // members would bind to a fixture not yet built.
  ConfigData& cfg = *f.cfg;

  // The normal list as (number, receive MHz) pairs in list order.
  void SetList(std::initializer_list<std::pair<int, const char*>> channels) {
    // Resetting the count first makes each call replace the list instead of extending it, which
    // TheRightSideNeedsASubBandChannel relies on when it calls SetList a second time.
    cfg.RadioData.NormalCHCount = 0;
    for (const auto& [n, fre] : channels) AddNormalChannel(cfg, n, fre);
  }
  SettingsPart& S() { return cfg.RadioData.SettingsPart; }
};

TEST_F(ChannelRefs, AMissingChannelMovesToTheLastOfTheList) {
  SetList({{1, "145"}, {5, "145"}, {9, "145"}});
  S().AlertData.AlertCH = 6;     // channel 7: gone
  S().ScanData.PriorityCH1 = 4;  // channel 5: present
  // Negative and far-too-large values take the same path as a missing channel: all three end on 8,
  // the index of channel 9.
  S().ScanData.PriorityCH2 = -3;
  cfg.RadioData.HyperSets[1].NormalIDL = 757;
  CheckChannelRefs(cfg, f.rules);
  EXPECT_EQ(S().AlertData.AlertCH, 8);
  EXPECT_EQ(S().ScanData.PriorityCH1, 4);
  EXPECT_EQ(S().ScanData.PriorityCH2, 8);
  EXPECT_EQ(cfg.RadioData.HyperSets[1].NormalIDL, 8);
}

TEST_F(ChannelRefs, AnEmptyListSetsEveryReferenceToZero) {
  // With no channels there is nothing to fall back on, so every reference, both sides of a hyper
  // set included, becomes 0.
  SetList({});
  S().AlertData.AlertCH = 6;
  S().ScanData.PriorityCH1 = 3;
  cfg.RadioData.HyperSets[0].NormalIDL = 2;
  cfg.RadioData.HyperSets[0].NormalIDR = 2;
  CheckChannelRefs(cfg, f.rules);
  EXPECT_EQ(S().AlertData.AlertCH, 0);
  EXPECT_EQ(S().ScanData.PriorityCH1, 0);
  EXPECT_EQ(cfg.RadioData.HyperSets[0].NormalIDL, 0);
  EXPECT_EQ(cfg.RadioData.HyperSets[0].NormalIDR, 0);
}

TEST_F(ChannelRefs, TheRightSideNeedsASubBandChannel) {
  // Under f.rules, 145 and 435 MHz pass as sub-band and 220 does not, so the right side at channel
  // 3 moves to index 6 (channel 7), while index 1 (channel 2) is kept.
  SetList({{2, "145"}, {3, "220"}, {7, "435"}});
  cfg.RadioData.HyperSets[0].NormalIDR = 2;  // channel 3 at 220 MHz
  cfg.RadioData.HyperSets[1].NormalIDR = 1;  // channel 2 at 145 MHz: stays
  CheckChannelRefs(cfg, f.rules);
  EXPECT_EQ(cfg.RadioData.HyperSets[0].NormalIDR, 6);
  EXPECT_EQ(cfg.RadioData.HyperSets[1].NormalIDR, 1);

  SetList({{1, "220"}, {2, "118"}});
  cfg.NormalChannels[1].RxFre.SetAscii("FFFFFFFFF");  // no frequency: never in the sub-band
  // Neither channel qualifies, so the right side falls to 0, and reading the unset frequency
  // raises no not-numeric warning.
  CheckChannelRefs(cfg, f.rules);
  EXPECT_EQ(cfg.RadioData.HyperSets[0].NormalIDR, 0);
  EXPECT_EQ(f.warnings.notNumeric, 0);
}

TEST_F(ChannelRefs, ReferencesFollowChannelEdits) {
  SetList({{1, "145"}, {2, "146"}, {3, "435"}});
  S().AlertData.AlertCH = 1;  // channel 2
  cfg.RadioData.HyperSets[0].NormalIDR = 2;
  // The cut leaves channel 2 missing, so the alert reference moves; the paste below brings channel
  // 2 back and the next check finds it again.
  CutChannel(cfg, 0, 2);
  CheckChannelRefs(cfg, f.rules);
  EXPECT_EQ(S().AlertData.AlertCH, 2);  // channel 3, the last of the list
  PasteChannel(cfg, 0, 2);              // appended after 3
  DeleteChannel(cfg, 3, NormalTable);
  CheckChannelRefs(cfg, f.rules);
  EXPECT_EQ(S().AlertData.AlertCH, 1);  // channel 2 again
  EXPECT_EQ(cfg.RadioData.HyperSets[0].NormalIDR, 1);
}

TEST_F(ChannelRefs, SignallingReferencesMoveToTheFirstEntryInUse) {
  SetList({{1, "145"}, {2, "145"}, {3, "145"}, {4, "145"}});
  auto& twoTone = S().TwoToneData.Entry;
  // Every two-tone entry starts empty so that only entries 4 and 9 count as in use.
  for (auto& e : twoTone) e.EmptyFlag = 1;
  twoTone[4].EmptyFlag = 0;
  twoTone[9].EmptyFlag = 0;
  auto& fiveTone = S().FiveToneData.CallList;
  // Entry 60 is marked in use; the fixes below move both the out-of-list 100 on a channel and the
  // alert's number onto it.
  fiveTone[60].EmptyFlag = 0;

  cfg.NormalChannels[0].OptSig = 2, cfg.NormalChannels[0].TwoToneNo = 2;   // empty
  cfg.NormalChannels[1].OptSig = 2, cfg.NormalChannels[1].TwoToneNo = 9;   // in use
  cfg.NormalChannels[2].OptSig = 3, cfg.NormalChannels[2].FiveToneNo = 100;  // outside the list
  cfg.NormalChannels[3].OptSig = 1, cfg.NormalChannels[3].TwoToneNo = 2, cfg.NormalChannels[3].FiveToneNo = 7;
  // Alert ID type 2 makes AlertIDNo a five-tone reference that FixFiveToneRef moves; type 1
  // further down leaves it alone.
  S().AlertData.AlertIDType = 2;
  S().AlertData.AlertIDNo = 3;

  CountingRedraw redraw;
  // The redraw hook is asked to redraw the lists once here; the later call passes nullptr instead
  // of a hook.
  FixSignalRefs(cfg, &redraw);
  FixFiveToneRef(cfg);
  EXPECT_EQ(cfg.NormalChannels[0].TwoToneNo, 4);
  EXPECT_EQ(cfg.NormalChannels[1].TwoToneNo, 9);
  EXPECT_EQ(cfg.NormalChannels[2].FiveToneNo, 60);
  EXPECT_EQ(cfg.NormalChannels[3].TwoToneNo, 2);  // DTMF signalling: not touched
  EXPECT_EQ(cfg.NormalChannels[3].FiveToneNo, 7);
  EXPECT_EQ(S().AlertData.AlertIDNo, 60);
  EXPECT_EQ(redraw.lists, 1);

  for (auto& e : twoTone) e.EmptyFlag = 1;
  // With no two-tone entry in use, an out-of-range number falls to 0.
  cfg.NormalChannels[1].TwoToneNo = -5;
  FixSignalRefs(cfg, nullptr);
  EXPECT_EQ(cfg.NormalChannels[1].TwoToneNo, 0);

  S().AlertData.AlertIDType = 1;  // a DTMF code memory: left alone
  S().AlertData.AlertIDNo = 13;
  FixFiveToneRef(cfg);
  EXPECT_EQ(S().AlertData.AlertIDNo, 13);
}

TEST_F(ChannelRefs, FindersFallBackToTheNextUsedEntry) {
  SetList({{4, "145"}, {8, "300"}});
  // 5 is not in the list and moves onto 8; the sub-band finder turns 8, whose channel is at 300
  // MHz, into 4.
  EXPECT_EQ(FindChannel(cfg, 8), 8);
  EXPECT_EQ(FindChannel(cfg, 5), 8);
  EXPECT_EQ(FindSubBandChannel(cfg, f.rules, 8), 4);
  EXPECT_EQ(FirstUsedTwoTone(cfg, 7), 0);
  EXPECT_EQ(TwoToneRefOrFirst(cfg, 24, 3), 3);
  for (auto& e : S().FiveToneData.CallList) e.EmptyFlag = 1;
  // With every call-list entry empty, the second argument comes back unchanged.
  EXPECT_EQ(FirstUsedFiveTone(cfg, 7), 7);
}

}  // namespace
