#pragma once
// The default contents of every block of a new configuration, and of the embedded information.
// Each block default starts from the block as it is and overwrites the fields it names: fields it
// leaves alone (the call-list names, for one) keep what they held.

#include "app/config_data.h"

#include <QDate>
#include <QString>

#include <array>

class ComboList;

void InitDtmfData(DtmfData& dtmf);
void InitTwoToneData(TwoToneData& twoTone);
// The 5-Tone block, the 2-Tone call list (entry 0 in use) and the 5-Tone decode time.
void InitFiveToneData(::RadioData& data);
void InitOptionData(OptionData& option);
void InitScanData(ScanData& scan);
void InitAlertData(AlertData& alert);
void InitCommBook(std::array<CommBookEntry, CommBookSize>& book);
// Every block above in order, then the limit table and the band-memory sets.
void InitRadioData(ConfigData& cfg);

// The embedded-information defaults for the model, dated `today`.
void InitEmbeddedInfo(::EmbeddedInfo& info, const QString& modelName, const QDate& today);

// The item at index when it is inside the list, else the item at defaultIndex (which the caller
// keeps valid; an empty list gives "").
QString ComboListSafe(int index, const ComboList& list, int defaultIndex);

// A user CTCSS tone text formatted "#.0"; anything empty, not a number or outside 62.5..254.1
// gives "151.1".
QString CheckToneFreq(const QString& text);
