/*
 * Holds the state of the batch channel editor's controls and works out, for each control, whether
 * it is shown and whether it is enabled. Each control looks up an entry in a table: the entry
 * gives the item whose flag makes the control visible and the rule that must hold for it to be
 * enabled. Holds evaluates that rule from the current options, random checks and signalling list.
 * The constructor fills the lists first and then sets the start values, because list indexes
 * depend on whether a list has items. Item box changes go through StoreBatchCheck, so the
 * context's flag array and its file change together. Apply runs the leave rules on the selected
 * items' boxes, reads Inputs and passes them to ApplyBatch with a uniform source.
 */
#include "channeledit/batch_dialog_model.h"

#include "app/app_context.h"
#include "app/channel_lists.h"
#include "app/main_redraw.h"
#include "app/member_tables.h"
#include "app/vb_number.h"
#include "channeledit/dialog_lists.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>

namespace {

// Joined to the write path both when the constructor rewrites the flag file and when an item box
// changes.
const QString BatchFunFileName = QStringLiteral("BatchFun.ini");

// The id is narrowed to int16_t, so language ids must fit that range.
QString Lang(const AppContext& ctx, int id) { return ctx.Lang.GetLangText(static_cast<int16_t>(id)); }

// Reads the item's flag from the context. The caller keeps item inside the flag array, because
// std::array's operator[] does not check it.
bool SelectedItem(const AppContext& ctx, int item) { return ctx.BatchFunFlags[static_cast<std::size_t>(item)] != 0; }

using Rule = BatchEnableRule;

// Which item shows a control, and which rule greys it.
struct Governed {
  // Whose flag must be set for the control to be visible (see ItemShown).
  int item;
  // Must hold, as Holds judges it, for the control to be enabled.
  Rule rule;
};

// Text2(box), by BatchBox.
constexpr std::array<Governed, BatchBoxCount> ValueBoxRules = {{
    {0, Rule::Always},        // receive start
    {0, Rule::Always},        // receive step
    {1, Rule::Offset},        // offset
    {1, Rule::TxStart},       // transmit start
    {1, Rule::TxStart},       // transmit step
    {2, Rule::DecodeSeries},  // decode interval
    {3, Rule::EncodeSeries},  // encode interval
    {4, Rule::Always},        // name or prefix
    {4, Rule::Id},            // first ID
    {4, Rule::Id},            // ID step
}};

// Combo1(list), by BatchList.
constexpr std::array<Governed, BatchListCount> ListRules = {{
    {2, Rule::DecodeSeries},  // decode tone
    {3, Rule::EncodeSeries},  // encode tone
    {5, Rule::Always},        // step
    {6, Rule::Always},        // bandwidth
    {7, Rule::Always},        // power
    {8, Rule::Always},        // signalling type
    {9, Rule::Always},        // squelch
    {10, Rule::Always},       // PTT ID
    {13, Rule::Always},       // modulation
    {11, Rule::Always},       // scrambler
    {12, Rule::Always},       // busy lock
    {8, Rule::DtmfCode},      // DTMF code
    {8, Rule::TwoToneCode},   // 2-Tone entry
    {8, Rule::FiveToneCode},  // 5-Tone entry
    {17, Rule::Always},       // scan skip
}};

// Check3(k).
constexpr std::array<Governed, BatchRandomCheckCount> RandomCheckRules = {{
    {2, Rule::Always},        // decode random
    {3, Rule::EncodeRandom},  // encode random
    {3, Rule::Always},        // encode same as decode
}};

// Label4(k): the captions of the receive start and step, the transmit step, the decode and the
// encode tone and interval, and the ID step. Only the transmit step's and the ID step's grey
// with their boxes.
constexpr std::array<Governed, BatchBoxCaptionCount> BoxCaptionRules = {{
    {0, Rule::Always}, {0, Rule::Always}, {1, Rule::TxStart}, {2, Rule::Always},
    {2, Rule::Always}, {3, Rule::Always}, {3, Rule::Always},  {4, Rule::Id},
}};

// An option group: its number, item, rule, number of options and field.
struct OptionGroupRule {
  // Matched by a linear search rather than used as an index, because the group numbers start at 2
  // and skip 8.
  int group;
  Governed governed;
  // Indexes at or above this are rejected by ChooseOption and Option; TxModeGroup, for example,
  // accepts 0 to 2.
  int count;
  // Selects the model's int field that holds the group's choice, so one table serves both reading
  // and writing through this->*field.
  int BatchDialogModel::*field;
};

constexpr OptionGroupRule OptionGroupRules[] = {
    {RxDirectionGroup, {0, Rule::Always}, 2, &BatchDialogModel::RxDirection},
    {TxModeGroup, {1, Rule::Always}, 3, &BatchDialogModel::TxMode},
    {OffsetSignGroup, {1, Rule::Offset}, 2, &BatchDialogModel::OffsetSignOption},
    {TxDirectionGroup, {1, Rule::TxStart}, 2, &BatchDialogModel::TxDirection},
    {NameModeGroup, {4, Rule::Always}, 2, &BatchDialogModel::NameMode},
    {IdDirectionGroup, {4, Rule::Id}, 2, &BatchDialogModel::IdDirection},
    {DecodeDirectionGroup, {2, Rule::DecodeSeries}, 2, &BatchDialogModel::DecodeDirection},
    {EncodeDirectionGroup, {3, Rule::EncodeSeries}, 2, &BatchDialogModel::EncodeDirection},
};
// Checked at compile time with EveryMemberNamed over each entry's field pointer.
static_assert(EveryMemberNamed(OptionGroupRules, &OptionGroupRule::field));

// Returns null for a number not in the table, such as 1 or 8. Callers then change nothing, return
// -1, or report a hidden control.
const OptionGroupRule* FindOptionGroup(int group) {
  for (const OptionGroupRule& rule : OptionGroupRules) {
    if (rule.group == group) return &rule;
  }
  return nullptr;
}

// The custom tone box and its caption.
constexpr int CustomToneItem = 14;

// The governing entry of control `index` in a table; null outside it.
template <std::size_t N>
const Governed* GovernedAt(const std::array<Governed, N>& rules, int index) {
  // Rejected before the conversion to size_t, where a negative index would become a large unsigned
  // value.
  if (index < 0) return nullptr;
  const auto at = static_cast<std::size_t>(index);
  // An index at or past N also gives null; for example, BoxCaption(8) over its 8 entries reports a
  // hidden, greyed caption.
  return at < N ? &rules[at] : nullptr;
}

}  // namespace

