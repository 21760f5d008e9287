/*
 * Keeps the emergency alarm dialog as MemoryComboList values. Their enabled states are held apart
 * in combo1Enabled_ and combo2Enabled_, and the lone-worker switch is a bool. The constructor
 * fills the texts and lists from LangTexts and the loaded AlertData and enables every list.
 * ShowAlertData then selects the stored values and runs the rules that set the enabled flags and
 * refill the ID list. The click methods take the user's choices and rerun the rule each one
 * affects. Stored reads the selections back into a copy of edit_, and StoreInto writes that copy
 * to the configuration.
 */
#include "settings/alert_view.h"

#include "app/app_context.h"
#include "app/lang_texts.h"
#include "app/text_helpers.h"
#include "settings/view_list_items.h"

#include <algorithm>

namespace {

// Rejects an index that is negative or not below count; every accessor and click handler below
// relies on this.
bool InRange(int i, int count) { return i >= 0 && i < count; }

// Clamps rather than wraps: -1 gives 0 and 300 gives 255.
uint8_t ByteOf(int32_t value) { return static_cast<uint8_t>(std::clamp<int32_t>(value, 0, 255)); }

}  // namespace

QStringList AlertIdItems(const SettingsPart& settings, int idType) {
  QStringList items;
  if (idType == AlertView::DtmfId) {
    for (int n = 1; n <= DtmfCodeCount; ++n) {
      // n runs from 1 to DtmfCodeCount, so memory n - 1, when it holds a code, shows as "M"
      // followed by n.
      if (settings.DtmfData.DTMFCode[static_cast<std::size_t>(n - 1)].CodeLen > 0) items << AlertIdText(idType, n - 1);
    }
  } else if (idType == AlertView::FiveToneId) {
    for (int k = 0; k < FiveToneCallCount; ++k) {
      // A 5-Tone call-list entry counts as used when its EmptyFlag is 0.
      if (settings.FiveToneData.CallList[static_cast<std::size_t>(k)].EmptyFlag == 0) items << AlertIdText(idType, k);
    }
    // An empty 5-Tone list still offers "0".
    if (items.isEmpty()) items << QStringLiteral("0");
  }
  return items;
}

QString AlertIdText(int idType, int id) {
  if (idType == AlertView::DtmfId) return QStringLiteral("M") + QString::number(id + 1);
  if (idType == AlertView::FiveToneId) return QString::number(id);
  return QString();
}

uint8_t AlertIdOfText(int idType, const QString& text) {
  if (text.isEmpty()) return 0;
  if (idType == AlertView::DtmfId) {
    if (!text.startsWith(u'M')) return 0;
    // Reverses AlertIdText: "M4" gives 3, and "M0" gives -1, which ByteOf clamps to 0.
    return ByteOf(ValOrDefault(text.mid(1), 1) - 1);
  }
  if (idType == AlertView::FiveToneId) return ByteOf(ValOrDefault(text, 0));
  return 0;
}

AlertView::AlertView(const AppContext& ctx) : AlertView(ctx.Config, ctx.Lang) {}

AlertView::AlertView(const ConfigData& cfg, const LangTexts& lang) : edit_(cfg.RadioData.SettingsPart.AlertData) {
  caption_ = lang.GetLangText(2600);
  // The ten list labels follow one another in LangTexts, one id per list.
  for (int n = 0; n < ListCount; ++n) label1_[static_cast<std::size_t>(n)] = lang.GetLangText(static_cast<int16_t>(2602 + n));
  frame1_ = lang.GetLangText(2612);
  check1Caption_ = lang.GetLangText(2613);
  label2_ = {lang.GetLangText(2614), lang.GetLangText(2615)};

  // NoId through FiveToneId are 0 through 2, the indexes of idItems_; each list is built once from
  // the loaded settings.
  for (int type = NoId; type <= FiveToneId; ++type) {
    idItems_[static_cast<std::size_t>(type)] = AlertIdItems(cfg.RadioData.SettingsPart, type);
  }
  // In these lists item n stands for the value n + 1, which ShowAlertData and Stored rely on.
  const QStringList seconds = NumberItems(1, 255);
  combo1_[Mode] = MemoryComboList({lang.GetLangText(2630), lang.GetLangText(2631), lang.GetLangText(2632),
                                   lang.GetLangText(2633)});
  combo1_[IdType] = MemoryComboList({lang.GetLangText(2436), QStringLiteral("DTMF"), QStringLiteral("5Tone")});
  combo1_[AlarmTime] = MemoryComboList(seconds);
  combo1_[TxTime] = MemoryComboList(seconds);
  combo1_[RxTime] = MemoryComboList(seconds);
  combo1_[ChannelChoice] = MemoryComboList({lang.GetLangText(2634), lang.GetLangText(2635)});
  combo1_[Channel] = MemoryComboList(NormalChannelNumberItems(cfg));
  // One text comes before the numbers in the cycle list, so item 0 is that text and item n is the
  // value n.
  combo1_[Cycle] = MemoryComboList(QStringList{lang.GetLangText(2636)} + seconds);
  combo2_[0] = MemoryComboList(NumberItems(1, 254));
  combo2_[1] = MemoryComboList(NumberItems(5, 255));
  // Every list starts enabled, and the rules run by ShowAlertData turn some off.
  combo1Enabled_.fill(true);
  combo2Enabled_.fill(true);
  ShowAlertData();
}

