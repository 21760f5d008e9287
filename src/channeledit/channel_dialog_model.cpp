/*
 * Builds the single-channel dialog's state from a channel record and keeps its controls consistent
 * while the user edits. The constructor fills the captions and every list's items once, then
 * LoadEditData picks the record (the stored one or a blank one) and ShowEditData copies its fields
 * onto the controls, deriving the transmit text from receive, offset and direction. The reaction
 * methods change visibility and selection, and each change of tone type, signalling or reverse
 * calls ReShowSquelchList, because those decide which squelch modes are offered. Enablement lives
 * in fieldsEnabled_ and amAllowed_ and is copied onto the controls by ShowEnabled.
 */
#include "channeledit/channel_dialog_model.h"

#include "app/app_context.h"
#include "app/channel_lists.h"
#include "app/channel_ops.h"
#include "app/config_defaults.h"
#include "app/freq_forms.h"
#include "app/shown_value.h"
#include "app/text_helpers.h"
#include "app/vb_number.h"
#include "channeledit/dialog_lists.h"
#include "channeledit/squelch_offer.h"

#include <algorithm>

namespace {

QString Lang(const AppContext& ctx, int id) { return ctx.Lang.GetLangText(static_cast<int16_t>(id)); }

}  // namespace

QChar ChannelDialogModel::FrequencyKey(QChar ch) { return IsDecimalChar(ch) ? ch : QChar(); }

QChar ChannelDialogModel::NameKey(QChar ch) { return NameTakesChar(ch) ? ch : QChar(); }

ChannelDialogModel::ChannelDialogModel(AppContext& ctx, int tableType, int channelNo, LegacyCodec codec)
    : ctx_(ctx), codec_(codec), table_(tableType), number_(channelNo) {
  // Must run before LoadEditData: ShowEditData selects by position in these items, and
  // ReShowSquelchList takes the squelch texts from SquelchFull.Items.
  FillLists();
  LoadEditData();
}

// The lists are not refilled; for the limit and band-memory tables the number may still be
// replaced by 1 in LoadEditData.
void ChannelDialogModel::LoadChannel(int channelNo) {
  number_ = channelNo;
  LoadEditData();
}

QString ChannelDialogModel::NameText() const {
  // Empty boxes add nothing, so the result can be shorter than seven characters.
  QString name;
  for (const DialogText& box : NameBoxes) name += box.Text;
  return name;
}

