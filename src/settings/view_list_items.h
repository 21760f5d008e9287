#pragma once
// Item lists that the options, alarm and scan dialogs build alike: runs of plain numbers and the
// numbers of the normal channels.

#include "app/config_data.h"
#include "app/memory_combo_list.h"

#include <QStringList>

// The numbers first..last as plain decimal texts ("1", "2", ...).
QStringList NumberItems(int first, int last);

// The numbers of the normal channels in use, each once, in ascending order by value (so "9"
// comes before "10"). Only the first NormalCHCount records count, a count outside the table
// being held to it.
QStringList NormalChannelNumberItems(const ConfigData& cfg);

// Selects the item at a stored value: the first item for a value outside the list, nothing in an
// empty list.
void SelectItemAt(MemoryComboList& list, int value);

// The position of the selection as a stored byte (0 without a selection).
uint8_t ListPosition(const ComboList& list);

// A channel list's shown number less one, as the references to a normal channel are stored; 0
// when nothing is shown.
int16_t ChannelReferenceOf(const ComboList& list);
