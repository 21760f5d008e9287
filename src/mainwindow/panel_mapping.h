#pragma once
// The band-memory set panel: the lists and check boxes that show the 21 settings words of the set
// on show, what each list offers, which item shows a word, and what a choice stores.

#include "app/config_data.h"

#include <QStringList>

#include <cstdint>

class BandRules;
class ComboList;
class LangTexts;

inline constexpr int PanelListCount = 12;
inline constexpr int PanelCheckCount = 9;
inline constexpr int PanelLabelCount = 7;
// The lists of the normal channel numbers (left side: all channels; right: the sub-bands).
inline constexpr int NormalIdLeftList = 2;
inline constexpr int NormalIdRightList = 3;
inline constexpr int VfoBandRightList = 7;
// VFOBandR holds a band index 4..5; its list shows bands 5 and 6 from item 0.
inline constexpr int VfoBandRightOffset = 4;

// The settings word of a list (0..11) or a check box (0..8); null outside.
int16_t HyperSet::*PanelListWord(int list);
int16_t HyperSet::*PanelCheckWord(int check);

// Text ids of the row captions (Label1 0..6) and of the check boxes.
int PanelLabelTextId(int label);
int PanelCheckTextId(int check);
// Whether a list or check box is part of the visible panel (the display mode, the VFO/CH choice
// and the TV switches are kept but hidden).
bool PanelListVisible(int list);
bool PanelCheckVisible(int check);

// The items of a list in the current language; the two normal channel lists are empty here.
QStringList PanelListItems(int list, const LangTexts& lang, const BandRules& rules);

// The two lists of normal channel numbers, ascending.
struct NormalIdLists {
  QStringList Left;
  QStringList Right;
};
NormalIdLists BuildNormalIdLists(const ConfigData& cfg, const BandRules& rules);

// The set on show: table 2 or 3; null for the other tables.
HyperSet* PanelSet(ConfigData& cfg);

// Selects the item that shows the list's word of the set (item 0 when the word has none; for a
// normal channel list the item with that channel's number, no selection only when it is empty).
void ShowPanelList(const HyperSet& set, int list, ComboList& box);
// The check box state that shows a word: 1 for any value but 0 (a damaged file may hold others).
int PanelCheckState(const HyperSet& set, int check);

// A list's choice or a check box's state stored into the set on show; nothing for tables 0 and 1.
void StorePanelList(ConfigData& cfg, int list, const ComboList& box);
void StorePanelCheck(ConfigData& cfg, int check, int state);