// Any k other than 0, 1, 3 and 5, including 2 and 4, gives BatchNoItem. SetValueCheck then ignores
// it and ValueCheck hides it.
int BatchItemOfValueCheck(int k) {
  switch (k) {
    case 0: return 15;  // transmit inhibit
    case 1: return 16;  // compander
    case 3: return 18;  // reverse
    case 5: return 20;  // AM auto
    default: return BatchNoItem;
  }
}

// Keeps a reference to the context, so the context must outlive the model.
BatchDialogModel::BatchDialogModel(AppContext& ctx) : ctx_(ctx) {
  InitShowList();
  SetShowData();
}

void BatchDialogModel::InitShowList() {
  const AppContext& c = ctx_;
  Lists[DecodeToneList].Items = BatchToneItems(Lang(c, 4070), Lang(c, 4030));
  // A copy of the decode tones, so an index means the same tone in both lists; Inputs sends only
  // the decode items as ToneItems.
  Lists[EncodeToneList].Items = Lists[DecodeToneList].Items;
  Lists[StepList].Items = StepTexts();
  Lists[BandwidthList].Items = BandwidthTexts();
  const QString mid = Lang(c, 4073);
  // Four entries: the first text, the middle text with '1' and then '2' appended, and the last
  // text.
  Lists[PowerList].Items = {Lang(c, 4072), mid + QLatin1Char('1'), mid + QLatin1Char('2'), Lang(c, 4074)};
  Lists[SignallingList].Items = {Lang(c, 4070), QStringLiteral("DTMF"), QStringLiteral("2Tone"), QStringLiteral("5Tone")};
  Lists[SquelchList].Items = LangTextList(c.Lang, {4075, 4076, 4077, 4078, 4079});
  Lists[PttIdList].Items = LangTextList(c.Lang, {4071, 4080, 4081, 4082});
  Lists[ModulationList].Items = {QStringLiteral("FM"), QStringLiteral("AM")};
  Lists[ScramblerList].Items = ScramblerTexts(Lang(c, 4071), Lang(c, 4031));
  Lists[BusyLockList].Items = LangTextList(c.Lang, {4071, 4084, 4085});
  const SettingsPart& settings = c.Config.RadioData.SettingsPart;
  // Only memories with a nonzero code length are listed, each named by its 1-based number; memory
  // index 2 appears as "M3". A list position therefore need not equal a memory index, which is why
  // Inputs passes the chosen text.
  for (std::size_t m = 0; m < settings.DtmfData.DTMFCode.size(); ++m) {
    if (settings.DtmfData.DTMFCode[m].CodeLen > 0) {
      Lists[DtmfCodeList].Items.append(QStringLiteral("M%1").arg(m + 1));
    }
  }
  Lists[TwoToneCodeList].Items = TwoToneEntriesInUse(settings);
  Lists[FiveToneCodeList].Items = FiveToneEntriesInUse(settings);
  Lists[ScanSkipList].Items = {Lang(c, 1755), QStringLiteral("Skip"), QStringLiteral("P Scan")};
}

