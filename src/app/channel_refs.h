#pragma once
// Settings that point at a normal channel (stored as channel number - 1) or at a 2-Tone or 5-Tone
// call-list entry (stored as an index). After edits, a reference to something that no longer
// exists is moved, silently, to an existing target. A reference outside its list counts as
// pointing at an entry not in use.

#include "app/config_data.h"

#include <cstdint>

class BandRules;
class MainRedraw;

// The number when a normal channel has it; else the number of the last channel of the list; 0
// for an empty list.
int16_t FindChannel(const ConfigData& cfg, int number);
// The number when that channel exists and receives in 136..174 or 400..490 MHz; else the last
// such channel of the list; 0 when there is none.
int16_t FindSubBandChannel(const ConfigData& cfg, const BandRules& rules, int number);

// Repairs the band-memory sets' normal channels (left, then right within the sub-bands), the
// alarm channel and the two priority channels.
void CheckChannelRefs(ConfigData& cfg, const BandRules& rules);
// Repairs the call-list entries of the normal channels with 2-Tone or 5-Tone signalling, then
// the main window redraws.
void FixSignalRefs(ConfigData& cfg, MainRedraw* redraw);
// Repairs the alarm's 5-Tone ID entry.
void FixFiveToneRef(ConfigData& cfg);

int16_t FirstUsedTwoTone(const ConfigData& cfg, int16_t defaultIndex);
int16_t TwoToneRefOrFirst(const ConfigData& cfg, int16_t reference, int16_t replacement);
int16_t FirstUsedFiveTone(const ConfigData& cfg, int16_t defaultIndex);
int16_t FiveToneRefOrFirst(const ConfigData& cfg, int16_t reference, int16_t replacement);