void ChannelDialogModel::FillLists() {
  const AppContext& c = ctx_;
  captions_.Form = Lang(c, 1300);
  captions_.Rx = Lang(c, 1101);
  captions_.Tx = Lang(c, 1140);
  captions_.Offset = Lang(c, 1102);
  captions_.Name = Lang(c, 1103);
  captions_.Step = Lang(c, 1104);
  captions_.Bandwidth = Lang(c, 1106);
  captions_.Power = Lang(c, 1109);
  captions_.DecodeTone = Lang(c, 1107) + QLatin1Char(' ') + Lang(c, 1112);
  captions_.EncodeTone = Lang(c, 1107) + QLatin1Char(' ') + Lang(c, 1113);
  captions_.Signalling = Lang(c, 1110);
  captions_.Squelch = Lang(c, 4020);
  captions_.PttId = Lang(c, 4021);
  captions_.Scrambler = Lang(c, 4023);
  captions_.BusyLock = Lang(c, 4024);
  captions_.Modulation = Lang(c, 4022);
  captions_.ScanSkip = Lang(c, 1111);
  captions_.TxInhibit = Lang(c, 1105);
  captions_.Compander = Lang(c, 4026);
  captions_.Reverse = Lang(c, 1207);
  captions_.Talkaround = Lang(c, 1114);
  captions_.Inverted = Lang(c, 1301);
  captions_.CustomTone = Lang(c, 4030);
  captions_.Ok = Lang(c, 101);
  captions_.Cancel = Lang(c, 102);

  const QString off = Lang(c, 1755);
  const QString none = Lang(c, 1206);
  // The Squelch list is not filled here; ReShowSquelchList builds it from SquelchFull for each
  // channel.
  Step.Items = StepTexts();
  Bandwidth.Items = BandwidthTexts();
  const QString mid = Lang(c, 1221);
  Power.Items = {Lang(c, 1204), mid + QLatin1Char('1'), mid + QLatin1Char('2'), Lang(c, 1205)};
  DecodeType.Items = {none, QStringLiteral("CTCSS"), QStringLiteral("DCS")};
  EncodeType.Items = DecodeType.Items;
  DecodeCtcss.Items = CtcssToneTexts();
  // One more item after the CTCSS tone texts; the encode list copies the decode list, so both end
  // with it.
  DecodeCtcss.Items.append(Lang(c, 4031));
  EncodeCtcss.Items = DecodeCtcss.Items;
  DecodeDcs.Items = DcsCodeTexts(DcsTextForm::Octal);
  EncodeDcs.Items = DecodeDcs.Items;
  Signalling.Items = {none, QStringLiteral("DTMF"), QStringLiteral("2Tone"), QStringLiteral("5Tone")};
  // Position k holds "M" followed by k + 1, so the stored DTMF code number is the list position.
  for (int m = 1; m <= DtmfCodeCount; ++m) DtmfCodes.Items.append(QStringLiteral("M%1").arg(m));
  // These items are entry numbers as text, not positions; loading and storing map between them by
  // text.
  TwoToneEntries.Items = TwoToneEntriesInUse(c.Config.RadioData.SettingsPart);
  FiveToneEntries.Items = FiveToneEntriesInUse(c.Config.RadioData.SettingsPart);
  // Indexed by mode number: item m is the text of squelch mode m, which ReShowSquelchList relies
  // on.
  SquelchFull.Items = LangTextList(c.Lang, {4075, 4076, 4077, 4078, 4079});
  SquelchFull.Visible = false;
  PttId.Items = LangTextList(c.Lang, {1755, 4080, 4081, 4082});
  Scrambler.Items = ScramblerTexts(off, Lang(c, 1115));
  BusyLock.Items = {off, QStringLiteral("Repeater"), QStringLiteral("Busy")};
  Modulation.Items = {QStringLiteral("FM"), QStringLiteral("AM")};
  ScanSkip.Items = {off, QStringLiteral("Skip"), QStringLiteral("P Scan")};
  Direction.Items = {Lang(c, 1210), QStringLiteral("-"), QStringLiteral("+")};
  Direction.Visible = false;
  Offset.Visible = false;
}

void ChannelDialogModel::LoadEditData() {
  switch (table_) {
    case NormalTable: {
      const FreData* r = ChannelRecord(ctx_.Config, table_, number_);
      // A normal channel without a record shows a blank record carrying the requested number.
      edit_ = r != nullptr ? *r : NewBlankChannel(number_);
      break;
    }
    case LimitTable:
    case HyperSet1Table:
    case HyperSet2Table: {
      // Below 1 as well as beyond the table: position number - 1 must exist.
      if (number_ < 1 || number_ > ChannelTableSize(table_)) number_ = 1;
      const FreData& r = *ChannelRecord(ctx_.Config, table_, number_);
      // A free limit channel shows the blank record; a band-memory record is shown as it is.
      edit_ = table_ == LimitTable && r.CHUsed == 0 ? NewBlankChannel(number_) : r;
      break;
    }
    default: break;  // an unknown table shows an empty record
  }
  ShowEditData();
}

