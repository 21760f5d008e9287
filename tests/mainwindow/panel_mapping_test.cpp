#include "mainwindow/panel_mapping.h"

#include "app/channel_tables.h"
#include "app/lang_texts.h"
#include "app/list_helpers.h"
#include "support/config_fixture.h"
#include "support/program_folders.h"

#include <gtest/gtest.h>

namespace {

class PanelMapping : public ::testing::Test {
 protected:
  ConfigFixture f;
  ConfigData& cfg = *f.cfg;
  ProgramFolders folders;
  ProgramPaths paths = folders.Paths();
  LangTexts lang{paths};

  void AddNormal(int number, const char* mhz) { NewChannel(cfg, number, QString::fromLatin1(mhz), 0, 0); }
  DialogList List(int list) {
    if (list == NormalIdLeftList) return DialogList{BuildNormalIdLists(cfg, f.rules).Left};
    if (list == NormalIdRightList) return DialogList{BuildNormalIdLists(cfg, f.rules).Right};
    return DialogList{PanelListItems(list, lang, f.rules)};
  }
  // Shows a list of the set on show and stores what it shows, as the panel does.
  int ShowAndStore(int list) {
    DialogList items = List(list);
    DialogListCombo box(items);
    ShowPanelList(*PanelSet(cfg), list, box);
    StorePanelList(cfg, list, box);
    return box.CurrentIndex();
  }
};

TEST_F(PanelMapping, FixedListsInTheCurrentLanguage) {
  EXPECT_EQ(PanelListItems(0, lang, f.rules), (QStringList{"VFO", "Channel", "Band memory"}));
  EXPECT_EQ(PanelListItems(5, lang, f.rules), (QStringList{"VFO", "Channel"}));
  EXPECT_EQ(PanelListItems(6, lang, f.rules), (QStringList{"108 MHz", "220 MHz", "350 MHz", "400 MHz"}));
  EXPECT_EQ(PanelListItems(7, lang, f.rules), (QStringList{"136 MHz", "400 MHz"}));
  EXPECT_EQ(PanelListItems(10, lang, f.rules), (QStringList{"Left", "Right"}));
  EXPECT_EQ(PanelListItems(11, lang, f.rules), (QStringList{"VFO", "CH"}));
  EXPECT_TRUE(PanelListItems(NormalIdLeftList, lang, f.rules).isEmpty());
  EXPECT_EQ(PanelLabelTextId(0), 7001);
  EXPECT_EQ(PanelCheckTextId(8), 7028);
}

TEST_F(PanelMapping, NormalChannelListsAreSortedAndTheRightOneHoldsTheSubBands) {
  cfg.RadioData.NormalCHCount = 0;
  AddNormal(9, "150");
  AddNormal(2, "120");
  AddNormal(5, "440");
  const NormalIdLists lists = BuildNormalIdLists(cfg, f.rules);
  EXPECT_EQ(lists.Left, (QStringList{"2", "5", "9"}));
  EXPECT_EQ(lists.Right, (QStringList{"5", "9"}));
}

TEST_F(PanelMapping, ChoicesStoreTheirWordsInTheShownSetOnly) {
  cfg.RadioData.NormalCHCount = 0;
  AddNormal(9, "150");
  AddNormal(5, "440");
  cfg.ChannelTableType = HyperSet2Table;
  HyperSet& set = cfg.RadioData.HyperSets[1];

  DialogList right = List(NormalIdRightList);
  right.Index = 0;  // channel 5
  StorePanelList(cfg, NormalIdRightList, DialogListCombo(right));
  EXPECT_EQ(set.NormalIDR, 4);

  DialogList vfo = List(VfoBandRightList);
  vfo.Index = 1;  // 400 MHz
  StorePanelList(cfg, VfoBandRightList, DialogListCombo(vfo));
  EXPECT_EQ(set.VFOBandR, 5);

  DialogList mode = List(0);
  mode.Index = 2;
  StorePanelList(cfg, 0, DialogListCombo(mode));
  EXPECT_EQ(set.ModeL, 2);

  StorePanelCheck(cfg, 0, 1);
  EXPECT_EQ(set.VFOBandEdge, 1);
  EXPECT_EQ(cfg.RadioData.HyperSets[0].VFOBandEdge, 0);
  StorePanelCheck(cfg, 7, 0);
  EXPECT_EQ(set.VFOTrack, 0);

  // With no band-memory set on show nothing is stored.
  const auto before = cfg.RadioData.HyperSets;
  for (int table : {NormalTable, LimitTable}) {
    cfg.ChannelTableType = static_cast<int16_t>(table);
    StorePanelCheck(cfg, 1, 1);
    StorePanelList(cfg, 0, DialogListCombo(mode));
  }
  EXPECT_EQ(cfg.RadioData.HyperSets, before);
}

TEST_F(PanelMapping, ShowingAWordWithoutAnItemStoresTheFirstItem) {
  cfg.RadioData.NormalCHCount = 0;
  AddNormal(9, "150");
  AddNormal(2, "120");
  cfg.ChannelTableType = HyperSet1Table;
  HyperSet& set = cfg.RadioData.HyperSets[0];
  InitHyperSetSettings(set);

  EXPECT_EQ(ShowAndStore(VfoBandRightList), 0);  // default VFOBandR 4: 136 MHz
  EXPECT_EQ(set.VFOBandR, 4);

  set.VFOBandL = 9;
  EXPECT_EQ(ShowAndStore(6), 0);
  EXPECT_EQ(set.VFOBandL, 0);

  set.NormalIDL = 8;  // channel 9
  EXPECT_EQ(ShowAndStore(NormalIdLeftList), 1);
  EXPECT_EQ(set.NormalIDL, 8);
  set.NormalIDL = 40;  // channel 41 is missing: the first item, channel 2
  EXPECT_EQ(ShowAndStore(NormalIdLeftList), 0);
  EXPECT_EQ(set.NormalIDL, 1);

  cfg.RadioData.NormalCHCount = 0;  // empty lists leave the words alone
  set.NormalIDR = 33;
  EXPECT_EQ(ShowAndStore(NormalIdRightList), -1);
  EXPECT_EQ(set.NormalIDR, 33);
}

TEST_F(PanelMapping, AnyNonZeroWordShowsTicked) {
  HyperSet set;
  set.AMAuto = 1;
  set.VFOTrack = -1;  // a damaged file: shown ticked
  EXPECT_EQ(PanelCheckState(set, 0), 0);
  EXPECT_EQ(PanelCheckState(set, 1), 1);
  EXPECT_EQ(PanelCheckState(set, 7), 1);
  EXPECT_EQ(PanelCheckWord(9), nullptr);
  EXPECT_EQ(PanelListWord(12), nullptr);
}

}  // namespace
