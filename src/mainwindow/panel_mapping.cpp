/*
 * Binds each list and check box of the band-memory set panel to a settings word of HyperSet
 * through member-pointer tables indexed by control number. The Show functions read a set passed
 * in. The Store functions find the set through PanelSet and do nothing unless table 2 or 3 is on
 * show. The normal channel lists show a number one above the stored word.
 */
#include "mainwindow/panel_mapping.h"

#include "app/band_rules.h"
#include "app/freq_forms.h"
#include "app/lang_texts.h"
#include "app/list_helpers.h"
#include "app/member_tables.h"
#include "app/shown_value.h"
#include "app/vb_number.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The array index is the list number, so the order must match constants such as NormalIdLeftList
// (2) and VfoBandRightList (7).
constexpr std::array<int16_t HyperSet::*, PanelListCount> ListWords = {
    &HyperSet::ModeL,       &HyperSet::ModeR,    &HyperSet::NormalIDL,   &HyperSet::NormalIDR,
    &HyperSet::HomeReturnL, &HyperSet::HomeReturnR, &HyperSet::VFOBandL, &HyperSet::VFOBandR,
    &HyperSet::DisplayMode, &HyperSet::SubDisplay, &HyperSet::MainSide, &HyperSet::VFOCHSelect};
static_assert(EveryMemberNamed(ListWords));

// The index is the check box number; the hidden ones, 4, 5, 6 and 8, are TvFunction, TvPriority,
// TvBackground and TvOpen.
constexpr std::array<int16_t HyperSet::*, PanelCheckCount> CheckWords = {
    &HyperSet::VFOBandEdge,  &HyperSet::AMAuto,     &HyperSet::AutoRepeaterSplit,
    &HyperSet::HyperAutoSave, &HyperSet::TvFunction, &HyperSet::TvPriority,
    &HyperSet::TvBackground, &HyperSet::VFOTrack,   &HyperSet::TvOpen};
static_assert(EveryMemberNamed(CheckWords));

QStringList Texts(const LangTexts& lang, std::initializer_list<int> ids) {
  QStringList texts;
  for (int id : ids) texts.append(lang.GetLangText(static_cast<int16_t>(id)));
  return texts;
}

bool IsNormalIdList(int list) { return list == NormalIdLeftList || list == NormalIdRightList; }

}  // namespace

int16_t HyperSet::*PanelListWord(int list) {
  return list >= 0 && list < PanelListCount ? ListWords[static_cast<std::size_t>(list)] : nullptr;
}

int16_t HyperSet::*PanelCheckWord(int check) {
  return check >= 0 && check < PanelCheckCount ? CheckWords[static_cast<std::size_t>(check)] : nullptr;
}

// Consecutive ids from fixed bases: label 3 uses 7004, check 2 uses 7022.
int PanelLabelTextId(int label) { return 7001 + label; }
int PanelCheckTextId(int check) { return 7020 + check; }

// The hidden lists are 8 (DisplayMode) and 11 (VFOCHSelect).
bool PanelListVisible(int list) { return list != 8 && list != 11; }
bool PanelCheckVisible(int check) { return check != 4 && check != 5 && check != 6 && check != 8; }

QStringList PanelListItems(int list, const LangTexts& lang, const BandRules& rules) {
  switch (list) {
    case 0:
    case 1: return Texts(lang, {7050, 7051, 7052});
    case 4:
    case 5: return Texts(lang, {7050, 7051});
    // The left list shows bands 1..4 for words 0..3. The right list shows bands 5 and 6 for words
    // 4 and 5, shifted by VfoBandRightOffset.
    case 6: return {rules.HyperBandText(1), rules.HyperBandText(2), rules.HyperBandText(3), rules.HyperBandText(4)};
    case 7: return {rules.HyperBandText(5), rules.HyperBandText(6)};
    case 8: return Texts(lang, {1750, 1751, 1752});
    case 9: return Texts(lang, {7053, 7054, 7055});
    case 10: return Texts(lang, {7056, 7057});
    case 11: return {QStringLiteral("VFO"), QStringLiteral("CH")};
    default: return {};
  }
}

// Only the first NormalCHCount records count, clamped to 0..MaxNormalChannels. Every channel goes
// on the left list. A channel also goes on the right list when its receive frequency, in display
// form, lies in a sub-band. Sorting the numbers before turning them into text puts "10" after "9".
NormalIdLists BuildNormalIdLists(const ConfigData& cfg, const BandRules& rules) {
  std::vector<int> left;
  std::vector<int> right;
  const int count = std::clamp<int>(cfg.RadioData.NormalCHCount, 0, MaxNormalChannels);
  for (int i = 0; i < count; ++i) {
    const FreData& ch = cfg.NormalChannels[static_cast<std::size_t>(i)];
    left.push_back(ch.CHNo);
    if (IsInSubBand(ToDouble(FreDataToShow(TrimNullStr(ch.RxFre), rules)))) right.push_back(ch.CHNo);
  }
  std::sort(left.begin(), left.end());
  std::sort(right.begin(), right.end());
  NormalIdLists lists;
  for (int n : left) lists.Left.append(QString::number(n));
  for (int n : right) lists.Right.append(QString::number(n));
  return lists;
}

HyperSet* PanelSet(ConfigData& cfg) {
  if (cfg.ChannelTableType != HyperSet1Table && cfg.ChannelTableType != HyperSet2Table) return nullptr;
  // Table 2 selects HyperSets[0] and table 3 selects HyperSets[1].
  return &cfg.RadioData.HyperSets[static_cast<std::size_t>(cfg.ChannelTableType - HyperSet1Table)];
}

void ShowPanelList(const HyperSet& set, int list, ComboList& box) {
  const auto word = PanelListWord(list);
  if (!word) return;
  const int value = set.*word;
  // The word holds the channel number minus one, so word 4 selects the item "5".
  if (IsNormalIdList(list)) {
    ComboSelectText(box, QString::number(value + 1));
    return;
  }
  if (box.Count() == 0) return;
  const int index = list == VfoBandRightList ? value - VfoBandRightOffset : value;
  box.SetCurrentIndex(static_cast<int>(ShownItem(index, box.Count())));
}

int PanelCheckState(const HyperSet& set, int check) {
  const auto word = PanelCheckWord(check);
  return word && ShownTicked(set.*word) ? 1 : 0;
}

void StorePanelList(ConfigData& cfg, int list, const ComboList& box) {
  HyperSet* set = PanelSet(cfg);
  const auto word = PanelListWord(list);
  if (!set || !word) return;
  if (IsNormalIdList(list)) {
    // Stores the chosen number minus one, the reverse of ShowPanelList.
    ComboValuePlus(box, set->*word, -1);
    return;
  }
  const int index = box.CurrentIndex();
  // With no selection (-1), the word is left unchanged.
  if (index < 0) return;
  set->*word = static_cast<int16_t>(list == VfoBandRightList ? index + VfoBandRightOffset : index);
}

void StorePanelCheck(ConfigData& cfg, int check, int state) {
  HyperSet* set = PanelSet(cfg);
  const auto word = PanelCheckWord(check);
  if (!set || !word) return;
  // Any nonzero state stores 1, so a word written here is only ever 0 or 1.
  set->*word = static_cast<int16_t>(state != 0 ? 1 : 0);
}