void ChannelDialogModel::ShowEditData() {
  const BandRules& rules = ctx_.Bands;
  const FreData& r = edit_;
  Rx.Text = FreDataToShow(TrimNullStr(r.RxFre), rules);
  Offset.Text = OffsetDataToShow(TrimNullStr(r.OffsetFre), rules);
  // A direction outside the list shows item 0, so the transmit box then equals the receive box.
  Direction.SetAtOrFirst(r.OffsetDir);
  const int direction = Direction.Index;
  // Direction 1 subtracts, any other non-zero direction adds: receive 145.50000, offset 0.60000,
  // direction 1 gives 144.90000.
  if (Offset.Text.isEmpty() || Rx.Text.isEmpty() || direction == 0) {
    Tx.Text = Rx.Text;
  } else {
    const double rx = ToDouble(Rx.Text);
    const double offset = ToDouble(Offset.Text);
    Tx.Text = FormatNumber(direction == 1 ? rx - offset : rx + offset, u"#.00000");
  }

  // One character per box; a name shorter than seven leaves the rest empty, and characters past
  // the seventh are not shown.
  const QString name = TrimNullStr(codec_.Decode(r.CHName.Raw()));
  for (std::size_t k = 0; k < NameBoxes.size(); ++k) {
    const auto at = static_cast<qsizetype>(k);
    NameBoxes[k].Text = at < name.size() ? QString(name.at(at)) : QString();
  }

  // A value outside its list shows the list's first item.
  Step.SetAtOrFirst(r.FreStep);
  Bandwidth.SetAtOrFirst(r.WideNarrow);
  DecodeType.SetAtOrFirst(r.De_CTC_Type);
  EncodeType.SetAtOrFirst(r.En_CTC_Type);
  PttId.SetAtOrFirst(r.PTTID);
  Power.SetAtOrFirst(r.Power);
  Scrambler.SetAtOrFirst(r.Scrambler);
  BusyLock.SetAtOrFirst(r.BusyLock);
  ScanSkip.SetAtOrFirst(r.ScanSkip);
  Modulation.SetAtOrFirst(r.AMMode);

  Signalling.SetAtOrFirst(r.OptSig);
  // Only the list of the shown signalling type gets a selection below; the other two stay hidden
  // with none.
  for (DialogList* list : {&DtmfCodes, &TwoToneEntries, &FiveToneEntries}) {
    list->Visible = false;
    list->Index = -1;
  }
  switch (Signalling.Index) {
    case 1:
      DtmfCodes.Visible = true;
      DtmfCodes.SetAtOrFirst(r.DTMFCodeNo);
      break;
    case 2:
      TwoToneEntries.Visible = true;
      // The stored entry number is looked up by text: with items "0", "3", "5", entry 3 selects
      // position 1; an entry no longer in use is not found and shows the first item.
      TwoToneEntries.SetAtOrFirst(static_cast<int>(TwoToneEntries.Items.indexOf(QString::number(r.TwoToneNo))));
      break;
    case 3:
      FiveToneEntries.Visible = true;
      FiveToneEntries.SetAtOrFirst(static_cast<int>(FiveToneEntries.Items.indexOf(QString::number(r.FiveToneNo))));
      break;
    default: break;
  }

  // The lists and boxes of the types not shown have no selection and are unticked.
  for (DialogList* list : {&DecodeCtcss, &EncodeCtcss, &DecodeDcs, &EncodeDcs}) list->Index = -1;
  DecodeInverted.Checked = false;
  EncodeInverted.Checked = false;
  // Visibility is set first, and a code is selected only in the list of the type actually shown.
  ShowToneLists(true, DecodeType.Index);
  if (DecodeType.Index == 1) DecodeCtcss.SetAtOrFirst(r.De_CTCSS);
  if (DecodeType.Index == 2) {
    DecodeDcs.SetAtOrFirst(r.De_CDCSS);
    DecodeInverted.Checked = ShownTicked(r.De_CDCSS_Inv);
  }
  ShowToneLists(false, EncodeType.Index);
  if (EncodeType.Index == 1) EncodeCtcss.SetAtOrFirst(r.En_CTCSS);
  if (EncodeType.Index == 2) {
    EncodeDcs.SetAtOrFirst(r.En_CDCSS);
    EncodeInverted.Checked = ShownTicked(r.En_CDCSS_Inv);
  }

  TxInhibit.Checked = ShownTicked(r.TxInhibit);
  Compander.Checked = ShownTicked(r.Compander);
  // Reverse and talkaround exclude each other; a record with both shows talkaround.
  Talkaround.Checked = ShownTicked(r.Talkaround);
  Reverse.Checked = ShownTicked(r.Reverse) && !Talkaround.Checked;

  // Cleared first so the previous channel's choice does not survive the rebuild: SquelchModeChosen
  // gives mode 0 for no selection.
  Squelch.Index = -1;
  ReShowSquelchList();
  const auto offered = std::find(SquelchModes.begin(), SquelchModes.end(), static_cast<int>(r.SqlMode));
  // A stored mode that is not offered falls to position 0, which is mode 0 in every offered list.
  Squelch.Index = offered != SquelchModes.end() ? static_cast<int>(offered - SquelchModes.begin()) : 0;
  // The hidden full list takes the mode actually selected, so a stored mode that is not offered
  // shows as mode 0 there too.
  SquelchFull.SetAtOrFirst(SquelchModes[static_cast<std::size_t>(Squelch.Index)]);

  // The record keeps tenths of a hertz: 885 shows as "88.5".
  CustomTone.Text = FormatNumber(r.CustomTone / 10.0, u"#.0");
  AmAuto = r.AMAuto;

  const QString rxField = TrimNullStr(r.RxFre);
  // The raw field counts as empty when it is blank or holds the EmptyChannelFre marker.
  SetFieldsEnabled(!rxField.isEmpty() && rxField != QLatin1String(EmptyChannelFre));
}

