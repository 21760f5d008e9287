#pragma once
// The default records of the channel tables and the constructors that put them in place: a new
// normal channel, the band-memory sets, the limit table and the TV list of a new configuration.

#include "app/config_data.h"

#include <QString>

#include <cstdint>

class BandRules;

// The label of limit channel `index` (from 0), as the grid shows it: each pair of limits is a
// lower and an upper edge, "L1", "U1", "L2", "U2", ...
QString LimitChannelLabel(int index);

// Where NewChannel stores its record.
enum class NewChannelMode : int { AppendNormal = 0, HyperSet = 1 };

// Builds the default record for a channel from a receive frequency in MHz and stores it: appended
// to the normal table (mode 0), or as channel `number` (1..6) of band-memory set `set` (0..1).
// Returns false, storing nothing, for a full normal table, a number or set outside its table, or
// any other mode.
bool NewChannel(ConfigData& cfg, int number, const QString& rxText, int mode, int set);

// NewChannel, then the settings words of that band-memory set are reset.
bool NewHyperChannel(ConfigData& cfg, int number, const QString& rxText, int mode, int set);

// The default record of the current table (ChannelTableType) for a channel number, at the middle
// of the first receive band: appended to the normal table, or stored at number - 1 of the limit
// table or of a band-memory set. False when the number is outside the table or the normal table
// is full.
bool NewDefaultChannel(ConfigData& cfg, const BandRules& rules, int number);

// Normal channel 1 at 430 MHz, appended to the table.
void AddFirstChannel(ConfigData& cfg);

// Numbers 1..10 and unused; frequencies and names stay as they were.
void InitLimitChannels(::RadioData& data);
// Both band-memory sets: one channel per hyper band at the band's lower edge, default settings.
void InitHyperSets(ConfigData& cfg);
// The 21 settings words: 0, except VFOBandR 4 and MainSide 1.
void InitHyperSetSettings(HyperSet& set);
// 128 empty TV channels numbered 1..128 and the TV VFO (129) at 108 MHz.
void InitTvList(::RadioData& data);
