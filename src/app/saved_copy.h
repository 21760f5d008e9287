#pragma once
// The saved copy of the configuration and the test for unsaved changes. There is no "modified"
// flag: the working records are compared with the saved copy, which always equals what was last
// written to, read from or reset to.

#include "app/config_data.h"

#include <QString>

#include <cstdint>

class BandRules;

// Working data -> saved copy (the band variant goes into the record as its carrier).
void CopyToOldData(ConfigData& cfg);
// Saved copy -> working data; the record's band variant becomes the program's, with its limits.
void CopyFromOldData(ConfigData& cfg, BandRules& rules);

// True when every field the user can edit equals its saved value. Left out: the DCS bit-8 fields
// that only the radio writes, the book numbers that the sort rewrites, the band variant carrier
// and code text beyond a code's length.
bool IsDataSaved(const ConfigData& cfg);
inline bool IsDataModified(const ConfigData& cfg) { return !IsDataSaved(cfg); }

// Index of the first normal channel with the record's CHNo; -1 when there is none.
int16_t FindChannelIndex(const ConfigData& cfg, const FreData& channel);

// The four band-range lines of a band variant joined by CR LF; unknown variants give variant 0's.
QString BandRangesText(int16_t bandVariant);
