#pragma once
// The items and stored values of lists that the options, alarm and scan models build alike: runs
// of plain numbers, the numbers of the normal channels, and a list's choice as the byte or the
// channel reference it stores.

#include "app/config_data.h"
#include "app/dialog_state.h"

#include <QStringList>

#include <cstdint>

// The numbers first..last as plain decimal texts ("1", "2", ...).
QStringList NumberItems(int first, int last);

// The numbers of the normal channels in use, each once, in ascending order by value (so "9"
// comes before "10"). Only the first NormalCHCount records count, a count outside the table
// being held to it.
QStringList NormalChannelNumberItems(const ConfigData& cfg);

// Whether index names one of count controls or items (0..count-1).
inline bool InRange(int index, int count) { return index >= 0 && index < count; }

// A user's choice of the item at index; an index outside the list changes nothing (false).
bool ChooseItem(DialogList& list, int index);

// The position of the choice as a stored byte (0 without a choice).
uint8_t ListPosition(const DialogList& list);

// A channel list's shown number less one, as the references to a normal channel are stored; 0
// when nothing is shown.
int16_t ChannelReferenceOf(const DialogList& list);
