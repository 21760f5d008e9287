#include "channeledit/batch_dialog_model.h"

#include "app/app_context.h"
#include "app/channel_lists.h"
#include "app/main_redraw.h"
#include "app/vb_number.h"
#include "channeledit/dialog_lists.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>

namespace {

const QString BatchFunFileName = QStringLiteral("BatchFun.ini");

QString Lang(const AppContext& ctx, int id) { return ctx.Lang.GetLangText(static_cast<int16_t>(id)); }

bool SelectedItem(const AppContext& ctx, int item) { return ctx.BatchFunFlags[static_cast<std::size_t>(item)] != 0; }

}  // namespace

BatchDialogModel::BatchDialogModel(AppContext& ctx) : ctx_(ctx) {
  InitShowList();
  SetShowData();
}

void BatchDialogModel::InitShowList() {
  const AppContext& c = ctx_;
  Lists[DecodeToneList].Items = BatchToneItems(Lang(c, 4070), Lang(c, 4030));
  Lists[EncodeToneList].Items = Lists[DecodeToneList].Items;
  Lists[StepList].Items = StepTexts();
  Lists[BandwidthList].Items = BandwidthTexts();
  const QString mid = Lang(c, 4073);
  Lists[PowerList].Items = {Lang(c, 4072), mid + QLatin1Char('1'), mid + QLatin1Char('2'), Lang(c, 4074)};
  Lists[SignallingList].Items = {Lang(c, 4070), QStringLiteral("DTMF"), QStringLiteral("2Tone"), QStringLiteral("5Tone")};
  Lists[SquelchList].Items = LangTextList(c.Lang, {4075, 4076, 4077, 4078, 4079});
  Lists[PttIdList].Items = LangTextList(c.Lang, {4071, 4080, 4081, 4082});
  Lists[ModulationList].Items = {QStringLiteral("FM"), QStringLiteral("AM")};
  Lists[ScramblerList].Items = ScramblerTexts(Lang(c, 4071), Lang(c, 4031));
  Lists[BusyLockList].Items = LangTextList(c.Lang, {4071, 4084, 4085});
  const SettingsPart& settings = c.Config.RadioData.SettingsPart;
  for (int m = 0; m < DtmfCodeCount; ++m) {
    if (settings.DtmfData.DTMFCode[static_cast<std::size_t>(m)].CodeLen > 0) {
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
    const int item = check == 18 ? 19 : BatchItemOfCheck(check);
    itemChecks_[static_cast<std::size_t>(check)] = IsBatchFunSet(ctx_.BatchFunFlags[static_cast<std::size_t>(item)]) != 0;
    anySet = anySet || (itemChecks_[static_cast<std::size_t>(check)] && check != 18);
  }
  if (anySet) SaveBatchFun(ctx_.BatchFunFlags, ctx_.Paths.WritePath(BatchFunFileName));

  const BandRules& rules = ctx_.Bands;
  Boxes[RxStartBox] = FormatNumber(rules.RxBandLow[0], u"#0.00000");
  Boxes[TxStartBox] = FormatNumber(rules.TxBandLow[0], u"#0.00000");
  for (int box : {RxStepBox, TxStepBox, DecodeIntervalBox, EncodeIntervalBox, FirstIdBox, IdStepBox}) {
    Boxes[static_cast<std::size_t>(box)] = QStringLiteral("0");
  }
  Boxes[OffsetBox] = QStringLiteral("0.00000");
  Boxes[NameBox].clear();
  RangeTexts = {QStringLiteral("1"), QStringLiteral("758")};
  EncodeSameAsDecode = true;
  RangeOption = 0;
  RxDirection = TxDirection = IdDirection = DecodeDirection = EncodeDirection = BatchUpward;
  TxMode = TxSimplex;
  OffsetSignOption = 0;
  NameMode = NameFixed;
  for (DialogList& list : Lists) list.Index = list.Items.isEmpty() ? -1 : 0;
  CustomToneText = QStringLiteral("151.1");
}

bool BatchDialogModel::ItemCheck(int check) const {
  return check >= 0 && check < BatchCheckCount && itemChecks_[static_cast<std::size_t>(check)];
}

void BatchDialogModel::SetItemCheck(int check, bool checked) {
  if (check < 0 || check >= BatchCheckCount) return;
  itemChecks_[static_cast<std::size_t>(check)] = checked;
  StoreBatchCheck(ctx_.BatchFunFlags, check, checked ? 1 : 0, ctx_.Paths.WritePath(BatchFunFileName));
}

void BatchDialogModel::SelectAll() {
  for (int check = 0; check < BatchCheckCount; ++check) {
    if (IsBatchCheckOffered(check) && !ItemCheck(check)) SetItemCheck(check, true);
  }
}

void BatchDialogModel::SelectNone() {
  for (int check = 0; check < BatchCheckCount; ++check) {
    if (IsBatchCheckOffered(check) && ItemCheck(check)) SetItemCheck(check, false);
  }
}

bool BatchDialogModel::ItemShown(int item) const {
  return item >= 0 && item < BatchItemCount && item != 19 && SelectedItem(ctx_, item);
}

void BatchDialogModel::SetRangeText(int box, const QString& text) {
  if (box < 0 || box > 1) return;
  RangeTexts[static_cast<std::size_t>(box)] = RangeBoxChange(text);
}

void BatchDialogModel::SetBoxText(int box, const QString& text) {
  if (box < 0 || box >= BatchBoxCount) return;
  Boxes[static_cast<std::size_t>(box)] = box == RxStepBox || box == TxStepBox ? StepBoxChange(text) : text;
}

void BatchDialogModel::LeaveBox(int box) { BatchLeaveRule(Boxes, box, ctx_.Bands); }

void BatchDialogModel::LeaveCustomTone() { CustomToneText = CustomToneLeaveRule(CustomToneText); }

void BatchDialogModel::ChooseList(int list, int index) {
  if (list < 0 || list >= BatchListCount) return;
  DialogList& chosen = Lists[static_cast<std::size_t>(list)];
  if (index < 0 || index >= chosen.Items.size()) return;
  chosen.Index = index;
  // A PTT ID and AM never go together: choosing one sets the other back to its first item.
  if ((list == PttIdList || list == ModulationList) && index > 0) {
    DialogList& other = Lists[list == PttIdList ? ModulationList : PttIdList];
    if (other.Index > 0) other.Index = 0;
  }
}

bool BatchDialogModel::SubListEnabled(int list) const {
  const int signalling = Lists[SignallingList].Index;
  return (list == DtmfCodeList && signalling == 1) || (list == TwoToneCodeList && signalling == 2) ||
         (list == FiveToneCodeList && signalling == 3);
}

BatchInputs BatchDialogModel::Inputs() const {
  BatchInputs in;
  in.AllChannels = RangeOption == 0;
  in.First = static_cast<int16_t>(RangeBoxChange(RangeTexts[0]).toInt());
  in.Last = static_cast<int16_t>(RangeBoxChange(RangeTexts[1]).toInt());
  in.DeleteOutside = DeleteOutside;
  in.RxStart = ToDouble(Boxes[RxStartBox]);
  in.RxStep = ToDouble(Boxes[RxStepBox]);
  in.RxDirection = RxDirection;
  in.TxMode = TxMode;
  in.Offset = ToDouble(Boxes[OffsetBox]);
  in.OffsetSign = OffsetSignOption == 0 ? 2 : (OffsetSignOption == 1 ? 1 : 0);
  in.TxStart = ToDouble(Boxes[TxStartBox]);
  in.TxStep = ToDouble(Boxes[TxStepBox]);
  in.TxDirection = TxDirection;
  const auto interval = [](const QString& text) {
    return static_cast<int16_t>(std::clamp<int64_t>(RoundHalfEven(ToDouble(text)), -32768, 32767));
  };
  in.Decode = {Lists[DecodeToneList].Index, interval(Boxes[DecodeIntervalBox]), DecodeRandom, DecodeDirection};
  in.Encode = {Lists[EncodeToneList].Index, interval(Boxes[EncodeIntervalBox]), EncodeRandom, EncodeDirection};
  in.EncodeSameAsDecode = EncodeSameAsDecode;
  in.ToneItems = Lists[DecodeToneList].Items;
  in.CustomToneName = Lang(ctx_, 4030);
  in.NameMode = NameMode;
  in.NameText = Boxes[NameBox];
  in.FirstIdText = Boxes[FirstIdBox];
  in.IdStepText = Boxes[IdStepBox];
  in.IdDirection = IdDirection;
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
  in.DtmfText = Lists[DtmfCodeList].Text();
  in.TwoToneText = Lists[TwoToneCodeList].Text();
  in.FiveToneText = Lists[FiveToneCodeList].Text();
  in.TxInhibit = ValueChecks[0] ? 1 : 0;
  in.Compander = ValueChecks[1] ? 1 : 0;
  in.Reverse = ValueChecks[3] ? 1 : 0;
  in.AmAuto = ValueChecks[5] ? 1 : 0;
  in.CustomToneText = CustomToneText;
  in.Codec = LegacyCodec::ForSystemLocale();
  return in;
}

BatchResult BatchDialogModel::Apply(MainRedraw* redraw, UniformSource uniform) {
  // The boxes show what is applied.
  if (SelectedItem(ctx_, 0)) {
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
  std::shared_ptr<std::mt19937_64> generator;
  if ((decode || encode) && !uniform) {
    // Seeded once per Apply, so a repeated random Apply draws new tones.
    const auto seed = static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    generator = std::make_shared<std::mt19937_64>(seed);
    uniform = [generator] { return std::uniform_real_distribution<double>(0.0, 1.0)(*generator); };
  }
  if (!uniform) uniform = [] { return 0.0; };
  if (SelectedItem(ctx_, 4) && NameMode == NameNumbered) {
    LeaveBox(FirstIdBox);
    LeaveBox(IdStepBox);
  }

  const BatchResult result = ApplyBatch(ctx_.Config, ctx_.Bands, Inputs(), ctx_.BatchFunFlags, uniform);
  if (SelectedItem(ctx_, 14)) CustomToneText = result.CustomToneText;
  if (redraw != nullptr) redraw->ReShowListByData();
  if (result.NotCreated > 0) {
    ctx_.Notify.Show(Lang(ctx_, 4102).arg(result.NotCreated), QString(), Notifier::Icon::Exclamation, Notifier::Buttons::Ok);
  }
  return result;
}
