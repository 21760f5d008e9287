// What OK of the single-channel dialog stores: the record built from the controls, written as a
// modify, an add or a delete of the channel.

#include "channeledit/channel_dialog_model.h"

#include "app/app_context.h"
#include "app/channel_ops.h"
#include "app/channel_refs.h"
#include "app/config_defaults.h"
#include "app/freq_forms.h"
#include "app/main_redraw.h"
#include "app/value_warnings.h"
#include "app/vb_number.h"

#include <algorithm>
#include <cmath>

namespace {

void Message(AppContext& ctx, const QString& text, Notifier::Icon icon = Notifier::Icon::None) {
  ctx.Notify.Show(text, QString(), icon, Notifier::Buttons::Ok);
}

int16_t Box(const DialogCheck& box) { return box.Checked ? 1 : 0; }
int16_t Position(const DialogList& list) { return static_cast<int16_t>(list.Position()); }
// The entry number an entry list shows; 0 without a choice.
int16_t EntryNumber(const DialogList& list) { return static_cast<int16_t>(list.Text().toInt()); }

}  // namespace

FreData ChannelDialogModel::BuildRecord(const FreData& start) {
  const BandRules& rules = ctx_.Bands;
  FreData r = start;
  r.CHUsed = 1;
  r.FreStep = Position(Step);

  HeldRangeWarning heldRx(rules.Warnings(), CorrectedFieldTexts::Rx, Rx.Text);
  const QString rx = heldRx.Stored(rules.CheckRxFreText(Rx.Text, true, table_, number_));
  RxTextChanged(rx);
  r.RxFre.SetAscii(FreShowToData(rx));

  QString name;
  for (const DialogText& box : NameBoxes) name += box.Text.isEmpty() ? QStringLiteral(" ") : box.Text.left(1);
  EncodeChannelName(codec_, name, r.CHName);

  HeldRangeWarning heldTx(rules.Warnings(), CorrectedFieldTexts::Tx, Tx.Text);
  const QString tx = heldTx.Stored(rules.CheckTxFreText(Tx.Text, true, table_, number_));
  Tx.Text = tx;
  const double rxValue = ToDouble(rx);
  const double txValue = ToDouble(tx);
  const int16_t direction = rxValue == txValue ? 0 : (rxValue > txValue ? 1 : 2);
  const QString offsetText = FormatNumber(std::fabs(txValue - rxValue), u"#0.00000");
  const OffsetResult offset = rules.CheckedOffset(offsetText, rx, direction, table_, number_);
  r.OffsetFre.SetAscii(FreShowToData(offset.OffsetText));
  r.OffsetDir = offset.OffsetDir;

  r.WideNarrow = rules.WideNarrowRule(FreDataToShow(TrimNullStr(r.RxFre), rules), Position(Bandwidth));
  r.Power = Position(Power);
  r.De_CTC_Type = Position(DecodeType);
  r.En_CTC_Type = Position(EncodeType);
  r.Scrambler = Position(Scrambler);
  r.PTTID = Position(PttId);
  r.SqlMode = static_cast<int16_t>(SquelchModeChosen());
  r.BusyLock = Position(BusyLock);
  const QString signalling = Signalling.Text();
  r.OptSig = signalling == QLatin1String("DTMF") ? 1 : signalling == QLatin1String("2Tone") ? 2 : signalling == QLatin1String("5Tone") ? 3 : 0;
  r.TxInhibit = Box(TxInhibit);
  // Every code field comes from its own list, shown or not: a list of a type not chosen has no
  // selection after loading and stores 0.
  r.De_CTCSS = Position(DecodeCtcss);
  r.En_CTCSS = Position(EncodeCtcss);
  r.De_CDCSS = Position(DecodeDcs);
  r.En_CDCSS = Position(EncodeDcs);
  r.De_CDCSS_Inv = Box(DecodeInverted);
  r.En_CDCSS_Inv = Box(EncodeInverted);
  r.DTMFCodeNo = Position(DtmfCodes);
  r.TwoToneNo = EntryNumber(TwoToneEntries);
  r.FiveToneNo = EntryNumber(FiveToneEntries);
  r.Reverse = Box(Reverse);
  r.Talkaround = Box(Talkaround);
  r.Compander = Box(Compander);
  r.ScanSkip = Position(ScanSkip);
  // Read after the receive box shows the checked frequency: the AM band rule has run on it.
  r.AMMode = Position(Modulation);
  r.AMAuto = AmAuto;
  r.CustomTone = static_cast<int16_t>(RoundHalfEven(ToDouble(CheckToneFreq(CustomTone.Text)) * 10));
  return r;
}

