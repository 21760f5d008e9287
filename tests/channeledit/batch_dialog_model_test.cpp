// The batch editor's view model without a window: which item shows each value control, which
// rule greys it, and the option groups, value checks and item boxes as the window shows them.

#include "channeledit/batch_dialog_model.h"
#include "edit_fixture.h"
#include "support/distinct_fields.h"

#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The two states the window gives each value-page control; Where picks one of them through a
// member pointer, so one page map serves both the visibility and the greying checks.
struct Shown {
  bool visible;
  bool enabled;
};

// Every value-page control by its name in the window, with its state as the model gives it.
std::map<std::string, Shown> ValuePage(const BatchDialogModel& m) {
  // Keyed by window name so each test compares whole sets of names; add assigns through
  // operator[], so a name produced twice would keep its last state.
  std::map<std::string, Shown> controls;
  const auto add = [&controls](const std::string& name, bool visible, bool enabled) {
    controls[name] = {visible, enabled};
  };
  // Value boxes become Text2_<box> for each index below BatchBoxCount, whether or not the model
  // shows them.
  for (int box = 0; box < BatchBoxCount; ++box) {
    const DialogText state = m.ValueBox(box);
    add("Text2_" + std::to_string(box), state.Visible, state.Enabled);
  }
  // Each list adds two entries, the list itself as Combo1_<list> and its caption as
  // Caption_<list>, so a list and its caption are checked separately.
  for (int list = 0; list < BatchListCount; ++list) {
    const DialogList state = m.List(list);
    add("Combo1_" + std::to_string(list), state.Visible, state.Enabled);
    const BatchCaption caption = m.ListCaption(list);
    add("Caption_" + std::to_string(list), caption.Visible, caption.Enabled);
  }
  // Each option group with its number of buttons; the name carries the group constant's numeric
  // value, Option<group>_<i>, which the expected sets below spell out. TxModeGroup is the one
  // group here with three buttons.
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
  // Only the indices in BatchValueChecks get a Check1_ entry, so a value check without a box never
  // appears in the page map.
  for (int k : BatchValueChecks) {
    const DialogCheck state = m.ValueCheck(k);
    add("Check1_" + std::to_string(k), state.Visible, state.Enabled);
  }
  for (int k = 0; k < BatchBoxCaptionCount; ++k) {
    const BatchCaption caption = m.BoxCaption(k);
    add("Label4_" + std::to_string(k), caption.Visible, caption.Enabled);
  }
  // One Title_ entry per item, including an item that has no controls, so a hidden title shows up
  // in Where(..., visible, false).
  for (int item = 0; item < BatchItemCount; ++item) {
    const BatchCaption caption = m.TitleCaption(item);
    add("Title_" + std::to_string(item), caption.Visible, caption.Enabled);
  }
  // The custom tone box and its caption are single controls, named without an index.
  const DialogText tone = m.CustomToneBox();
  add("Text3", tone.Visible, tone.Enabled);
  const BatchCaption toneCaption = m.CustomToneCaption();
  add("Label5", toneCaption.Visible, toneCaption.Enabled);
  return controls;
}

// Collects the names whose chosen state equals value; for example Where(page, &Shown::enabled,
// false) gives the greyed controls and Where(page, &Shown::visible, true) the shown ones.
std::set<std::string> Where(const std::map<std::string, Shown>& controls, bool Shown::*state, bool value) {
  std::set<std::string> names;
  for (const auto& [name, shown] : controls) {
    if (shown.*state == value) names.insert(name);
  }
  return names;
}

// Clears every item flag in the shared context, so a model built in a test shows no value control
// until the test selects items.
class BatchModel : public EditFixture {
 public:
  BatchModel() { ctx.BatchFunFlags.fill(0); }
};

// Value check k stands for item 15 + k where a box exists: 3 gives 18 and 5 gives 20, while 2, 4
// and the out-of-range -1 and 6 give BatchNoItem.
TEST(BatchValueChecks, EachBoxStandsForItsItem) {
  const std::pair<int, int> cases[] = {{0, 15}, {1, 16}, {3, 18}, {5, 20},
                                       {2, BatchNoItem}, {4, BatchNoItem}, {-1, BatchNoItem}, {6, BatchNoItem}};
  for (const auto& [k, item] : cases) EXPECT_EQ(BatchItemOfValueCheck(k), item) << k;
}

