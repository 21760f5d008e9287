#pragma once
// The fields of a channel that share a byte of the image with others (and the DCS codes, whose bit
// 8 does), stored values inside and outside their lists, and the value each field reaches the
// radio as. A place that shows a channel must show a stored value as it shows the value sent.

#include "app/config_data.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct PackedChannelField {
  const char* Name;
  int16_t FreData::*Field;
};
const std::vector<PackedChannelField>& PackedChannelFields();

// Inside every list, past the two- and three-item lists and the four-item ones, a byte's top,
// negative, and past the DCS list.
inline constexpr int16_t PackedStoredValues[] = {0, 1, 2, 3, 4, 255, -1, 600};

// A normal channel in use whose every packed field shows somewhere: a + offset, DTMF signalling,
// and DCS decode and encode codes.
FreData ShowingChannel(int16_t number);

// The value a field of the channel reaches the radio as: the channel written into the image as
// normal slot 0 and read back.
int16_t SentValue(const FreData& channel, int16_t FreData::*field);

// The channel as the radio receives it in the one field, the other fields as stored.
inline FreData WithSentValue(const FreData& channel, int16_t FreData::*field) {
  FreData sent = channel;
  sent.*field = SentValue(channel, field);
  return sent;
}

// For every packed field and every stored value, expects the channel (ShowingChannel(number) with
// that value) to be shown exactly as the channel with the value sent; `shown` gives all that a
// place shows of a channel as one text.
void ExpectEachShownAsSent(int16_t number, const std::function<std::string(const FreData&)>& shown);