void BatchDialogModel::SetShowData() {
  // The boxes start unticked, so every selected item's box changes and its click rewrites the
  // file; one write leaves the same content.
  bool anySet = false;
  for (int check = 0; check < BatchCheckCount; ++check) {
    // Box 18 has no item of its own (BatchItemOfCheck gives BatchNoItem), so its tick is read from
    // item 19's flag.
    const int item = check == 18 ? 19 : BatchItemOfCheck(check);
    const auto at = static_cast<std::size_t>(check);
    itemChecks_[at] = SelectedItem(ctx_, item);
    // Box 18 does not count towards anySet, so only a flag of a stored item triggers the rewrite.
    anySet = anySet || (itemChecks_[at] && check != 18);
  }
  // One write for all the selected boxes, instead of one per box as SetItemCheck would do.
  if (anySet) SaveBatchFun(ctx_.BatchFunFlags, ctx_.Paths.WritePath(BatchFunFileName));

  const BandRules& rules = ctx_.Bands;
  // Both start boxes begin at the lower edge of the first band, formatted with five decimals.
  Boxes[RxStartBox] = FormatNumber(rules.RxBandLow[0], u"#0.00000");
  Boxes[TxStartBox] = FormatNumber(rules.TxBandLow[0], u"#0.00000");
  for (const std::size_t box :
       std::initializer_list<std::size_t>{RxStepBox, TxStepBox, DecodeIntervalBox, EncodeIntervalBox, FirstIdBox, IdStepBox}) {
    Boxes[box] = QStringLiteral("0");
  }
  Boxes[OffsetBox] = QStringLiteral("0.00000");
  Boxes[NameBox].clear();
  // By default the range spans every normal channel, from 1 to MaxNormalChannels.
  RangeTexts = {QStringLiteral("1"), QString::number(MaxNormalChannels)};
  EncodeSameAsDecode = true;
  RangeOption = 0;
  RxDirection = TxDirection = IdDirection = DecodeDirection = EncodeDirection = BatchUpward;
  TxMode = TxSimplex;
  OffsetSignOption = 0;
  NameMode = NameFixed;
  // Each list starts on its first item, or at -1 when it is empty, for example when no DTMF memory
  // has a code.
  for (DialogList& list : Lists) list.Index = list.Items.isEmpty() ? -1 : 0;
  CustomToneText = QStringLiteral("151.1");
}

