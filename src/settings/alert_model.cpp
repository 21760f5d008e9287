/*
 * Holds the emergency alarm dialog's state apart from any window. The constructor loads the texts
 * and lists from LangTexts and the stored AlertData, then ShowAlertData selects the stored values
 * and applies the enabling rules. The user's choices rerun the rule they affect, which enables
 * lists or refills the ID list. Stored reads every list back into a copy of edit_, and StoreInto
 * writes that copy to the configuration. Apart from a lone-worker reset while loading, edit_ keeps
 * the loaded values, so the ID list rebuilt on each type change looks up the loaded ID.
 */
#include "settings/alert_model.h"

#include "app/app_context.h"
#include "app/lang_texts.h"
#include "app/list_helpers.h"
#include "app/text_helpers.h"
#include "settings/settings_list_items.h"

#include <algorithm>

namespace {

// Clamps rather than wraps: -1 gives 0 and 300 gives 255.
uint8_t ByteOf(int32_t value) { return static_cast<uint8_t>(std::clamp<int32_t>(value, 0, 255)); }

}  // namespace

QStringList AlertIdItems(const SettingsPart& settings, int idType) {
  QStringList items;
  if (idType == AlertModel::DtmfId) {
    const auto& codes = settings.DtmfData.DTMFCode;
    for (std::size_t i = 0; i < codes.size(); ++i) {
      // DTMF IDs are the indexes of code memories whose code length is nonzero, shown 1-based. If
      // memories 0 and 3 hold codes, the list is "M1", "M4".
      if (codes[i].CodeLen > 0) items << AlertIdText(idType, static_cast<int>(i));
    }
  } else if (idType == AlertModel::FiveToneId) {
    const auto& calls = settings.FiveToneData.CallList;
    for (std::size_t i = 0; i < calls.size(); ++i) {
      // A 5-Tone call-list entry counts as used when its EmptyFlag is 0.
      if (calls[i].EmptyFlag == 0) items << AlertIdText(idType, static_cast<int>(i));
    }
    // An empty 5-Tone list still offers "0", so this type's list is never empty.
    if (items.isEmpty()) items << QStringLiteral("0");
  }
  // Any other type, NoId included, gets an empty list.
  return items;
}

QString AlertIdText(int idType, int id) {
  if (idType == AlertModel::DtmfId) return QStringLiteral("M") + QString::number(id + 1);
  if (idType == AlertModel::FiveToneId) return QString::number(id);
  return QString();
}

uint8_t AlertIdOfText(int idType, const QString& text) {
  if (text.isEmpty()) return 0;
  if (idType == AlertModel::DtmfId) {
    if (!text.startsWith(u'M')) return 0;
    // Reverses AlertIdText: "M4" gives 3, and "M0" gives -1, which ByteOf clamps to 0.
    return ByteOf(ValOrDefault(text.mid(1), 1) - 1);
  }
  if (idType == AlertModel::FiveToneId) return ByteOf(ValOrDefault(text, 0));
  return 0;
}

AlertModel::AlertModel(const AppContext& ctx) : AlertModel(ctx.Config, ctx.Lang) {}

AlertModel::AlertModel(const ConfigData& cfg, const LangTexts& lang) : edit_(cfg.RadioData.SettingsPart.AlertData) {
  caption_ = lang.GetLangText(2600);
  // The ten list labels follow one another in LangTexts, one id per list.
  for (std::size_t n = 0; n < label1_.size(); ++n) label1_[n] = lang.GetLangText(static_cast<int16_t>(2602 + static_cast<int>(n)));
  frame1_ = lang.GetLangText(2612);
  check1Caption_ = lang.GetLangText(2613);
  label2_ = {lang.GetLangText(2614), lang.GetLangText(2615)};

  // Each type's ID list is built once here from the loaded settings and indexed by IdTypes.
  for (std::size_t type = 0; type < idItems_.size(); ++type) {
    idItems_[type] = AlertIdItems(cfg.RadioData.SettingsPart, static_cast<int>(type));
  }
  // In these lists item n stands for the value n + 1, which ShowAlertData and Stored rely on.
  const QStringList seconds = NumberItems(1, 255);
  combo1_[Mode].Items = {lang.GetLangText(2630), lang.GetLangText(2631), lang.GetLangText(2632), lang.GetLangText(2633)};
  combo1_[IdType].Items = {lang.GetLangText(2436), QStringLiteral("DTMF"), QStringLiteral("5Tone")};
  combo1_[AlarmTime].Items = seconds;
  combo1_[TxTime].Items = seconds;
  combo1_[RxTime].Items = seconds;
  combo1_[ChannelChoice].Items = {lang.GetLangText(2634), lang.GetLangText(2635)};
  // The hidden channel list gets no items and stays invisible; ChooseSetting also ignores it.
  combo1_[HiddenChannel].Visible = false;
  combo1_[Channel].Items = NormalChannelNumberItems(cfg);
  // One text comes before the numbers in the cycle list, so item 0 is that text and item n is the
  // value n.
  combo1_[Cycle].Items = QStringList{lang.GetLangText(2636)} + seconds;
  combo2_[0].Items = NumberItems(1, 254);
  combo2_[1].Items = NumberItems(5, 255);
  ShowAlertData();
}

