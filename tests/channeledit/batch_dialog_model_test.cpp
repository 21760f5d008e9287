// The batch editor's view model without a window: which item shows each value control, which
// rule greys it, and the option groups, value checks and item boxes as the window shows them.

#include "channeledit/batch_dialog_model.h"
#include "edit_fixture.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct Shown {
  bool visible;
  bool enabled;
};

// Every value-page control by its name in the window, with its state as the model gives it.
std::map<std::string, Shown> ValuePage(const BatchDialogModel& m) {
  std::map<std::string, Shown> controls;
  const auto add = [&controls](const std::string& name, bool visible, bool enabled) {
    controls[name] = {visible, enabled};
  };
  for (int box = 0; box < BatchBoxCount; ++box) {
    const DialogText state = m.ValueBox(box);
    add("Text2_" + std::to_string(box), state.Visible, state.Enabled);
  }
  for (int list = 0; list < BatchListCount; ++list) {
    const DialogList state = m.List(list);
    add("Combo1_" + std::to_string(list), state.Visible, state.Enabled);
    const BatchCaption caption = m.ListCaption(list);
    add("Caption_" + std::to_string(list), caption.Visible, caption.Enabled);
  }
  const std::pair<int, int> groups[] = {{RxDirectionGroup, 2}, {TxModeGroup, 3},     {OffsetSignGroup, 2},
                                        {TxDirectionGroup, 2}, {NameModeGroup, 2},   {IdDirectionGroup, 2},
                                        {DecodeDirectionGroup, 2}, {EncodeDirectionGroup, 2}};
  for (const auto& [group, count] : groups) {
    for (int i = 0; i < count; ++i) {
      const DialogCheck state = m.Option(group, i);
      add("Option" + std::to_string(group) + "_" + std::to_string(i), state.Visible, state.Enabled);
    }
  }
  for (int k = 0; k < BatchRandomCheckCount; ++k) {
    const DialogCheck state = m.RandomCheck(k);
    add("Check3_" + std::to_string(k), state.Visible, state.Enabled);
  }
  for (int k : BatchValueChecks) {
    const DialogCheck state = m.ValueCheck(k);
    add("Check1_" + std::to_string(k), state.Visible, state.Enabled);
  }
  for (int k = 0; k < BatchBoxCaptionCount; ++k) {
    const BatchCaption caption = m.BoxCaption(k);
    add("Label4_" + std::to_string(k), caption.Visible, caption.Enabled);
  }
  for (int item = 0; item < BatchItemCount; ++item) {
    const BatchCaption caption = m.TitleCaption(item);
    add("Title_" + std::to_string(item), caption.Visible, caption.Enabled);
  }
  const DialogText tone = m.CustomToneBox();
  add("Text3", tone.Visible, tone.Enabled);
  const BatchCaption toneCaption = m.CustomToneCaption();
  add("Label5", toneCaption.Visible, toneCaption.Enabled);
  return controls;
}

std::set<std::string> Where(const std::map<std::string, Shown>& controls, bool Shown::*state, bool value) {
  std::set<std::string> names;
  for (const auto& [name, shown] : controls) {
    if (shown.*state == value) names.insert(name);
  }
  return names;
}

class BatchModel : public EditFixture {
 public:
  BatchModel() { ctx.BatchFunFlags.fill(0); }
};

TEST(BatchValueChecks, EachBoxStandsForItsItem) {
  const std::pair<int, int> cases[] = {{0, 15}, {1, 16}, {3, 18}, {5, 20},
                                       {2, BatchNoItem}, {4, BatchNoItem}, {-1, BatchNoItem}, {6, BatchNoItem}};
  for (const auto& [k, item] : cases) EXPECT_EQ(BatchItemOfValueCheck(k), item) << k;
}

