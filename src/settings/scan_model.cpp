/*
 * Builds the scan dialog's state without a window. The constructor copies the stored scan record
 * into edit_, fills each list from language texts and the channel table, and ShowScanData selects
 * each list from edit_ before taking loaded_ as a snapshot. SetScanEnabled gates every list after
 * the scan mode on scan mode 1. PriorityModeChange rebuilds the visible revert list as a subset of
 * the hidden master combo2_ and then re-selects the revert choice. Of the user's choices, only the
 * revert choice updates edit_ at once; Stored reads all the others back from the list positions.
 */
#include "settings/scan_model.h"

#include "app/app_context.h"
#include "app/lang_texts.h"
#include "app/list_helpers.h"
#include "app/text_helpers.h"
#include "app/vb_number.h"
#include "settings/settings_list_items.h"

#include <algorithm>

namespace {

// Tenths of a second as "0.5".
QStringList Seconds(int firstTenth, int lastTenth) {
  QStringList items;
  // Each step is one tenth of a second, so Seconds(5, 50) gives 46 items, "0.5" to "5.0", and list
  // position 0 stands for 0.5 s.
  for (int i = firstTenth; i <= lastTenth; ++i) items << FormatNumber(i * 0.1, u"0.0");
  return items;
}

}  // namespace

// The positions index combo2_, where 2 and 6 carry the priority 1 text and 3 and 7 the priority 2
// text. Mode 0 therefore offers only 0, 1, 4 and 5, mode 1 adds 2 and 6, mode 2 adds 3 and 7, and
// mode 3 offers all eight.
std::vector<int> RevertPositionsOffered(int priorityMode) {
  switch (priorityMode) {
    case 0: return {0, 1, 4, 5};
    case 1: return {0, 1, 2, 4, 5, 6};
    case 2: return {0, 1, 3, 4, 5, 7};
    case 3: return {0, 1, 2, 3, 4, 5, 6, 7};
    default: return {};
  }
}

// Loading is left to the other constructor. loaded_ is then written back into the context's
// configuration, so the repairs ShowScanData made are stored before any user choice.
ScanModel::ScanModel(AppContext& ctx) : ScanModel(ctx.Config, ctx.Lang) { ctx.Config.RadioData.SettingsPart.ScanData = loaded_; }

ScanModel::ScanModel(const ConfigData& cfg, const LangTexts& lang) : edit_(cfg.RadioData.SettingsPart.ScanData) {
  caption_ = lang.GetLangText(2400);
  const QString p = lang.GetLangText(2403);
  // Lists 0, 1, 2 and 4 have fixed text ids. Lists from Revert (6) on take 2400 + n, so WaitTime
  // (12) gets 2412, and lists 3 and 5 keep an empty label.
  for (std::size_t n = 0; n < label1_.size(); ++n) {
    int id = 0;
    if (n == ScanMode) id = 2402;
    if (n == PriorityMode) id = 2403;
    if (n == PriorityChannel1) id = 2404;
    if (n == PriorityChannel2) id = 2405;
    if (n >= Revert) id = 2400 + static_cast<int>(n);
    label1_[n] = id != 0 ? lang.GetLangText(static_cast<int16_t>(id)) : QString();
  }
  check1Caption_ = lang.GetLangText(2413);

  const QString off = lang.GetLangText(2430);
  const QString plus = QStringLiteral(" + ");
  const QString p1 = p + QStringLiteral("1");
  const QString p2 = p + QStringLiteral("2");
  const QString talkback = lang.GetLangText(2433);
  combo1_[ScanMode].Items = {off, lang.GetLangText(2431)};
  combo1_[PriorityMode].Items = {off, p1, p2, p1 + plus + p2};
  // Both priority channel lists show the same sorted, de-duplicated channel numbers; the second
  // copies the first's items.
  combo1_[PriorityChannel1].Items = NormalChannelNumberItems(cfg);
  combo1_[PriorityChannel2].Items = combo1_[PriorityChannel1].Items;
  combo1_[ResumeTimeA].Items = Seconds(5, 50);
  combo1_[ResumeTimeB].Items = Seconds(5, 50);
  combo1_[RxResumeDelay].Items = Seconds(1, 50);
  combo1_[TxResumeDelay].Items = Seconds(1, 50);
  combo1_[ScanType].Items = {lang.GetLangText(2436), lang.GetLangText(2437), lang.GetLangText(2438),
                             lang.GetLangText(2439)};
  QStringList wait;
  // The items run from "50" to "6375" in steps of 25. Position 0 stands for the stored value 2,
  // which is why ShowScanData subtracts 2 and Stored adds it back.
  for (int i = 2; i <= 255; ++i) wait << QString::number(25 * i);
  combo1_[WaitTime].Items = wait;
  // These four lists still carry items and selections that Stored reads; only their visible flag
  // is cleared.
  for (const std::size_t i : std::initializer_list<std::size_t>{HiddenPriority1, HiddenPriority2, ScanType, WaitTime}) combo1_[i].Visible = false;
  const QString selected = lang.GetLangText(2432);
  // combo2_ is the hidden master of the eight revert choices. RevertCH stores a position in it,
  // while the visible Revert list holds only the offered subset, matched to it by text.
  combo2_.Items = {selected, selected + plus + talkback, p1, p2, lang.GetLangText(2434),
                   lang.GetLangText(2435), p1 + plus + talkback, p2 + plus + talkback};
  combo2_.Visible = false;
  ShowScanData();
}