void ChannelDialogModel::ShowToneLists(bool decode, int type) {
  DialogList& ctcss = decode ? DecodeCtcss : EncodeCtcss;
  DialogList& dcs = decode ? DecodeDcs : EncodeDcs;
  DialogCheck& inverted = decode ? DecodeInverted : EncodeInverted;
  // Hiding a list or box keeps its choice: it is still stored, and shown again as it was.
  ctcss.Visible = type == 1;
  dcs.Visible = type == 2;
  inverted.Visible = type == 2;
}

void ChannelDialogModel::ChooseToneType(bool decode, int type) {
  ShowToneLists(decode, type);
  // The list of the chosen type starts at its first item, the inverted box unticked.
  if (type == 1) (decode ? DecodeCtcss : EncodeCtcss).Index = 0;
  if (type == 2) {
    (decode ? DecodeDcs : EncodeDcs).Index = 0;
    (decode ? DecodeInverted : EncodeInverted).Checked = false;
  }
}

void ChannelDialogModel::SetFieldsEnabled(bool enabled) {
  fieldsEnabled_ = enabled;
  // The AM rule runs only when enabling; while disabled ModulationEnabled is false whatever
  // amAllowed_ holds.
  if (enabled) CheckAMBand(Rx.Text);
  ShowEnabled();
}

void ChannelDialogModel::ShowEnabled() {
  // The receive box is left out of every loop here, so it stays editable to bring the other fields
  // back.
  for (DialogText* box : {&Tx, &Offset, &CustomTone}) box->Enabled = fieldsEnabled_;
  for (DialogText& box : NameBoxes) box.Enabled = fieldsEnabled_;
  for (DialogList* list : {&Step, &Bandwidth, &Power, &DecodeType, &EncodeType, &DecodeCtcss, &EncodeCtcss,
                           &DecodeDcs, &EncodeDcs, &Signalling, &DtmfCodes, &TwoToneEntries, &FiveToneEntries,
                           &Squelch, &SquelchFull, &PttId, &Scrambler, &BusyLock, &ScanSkip, &Direction}) {
    list->Enabled = fieldsEnabled_;
  }
  Modulation.Enabled = ModulationEnabled();
  for (DialogCheck* box : {&DecodeInverted, &EncodeInverted, &TxInhibit, &Compander, &Reverse, &Talkaround}) {
    box->Enabled = fieldsEnabled_;
  }
}

void ChannelDialogModel::CheckAMBand(const QString& rxText) {
  const double fre = IsNumeric(rxText) ? ToDouble(rxText) : 0.0;
  // From 100 up to below 200 MHz: 118.0 allows AM, 200.0 does not, and a text that is no number
  // never does.
  amAllowed_ = IsNumeric(rxText) && fre >= 100 && fre < 200;
  // Position 0 is "FM", so leaving the AM band always moves the channel back to FM.
  if (!amAllowed_) Modulation.Index = 0;
  Modulation.Enabled = ModulationEnabled();
}