// Selecting one item shows exactly its controls: titles, captions, boxes, lists and options.
TEST_F(BatchModel, EachItemShowsItsOwnControls) {
  const std::map<int, std::set<std::string>> shown = {
      {0, {"Title_0", "Text2_0", "Text2_1", "Label4_0", "Label4_1", "Option2_0", "Option2_1"}},
      {1, {"Title_1", "Option3_0", "Option3_1", "Option3_2", "Text2_2", "Option4_0", "Option4_1", "Text2_3", "Text2_4",
           "Label4_2", "Option5_0", "Option5_1"}},
      {2, {"Title_2", "Combo1_0", "Caption_0", "Text2_5", "Label4_3", "Label4_4", "Check3_0", "Option9_0",
           "Option9_1"}},
      {3, {"Title_3", "Combo1_1", "Caption_1", "Text2_6", "Label4_5", "Label4_6", "Check3_1", "Check3_2", "Option10_0",
           "Option10_1"}},
      {4, {"Title_4", "Option6_0", "Option6_1", "Text2_7", "Text2_8", "Text2_9", "Label4_7", "Option7_0", "Option7_1"}},
      {5, {"Title_5", "Combo1_2", "Caption_2"}},
      {6, {"Title_6", "Combo1_3", "Caption_3"}},
      {7, {"Title_7", "Combo1_4", "Caption_4"}},
      {8, {"Title_8", "Combo1_5", "Caption_5", "Combo1_11", "Caption_11", "Combo1_12", "Caption_12", "Combo1_13",
           "Caption_13"}},
      {9, {"Title_9", "Combo1_6", "Caption_6"}},
      {10, {"Title_10", "Combo1_7", "Caption_7"}},
      {11, {"Title_11", "Combo1_9", "Caption_9"}},
      {12, {"Title_12", "Combo1_10", "Caption_10"}},
      {13, {"Title_13", "Combo1_8", "Caption_8"}},
      {14, {"Title_14", "Text3", "Label5"}},
      {15, {"Title_15", "Check1_0"}},
      {16, {"Title_16", "Check1_1"}},
      {17, {"Title_17", "Combo1_14", "Caption_14"}},
      {18, {"Title_18", "Check1_3"}},
      {19, {}},  // talkaround has no controls and is never shown
      {20, {"Title_20", "Check1_5"}},
  };
  BatchDialogModel m(ctx);
  EXPECT_TRUE(Where(ValuePage(m), &Shown::visible, true).empty());
  for (const auto& [item, names] : shown) {
    SCOPED_TRACE(item);
    ctx.BatchFunFlags.fill(0);
    ctx.BatchFunFlags[static_cast<std::size_t>(item)] = 1;
    EXPECT_EQ(Where(ValuePage(m), &Shown::visible, true), names);
  }
}

// With every item shown, each rule greys exactly the controls it governs.
TEST_F(BatchModel, EachRuleGreysItsOwnControls) {
  const std::set<std::string> offset = {"Text2_2", "Option4_0", "Option4_1"};
  const std::set<std::string> txStart = {"Text2_3", "Text2_4", "Label4_2", "Option5_0", "Option5_1"};
  const std::set<std::string> id = {"Text2_8", "Text2_9", "Label4_7", "Option7_0", "Option7_1"};
  const std::set<std::string> decodeSeries = {"Combo1_0", "Text2_5", "Option9_0", "Option9_1"};
  const std::set<std::string> encodeSeries = {"Combo1_1", "Text2_6", "Option10_0", "Option10_1"};
  const std::set<std::string> encodeRandom = {"Check3_1"};
  const std::set<std::string> subLists = {"Combo1_11", "Combo1_12", "Combo1_13"};
  const auto join = [](std::initializer_list<std::set<std::string>> sets) {
    std::set<std::string> all;
    for (const auto& set : sets) all.insert(set.begin(), set.end());
    return all;
  };
  const auto without = [](std::set<std::string> all, const std::string& name) {
    all.erase(name);
    return all;
  };
  struct Case {
    const char* what;
    std::function<void(BatchDialogModel&)> set;
    std::set<std::string> greyed;
  };
  const std::vector<Case> cases = {
      {"as opened", [](BatchDialogModel&) {}, join({offset, txStart, id, encodeSeries, encodeRandom, subLists})},
      {"offset", [](BatchDialogModel& m) { m.ChooseOption(TxModeGroup, TxOffset); },
       join({txStart, id, encodeSeries, encodeRandom, subLists})},
      {"start frequency", [](BatchDialogModel& m) { m.ChooseOption(TxModeGroup, TxStartFrequency); },
       join({offset, id, encodeSeries, encodeRandom, subLists})},
      {"numbered names", [](BatchDialogModel& m) { m.ChooseOption(NameModeGroup, NameNumbered); },
       join({offset, txStart, encodeSeries, encodeRandom, subLists})},
      {"random decode", [](BatchDialogModel& m) { m.SetRandomCheck(0, true); },
       join({offset, txStart, id, decodeSeries, encodeSeries, encodeRandom, subLists})},
      {"encode apart", [](BatchDialogModel& m) { m.SetRandomCheck(2, false); }, join({offset, txStart, id, subLists})},
      {"encode apart and random",
       [](BatchDialogModel& m) {
         m.SetRandomCheck(2, false);
         m.SetRandomCheck(1, true);
       },
       join({offset, txStart, id, encodeSeries, subLists})},
      {"DTMF", [](BatchDialogModel& m) { m.ChooseList(SignallingList, 1); },
       join({offset, txStart, id, encodeSeries, encodeRandom, without(subLists, "Combo1_11")})},
      {"2-Tone", [](BatchDialogModel& m) { m.ChooseList(SignallingList, 2); },
       join({offset, txStart, id, encodeSeries, encodeRandom, without(subLists, "Combo1_12")})},
      {"5-Tone", [](BatchDialogModel& m) { m.ChooseList(SignallingList, 3); },
       join({offset, txStart, id, encodeSeries, encodeRandom, without(subLists, "Combo1_13")})},
  };
  DefaultBatchFun(ctx.BatchFunFlags);
  ctx.BatchFunFlags[20] = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BatchDialogModel m(ctx);
    c.set(m);
    const auto page = ValuePage(m);
    EXPECT_EQ(Where(page, &Shown::enabled, false), c.greyed);
    // A rule only greys: every control of a selected item stays shown (talkaround has none).
    EXPECT_EQ(Where(page, &Shown::visible, false), std::set<std::string>{"Title_19"});
  }
}