// An index outside the boxes reads as unticked.
bool BatchDialogModel::ItemCheck(int check) const {
  return check >= 0 && check < BatchCheckCount && itemChecks_[static_cast<std::size_t>(check)];
}

void BatchDialogModel::SetItemCheck(int check, bool checked) {
  if (check < 0 || check >= BatchCheckCount) return;
  itemChecks_[static_cast<std::size_t>(check)] = checked;
  // For box 18, StoreBatchCheck finds no item and neither stores nor writes, so only the local
  // tick changes.
  StoreBatchCheck(ctx_.BatchFunFlags, check, checked ? 1 : 0, ctx_.Paths.WritePath(BatchFunFileName));
}

void BatchDialogModel::SelectAll() {
  for (int check = 0; check < BatchCheckCount; ++check) {
    // Only offered boxes that differ are changed. Each change rewrites the file, so there is one
    // write per changed box.
    if (IsBatchCheckOffered(check) && !ItemCheck(check)) SetItemCheck(check, true);
  }
}

void BatchDialogModel::SelectNone() {
  for (int check = 0; check < BatchCheckCount; ++check) {
    if (IsBatchCheckOffered(check) && ItemCheck(check)) SetItemCheck(check, false);
  }
}

// Item 19 is never shown, even when its flag is set.
bool BatchDialogModel::ItemShown(int item) const {
  return item >= 0 && item < BatchItemCount && item != 19 && SelectedItem(ctx_, item);
}

void BatchDialogModel::SetRangeText(int box, const QString& text) {
  if (box < 0 || box > 1) return;
  // Only boxes 0 and 1 exist. The text is corrected at once: "abc" becomes "0" and "12.7" becomes
  // "12".
  RangeTexts[static_cast<std::size_t>(box)] = RangeBoxChange(text);
}

void BatchDialogModel::SetBoxText(int box, const QString& text) {
  if (box < 0 || box >= BatchBoxCount) return;
  // The step boxes are capped at 1000 while typing. The other boxes keep the raw text until
  // LeaveBox applies their rule.
  Boxes[static_cast<std::size_t>(box)] = box == RxStepBox || box == TxStepBox ? StepBoxChange(text) : text;
}

void BatchDialogModel::LeaveBox(int box) { BatchLeaveRule(Boxes, box, ctx_.Bands); }

void BatchDialogModel::LeaveCustomTone() { CustomToneText = CustomToneLeaveRule(CustomToneText); }

void BatchDialogModel::ChooseList(int list, int index) {
  if (list < 0 || list >= BatchListCount) return;
  DialogList& chosen = Lists[static_cast<std::size_t>(list)];
  // An index the list cannot hold leaves the choice unchanged.
  if (!chosen.Holds(index)) return;
  chosen.Index = index;
  // A PTT ID and AM never go together: choosing one sets the other back to its first item.
  if ((list == PttIdList || list == ModulationList) && index > 0) {
    DialogList& other = Lists[list == PttIdList ? ModulationList : PttIdList];
    if (other.Index > 0) other.Index = 0;
  }
}

void BatchDialogModel::ChooseOption(int group, int index) {
  const OptionGroupRule* rule = FindOptionGroup(group);
  if (rule == nullptr || index < 0 || index >= rule->count) return;
  // Writes through the member pointer from the table, so a new group needs only a table entry.
  this->*(rule->field) = index;
}

int BatchDialogModel::OptionChosen(int group) const {
  const OptionGroupRule* rule = FindOptionGroup(group);
  return rule != nullptr ? this->*(rule->field) : -1;
}

void BatchDialogModel::SetRandomCheck(int k, bool checked) {
  // Any k outside 0 to 2 is ignored.
  switch (k) {
    case 0: DecodeRandom = checked; break;
    case 1: EncodeRandom = checked; break;
    case 2: EncodeSameAsDecode = checked; break;
    default: break;
  }
}

