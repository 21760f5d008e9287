#pragma once
// Channel slots (normal, limit and band-memory set channels) and the TV list in the image.

#include "app/radio_record.h"
#include "radiolink/image_coding.h"

// Encodes every channel table and the TV list. Changes the records as the radio link expects:
// the DCS bit-8 fields of each encoded channel are refreshed and a TV entry marked used without
// a frequency is marked unused. Fails with "SetCommDataByFrequencyError".
bool SetCommDataByFrequency(CommImage& image, RadioData& radio, NormalChannelArray& channels,
                            const ImageCodingContext& ctx);
// Rebuilds the normal table (ascending channel order) and its count, the limit table, the
// band-memory channels and the TV list from the image.
void SetFrequencyByCommData(const CommImage& image, RadioData& radio, NormalChannelArray& channels);

// One slot (0..779) from a record; a slot outside that range writes nothing. Raises
// ImageEncodeError on a value that does not fit.
void SetChannelCommData(CommImage& image, int slot, FreData& record, const ImageCodingContext& ctx);
// One TV entry; TvNo 1..128 are list entries, 129 the TV VFO. Raises ImageEncodeError for any
// other TvNo.
void SetTvCommData(CommImage& image, TvEntry& entry);
// Decodes one TV entry in place; an entry whose TvNo is outside 1..129 is left as it is.
void SetTvByCommData(const CommImage& image, TvEntry& entry);
// Decodes one slot into `record` (the limit or band-memory channel, or the next normal record);
// returns whether the slot held a channel.
bool SetChannelByCommData(const CommImage& image, int slotAddress, int16_t chNo, int16_t scanSkip, FreData& record);