TEST_F(BatchModel, OptionGroupsReachTheirFields) {
  struct Case {
    int group;
    int BatchDialogModel::*field;
    int count;
  } cases[] = {{RxDirectionGroup, &BatchDialogModel::RxDirection, 2},
               {TxModeGroup, &BatchDialogModel::TxMode, 3},
               {OffsetSignGroup, &BatchDialogModel::OffsetSignOption, 2},
               {TxDirectionGroup, &BatchDialogModel::TxDirection, 2},
               {NameModeGroup, &BatchDialogModel::NameMode, 2},
               {IdDirectionGroup, &BatchDialogModel::IdDirection, 2},
               {DecodeDirectionGroup, &BatchDialogModel::DecodeDirection, 2},
               {EncodeDirectionGroup, &BatchDialogModel::EncodeDirection, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    BatchDialogModel m(ctx);
    EXPECT_EQ(m.OptionChosen(c.group), 0);
    m.ChooseOption(c.group, c.count - 1);
    EXPECT_EQ(m.*c.field, c.count - 1);
    EXPECT_EQ(m.OptionChosen(c.group), c.count - 1);
    for (int i = 0; i < c.count; ++i) EXPECT_EQ(m.Option(c.group, i).Checked, i == c.count - 1) << i;
    // An option the group does not have changes nothing.
    m.ChooseOption(c.group, c.count);
    m.ChooseOption(c.group, -1);
    EXPECT_EQ(m.*c.field, c.count - 1);
    EXPECT_FALSE(m.Option(c.group, c.count).Visible);
  }
  BatchDialogModel m(ctx);
  m.ChooseOption(8, 1);  // there is no group 8
  EXPECT_EQ(m.OptionChosen(8), -1);
  EXPECT_EQ(m.Inputs().TxMode, TxSimplex);
}

TEST_F(BatchModel, ChecksAndRangeBoxesAsShown) {
  DefaultBatchFun(ctx.BatchFunFlags);
  BatchDialogModel m(ctx);
  // Value checks: the boxes that exist reach Apply; the others are ignored.
  m.SetValueCheck(0, true);
  m.SetValueCheck(3, true);
  m.SetValueCheck(2, true);
  EXPECT_TRUE(m.ValueCheck(0).Checked);
  EXPECT_FALSE(m.ValueCheck(1).Checked);
  EXPECT_FALSE(m.ValueCheck(2).Visible);
  const BatchInputs in = m.Inputs();
  EXPECT_EQ(in.TxInhibit, 1);
  EXPECT_EQ(in.Compander, 0);
  EXPECT_EQ(in.Reverse, 1);
  // The random boxes hold their fields.
  m.SetRandomCheck(1, true);
  m.SetRandomCheck(2, false);
  EXPECT_TRUE(m.EncodeRandom);
  EXPECT_FALSE(m.RandomCheck(2).Checked);
  EXPECT_TRUE(m.RandomCheck(1).Checked);
  // The item page offers every box but talkaround's and AM auto's.
  for (int check = 0; check < BatchCheckCount; ++check) {
    EXPECT_EQ(m.ItemBox(check).Visible, check != 18 && check != 19) << check;
    EXPECT_EQ(m.ItemBox(check).Checked, m.ItemCheck(check)) << check;
  }
  // The range boxes are used only for "from/to".
  for (int option : {0, 1}) {
    m.RangeOption = option;
    EXPECT_EQ(m.RangeOptionButton(0).Checked, option == 0);
    EXPECT_EQ(m.RangeOptionButton(1).Checked, option == 1);
    EXPECT_EQ(m.RangeBox(0).Enabled, option == 1);
    EXPECT_EQ(m.RangeBox(1).Enabled, option == 1);
  }
  EXPECT_EQ(m.RangeBox(1).Text, "758");
}

}  // namespace
