#pragma once
// The operations on one channel of the table ChannelTableType selects: test, create, change,
// remove, and copy through the channel clipboard. The grid's cell editors write only through
// these.

#include "app/config_data.h"

#include <QString>

#include <cstdint>

class BandRules;
class LegacyCodec;
class Notifier;

// What the operations that check frequencies or store texts need besides the data.
struct ChannelOpsEnv {
  const BandRules& Rules;
  const LegacyCodec& Codec;     // the code page of the channel names
  Notifier* Notify = nullptr;   // for "No Find Data!"
};

// The grid columns SetChannelField knows.
enum ChannelColumn : int {
  ReceiveColumn = 1,
  TransmitColumn = 2,
  NameColumn = 3,
  StepColumn = 4,
  BandwidthColumn = 5,
  PowerColumn = 7,
  DecodeToneColumn = 8,
  EncodeToneColumn = 9,
  SignallingColumn = 10,
};

// Sub-fields of the tone columns.
enum ToneSubField : int { ToneTypeField = 0, CtcssField = 1, DcsField = 2 };

// A normal channel is present when the list holds its number; a limit or band-memory channel
// when it is marked used. False for unknown tables and numbers outside the table (a damaged file
// may hold a normal channel numbered 0, which no edit may reach).
bool IsChannelUsed(const ConfigData& cfg, int number);
// The same for a given table instead of ChannelTableType.
bool IsChannelUsed(const ConfigData& cfg, int number, int tableType);

// How many channels a table holds (758, 10 or 6); 0 for an unknown table.
int ChannelTableSize(int tableType);
// The record of a channel: the first normal channel with the number, or the limit or band-memory
// record at number - 1 whatever its used flag. Null when there is none, for a number outside the
// table and for an unknown table.
FreData* ChannelRecord(ConfigData& cfg, int tableType, int number);

// The name as a channel stores it: the logical text, at most seven bytes of the code page
// without splitting a character, padded with blanks. The characters of the stored name that the
// text leaves as they were keep their bytes (EncodeEdited). False, leaving the name as it was,
// when a changed character cannot be held by the code page.
bool EncodeChannelName(const LegacyCodec& codec, const QString& text, FixedText<7>& name);

// The clipboard keys of a grid; only grid 0 (the channel grid) has them, and they work on the
// normal channels. Copy and cut take a present, used channel, or empty the clipboard when there
// is none; cut then removes it. Paste writes the clipboard as that channel (keeping the number),
// appending it when the number is free, or removes the channel when the clipboard is empty.
// Copy and cut return whether a channel was taken.
bool CopyChannel(ConfigData& cfg, int gridIndex, int number);
bool CutChannel(ConfigData& cfg, int gridIndex, int number);
void PasteChannel(ConfigData& cfg, int gridIndex, int number);

// Removes a normal channel (closing the gap) or marks a limit channel unused; nothing for the
// band-memory sets or unknown tables.
void DeleteChannel(ConfigData& cfg, int number, int tableType);

// What a typed receive frequency asks of a channel, in the grid and in the channel dialog alike:
// only an emptied text removes the channel; a text that is not a number (a typo such as
// "145..5") asks nothing, so the channel stays as it was.
enum class RxTextMeaning { Remove, Store, NotANumber };
RxTextMeaning ReadRxText(const QString& text);

// The record the channel dialog shows for a number without a channel.
FreData NewBlankChannel(int number);

// One tone field of a channel of the current table: "De_CTC_Type", "De_CTCSS", "De_CDCSS",
// "En_CTC_Type", "En_CTCSS", "En_CDCSS" (the DCS fields as the DCS list shows them: the code, the
// first for one outside the list, + 512 when the inversion flag is any value but 0). 0 for a
// missing channel or an unknown name.
int16_t GetChannelTone(const ConfigData& cfg, int number, const QString& fieldName);

// Gives a number that has no channel yet its first receive frequency: a default record with the
// frequency pulled into its band, the transmit frequency into a transmit band and the offset and
// direction that reach it. False (nothing stored) for a full normal table, a number outside the
// table or one already in the normal list.
bool SetChannelRxFre(ConfigData& cfg, const ChannelOpsEnv& env, int number, const QString& rxText);

// Writes one grid column's value into an existing channel and stores the record back. A normal
// number without a channel shows "No Find Data!" and changes nothing. False when nothing was
// stored, or when a name holds a character the code page cannot hold (the name then stays).
bool SetChannelField(ConfigData& cfg, const ChannelOpsEnv& env, int number, const QString& value, int column,
                     int subField = 0);
