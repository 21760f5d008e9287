/*
 * Checks how the band-memory panel maps its lists and check boxes onto the words of a HyperSet.
 * PanelListItems and BuildNormalIdLists give each list's items, and ShowPanelList selects the item
 * for a stored word. StorePanelList and StorePanelCheck write a choice back into the set of the
 * table on show. The fixture's List helper builds any list, and ShowAndStore runs the
 * show-then-store round trip the panel performs, so a word with no matching item is seen being
 * rewritten. With a normal or limit table on show, nothing is stored.
 */
#include "mainwindow/panel_mapping.h"

#include "app/channel_tables.h"
#include "app/lang_texts.h"
#include "app/list_helpers.h"
#include "support/config_fixture.h"
#include "support/distinct_fields.h"
#include "support/program_folders.h"

#include <gtest/gtest.h>

#include <iterator>
#include <utility>

namespace {

class PanelMapping : public ::testing::Test {
 protected:
  // Declaration order matters: cfg refers into f, and lang needs paths from folders.
  ConfigFixture f;
  ConfigData& cfg = *f.cfg;
  ProgramFolders folders;
  ProgramPaths paths = folders.Paths();
  LangTexts lang{paths};

  void AddNormal(int number, const char* mhz) { NewChannel(cfg, number, QString::fromLatin1(mhz), 0, 0); }
  // The two normal-channel lists are rebuilt from cfg on each call, so they include channels added
  // since. Every other list comes from the fixed texts.
  DialogList List(int list) {
    if (list == NormalIdLeftList) return DialogList{BuildNormalIdLists(cfg, f.rules).Left};
    if (list == NormalIdRightList) return DialogList{BuildNormalIdLists(cfg, f.rules).Right};
    return DialogList{PanelListItems(list, lang, f.rules)};
  }
  // Shows a list of the set on show and stores what it shows, as the panel does.
  int ShowAndStore(int list) {
    DialogList items = List(list);
    DialogListCombo box(items);
    // PanelSet is dereferenced as returned, so callers must have a band-memory table on show.
    ShowPanelList(*PanelSet(cfg), list, box);
    StorePanelList(cfg, list, box);
    // The index is -1 when the list has no items.
    return box.CurrentIndex();
  }
};

TEST_F(PanelMapping, FixedListsInTheCurrentLanguage) {
  EXPECT_EQ(PanelListItems(0, lang, f.rules), (QStringList{"VFO", "Channel", "Band memory"}));
  EXPECT_EQ(PanelListItems(5, lang, f.rules), (QStringList{"VFO", "Channel"}));
  // Lists 6 and 7 both list VFO bands, list 7 only two of them. The normal-channel lists have no
  // fixed items.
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
  // The left list holds every channel, sorted by number. The right list keeps channels 5 and 9 at
  // 440 and 150 MHz and drops channel 2 at 120 MHz.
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
  // Normal-channel words store the channel number minus one, so choosing channel 5 stores 4.
  StorePanelList(cfg, NormalIdRightList, DialogListCombo(right));
  EXPECT_EQ(set.NormalIDR, 4);

  DialogList vfo = List(VfoBandRightList);
  vfo.Index = 1;  // 400 MHz
  // List 7's first item stores word 4, so its second item, 400 MHz, stores 5.
  StorePanelList(cfg, VfoBandRightList, DialogListCombo(vfo));
  EXPECT_EQ(set.VFOBandR, 5);

  DialogList mode = List(0);
  mode.Index = 2;
  StorePanelList(cfg, 0, DialogListCombo(mode));
  EXPECT_EQ(set.ModeL, 2);

  // Only the set on show changes, and HyperSets[0] keeps its 0.
  StorePanelCheck(cfg, 0, 1);
  EXPECT_EQ(set.VFOBandEdge, 1);
  EXPECT_EQ(cfg.RadioData.HyperSets[0].VFOBandEdge, 0);
  StorePanelCheck(cfg, 7, 0);
  EXPECT_EQ(set.VFOTrack, 0);

  // With no band-memory set on show nothing is stored.
  const auto before = cfg.RadioData.HyperSets;
  // With a normal or limit table on show, neither store touches any set.
  for (int table : {NormalTable, LimitTable}) {
    cfg.ChannelTableType = static_cast<int16_t>(table);
    StorePanelCheck(cfg, 1, 1);
    StorePanelList(cfg, 0, DialogListCombo(mode));
  }
  EXPECT_EQ(cfg.RadioData.HyperSets, before);
}

// Every word of the set its own value, none its default: each list and check box shows its own
// word, and the same choices made on a default set store each into its own word. The lists and
// boxes are named by their number here, not through the panel's table, so a table entry naming
// another control's word fails too. The normal channel lists take channels no other word holds;
// the lists and boxes of a few values take turns between their first and their last value.
TEST_F(PanelMapping, EveryControlShowsAndStoresItsOwnWord) {
  cfg.RadioData.NormalCHCount = 0;
  AddNormal(2, "120");
  AddNormal(5, "440");
  AddNormal(9, "150");
  AddNormal(12, "150");
  AddNormal(17, "440");
  cfg.ChannelTableType = HyperSet2Table;
  using H = HyperSet;
  // Each fixed list with its word, the word of its first item and its item count. The stored word
  // is first plus the item index, so list 7 at index 1 stores 5.
  const struct {
    int list;
    int16_t H::*word;
    int16_t first;  // the word of the first item
    int items;
  } narrow[] = {{0, &H::ModeL, 0, 3},       {1, &H::ModeR, 0, 3},        {4, &H::HomeReturnL, 0, 2},
                {5, &H::HomeReturnR, 0, 2}, {6, &H::VFOBandL, 0, 4},     {7, &H::VFOBandR, 4, 2},
                {8, &H::DisplayMode, 0, 3}, {9, &H::SubDisplay, 0, 3},   {10, &H::MainSide, 0, 2},
                {11, &H::VFOCHSelect, 0, 2}};
  int16_t H::*const checks[] = {&H::VFOBandEdge,  &H::AMAuto,       &H::AutoRepeaterSplit,
                                &H::HyperAutoSave, &H::TvFunction,  &H::TvPriority,
                                &H::TvBackground,  &H::VFOTrack,    &H::TvOpen};
  // These asserts tie the test to the panel's counts: a list or box added to the panel without a
  // row here stops the build. The 2 is the two normal-channel lists.
  static_assert(std::size(checks) == PanelCheckCount);
  static_assert(std::size(narrow) + 2 == PanelListCount);
  const int lists = static_cast<int>(std::size(narrow));
  // Set(n, pass) tells whether control n takes its last value in that pass. Lists are numbered
  // from 0 and checks follow from lists.
  const TwoValuedPasses turns(lists + PanelCheckCount);
  for (int pass = 0; pass < turns.Count(); ++pass) {
    SCOPED_TRACE(testing::Message() << "pass " << pass);
    HyperSet expected;
    InitHyperSetSettings(expected);
    // The channel records are copied in, so the final whole-set comparison covers only the panel's
    // words.
    expected.HyperCH = cfg.RadioData.HyperSets[1].HyperCH;
    const auto index = [&](int n) { return turns.Set(n, pass) ? narrow[n].items - 1 : 0; };
    for (int n = 0; n < lists; ++n) expected.*narrow[n].word = static_cast<int16_t>(narrow[n].first + index(n));
    for (int k = 0; k < PanelCheckCount; ++k) expected.*checks[k] = turns.Set(lists + k, pass) ? 1 : 0;
    expected.NormalIDL = 11;  // channel 12
    expected.NormalIDR = 16;  // channel 17

    cfg.RadioData.HyperSets[1] = expected;
    for (int n = 0; n < lists; ++n) {
      DialogList items = List(narrow[n].list);
      DialogListCombo box(items);
      ShowPanelList(expected, narrow[n].list, box);
      EXPECT_EQ(box.CurrentIndex(), index(n)) << "list " << narrow[n].list;
    }
    for (const auto& [list, channel] : {std::pair{NormalIdLeftList, "12"}, std::pair{NormalIdRightList, "17"}}) {
      DialogList items = List(list);
      DialogListCombo box(items);
      ShowPanelList(expected, list, box);
      EXPECT_EQ(items.Items.value(box.CurrentIndex()), channel) << "list " << list;
    }
    for (int k = 0; k < PanelCheckCount; ++k) EXPECT_EQ(PanelCheckState(expected, k), expected.*checks[k]) << "check " << k;

    HyperSet& set = cfg.RadioData.HyperSets[1];
    // The same choices are stored into a freshly defaulted set, which must come out equal to
    // expected.
    InitHyperSetSettings(set);
    for (int n = 0; n < lists; ++n) {
      DialogList chosen = List(narrow[n].list);
      chosen.Index = index(n);
      StorePanelList(cfg, narrow[n].list, DialogListCombo(chosen));
    }
    for (const auto& [list, channel] : {std::pair{NormalIdLeftList, "12"}, std::pair{NormalIdRightList, "17"}}) {
      DialogList chosen = List(list);
      // The item is found by its text, because a channel's place depends on which channels the
      // list holds.
      chosen.Index = static_cast<int>(chosen.Items.indexOf(QString::fromLatin1(channel)));
      StorePanelList(cfg, list, DialogListCombo(chosen));
    }
    for (int k = 0; k < PanelCheckCount; ++k) StorePanelCheck(cfg, k, expected.*checks[k]);
    EXPECT_EQ(set, expected);
  }
}

TEST_F(PanelMapping, ShowingAWordWithoutAnItemStoresTheFirstItem) {
  cfg.RadioData.NormalCHCount = 0;
  AddNormal(9, "150");
  AddNormal(2, "120");
  cfg.ChannelTableType = HyperSet1Table;
  HyperSet& set = cfg.RadioData.HyperSets[0];
  InitHyperSetSettings(set);

  // The default word 4 matches the first item of list 7, so the round trip keeps it.
  EXPECT_EQ(ShowAndStore(VfoBandRightList), 0);  // default VFOBandR 4: 136 MHz
  EXPECT_EQ(set.VFOBandR, 4);

  set.VFOBandL = 9;
  // A band word of 9 has no item: the box shows item 0, and storing writes item 0's word.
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
  // The empty box shows -1.
  EXPECT_EQ(ShowAndStore(NormalIdRightList), -1);
  EXPECT_EQ(set.NormalIDR, 33);
}

TEST_F(PanelMapping, AnyNonZeroWordShowsTicked) {
  HyperSet set;
  set.AMAuto = 1;
  set.VFOTrack = -1;  // a damaged file: shown ticked
  // Any nonzero word reads as ticked. Box number 9 and list number 12, one past the nine boxes and
  // twelve lists, have no word.
  EXPECT_EQ(PanelCheckState(set, 0), 0);
  EXPECT_EQ(PanelCheckState(set, 1), 1);
  EXPECT_EQ(PanelCheckState(set, 7), 1);
  EXPECT_EQ(PanelCheckWord(9), nullptr);
  EXPECT_EQ(PanelListWord(12), nullptr);
}

}  // namespace