void AlertModel::ShowAlertData() {
  // Each rule runs right after the list it depends on is set. IdListRule must follow the ID type
  // so that the ID list holds that type's items before the ID is looked up.
  combo1_[Mode].SetAtOrFirst(edit_.AlertMode);
  ModeRule();
  combo1_[IdType].SetAtOrFirst(edit_.AlertIDType);
  IdListRule();
  // Stored times are 1-based, so a stored 1 selects item 0.
  combo1_[AlarmTime].SetAtOrFirst(edit_.AlertTime - 1);
  combo1_[TxTime].SetAtOrFirst(edit_.AlertTxTime - 1);
  combo1_[RxTime].SetAtOrFirst(edit_.AlertRxTime - 1);
  combo1_[ChannelChoice].SetAtOrFirst(edit_.AlertCHSelect);
  ChannelRule();
  // The channel is found by its 1-based number as text, not by index.
  ComboSelectText(combo1_[Channel], QString::number(static_cast<int>(edit_.AlertCH) + 1));
  combo1_[Cycle].SetAtOrFirst(edit_.AlertCycle);
  // A lone-worker value above 1 is taken as off, and edit_ keeps the 0.
  if (edit_.LoneWorker > 1) edit_.LoneWorker = 0;
  check1_.Checked = edit_.LoneWorker == 1;
  LoneWorkerRule();
  ComboSelectText(combo2_[0], QString::number(edit_.PreAlertTime));
  ComboSelectText(combo2_[1], QString::number(edit_.LoneWorkerTime));
}

void AlertModel::ModeRule() {
  // The alarm time counts for the first mode only; the ID and the transmit and receive times
  // for the other modes.
  const bool first = combo1_[Mode].Index == 0;
  combo1_[AlarmTime].Enabled = first;
  for (const std::size_t i : std::initializer_list<std::size_t>{IdType, Id, TxTime, RxTime}) combo1_[i].Enabled = !first;
}

void AlertModel::IdListRule() {
  // The ID shown is always the loaded one: switching the type away and back shows it again.
  const int type = combo1_[IdType].Index;
  DialogList& list = combo1_[Id];
  // A type outside 0..2 empties the list.
  list.Items = InRange(type, 3) ? idItems_[static_cast<std::size_t>(type)] : QStringList();
  // Clearing the selection first leaves nothing selected when the type is NoId or the loaded ID is
  // not in the new list.
  list.Index = -1;
  if (type == DtmfId || type == FiveToneId) ComboSelectText(list, AlertIdText(type, edit_.AlertIDNo));
}

void AlertModel::ChannelRule() {
  // Item 0 of the channel choice is the fixed channel, and the hidden list's enabled state follows
  // the shown list.
  const bool fixed = combo1_[ChannelChoice].Index == 0;
  combo1_[Channel].Enabled = fixed;
  combo1_[HiddenChannel].Enabled = fixed;
}

void AlertModel::LoneWorkerRule() {
  for (DialogList& list : combo2_) list.Enabled = check1_.Checked;
}

QString AlertModel::Label1(int n) const { return InRange(n, ListCount) ? label1_[static_cast<std::size_t>(n)] : QString(); }

QString AlertModel::Label2(int i) const { return InRange(i, 2) ? label2_[static_cast<std::size_t>(i)] : QString(); }

const DialogList& AlertModel::Combo1(int i) const {
  static const DialogList none{{}, -1, false};
  return InRange(i, ListCount) ? combo1_[static_cast<std::size_t>(i)] : none;
}

const DialogList& AlertModel::Combo2(int i) const {
  static const DialogList none{{}, -1, false};
  return InRange(i, 2) ? combo2_[static_cast<std::size_t>(i)] : none;
}

void AlertModel::ChooseSetting(int i, int index) {
  // The hidden list takes no choices. If ChooseItem refuses the index, nothing is selected and no
  // rule reruns.
  if (!InRange(i, ListCount) || i == HiddenChannel) return;
  if (!ChooseItem(combo1_[static_cast<std::size_t>(i)], index)) return;
  if (i == Mode) ModeRule();
  if (i == IdType) IdListRule();
  if (i == ChannelChoice) ChannelRule();
}

void AlertModel::ChooseLoneWorkerTime(int i, int index) {
  if (InRange(i, 2)) ChooseItem(combo2_[static_cast<std::size_t>(i)], index);
}

void AlertModel::TickLoneWorker(bool ticked) {
  check1_.Checked = ticked;
  LoneWorkerRule();
}

AlertData AlertModel::Stored() const {
  // Disabled and hidden lists are stored like the others.
  AlertData out = edit_;
  out.AlertMode = ListPosition(combo1_[Mode]);
  out.AlertIDType = ListPosition(combo1_[IdType]);
  // The ID is read from the shown text under the type just stored, so an empty ID list stores 0.
  out.AlertIDNo = AlertIdOfText(out.AlertIDType, combo1_[Id].Text());
  // Adds back the 1 that ShowAlertData took off the 1-based times.
  out.AlertTime = static_cast<uint8_t>(ListPosition(combo1_[AlarmTime]) + 1);
  out.AlertTxTime = static_cast<uint8_t>(ListPosition(combo1_[TxTime]) + 1);
  out.AlertRxTime = static_cast<uint8_t>(ListPosition(combo1_[RxTime]) + 1);
  out.AlertCHSelect = ListPosition(combo1_[ChannelChoice]);
  out.AlertCH = ChannelReferenceOf(combo1_[Channel]);
  out.AlertCycle = ListPosition(combo1_[Cycle]);
  out.LoneWorker = check1_.Checked ? 1 : 0;
  // A time that cannot be read falls back to its list's lowest value (1 or 5), and ByteOf keeps
  // the result within a byte.
  out.PreAlertTime = ByteOf(ValOrDefault(combo2_[0].Text(), 1));
  out.LoneWorkerTime = ByteOf(ValOrDefault(combo2_[1].Text(), 5));
  return out;
}

void AlertModel::StoreInto(ConfigData& cfg) const { cfg.RadioData.SettingsPart.AlertData = Stored(); }