void BatchDialogModel::SetValueCheck(int k, bool checked) {
  // A k without a box changes nothing, so only entries 0, 1, 3 and 5 of ValueChecks are ever set.
  if (BatchItemOfValueCheck(k) == BatchNoItem) return;
  ValueChecks[static_cast<std::size_t>(k)] = checked;
}

bool BatchDialogModel::Holds(BatchEnableRule rule) const {
  // Compared with the positions filled in InitShowList: 1 is DTMF, 2 is 2Tone and 3 is 5Tone.
  // Position 0, or -1 for an empty list, greys all three code lists.
  const int signalling = Lists[SignallingList].Index;
  switch (rule) {
    case Rule::Always: return true;
    case Rule::Offset: return TxMode == TxOffset;
    case Rule::TxStart: return TxMode == TxStartFrequency;
    case Rule::Id: return NameMode == NameNumbered;
    case Rule::DecodeSeries: return !DecodeRandom;
    // The encode interval and tone are set only when encode neither follows decode nor is random.
    case Rule::EncodeSeries: return !EncodeSameAsDecode && !EncodeRandom;
    case Rule::EncodeRandom: return !EncodeSameAsDecode;
    case Rule::DtmfCode: return signalling == 1;
    case Rule::TwoToneCode: return signalling == 2;
    case Rule::FiveToneCode: return signalling == 3;
  }
  // Reached only for a value outside the enumerators.
  return true;
}

DialogCheck BatchDialogModel::RangeOptionButton(int option) const {
  // Only options 0 and 1 are visible; any other index gives a hidden, unchecked button.
  return DialogCheck{RangeOption == option, true, option == 0 || option == 1};
}

DialogText BatchDialogModel::RangeBox(int box) const {
  if (box < 0 || box > 1) return DialogText{QString(), false, false};
  // The from/to boxes are enabled only while option 1 (from/to) is chosen.
  return DialogText{RangeTexts[static_cast<std::size_t>(box)], RangeOption == 1, true};
}

DialogCheck BatchDialogModel::DeleteOutsideBox() const { return DialogCheck{DeleteOutside, true, true}; }

DialogText BatchDialogModel::ValueBox(int box) const {
  const Governed* rule = GovernedAt(ValueBoxRules, box);
  if (rule == nullptr) return DialogText{QString(), false, false};
  // Enabled by the box's rule, and visible while its item's flag is set.
  return DialogText{Boxes[static_cast<std::size_t>(box)], Holds(rule->rule), ItemShown(rule->item)};
}

DialogText BatchDialogModel::CustomToneBox() const {
  // Always enabled, and visible with item 14.
  return DialogText{CustomToneText, true, ItemShown(CustomToneItem)};
}

DialogList BatchDialogModel::List(int list) const {
  const Governed* rule = GovernedAt(ListRules, list);
  if (rule == nullptr) return DialogList{{}, -1, false, false};
  // A copy, so the enabled and visible states set here never reach the stored lists.
  DialogList shown = Lists[static_cast<std::size_t>(list)];
  shown.Enabled = Holds(rule->rule);
  shown.Visible = ItemShown(rule->item);
  return shown;
}

DialogCheck BatchDialogModel::Option(int group, int index) const {
  const OptionGroupRule* rule = FindOptionGroup(group);
  // An unknown group or an index at or above the group's count gives a hidden control.
  if (rule == nullptr || index < 0 || index >= rule->count) return DialogCheck{false, false, false};
  return DialogCheck{this->*(rule->field) == index, Holds(rule->governed.rule), ItemShown(rule->governed.item)};
}

DialogCheck BatchDialogModel::RandomCheck(int k) const {
  const Governed* rule = GovernedAt(RandomCheckRules, k);
  if (rule == nullptr) return DialogCheck{false, false, false};
  // k 0 is decode random, 1 is encode random, 2 is encode same as decode; GovernedAt has already
  // rejected any other k.
  const bool checked = k == 0 ? DecodeRandom : (k == 1 ? EncodeRandom : EncodeSameAsDecode);
  return DialogCheck{checked, Holds(rule->rule), ItemShown(rule->item)};
}

