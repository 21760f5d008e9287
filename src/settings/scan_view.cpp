/*
 * Holds the same scan dialog state, kept as MemoryComboList values plus a separate array of
 * enabled flags. Construction copies the stored scan record into edit_, fills the lists, and
 * ShowScanData selects each list from edit_ before snapshotting loaded_. Visibility is not stored:
 * Combo1Visible computes it from the list number alone. The scan mode and priority mode reactions
 * recompute combo1Enabled_. The priority reaction also replaces the Revert list with a new list
 * holding the subset of combo2_ the mode offers. ClickCombo1 and ClickCheck1 take the user's
 * choices, and Stored turns them back into a ScanData.
 */
#include "settings/scan_view.h"

#include "app/app_context.h"
#include "app/lang_texts.h"
#include "app/text_helpers.h"
#include "app/vb_number.h"
#include "settings/view_list_items.h"

#include <algorithm>

namespace {

// This accepts 0..count-1, so a count of 0 or less accepts nothing.
bool InRange(int i, int count) { return i >= 0 && i < count; }

// Tenths of a second as "0.5".
QStringList Seconds(int firstTenth, int lastTenth) {
  QStringList items;
  // Seconds(1, 50) gives 50 items, "0.1" to "5.0", so list position 0 stands for 0.1 s.
  for (int i = firstTenth; i <= lastTenth; ++i) items << FormatNumber(i * 0.1, u"0.0");
  return items;
}

}  // namespace

// Positions 2 and 6 of combo2_ carry the priority 1 text and 3 and 7 the priority 2 text, so mode
// 0 leaves only 0, 1, 4 and 5.
std::vector<int> RevertPositionsOffered(int priorityMode) {
  switch (priorityMode) {
    case 0: return {0, 1, 4, 5};
    case 1: return {0, 1, 2, 4, 5, 6};
    case 2: return {0, 1, 3, 4, 5, 7};
    case 3: return {0, 1, 2, 3, 4, 5, 6, 7};
    default: return {};
  }
}

// The snapshot loaded_ is stored back into the configuration right after loading, so the
// corrections ShowScanData applied persist.
ScanView::ScanView(AppContext& ctx) : ScanView(ctx.Config, ctx.Lang) { ctx.Config.RadioData.SettingsPart.ScanData = loaded_; }

ScanView::ScanView(const ConfigData& cfg, const LangTexts& lang) : edit_(cfg.RadioData.SettingsPart.ScanData) {
  caption_ = lang.GetLangText(2400);
  const QString p = lang.GetLangText(2403);
  // The scan mode label uses 2402, the priority mode 2403 (also the prefix p), and the channels
  // 2404 and 2405. Revert and later lists use 2400 + n, so Revert gets 2406, while lists 3 and 5
  // stay empty.
  for (int n = 0; n < ListCount; ++n) {
    int16_t id = 0;
    if (n == ScanMode) id = 2402;
    if (n == PriorityMode) id = 2403;
    if (n == PriorityChannel1) id = 2404;
    if (n == PriorityChannel2) id = 2405;
    if (n >= Revert) id = static_cast<int16_t>(2400 + n);
    label1_[static_cast<std::size_t>(n)] = id != 0 ? lang.GetLangText(id) : QString();
  }
  check1Caption_ = lang.GetLangText(2413);

  const QString off = lang.GetLangText(2430);
  const QString plus = QStringLiteral(" + ");
  const QString p1 = p + QStringLiteral("1");
  const QString p2 = p + QStringLiteral("2");
  const QString talkback = lang.GetLangText(2433);
  combo1_[ScanMode] = MemoryComboList({off, lang.GetLangText(2431)});
  combo1_[PriorityMode] = MemoryComboList({off, p1, p2, p1 + plus + p2});
  combo1_[PriorityChannel1] = MemoryComboList(NormalChannelNumberItems(cfg));
  // The first channel list's items are copied so both channel lists show the same numbers.
  combo1_[PriorityChannel2] = MemoryComboList(combo1_[PriorityChannel1].Items());
  combo1_[ResumeTimeA] = MemoryComboList(Seconds(5, 50));
  combo1_[ResumeTimeB] = MemoryComboList(Seconds(5, 50));
  combo1_[RxResumeDelay] = MemoryComboList(Seconds(1, 50));
  combo1_[TxResumeDelay] = MemoryComboList(Seconds(1, 50));
  combo1_[ScanType] = MemoryComboList({lang.GetLangText(2436), lang.GetLangText(2437), lang.GetLangText(2438),
                                       lang.GetLangText(2439)});
  QStringList wait;
  // The items run from "50" to "6375" in steps of 25, and position p stands for the stored value p
  // + 2.
  for (int i = 2; i <= 255; ++i) wait << QString::number(25 * i);
  combo1_[WaitTime] = MemoryComboList(wait);
  const QString selected = lang.GetLangText(2432);
  // This is the never-shown master of the eight revert choices, and its positions are the values
  // RevertCH stores.
  combo2_ = MemoryComboList({selected, selected + plus + talkback, p1, p2, lang.GetLangText(2434),
                             lang.GetLangText(2435), p1 + plus + talkback, p2 + plus + talkback});
  // Every list starts enabled, and ShowScanData then narrows this.
  combo1Enabled_.fill(true);
  ShowScanData();
}