// Selecting one item shows exactly its controls: titles, captions, boxes, lists and options.
TEST_F(BatchModel, EachItemShowsItsOwnControls) {
  // Expected visible names per selected item; item 8 also owns lists 11 to 13 beside its list 5,
  // and items 11, 12 and 13 show lists 9, 10 and 8, not in step with their numbers.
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
  // Built once before the loop: the loop changes only ctx.BatchFunFlags and expects the page to
  // follow, so the model is expected to read the flags through ctx on each query.
  BatchDialogModel m(ctx);
  // With every flag zero no control on the page is visible, titles included.
  EXPECT_TRUE(Where(ValuePage(m), &Shown::visible, true).empty());
  for (const auto& [item, names] : shown) {
    SCOPED_TRACE(item);
    // Cleared each pass so one item alone is selected and the previous item's controls cannot leak
    // into the set.
    ctx.BatchFunFlags.fill(0);
    ctx.BatchFunFlags[static_cast<std::size_t>(item)] = 1;
    // Set equality, so a control that shows when it should not fails just as a missing one does.
    EXPECT_EQ(Where(ValuePage(m), &Shown::visible, true), names);
  }
}

// With every item shown, each rule greys exactly the controls it governs.
TEST_F(BatchModel, EachRuleGreysItsOwnControls) {
  // The controls each rule governs; each case below unions them into the expected greyed set for
  // its starting state.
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
  // Takes the set by value and drops one name; used where choosing a signalling type frees only
  // its own sub-list among Combo1_11 to Combo1_13.
  const auto without = [](std::set<std::string> all, const std::string& name) {
    all.erase(name);
    return all;
  };
  // A case names itself, acts on a freshly built model and gives the exact set of controls that
  // must then be greyed.
  struct Case {
    const char* what;
    std::function<void(BatchDialogModel&)> set;
    std::set<std::string> greyed;
  };
  // As opened, the decode series is live while offset, transmit start, ID, encode series, encode
  // random and the signalling sub-lists are greyed; each later case differs from that by what its
  // action frees or greys, e.g. unticking random check 2 frees encodeSeries and encodeRandom.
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
         // With check 2 off, ticking random check 1 greys the encode series again while the encode
         // random box stays live.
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
  // Default flags plus item 20; the visibility check below expects this to show every item but 19.
  DefaultBatchFun(ctx.BatchFunFlags);
  ctx.BatchFunFlags[20] = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new model per case, so one case's choices never carry into the next.
    BatchDialogModel m(ctx);
    c.set(m);
    const auto page = ValuePage(m);
    // Exact set: a rule that greys too much fails as well as one that greys too little.
    EXPECT_EQ(Where(page, &Shown::enabled, false), c.greyed);
    // A rule only greys: every control of a selected item stays shown (talkaround has none).
    EXPECT_EQ(Where(page, &Shown::visible, false), std::set<std::string>{"Title_19"});
  }
}

TEST_F(BatchModel, OptionGroupsReachTheirFields) {
  // Each group with the model field it writes and its button count.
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
    // A fresh model starts every group listed here at its first option.
    EXPECT_EQ(m.OptionChosen(c.group), 0);
    // Choosing the last option must reach the group's own field and leave that button the one
    // checked.
    m.ChooseOption(c.group, c.count - 1);
    EXPECT_EQ(m.*c.field, c.count - 1);
    EXPECT_EQ(m.OptionChosen(c.group), c.count - 1);
    for (int i = 0; i < c.count; ++i) EXPECT_EQ(m.Option(c.group, i).Checked, i == c.count - 1) << i;
    // An option the group does not have changes nothing.
    m.ChooseOption(c.group, c.count);
    // -1 lies outside the group as well; neither call moves the field off the last option.
    m.ChooseOption(c.group, -1);
    EXPECT_EQ(m.*c.field, c.count - 1);
    // An index one past the last button reports that button as not visible.
    EXPECT_FALSE(m.Option(c.group, c.count).Visible);
  }
  BatchDialogModel m(ctx);
  m.ChooseOption(8, 1);  // there is no group 8
  // A group the model does not have reports -1 as its choice.
  EXPECT_EQ(m.OptionChosen(8), -1);
  // And the stray choice moves no field: Tx mode keeps its start value, simplex.
  EXPECT_EQ(m.Inputs().TxMode, TxSimplex);
}