void ChannelDialogModel::RxTextChanged(const QString& text) {
  Rx.Text = text;
  // Only emptiness decides here, so a text such as "145..5" still enables the fields; Ok rejects
  // it later.
  SetFieldsEnabled(!text.isEmpty());
}

// Runs even on an empty box, which then disallows AM.
void ChannelDialogModel::RxLostFocus() { CheckAMBand(Rx.Text); }

void ChannelDialogModel::ChooseSignalling(int index) {
  // An index outside the list is ignored and changes nothing.
  if (!Signalling.Holds(index)) return;
  Signalling.Index = index;
  for (DialogList* list : {&DtmfCodes, &TwoToneEntries, &FiveToneEntries}) list->Visible = false;
  DialogList* shown = index == 1 ? &DtmfCodes : index == 2 ? &TwoToneEntries : index == 3 ? &FiveToneEntries : nullptr;
  // The newly shown list starts at its first item, or at none when it has no items; the hidden
  // lists keep their selection.
  if (shown != nullptr) {
    shown->Visible = true;
    shown->Index = shown->Items.isEmpty() ? -1 : 0;
  }
  ReShowSquelchList();
}

void ChannelDialogModel::ChooseDecodeType(int index) {
  if (!DecodeType.Holds(index)) return;
  DecodeType.Index = index;
  // ReShowSquelchList reads only the type positions, signalling and reverse, so its order against
  // ChooseToneType does not change the result.
  ChooseToneType(true, index);
  ReShowSquelchList();
}

void ChannelDialogModel::ChooseEncodeType(int index) {
  if (!EncodeType.Holds(index)) return;
  EncodeType.Index = index;
  ReShowSquelchList();
  ChooseToneType(false, index);
}

void ChannelDialogModel::ClickReverse(bool checked) {
  Reverse.Checked = checked;
  // Unticking one box leaves the other as it was; only ticking clears the partner.
  if (checked) Talkaround.Checked = false;
  // Reverse switches which tone type decides the offered squelch modes.
  ReShowSquelchList();
}

void ChannelDialogModel::ClickTalkaround(bool checked) {
  Talkaround.Checked = checked;
  if (checked) Reverse.Checked = false;
  ReShowSquelchList();
}

// The leave rule rewrites the box with the normalised tone text.
void ChannelDialogModel::CustomToneLostFocus() { CustomTone.Text = CheckToneFreq(CustomTone.Text); }

int ChannelDialogModel::SquelchModeChosen() const {
  const int i = Squelch.Index;
  // No selection, or a position past the offered modes, counts as mode 0.
  if (i < 0) return 0;
  const auto at = static_cast<std::size_t>(i);
  return at < SquelchModes.size() ? SquelchModes[at] : 0;
}

void ChannelDialogModel::ReShowSquelchList() {
  // Taken before the rebuild, which replaces SquelchModes and the items.
  const int chosen = SquelchModeChosen();
  const auto tone = SquelchToneType(static_cast<int16_t>(DecodeType.Position()), static_cast<int16_t>(EncodeType.Position()),
                                    Reverse.Checked ? int16_t{1} : int16_t{0});
  SquelchModes = OfferedSquelchModes(tone, static_cast<int16_t>(Signalling.Position()));
  Squelch.Items.clear();
  // With a tone but no signalling the modes are 0 and 1, so Squelch gets items 0 and 1 of
  // SquelchFull.
  for (int mode : SquelchModes) Squelch.Items.append(SquelchFull.Items.value(mode));
  const auto kept = std::find(SquelchModes.begin(), SquelchModes.end(), chosen);
  // The previous mode keeps its item when still offered: mode 2 with only a tone is dropped and
  // mode 0 is chosen.
  Squelch.Index = kept != SquelchModes.end() ? static_cast<int>(kept - SquelchModes.begin()) : 0;
}