void ScanView::SetScanEnabled() {
  const int scan = combo1_[ScanMode].CurrentIndex();
  // The flags stay untouched for any scan index other than 0 or 1, such as -1 with nothing
  // selected.
  if (scan != 0 && scan != 1) return;
  const bool on = scan == 1;
  // The loop starts after ScanMode, so the scan mode list stays enabled.
  for (int i = PriorityMode; i < ListCount; ++i) combo1Enabled_[static_cast<std::size_t>(i)] = on;
  check1Enabled_ = on;
  if (!on) return;
  const int priority = combo1_[PriorityMode].CurrentIndex();
  // Mode 3 sets both flags, while mode 0 leaves both channel lists and their hidden partners
  // disabled.
  const bool first = priority == 1 || priority == 3;
  const bool second = priority == 2 || priority == 3;
  combo1Enabled_[PriorityChannel1] = combo1Enabled_[HiddenPriority1] = first;
  combo1Enabled_[PriorityChannel2] = combo1Enabled_[HiddenPriority2] = second;
}

void ScanView::InitRevertList() {
  const int priority = combo1_[PriorityMode].CurrentIndex();
  QStringList items;
  for (int position : RevertPositionsOffered(priority)) items << combo2_.ItemText(position);
  // Assigning a new list drops the old selection, so the caller re-selects by text afterwards.
  combo1_[Revert] = MemoryComboList(items);
  // This only turns flags on. SetScanEnabled, run right after in PriorityModeChange, turns them
  // off again when the scan is off.
  if (priority == 1 || priority == 3) combo1Enabled_[PriorityChannel1] = combo1Enabled_[HiddenPriority1] = true;
  if (priority == 2 || priority == 3) combo1Enabled_[PriorityChannel2] = combo1Enabled_[HiddenPriority2] = true;
}

void ScanView::PriorityModeChange() {
  InitRevertList();
  SetScanEnabled();
  // The revert choice stays when the new list offers it; else the first item is taken.
  const int revert = edit_.RevertCH < RevertChoices ? edit_.RevertCH : 0;
  ComboSelectText(combo1_[Revert], combo2_.ItemText(revert));
  TakeRevertChoice();
}

// The shown revert text is mapped back to its combo2_ position, so RevertCH holds a master
// position.
void ScanView::TakeRevertChoice() { edit_.RevertCH = static_cast<uint8_t>(ComboIndexOf(combo2_, combo1_[Revert].Text(), 0)); }