void ScanModel::SetScanEnabled() {
  const int scan = combo1_[ScanMode].Index;
  // Any scan index other than 0 or 1, such as -1 with nothing selected, leaves all enabled states
  // as they are.
  if (scan != 0 && scan != 1) return;
  const bool on = scan == 1;
  // The loop starts after ScanMode, so the scan mode list itself stays enabled. With the scan off,
  // every later list and the start tone are disabled, and the priority check below is skipped.
  for (std::size_t i = PriorityMode; i < combo1_.size(); ++i) combo1_[i].Enabled = on;
  check1_.Enabled = on;
  if (!on) return;
  const int priority = combo1_[PriorityMode].Index;
  // Mode 1 uses channel 1, mode 2 uses channel 2 and mode 3 uses both. Each channel list is
  // switched together with its hidden partner.
  const bool first = priority == 1 || priority == 3;
  const bool second = priority == 2 || priority == 3;
  combo1_[PriorityChannel1].Enabled = combo1_[HiddenPriority1].Enabled = first;
  combo1_[PriorityChannel2].Enabled = combo1_[HiddenPriority2].Enabled = second;
}

void ScanModel::InitRevertList() {
  const int priority = combo1_[PriorityMode].Index;
  DialogList& revert = combo1_[Revert];
  // The list is rebuilt with no selection, and a priority mode outside 0..3 leaves it empty.
  revert.Items.clear();
  revert.Index = -1;
  for (int position : RevertPositionsOffered(priority)) revert.Items << ItemAt(combo2_.Items, position);
  // This only turns channel lists on. SetScanEnabled, which PriorityModeChange calls next, can
  // turn them off again.
  if (priority == 1 || priority == 3) combo1_[PriorityChannel1].Enabled = combo1_[HiddenPriority1].Enabled = true;
  if (priority == 2 || priority == 3) combo1_[PriorityChannel2].Enabled = combo1_[HiddenPriority2].Enabled = true;
}

void ScanModel::PriorityModeChange() {
  InitRevertList();
  SetScanEnabled();
  // The revert choice stays when the new list offers it; else the first item is taken.
  SelectRevertChoice();
}

void ScanModel::SelectRevertChoice() {
  // A stored RevertCH of 8 or more falls back to master position 0. For example, RevertCH 2 under
  // priority mode 1 picks the priority 1 text, which the rebuilt list offers.
  const int revert = edit_.RevertCH < RevertChoices ? edit_.RevertCH : 0;
  ComboSelectText(combo1_[Revert], ItemAt(combo2_.Items, revert));
  TakeRevertChoice();
}

// The shown text is mapped back to its index in combo2_, so RevertCH holds a master position, not
// a position in the shorter visible list.
void ScanModel::TakeRevertChoice() { edit_.RevertCH = static_cast<uint8_t>(ComboIndexOf(combo2_, combo1_[Revert].Text(), 0)); }