// Every control a value of its own, none its start value: what Apply is given takes each control
// into its own field, so one read into another field (the start values give many of them 0) fails
// here. A list of many items takes an item no other list holds; the controls of a few values
// (options, check boxes, short lists) take turns between their first and their last value.
TEST_F(BatchModel, ApplyIsGivenEveryControlInItsOwnField) {
  using In = BatchInputs;
  // A list of many items with a fixed index above 0, read back through the matching BatchInputs
  // values below.
  struct Wide {
    int list;
    int index;
  };
  // Decode tone 5 and encode tone 7 come back as the first positions, step 6 and scrambler 8 as
  // in.Step and in.Scrambler; the code lists index the entries marked in use further down, so
  // 2-Tone entries 2 and 4 make index 1 give "4" and 5-Tone entries 6 and 9 make index 0 give "6".
  const Wide wide[] = {{DecodeToneList, 5}, {EncodeToneList, 7}, {StepList, 6},         {ScramblerList, 8},
                       {DtmfCodeList, 1},   {TwoToneCodeList, 1}, {FiveToneCodeList, 0}};
  // A short list and the int16_t field of BatchInputs its index must land in.
  struct NarrowList {
    int list;
    int16_t In::*field;
  };
  const NarrowList narrowLists[] = {{BandwidthList, &In::Bandwidth}, {PowerList, &In::Power},
                                    {SignallingList, &In::Signalling}, {SquelchList, &In::Squelch},
                                    {PttIdList, &In::PttId},          {ModulationList, &In::Modulation},
                                    {BusyLockList, &In::BusyLock},    {ScanSkipList, &In::ScanSkip}};
  // An option field of the model, the value it takes when its turn is set, and the BatchInputs
  // field it must reach.
  struct NarrowOption {
    int BatchDialogModel::*option;
    int last;
    int In::*field;
  };
  const NarrowOption options[] = {{&BatchDialogModel::RxDirection, 1, &In::RxDirection},
                                  {&BatchDialogModel::TxMode, TxStartFrequency, &In::TxMode},
                                  {&BatchDialogModel::TxDirection, 1, &In::TxDirection},
                                  {&BatchDialogModel::NameMode, NameNumbered, &In::NameMode},
                                  {&BatchDialogModel::IdDirection, 1, &In::IdDirection}};
  // Value check indices paired in order with the fields below: 0 with TxInhibit, 1 with Compander,
  // 3 with Reverse, 5 with AmAuto.
  const int valueChecks[] = {0, 1, 3, 5};
  const int16_t In::*valueFields[] = {&In::TxInhibit, &In::Compander, &In::Reverse, &In::AmAuto};
  // The rest of the controls of a few values, numbered after those above.
  enum Other { RangeOther, DeleteOther, OffsetSignOther, DecodeDirectionOther, EncodeDirectionOther,
               // OtherCount counts these controls, so the number given to turns is lists + opts +
               // checks + OtherCount.
               DecodeRandomOther, EncodeRandomOther, SameAsDecodeOther, OtherCount };
  const int lists = static_cast<int>(std::size(narrowLists));
  const int opts = static_cast<int>(std::size(options));
  const int checks = static_cast<int>(std::size(valueChecks));
  // Codes and entries in use in the DTMF, 2-Tone and 5-Tone lists, each list's own.
  SettingsPart& settings = cfg.RadioData.SettingsPart;
  // Clears the length of every DTMF code, then gives codes 3 and 12 a length so those two alone
  // carry one.
  for (DtmfCode& c : settings.DtmfData.DTMFCode) c.CodeLen = 0;
  settings.DtmfData.DTMFCode[3].CodeLen = settings.DtmfData.DTMFCode[12].CodeLen = 2;
  // Marks every 2-Tone and 5-Tone entry empty first, so only the two entries of each cleared below
  // are listed.
  for (TwoToneEntry& e : settings.TwoToneData.Entry) e.EmptyFlag = 1;
  for (FiveToneCode& e : settings.FiveToneData.CallList) e.EmptyFlag = 1;
  settings.TwoToneData.Entry[2].EmptyFlag = settings.TwoToneData.Entry[4].EmptyFlag = 0;
  settings.FiveToneData.CallList[6].EmptyFlag = settings.FiveToneData.CallList[9].EmptyFlag = 0;
  // turns.Set(n, pass) tells control n whether it takes its last or its first value in that pass;
  // Count() gives the number of passes.
  const TwoValuedPasses turns(lists + opts + checks + OtherCount);
  for (int pass = 0; pass < turns.Count(); ++pass) {
    SCOPED_TRACE(testing::Message() << "pass " << pass);
    // A fresh model each pass, so no setting of an earlier pass remains.
    BatchDialogModel m(ctx);
    const auto set = [&](int n) { return turns.Set(n, pass); };
    // The other controls are numbered after the lists, options and value checks, matching the
    // total given to turns.
    const auto other = [&](Other o) { return set(lists + opts + checks + o); };
    for (const Wide& w : wide) {
      // Checks that the fixed index exists in the list before it is written.
      ASSERT_GT(m.Lists[static_cast<std::size_t>(w.list)].Items.size(), w.index) << "list " << w.list;
      m.Lists[static_cast<std::size_t>(w.list)].Index = w.index;
    }
    for (int n = 0; n < lists; ++n) {
      DialogList& list = m.Lists[static_cast<std::size_t>(narrowLists[n].list)];
      // Either the list's last item or its first, index 0.
      list.Index = set(n) ? static_cast<int>(list.Items.size()) - 1 : 0;
    }
    for (int n = 0; n < opts; ++n) m.*options[n].option = set(lists + n) ? options[n].last : 0;
    for (int n = 0; n < checks; ++n) m.ValueChecks[static_cast<std::size_t>(valueChecks[n])] = set(lists + opts + n);
    // Range option 1 is the from/to choice, so with RangeOther set AllChannels must come back
    // false.
    m.RangeOption = other(RangeOther) ? 1 : 0;
    m.DeleteOutside = other(DeleteOther);
    m.OffsetSignOption = other(OffsetSignOther) ? 1 : 0;
    m.DecodeDirection = other(DecodeDirectionOther) ? 1 : 0;
    m.EncodeDirection = other(EncodeDirectionOther) ? 1 : 0;
    m.DecodeRandom = other(DecodeRandomOther);
    m.EncodeRandom = other(EncodeRandomOther);
    m.EncodeSameAsDecode = !other(SameAsDecodeOther);  // starts ticked
    // First and last channel texts; they come back as the numbers 12 and 345.
    m.RangeTexts = {QStringLiteral("12"), QStringLiteral("345")};
    // One distinct text per box in box order: 0 to 4 are the receive start, receive step, offset,
    // transmit start and transmit step, 5 and 6 the decode and encode intervals, then name, first
    // ID and ID step.
    const char* const boxes[BatchBoxCount] = {"145.1", "12.5", "0.6", "146.2", "25", "3", "4", "NM", "07", "2"};
    for (int box = 0; box < BatchBoxCount; ++box) m.Boxes[static_cast<std::size_t>(box)] = QString::fromLatin1(boxes[box]);
    m.CustomToneText = QStringLiteral("88.5");

    // Inputs() is what Apply is given; each field below is traced back to the one control set
    // above.
    const BatchInputs in = m.Inputs();
    EXPECT_EQ(in.AllChannels, !other(RangeOther));
    EXPECT_EQ(in.First, 12);
    EXPECT_EQ(in.Last, 345);
    EXPECT_EQ(in.DeleteOutside, other(DeleteOther));
    EXPECT_EQ(in.RxStart, 145.1);
    EXPECT_EQ(in.RxStep, 12.5);
    EXPECT_EQ(in.Offset, 0.6);
    EXPECT_EQ(in.TxStart, 146.2);
    EXPECT_EQ(in.TxStep, 25);
    // The offset sign does not copy the option: option 1 gives 1 and option 0 gives 2.
    EXPECT_EQ(in.OffsetSign, other(OffsetSignOther) ? 1 : 2);
    // 5 is the DecodeToneList index set above and 3 the text of box 5; the encode pair below comes
    // from index 7 and box 6.
    EXPECT_EQ(in.Decode.FirstPosition, 5);
    EXPECT_EQ(in.Decode.Interval, 3);
    EXPECT_EQ(in.Decode.Random, other(DecodeRandomOther));
    EXPECT_EQ(in.Decode.Direction, other(DecodeDirectionOther) ? 1 : 0);
    EXPECT_EQ(in.Encode.FirstPosition, 7);
    EXPECT_EQ(in.Encode.Interval, 4);
    EXPECT_EQ(in.Encode.Random, other(EncodeRandomOther));
    EXPECT_EQ(in.Encode.Direction, other(EncodeDirectionOther) ? 1 : 0);
    EXPECT_EQ(in.EncodeSameAsDecode, !other(SameAsDecodeOther));
    EXPECT_EQ(in.NameText, "NM");
    EXPECT_EQ(in.FirstIdText, "07");
    EXPECT_EQ(in.IdStepText, "2");
    EXPECT_EQ(in.Step, 6);
    EXPECT_EQ(in.Scrambler, 8);
    EXPECT_EQ(in.DtmfText, "M13");
    EXPECT_EQ(in.TwoToneText, "4");
    EXPECT_EQ(in.FiveToneText, "6");
    EXPECT_EQ(in.CustomToneText, "88.5");
    // Each short list's index must reach its own field unchanged.
    for (int n = 0; n < lists; ++n) {
      EXPECT_EQ(in.*narrowLists[n].field, m.Lists[static_cast<std::size_t>(narrowLists[n].list)].Index) << "list " << narrowLists[n].list;
    }
    for (int n = 0; n < opts; ++n) EXPECT_EQ(in.*options[n].field, set(lists + n) ? options[n].last : 0) << "option " << n;
    for (int n = 0; n < checks; ++n) EXPECT_EQ(in.*valueFields[n], set(lists + opts + n) ? 1 : 0) << "Check1(" << valueChecks[n] << ")";
  }
}