void ScanView::ShowScanData() {
  // The scan mode is selected first so that the SetScanEnabled inside PriorityModeChange sees it.
  SelectItemAt(combo1_[ScanMode], edit_.ScanMode);
  SetScanEnabled();
  SelectItemAt(combo1_[PriorityMode], edit_.PriorityMode);
  PriorityModeChange();
  // A stored reference r selects the item showing r + 1, so PriorityCH2 9 selects "10".
  ComboSelectText(combo1_[PriorityChannel1], QString::number(static_cast<int>(edit_.PriorityCH1) + 1));
  ComboSelectText(combo1_[PriorityChannel2], QString::number(static_cast<int>(edit_.PriorityCH2) + 1));
  // After the four priority channel lists are disabled, InitRevertList re-enables those the mode
  // uses, and the last SetScanEnabled applies the scan mode.
  for (int i = PriorityChannel1; i <= HiddenPriority2; ++i) combo1Enabled_[static_cast<std::size_t>(i)] = false;
  InitRevertList();
  ComboSelectText(combo1_[Revert], combo2_.ItemText(edit_.RevertCH < RevertChoices ? edit_.RevertCH : 0));
  TakeRevertChoice();
  SelectItemAt(combo1_[ResumeTimeA], edit_.ResumeTimeA);
  SelectItemAt(combo1_[ResumeTimeB], edit_.ResumeTimeB);
  SelectItemAt(combo1_[RxResumeDelay], edit_.RxResumeDelay);
  SelectItemAt(combo1_[TxResumeDelay], edit_.TxResumeDelay);
  SelectItemAt(combo1_[ScanType], edit_.ScanType);
  // A stored WaitTime of 2 maps to position 0, the item "50".
  SelectItemAt(combo1_[WaitTime], edit_.WaitTime - 2);
  // The start tone is repaired in edit_ before loaded_ is copied, so the repaired value is what
  // the context stores.
  if (edit_.StartTone > 1) edit_.StartTone = 0;
  check1_ = edit_.StartTone == 1;
  SetScanEnabled();
  loaded_ = edit_;
}

QString ScanView::Label1(int n) const { return InRange(n, ListCount) ? label1_[static_cast<std::size_t>(n)] : QString(); }

const MemoryComboList& ScanView::Combo1(int i) const {
  static const MemoryComboList none;
  // Indexes outside the lists return one shared default-constructed list.
  return InRange(i, ListCount) ? combo1_[static_cast<std::size_t>(i)] : none;
}

// This is false for indexes outside the lists as well as for disabled lists.
bool ScanView::Combo1Enabled(int i) const { return InRange(i, ListCount) && combo1Enabled_[static_cast<std::size_t>(i)]; }

// Lists 3, 5, 11 and 12 are never visible, because visibility depends only on the index and not on
// the scan mode.
bool ScanView::Combo1Visible(int i) {
  return InRange(i, ListCount) && i != HiddenPriority1 && i != HiddenPriority2 && i != ScanType && i != WaitTime;
}

void ScanView::ClickCombo1(int i, int index) {
  // The hidden partners cannot be clicked, and an item index outside the list is ignored with no
  // reaction.
  if (!InRange(i, ListCount) || i == HiddenPriority1 || i == HiddenPriority2) return;
  MemoryComboList& list = combo1_[static_cast<std::size_t>(i)];
  if (!InRange(index, list.Count())) return;
  list.SetCurrentIndex(index);
  // The scan mode re-gates the flags, the priority mode rebuilds and re-selects Revert, and a
  // revert click updates edit_.RevertCH. All other lists are read only when Stored runs.
  if (i == ScanMode) SetScanEnabled();
  if (i == PriorityMode) PriorityModeChange();
  if (i == Revert) TakeRevertChoice();
}

// edit_.StartTone is not touched; Stored reads check1_.
void ScanView::ClickCheck1(bool ticked) { check1_ = ticked; }

ScanData ScanView::Stored() const {
  // Disabled and hidden lists are stored like the others.
  ScanData out = edit_;
  // ListPosition clamps to a byte, so a list with no selection (-1) stores 0.
  out.ScanMode = ListPosition(combo1_[ScanMode]);
  out.PriorityMode = ListPosition(combo1_[PriorityMode]);
  // The shown number less one is stored, so "10" becomes 9.
  out.PriorityCH1 = ChannelReferenceOf(combo1_[PriorityChannel1]);
  out.PriorityCH2 = ChannelReferenceOf(combo1_[PriorityChannel2]);
  out.RevertCH = static_cast<uint8_t>(ComboIndexOf(combo2_, combo1_[Revert].Text(), 0));
  out.ResumeTimeA = ListPosition(combo1_[ResumeTimeA]);
  out.ResumeTimeB = ListPosition(combo1_[ResumeTimeB]);
  out.RxResumeDelay = ListPosition(combo1_[RxResumeDelay]);
  out.TxResumeDelay = ListPosition(combo1_[TxResumeDelay]);
  out.ScanType = ListPosition(combo1_[ScanType]);
  // Position 0 stores 2, the inverse of the subtraction made when showing.
  out.WaitTime = static_cast<uint8_t>(ListPosition(combo1_[WaitTime]) + 2);
  out.StartTone = check1_ ? 1 : 0;
  return out;
}

void ScanView::StoreInto(ConfigData& cfg) const { cfg.RadioData.SettingsPart.ScanData = Stored(); }
