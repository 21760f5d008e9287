/*
 * Tests the grid's cell commit functions on a ChannelFixture: which editor each column opens,
 * which list entry an editor starts on, how receive, transmit and name text and list choices are
 * written into the normal channels, and how the clipboard keys move whole rows. Each test sets the
 * channel numbers with SetNumbers, calls one commit function with cfg and env (or f.rules), then
 * reads the result back through FindNormal and Numbers. Failures are checked as carefully as
 * successes: a refused write must leave cfg.NormalChannels equal to a copy taken before the call.
 */
#include "mainwindow/cell_commit.h"

#include "app/channel_tables.h"
#include "app/freq_forms.h"
#include "support/channel_fixture.h"

#include <gtest/gtest.h>

namespace {

using CellCommit = ChannelFixture;

TEST_F(CellCommit, EditorOfEachColumn) {
  // All thirteen grid columns are listed; columns 0, 6, 11 and 12 open no editor.
  const std::pair<int, CellEditor> cases[] = {
      {0, CellEditor::None},          {1, CellEditor::RxText},         {2, CellEditor::TxText},
      {3, CellEditor::NameText},      {4, CellEditor::StepList},       {5, CellEditor::BandwidthList},
      {6, CellEditor::None},          {7, CellEditor::PowerList},      {8, CellEditor::DecodeTypeList},
      {9, CellEditor::EncodeTypeList}, {10, CellEditor::SignallingList}, {11, CellEditor::None},
      {12, CellEditor::None},
  };
  for (const auto& [column, editor] : cases) EXPECT_EQ(EditorOfColumn(column), editor) << column;
}

TEST_F(CellCommit, ListsOpenOnTheShownValue) {
  FreData ch;
  ch.WideNarrow = 2;
  EXPECT_EQ(ListPresetIndex(ch, CellEditor::BandwidthList, 3), 2);
  ch.WideNarrow = 7;  // shown as 25K, as the radio receives it
  EXPECT_EQ(ListPresetIndex(ch, CellEditor::BandwidthList, 3), 0);
  // A stored value past the end of its list opens the list on entry 0: step 12 against 10 entries
  // here, and signalling -3 below.
  ch.FreStep = 12;
  EXPECT_EQ(ListPresetIndex(ch, CellEditor::StepList, 10), 0);
  ch.De_CTC_Type = 2;
  EXPECT_EQ(ListPresetIndex(ch, CellEditor::DecodeTypeList, 3), 2);
  ch.OptSig = -3;
  EXPECT_EQ(ListPresetIndex(ch, CellEditor::SignallingList, 4), 0);

  SetNumbers({4});
  cfg.NormalChannels[0].De_CDCSS = 19;
  cfg.NormalChannels[0].De_CDCSS_Inv = 1;
  cfg.NormalChannels[0].En_CTCSS = 80;
  EXPECT_EQ(ToneStageOfType(1), ToneStage::Ctcss);
  EXPECT_EQ(ToneStageOfType(2), ToneStage::Dcs);
  EXPECT_EQ(ToneStageOfType(0), ToneStage::None);
  // An inverted DCS code sits 512 entries after the plain ones: code 19 with the inverted flag
  // gives 512 + 19 = 531.
  EXPECT_EQ(ToneStagePreset(cfg, 4, true, ToneStage::Dcs, 1024), 531);
  // The encode CTCSS value 80 lies past a list of 52 entries, so the preset falls back to 0.
  EXPECT_EQ(ToneStagePreset(cfg, 4, false, ToneStage::Ctcss, 52), 0);
}

TEST_F(CellCommit, ReceiveTextCreatesChangesAndRemoves) {
  SetNumbers({1, 3});
  EXPECT_EQ(CommitRxText(cfg, env, 2, "145.125"), RxCommit::Created);
  const FreData* created = FindNormal(2);
  ASSERT_NE(created, nullptr);
  // The frequency is stored as nine digits in units of 10 Hz: 145.125 MHz × 100000 = 14512500,
  // zero padded to "014512500".
  EXPECT_EQ(TrimNullStr(created->RxFre), "014512500");
  EXPECT_EQ(created->OffsetDir, 0);
  EXPECT_EQ(TrimNullStr(created->OffsetFre), "000000000");

  EXPECT_EQ(CommitRxText(cfg, env, 2, "146.5"), RxCommit::Changed);
  EXPECT_EQ(TrimNullStr(FindNormal(2)->RxFre), "014650000");

  EXPECT_EQ(CommitRxText(cfg, env, 1, ""), RxCommit::Removed);
  // Numbers lists channels in storage order, and channel 2 was appended after 3.
  EXPECT_EQ(Numbers(), (std::vector<int>{3, 2}));
  // An empty text on a row with no channel reports Unchanged and writes nothing.
  EXPECT_EQ(CommitRxText(cfg, env, 9, ""), RxCommit::Unchanged);

  // A typo keeps the channel as it was, name and all; on an empty row it creates nothing.
  cfg.NormalChannels[0].CHName.SetAscii("HOME");
  const FreData before = cfg.NormalChannels[0];
  // The typos are a doubled point, letters, and a space between digits.
  for (const char* typo : {"145..5", "abc", "4 3"}) {
    SCOPED_TRACE(typo);
    EXPECT_EQ(CommitRxText(cfg, env, 3, typo), RxCommit::Unchanged);
    EXPECT_EQ(cfg.NormalChannels[0], before);
    EXPECT_EQ(CommitRxText(cfg, env, 9, typo), RxCommit::Unchanged);
  }
  EXPECT_EQ(Numbers(), (std::vector<int>{3, 2}));
  // A typo in a cell brings up no message.
  EXPECT_TRUE(notifier.shown.empty());
}

// A channel in a band memory table is only cleared in name: Removed is reported, but the stored
// channel, CHUsed 1 included, stays byte for byte.
TEST_F(CellCommit, ClearingABandMemoryChannelKeepsIt) {
  cfg.ChannelTableType = HyperSet1Table;
  const FreData before = cfg.RadioData.HyperSets[0].HyperCH[0];
  ASSERT_EQ(before.CHUsed, 1);
  EXPECT_EQ(CommitRxText(cfg, env, 1, ""), RxCommit::Removed);
  EXPECT_EQ(cfg.RadioData.HyperSets[0].HyperCH[0], before);
}

TEST_F(CellCommit, ReferencesFollowARemovedChannel) {
  SetNumbers({1, 5});
  cfg.RadioData.HyperSets[0].NormalIDL = 4;  // channel 5
  CommitRxText(cfg, env, 5, "");
  EXPECT_EQ(cfg.RadioData.HyperSets[0].NormalIDL, 0);  // moved to channel 1
}

TEST_F(CellCommit, TransmitAndNameOfAMissingChannelWriteNothing) {
  SetNumbers({1});
  const auto before = cfg.NormalChannels;
  EXPECT_FALSE(CommitTxText(cfg, env, 2, "145.6"));
  EXPECT_FALSE(CommitNameText(cfg, env, 2, "AB"));
  // Each refused write shows "No Find Data!" once.
  EXPECT_EQ(notifier.Texts(), (QStringList{"No Find Data!", "No Find Data!"}));
  EXPECT_EQ(cfg.NormalChannels, before);

  EXPECT_TRUE(CommitNameText(cfg, env, 1, "HOME"));
  // The name is padded with spaces to seven bytes.
  EXPECT_EQ(FindNormal(1)->CHName.Raw(), QByteArray("HOME   "));
  EXPECT_TRUE(CommitTxText(cfg, env, 1, "145.6"));
  EXPECT_EQ(FindNormal(1)->OffsetDir, 2);
}

// The name cell opens on what the grid shows; leaving it as it was must not rewrite a name the
// code page cannot read (under GB18030 a replacement character would become its four bytes).
TEST_F(CellCommit, NameCellLeftAsShownKeepsItsBytes) {
  SetNumbers({1});
  // Seven bytes, the last four 0xFF, which the GB18030 decode cannot turn back into the same
  // bytes.
  const QByteArray stored("CH1\xff\xff\xff\xff", 7);
  const LegacyCodec chinese(LegacyCodec::Page::GB18030);
  const ChannelOpsEnv chineseEnv{env.Rules, chinese, &notifier};
  cfg.NormalChannels[0].CHName.SetBytes(stored);
  const QString shown = TrimNullStr(chinese.Decode(stored));
  EXPECT_TRUE(CommitNameText(cfg, chineseEnv, 1, shown));
  // The shown text, committed unchanged, leaves every stored byte as it was.
  EXPECT_EQ(FindNormal(1)->CHName.Raw(), stored);
  // Typing over the first letter writes that letter only.
  EXPECT_TRUE(CommitNameText(cfg, chineseEnv, 1, "X" + shown.mid(1)));
  // Only the first byte changes; the four 0xFF bytes survive.
  EXPECT_EQ(FindNormal(1)->CHName.Raw(), QByteArray("XH1\xff\xff\xff\xff", 7));
}

TEST_F(CellCommit, ListChoicesStoreTheirValue) {
  SetNumbers({7});
  EXPECT_TRUE(CommitListChoice(cfg, env, 7, StepColumn, 4));
  EXPECT_TRUE(CommitListChoice(cfg, env, 7, PowerColumn, 3));
  EXPECT_TRUE(CommitListChoice(cfg, env, 7, SignallingColumn, 2));
  EXPECT_TRUE(CommitListChoice(cfg, env, 7, DecodeToneColumn, 1, ToneTypeField));
  EXPECT_TRUE(CommitListChoice(cfg, env, 7, DecodeToneColumn, 33, CtcssField));
  // The DCS list index 512 + 19 splits into code 19 with the inverted flag set.
  EXPECT_TRUE(CommitListChoice(cfg, env, 7, EncodeToneColumn, 512 + 19, DcsField));
  // A choice of -1 is refused, and the power stays 3 as the checks below show.
  EXPECT_FALSE(CommitListChoice(cfg, env, 7, PowerColumn, -1));
  const FreData& ch = *FindNormal(7);
  EXPECT_EQ(ch.FreStep, 4);
  EXPECT_EQ(ch.Power, 3);
  EXPECT_EQ(ch.OptSig, 2);
  EXPECT_EQ(ch.De_CTC_Type, 1);
  EXPECT_EQ(ch.De_CTCSS, 33);
  EXPECT_EQ(ch.En_CDCSS, 19);
  EXPECT_EQ(ch.En_CDCSS_Inv, 1);
}

TEST_F(CellCommit, ClipboardKeysCopyCutAndPasteWholeRows) {
  SetNumbers({1, 2});
  // Paste before any copy or cut does nothing.
  EXPECT_FALSE(GridClipboardKey(cfg, f.rules, ClipboardKey::Paste, 1));
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2}));

  // Copy an empty row, paste it on a channel: the channel goes.
  EXPECT_FALSE(GridClipboardKey(cfg, f.rules, ClipboardKey::Copy, 5));
  // A copy of an empty row still sets the clipboard flag, so the next paste clears the target.
  EXPECT_NE(cfg.GridClipboardFlags[0], 0);
  EXPECT_TRUE(GridClipboardKey(cfg, f.rules, ClipboardKey::Paste, 2));
  EXPECT_EQ(Numbers(), (std::vector<int>{1}));

  // Cut moves a channel to another row by paste.
  EXPECT_TRUE(GridClipboardKey(cfg, f.rules, ClipboardKey::Cut, 1));
  // Cut removes the channel at once; the following paste recreates it at row 9.
  EXPECT_TRUE(Numbers().empty());
  EXPECT_TRUE(GridClipboardKey(cfg, f.rules, ClipboardKey::Paste, 9));
  EXPECT_EQ(Numbers(), (std::vector<int>{9}));
}

TEST_F(CellCommit, ClipboardKeysLeaveTheNormalChannelsAloneWhileAnotherTableIsShown) {
  SetNumbers({1, 2});
  // The clipboard is marked as holding an unused channel, so any paste that reached the normal
  // channels would show as a change.
  cfg.GridClipboardFlags[0] = -1;
  cfg.ChannelClipboard.CHUsed = 0;
  const auto before = cfg.NormalChannels;
  for (int table : {LimitTable, HyperSet1Table, HyperSet2Table}) {
    cfg.ChannelTableType = static_cast<int16_t>(table);
    for (ClipboardKey key : {ClipboardKey::Cut, ClipboardKey::Paste, ClipboardKey::Copy}) {
      EXPECT_FALSE(GridClipboardKey(cfg, f.rules, key, 1));
    }
  }
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2}));
  EXPECT_EQ(cfg.NormalChannels, before);
  EXPECT_EQ(cfg.ChannelClipboard.CHUsed, 0);
}

}  // namespace
