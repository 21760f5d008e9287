#pragma once
// The lists of the function options dialog, one row each: the field the list stores into, the
// language text of its label, its items, its place in the window, whether its field travels to
// the radio as one bit of a packed option byte, and whether the printed report lists it. The
// model, the window, the report and the tests walk this one table; list i (Combo1(i), the
// control "Combo1_i") is row i.
//
// A new list is one more row (and OptionListCount one higher), its texts in the language files
// and its place in the image coder of the options area. A row left out, a field named twice or
// a window column with a gap stops the build (the checks at the end of this file).

#include "app/member_tables.h"
#include "app/radio_record.h"
#include "settings/settings_list_items.h"

#include <QStringList>

#include <array>
#include <cstdint>
#include <initializer_list>

class LangTexts;

// Where a list stands in the window: in one of the three columns at a row counted from the top,
// beside the display mode list (the display detail, which has no label), or nowhere (filled and
// stored, never shown).
enum class OptionColumn : int8_t { A, B, C, BesideDisplayMode, NotShown };

struct OptionPlace {
  OptionColumn Column = OptionColumn::NotShown;
  int Row = 0;
};

// The items of a list in a language.
using OptionItemsFn = QStringList (*)(const LangTexts&);

struct OptionListRow {
  int16_t OptionData::*Field;  // the field the chosen item's index is stored into
  int16_t CaptionId;           // the language text of the label; 0 for a list without one
  OptionItemsFn Items;
  OptionPlace Place;
  bool PackedBit;  // the field is one bit of a packed option byte of the radio
  bool Printed;    // the report lists it, in row order
};

namespace OptionItems {

// The language text of the word for "off", item 0 of every list that can be switched off.
inline constexpr int16_t Off = 1755;

// The language texts of ids, in order.
QStringList TextItems(const ::LangTexts& lang, std::initializer_list<int16_t> ids);
template <int16_t... Ids>
QStringList Texts(const ::LangTexts& lang) {
  return TextItems(lang, {Ids...});
}
template <int First, int Last>
QStringList Numbers(const ::LangTexts&) {
  return NumberItems(First, Last);
}
QStringList ToneBurst(const ::LangTexts& lang);    // off, 1750, 2100, 1000, 1450 Hz
QStringList TimeOut(const ::LangTexts& lang);      // off, 1..30 minutes
QStringList PowerOff(const ::LangTexts& lang);     // off, 0.5..12.0 hours
QStringList LongPress(const ::LangTexts& lang);    // 1.0..2.5 seconds
QStringList SideMute(const ::LangTexts& lang);     // off, TX, RX, RX&TX
QStringList KeyFunctions(const ::LangTexts& lang); // off and the eighteen key functions
QStringList RfSquelch(const ::LangTexts& lang);    // off, S-2, S-5, S-9, FULL

}  // namespace OptionItems

inline constexpr int OptionListCount = 28;