DialogCheck BatchDialogModel::ValueCheck(int k) const {
  const int item = BatchItemOfValueCheck(k);
  if (item == BatchNoItem) return DialogCheck{false, false, false};
  // Always enabled; visible with its item, for example item 16 for k 1.
  return DialogCheck{ValueChecks[static_cast<std::size_t>(k)], true, ItemShown(item)};
}

DialogCheck BatchDialogModel::ItemBox(int check) const {
  // Visible only for offered boxes, so boxes 18 and 19 stay hidden.
  return DialogCheck{ItemCheck(check), true, IsBatchCheckOffered(check)};
}

// A title is never greyed and follows only its item's flag.
BatchCaption BatchDialogModel::TitleCaption(int item) const { return BatchCaption{true, ItemShown(item)}; }

BatchCaption BatchDialogModel::BoxCaption(int k) const {
  const Governed* rule = GovernedAt(BoxCaptionRules, k);
  if (rule == nullptr) return BatchCaption{false, false};
  return BatchCaption{Holds(rule->rule), ItemShown(rule->item)};
}

BatchCaption BatchDialogModel::ListCaption(int list) const {
  const Governed* rule = GovernedAt(ListRules, list);
  // A list caption is never greyed, even while its list is; an unknown list hides it.
  return BatchCaption{true, rule != nullptr && ItemShown(rule->item)};
}

BatchCaption BatchDialogModel::CustomToneCaption() const { return BatchCaption{true, ItemShown(CustomToneItem)}; }

BatchInputs BatchDialogModel::Inputs() const {
  BatchInputs in;
  in.AllChannels = RangeOption == 0;
  // Passed through RangeBoxChange again, so text placed directly in RangeTexts still ends up
  // between 0 and MaxNormalChannels.
  in.First = static_cast<int16_t>(RangeBoxChange(RangeTexts[0]).toInt());
  in.Last = static_cast<int16_t>(RangeBoxChange(RangeTexts[1]).toInt());
  in.DeleteOutside = DeleteOutside;
  in.RxStart = ToDouble(Boxes[RxStartBox]);
  in.RxStep = ToDouble(Boxes[RxStepBox]);
  in.RxDirection = RxDirection;
  in.TxMode = TxMode;
  in.Offset = ToDouble(Boxes[OffsetBox]);
  // Option 0 becomes 2, option 1 becomes 1, and any other value becomes 0.
  in.OffsetSign = OffsetSignOption == 0 ? 2 : (OffsetSignOption == 1 ? 1 : 0);
  in.TxStart = ToDouble(Boxes[TxStartBox]);
  in.TxStep = ToDouble(Boxes[TxStepBox]);
  in.TxDirection = TxDirection;
  const auto interval = [](const QString& text) {
    // Rounded half to even, then clamped to the int16_t range; "2.5" gives 2 and "40000" gives
    // 32767.
    return static_cast<int16_t>(std::clamp<int64_t>(RoundHalfEven(ToDouble(text)), -32768, 32767));
  };
  in.Decode = {Lists[DecodeToneList].Index, interval(Boxes[DecodeIntervalBox]), DecodeRandom, DecodeDirection};
  in.Encode = {Lists[EncodeToneList].Index, interval(Boxes[EncodeIntervalBox]), EncodeRandom, EncodeDirection};
  in.EncodeSameAsDecode = EncodeSameAsDecode;
  // The decode items serve both tone lists, which hold the same texts.
  in.ToneItems = Lists[DecodeToneList].Items;
  in.CustomToneName = Lang(ctx_, 4030);
  in.NameMode = NameMode;
  in.NameText = Boxes[NameBox];
  in.FirstIdText = Boxes[FirstIdBox];
  in.IdStepText = Boxes[IdStepBox];
  in.IdDirection = IdDirection;
  // Reads each list's Position(), narrowed to int16_t.
  const auto at = [this](int list) { return static_cast<int16_t>(Lists[static_cast<std::size_t>(list)].Position()); };
  in.Step = at(StepList);
  in.Bandwidth = at(BandwidthList);
  in.Power = at(PowerList);
  in.Signalling = at(SignallingList);
  in.Squelch = at(SquelchList);
  in.PttId = at(PttIdList);
  in.Modulation = at(ModulationList);
  in.Scrambler = at(ScramblerList);
  in.BusyLock = at(BusyLockList);
  in.ScanSkip = at(ScanSkipList);
  // The code lists pass the chosen entry's text, because their positions do not follow the memory
  // indexes.
  in.DtmfText = Lists[DtmfCodeList].Text();
  in.TwoToneText = Lists[TwoToneCodeList].Text();
  in.FiveToneText = Lists[FiveToneCodeList].Text();
  in.TxInhibit = ValueChecks[0] ? 1 : 0;
  in.Compander = ValueChecks[1] ? 1 : 0;
  in.Reverse = ValueChecks[3] ? 1 : 0;
  in.AmAuto = ValueChecks[5] ? 1 : 0;
  in.CustomToneText = CustomToneText;
  // Taken from the system locale at the moment Inputs is called.
  in.Codec = LegacyCodec::ForSystemLocale();
  return in;
}