void AlertView::ShowAlertData() {
  // Each rule runs right after the list it depends on is set. IdListRule must follow the ID type
  // so that the ID list holds that type's items before the ID is looked up.
  SelectItemAt(combo1_[Mode], edit_.AlertMode);
  ModeRule();
  SelectItemAt(combo1_[IdType], edit_.AlertIDType);
  IdListRule();
  // Stored times are 1-based, so a stored 1 selects item 0.
  SelectItemAt(combo1_[AlarmTime], edit_.AlertTime - 1);
  SelectItemAt(combo1_[TxTime], edit_.AlertTxTime - 1);
  SelectItemAt(combo1_[RxTime], edit_.AlertRxTime - 1);
  SelectItemAt(combo1_[ChannelChoice], edit_.AlertCHSelect);
  ChannelRule();
  // The channel is found by its 1-based number as text, not by index.
  ComboSelectText(combo1_[Channel], QString::number(static_cast<int>(edit_.AlertCH) + 1));
  SelectItemAt(combo1_[Cycle], edit_.AlertCycle);
  // A lone-worker value above 1 is taken as off, and edit_ keeps the 0.
  if (edit_.LoneWorker > 1) edit_.LoneWorker = 0;
  check1_ = edit_.LoneWorker == 1;
  LoneWorkerRule();
  ComboSelectText(combo2_[0], QString::number(edit_.PreAlertTime));
  ComboSelectText(combo2_[1], QString::number(edit_.LoneWorkerTime));
}

void AlertView::ModeRule() {
  // The alarm time counts for the first mode only; the ID and the transmit and receive times
  // for the other modes.
  const bool first = combo1_[Mode].CurrentIndex() == 0;
  combo1Enabled_[AlarmTime] = first;
  for (int i : {IdType, Id, TxTime, RxTime}) combo1Enabled_[static_cast<std::size_t>(i)] = !first;
}

void AlertView::IdListRule() {
  // The ID shown is always the loaded one: switching the type away and back shows it again.
  const int type = combo1_[IdType].CurrentIndex();
  MemoryComboList& list = combo1_[Id];
  // A fresh list for the chosen type replaces the old one, and a type outside 0..2 gets an empty
  // list. The loaded ID from edit_ is then looked up by its text.
  list = MemoryComboList(InRange(type, 3) ? idItems_[static_cast<std::size_t>(type)] : QStringList());
  if (type == DtmfId || type == FiveToneId) ComboSelectText(list, AlertIdText(type, edit_.AlertIDNo));
}

void AlertView::ChannelRule() {
  // Item 0 of the channel choice is the fixed channel, and the hidden list's flag follows the
  // shown list.
  const bool fixed = combo1_[ChannelChoice].CurrentIndex() == 0;
  combo1Enabled_[Channel] = fixed;
  combo1Enabled_[HiddenChannel] = fixed;
}

// Both lone-worker times follow the switch.
void AlertView::LoneWorkerRule() { combo2Enabled_.fill(check1_); }

QString AlertView::Label1(int n) const { return InRange(n, ListCount) ? label1_[static_cast<std::size_t>(n)] : QString(); }

QString AlertView::Label2(int i) const { return InRange(i, 2) ? label2_[static_cast<std::size_t>(i)] : QString(); }

const MemoryComboList& AlertView::Combo1(int i) const {
  // An out-of-range index gets one shared empty list instead of an out-of-bounds read.
  static const MemoryComboList none;
  return InRange(i, ListCount) ? combo1_[static_cast<std::size_t>(i)] : none;
}

// An out-of-range index reads as disabled.
bool AlertView::Combo1Enabled(int i) const { return InRange(i, ListCount) && combo1Enabled_[static_cast<std::size_t>(i)]; }

const MemoryComboList& AlertView::Combo2(int i) const {
  static const MemoryComboList none;
  return InRange(i, 2) ? combo2_[static_cast<std::size_t>(i)] : none;
}

bool AlertView::Combo2Enabled(int i) const { return InRange(i, 2) && combo2Enabled_[static_cast<std::size_t>(i)]; }

void AlertView::ClickCombo1(int i, int index) {
  // The hidden list takes no clicks, and an index outside the list changes nothing, so no rule
  // reruns.
  if (!InRange(i, ListCount) || i == HiddenChannel) return;
  MemoryComboList& list = combo1_[static_cast<std::size_t>(i)];
  if (!InRange(index, list.Count())) return;
  list.SetCurrentIndex(index);
  if (i == Mode) ModeRule();
  if (i == IdType) IdListRule();
  if (i == ChannelChoice) ChannelRule();
}

void AlertView::ClickCombo2(int i, int index) {
  if (!InRange(i, 2)) return;
  MemoryComboList& list = combo2_[static_cast<std::size_t>(i)];
  if (InRange(index, list.Count())) list.SetCurrentIndex(index);
}

void AlertView::ClickCheck1(bool ticked) {
  check1_ = ticked;
  LoneWorkerRule();
}

AlertData AlertView::Stored() const {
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
  out.LoneWorker = check1_ ? 1 : 0;
  // A time that cannot be read falls back to its list's lowest value (1 or 5), and ByteOf keeps
  // the result within a byte.
  out.PreAlertTime = ByteOf(ValOrDefault(combo2_[0].Text(), 1));
  out.LoneWorkerTime = ByteOf(ValOrDefault(combo2_[1].Text(), 5));
  return out;
}

// Only this writes into the configuration; until it is called, cfg keeps what was loaded.
void AlertView::StoreInto(ConfigData& cfg) const { cfg.RadioData.SettingsPart.AlertData = Stored(); }