bool ChannelDialogModel::ModifyUFreData() {
  ConfigData& cfg = ctx_.Config;
  FreData* target = ChannelRecord(cfg, table_, number_);
  if (target == nullptr) {
    if (table_ == NormalTable) Message(ctx_, QStringLiteral("No Find Data!"));
    return false;
  }
  *target = BuildRecord(*target);
  return true;
}

ChannelDialogModel::OkResult ChannelDialogModel::AddNewUFreData() {
  ConfigData& cfg = ctx_.Config;
  FreData* target = nullptr;
  if (table_ == NormalTable) {
    // Numbers 1..758 are unique, so a free number always finds room; only a damaged file fills
    // the table, and then nothing may be written past its end.
    if (cfg.RadioData.NormalCHCount < 0 || cfg.RadioData.NormalCHCount >= MaxNormalChannels) {
      Message(ctx_, ctx_.Lang.GetLangText(4101), Notifier::Icon::Exclamation);
      return OkResult::NothingStored;
    }
  } else {
    target = ChannelRecord(cfg, table_, number_);
    if (target == nullptr) return OkResult::NothingStored;
  }
  FreData start;
  start.CHNo = static_cast<int16_t>(number_);
  start.RxFre.Fill(' ');
  start.OffsetFre.Fill(' ');
  start.CHName.Fill(' ');
  const FreData built = BuildRecord(start);
  if (table_ == NormalTable) {
    cfg.NormalChannels[static_cast<std::size_t>(cfg.RadioData.NormalCHCount)] = built;
    ++cfg.RadioData.NormalCHCount;
  } else {
    *target = built;
  }
  return OkResult::Added;
}

ChannelDialogModel::OkResult ChannelDialogModel::Ok(MainRedraw* redraw) {
  CustomTone.Text = CheckToneFreq(CustomTone.Text);
  // An unknown table is not checked (it stores nothing either).
  const int size = ChannelTableSize(table_);
  if (size > 0 && (number_ < 1 || number_ > size)) {
    Message(ctx_, QStringLiteral("Channel ID Error!"));
    return OkResult::ChannelIdError;
  }
  // A typo in the receive box must not cost the channel: the user is told and corrects it.
  const RxTextMeaning meaning = ReadRxText(Rx.Text);
  if (meaning == RxTextMeaning::NotANumber) {
    if (ValueWarnings* warnings = ctx_.Bands.Warnings()) warnings->NotNumeric();
    return OkResult::NotANumber;
  }
  ConfigData& cfg = ctx_.Config;
  OkResult result = OkResult::NothingStored;
  const bool used = IsChannelUsed(cfg, number_, table_);
  if (meaning == RxTextMeaning::Store) {
    if (used) {
      result = ModifyUFreData() ? OkResult::Modified : OkResult::NothingStored;
    } else {
      result = AddNewUFreData();
    }
  } else if (used) {
    DeleteChannel(cfg, number_, table_);
    result = OkResult::Deleted;
  }
  if (redraw != nullptr) redraw->ReShowGrid(0, number_);
  CheckChannelRefs(cfg, ctx_.Bands);
  return result;
}