BatchResult BatchDialogModel::Apply(MainRedraw* redraw, UniformSource uniform) {
  // The boxes show what is applied.
  if (SelectedItem(ctx_, 0)) {
    // Leave rules run only for selected items. The transmit boxes run only for the chosen transmit
    // mode, so greyed boxes keep their text.
    LeaveBox(RxStartBox);
    LeaveBox(RxStepBox);
  }
  if (SelectedItem(ctx_, 1)) {
    if (TxMode == TxOffset) LeaveBox(OffsetBox);
    if (TxMode == TxStartFrequency) {
      LeaveBox(TxStartBox);
      LeaveBox(TxStepBox);
    }
  }
  const bool decode = SelectedItem(ctx_, 2);
  const bool encode = SelectedItem(ctx_, 3);
  if (decode) LeaveBox(DecodeIntervalBox);
  if (encode) LeaveBox(EncodeIntervalBox);
  // The lambda owns a copy of this shared pointer, which keeps the generator alive as long as the
  // function object is.
  std::shared_ptr<std::mt19937_64> generator;
  if ((decode || encode) && !uniform) {
    // Seeded once per Apply, so a repeated random Apply draws new tones.
    const auto seed = static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    generator = std::make_shared<std::mt19937_64>(seed);
    uniform = [generator] { return std::uniform_real_distribution<double>(0.0, 1.0)(*generator); };
  }
  // With no tone item selected and no source given, a constant 0 is supplied so that ApplyBatch
  // always receives a callable.
  if (!uniform) uniform = [] { return 0.0; };
  if (SelectedItem(ctx_, 4) && NameMode == NameNumbered) {
    LeaveBox(FirstIdBox);
    LeaveBox(IdStepBox);
  }

  // Inputs is read after the leave rules, so the normalised texts are the ones applied.
  const BatchResult result = ApplyBatch(ctx_.Config, ctx_.Bands, Inputs(), ctx_.BatchFunFlags, uniform);
  // When item 14 is selected, the box takes the custom tone text that the batch produced.
  if (SelectedItem(ctx_, 14)) CustomToneText = result.CustomToneText;
  // Redraws the main list once after the whole batch, and only when a redraw is given.
  if (redraw != nullptr) redraw->ReShowListByData();
  if (result.NotCreated > 0) {
    // Shown only when some channels were not created, with their count inserted into the text.
    ctx_.Notify.Show(Lang(ctx_, 4102).arg(result.NotCreated), QString(), Notifier::Icon::Exclamation, Notifier::Buttons::Ok);
  }
  return result;
}