void ScanModel::ShowScanData() {
  // The scan mode is selected first because PriorityModeChange calls SetScanEnabled, which reads
  // it.
  combo1_[ScanMode].SetAtOrFirst(edit_.ScanMode);
  SetScanEnabled();
  combo1_[PriorityMode].SetAtOrFirst(edit_.PriorityMode);
  PriorityModeChange();
  // A stored reference is one less than the shown number, so PriorityCH1 0 selects the item "1".
  // ChannelReferenceOf reverses this in Stored.
  ComboSelectText(combo1_[PriorityChannel1], QString::number(static_cast<int>(edit_.PriorityCH1) + 1));
  ComboSelectText(combo1_[PriorityChannel2], QString::number(static_cast<int>(edit_.PriorityCH2) + 1));
  // All four priority channel lists are disabled here. InitRevertList then re-enables those the
  // priority mode uses, and the final SetScanEnabled settles them against the scan mode.
  for (std::size_t i = PriorityChannel1; i <= HiddenPriority2; ++i) combo1_[i].Enabled = false;
  InitRevertList();
  SelectRevertChoice();
  combo1_[ResumeTimeA].SetAtOrFirst(edit_.ResumeTimeA);
  combo1_[ResumeTimeB].SetAtOrFirst(edit_.ResumeTimeB);
  combo1_[RxResumeDelay].SetAtOrFirst(edit_.RxResumeDelay);
  combo1_[TxResumeDelay].SetAtOrFirst(edit_.TxResumeDelay);
  combo1_[ScanType].SetAtOrFirst(edit_.ScanType);
  // A WaitTime of 2 selects position 0, the item "50".
  combo1_[WaitTime].SetAtOrFirst(edit_.WaitTime - 2);
  // The repair is made in edit_ itself, before loaded_ is copied from it.
  if (edit_.StartTone > 1) edit_.StartTone = 0;
  check1_.Checked = edit_.StartTone == 1;
  SetScanEnabled();
  loaded_ = edit_;
}

QString ScanModel::Label1(int n) const { return InRange(n, ListCount) ? label1_[static_cast<std::size_t>(n)] : QString(); }

const DialogList& ScanModel::Combo1(int i) const {
  // Indexes outside the lists get one shared static list with no items, index -1 and both flags
  // false.
  static const DialogList none{{}, -1, false, false};
  return InRange(i, ListCount) ? combo1_[static_cast<std::size_t>(i)] : none;
}

void ScanModel::ChooseSetting(int i, int index) {
  // The hidden partner lists 3 and 5 cannot be chosen. An index that ChooseItem rejects stops
  // here, before any reaction runs.
  if (!InRange(i, ListCount) || i == HiddenPriority1 || i == HiddenPriority2) return;
  if (!ChooseItem(combo1_[static_cast<std::size_t>(i)], index)) return;
  // Only three lists react: the scan mode re-gates the enabled states, the priority mode rebuilds
  // the revert list, and a revert choice is copied into edit_.RevertCH.
  if (i == ScanMode) SetScanEnabled();
  if (i == PriorityMode) PriorityModeChange();
  if (i == Revert) TakeRevertChoice();
}

// edit_.StartTone is left unchanged; Stored reads the tick.
void ScanModel::TickStartTone(bool ticked) { check1_.Checked = ticked; }

ScanData ScanModel::Stored() const {
  // Disabled and hidden lists are stored like the others.
  ScanData out = edit_;
  // Each list position becomes the stored byte; for example, ResumeTimeA at position 0 ("0.5")
  // stores 0.
  out.ScanMode = ListPosition(combo1_[ScanMode]);
  out.PriorityMode = ListPosition(combo1_[PriorityMode]);
  out.PriorityCH1 = ChannelReferenceOf(combo1_[PriorityChannel1]);
  out.PriorityCH2 = ChannelReferenceOf(combo1_[PriorityChannel2]);
  // RevertCH is recomputed from the shown text, as in TakeRevertChoice, so the result does not
  // rely on edit_.RevertCH being current.
  out.RevertCH = static_cast<uint8_t>(ComboIndexOf(combo2_, combo1_[Revert].Text(), 0));
  out.ResumeTimeA = ListPosition(combo1_[ResumeTimeA]);
  out.ResumeTimeB = ListPosition(combo1_[ResumeTimeB]);
  out.RxResumeDelay = ListPosition(combo1_[RxResumeDelay]);
  out.TxResumeDelay = ListPosition(combo1_[TxResumeDelay]);
  out.ScanType = ListPosition(combo1_[ScanType]);
  // Adding 2 undoes the subtraction in ShowScanData, so position 0 stores 2.
  out.WaitTime = static_cast<uint8_t>(ListPosition(combo1_[WaitTime]) + 2);
  out.StartTone = check1_.Checked ? 1 : 0;
  return out;
}

void ScanModel::StoreInto(ConfigData& cfg) const { cfg.RadioData.SettingsPart.ScanData = Stored(); }