TEST_F(BatchModel, ChecksAndRangeBoxesAsShown) {
  DefaultBatchFun(ctx.BatchFunFlags);
  BatchDialogModel m(ctx);
  // Value checks: the boxes that exist reach Apply; the others are ignored.
  m.SetValueCheck(0, true);
  m.SetValueCheck(3, true);
  // Value check 2 has no box; setting it neither shows it nor reaches any input.
  m.SetValueCheck(2, true);
  EXPECT_TRUE(m.ValueCheck(0).Checked);
  EXPECT_FALSE(m.ValueCheck(1).Checked);
  EXPECT_FALSE(m.ValueCheck(2).Visible);
  const BatchInputs in = m.Inputs();
  // 1 from check 0; Compander stays 0 because check 1 was never set; Reverse is 1 from check 3.
  EXPECT_EQ(in.TxInhibit, 1);
  EXPECT_EQ(in.Compander, 0);
  EXPECT_EQ(in.Reverse, 1);
  // The random boxes hold their fields.
  m.SetRandomCheck(1, true);
  m.SetRandomCheck(2, false);
  // Random check 1 writes EncodeRandom, and check 2 is unticked apart from it.
  EXPECT_TRUE(m.EncodeRandom);
  EXPECT_FALSE(m.RandomCheck(2).Checked);
  EXPECT_TRUE(m.RandomCheck(1).Checked);
  // The item page offers every box but talkaround's and AM auto's.
  for (int check = 0; check < BatchCheckCount; ++check) {
    EXPECT_EQ(m.ItemBox(check).Visible, check != 18 && check != 19) << check;
    // Each item box's tick mirrors ItemCheck for the same index.
    EXPECT_EQ(m.ItemBox(check).Checked, m.ItemCheck(check)) << check;
  }
  // The range boxes are used only for "from/to".
  for (int option : {0, 1}) {
    m.RangeOption = option;
    EXPECT_EQ(m.RangeOptionButton(0).Checked, option == 0);
    EXPECT_EQ(m.RangeOptionButton(1).Checked, option == 1);
    // Both range boxes are enabled only while option 1 is chosen, and the two buttons follow
    // RangeOption directly.
    EXPECT_EQ(m.RangeBox(0).Enabled, option == 1);
    EXPECT_EQ(m.RangeBox(1).Enabled, option == 1);
  }
  // The to box opens at 758, the same value RangeBoxChange caps a typed range at.
  EXPECT_EQ(m.RangeBox(1).Text, "758");
}

}  // namespace