namespace OptionListTable {
using enum OptionColumn;
using namespace OptionItems;
using D = OptionData;
constexpr OptionPlace Beside{BesideDisplayMode, 0};
constexpr OptionPlace Hidden{NotShown, 0};

inline constexpr std::array<OptionListRow, OptionListCount> Rows = {{
    // field             caption  items                        place     packed  printed
    {&D::DisplayMode,     1702, &Texts<1750, 1751, 1752>,      {A, 0},   false,  true},
    {&D::SquelchL,        1703, &Numbers<0, 20>,               {A, 4},   false,  true},
    {&D::SquelchR,        1704, &Numbers<0, 20>,               {A, 5},   false,  true},
    {&D::DisplayStyle,    1705, &Texts<1753, 1754>,            {A, 1},   false,  true},
    {&D::ScanTime,        1706, &Texts<1747, 1748, 1749>,      {A, 2},   false,  false},
    {&D::ScanMode,        1707, &Texts<1758, 1759>,            {A, 3},   false,  true},
    {&D::TBSTFre,         1708, &ToneBurst,                    {B, 0},   false,  false},
    {&D::TOT,             1709, &TimeOut,                      {B, 1},   false,  false},
    {&D::PTTKeyLock,      1710, &Texts<Off, 1760, 1761, 1762>, {B, 2},   false,  true},
    {&D::AutoPowerOff,    1711, &PowerOff,                     {B, 3},   false,  true},
    // Stores its own form, LongPressTenths, not the item's index.
    {&D::LongPressTime,   1712, &LongPress,                    {B, 4},   false,  true},
    {&D::SubChannelMute,  1713, &SideMute,                     {A, 8},   false,  true},
    {&D::ARTSAlarm,       1714, &Texts<1763, 1764>,            Hidden,   true,   true},
    {&D::CLKShift,        1715, &Texts<Off, 1756>,             {A, 9},   true,   false},
    {&D::RightBandKey,    1716, &Texts<1767, 1768>,            {B, 5},   true,   true},
    {&D::SQLKeyFun,       1717, &Texts<1769, 1770>,            {B, 6},   true,   false},
    {&D::TailElimMode,    1718, &Texts<Off, 1771, 1772>,       {B, 7},   false,  true},
    {&D::PAKeyFun,        1719, &KeyFunctions,                 {C, 0},   false,  true},
    // Printed after the display mode's item when that shows item 1, as the window shows it.
    {&D::DisplaySubMode,  0,    &Texts<1773, 1774>,            Beside,   true,   false},
    {&D::PBKeyFun,        1720, &KeyFunctions,                 {C, 1},   false,  true},
    {&D::PCKeyFun,        1721, &KeyFunctions,                 {C, 2},   false,  true},
    {&D::PDKeyFun,        1722, &KeyFunctions,                 {C, 3},   false,  true},
    {&D::RFSquelchL,      1723, &RfSquelch,                    {A, 6},   false,  true},
    {&D::RFSquelchR,      1724, &RfSquelch,                    {A, 7},   false,  true},
    {&D::KeyLightLevel,   1725, &Numbers<1, 32>,               {B, 8},   false,  false},
    {&D::BackColorR,      8010, &Numbers<1, 32>,               {C, 4},   false,  false},
    {&D::BackColorG,      8011, &Numbers<1, 32>,               {C, 5},   false,  false},
    {&D::BackColorB,      8012, &Numbers<1, 32>,               {C, 6},   false,  false},
}};

}  // namespace OptionListTable

inline constexpr const std::array<OptionListRow, OptionListCount>& OptionLists = OptionListTable::Rows;

// The list storing into field; -1 when none does.
constexpr int OptionListOf(int16_t OptionData::*field) {
  for (std::size_t i = 0; i < OptionLists.size(); ++i) {
    if (OptionLists[i].Field == field) return static_cast<int>(i);
  }
  return -1;
}

// The list at a row of a window column; -1 below the column's last list.
constexpr int OptionListAt(OptionColumn column, int row) {
  for (std::size_t i = 0; i < OptionLists.size(); ++i) {
    if (OptionLists[i].Place.Column == column && OptionLists[i].Place.Row == row) return static_cast<int>(i);
  }
  return -1;
}

// Every row has its items, no field has two lists, each column's rows run from 0 without a gap
// or a repeat, and one list stands beside the display mode.
constexpr bool OptionListsWhole() {
  int beside = 0;
  for (std::size_t i = 0; i < OptionLists.size(); ++i) {
    const OptionListRow& row = OptionLists[i];
    if (row.Items == nullptr || OptionListOf(row.Field) != static_cast<int>(i)) return false;
    const OptionColumn column = row.Place.Column;
    if (column == OptionColumn::BesideDisplayMode) ++beside;
    if (column != OptionColumn::A && column != OptionColumn::B && column != OptionColumn::C) continue;
    if (row.Place.Row < 0 || OptionListAt(column, row.Place.Row) != static_cast<int>(i)) return false;
    if (row.Place.Row > 0 && OptionListAt(column, row.Place.Row - 1) < 0) return false;
  }
  return beside == 1;
}

static_assert(EveryMemberNamed(OptionLists, &OptionListRow::Field), "a function options list has no row");
static_assert(OptionListsWhole(), "the function options rows contradict each other");
