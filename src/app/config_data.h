#pragma once
// The configuration being edited and its saved copies: the process-wide data records, owned by
// the application object and handed by reference to whoever needs them.

#include "app/radio_record.h"

#include <cstdint>

struct ConfigData {
  ::RadioData RadioData;                 // everything but the normal channels
  NormalChannelArray NormalChannels;     // slots 0..RadioData.NormalCHCount-1 are in use
  ::RadioData OldRadioData;              // saved copy: the data file is written from it
  NormalChannelArray OldNormalChannels;  // saved copy of the normal channels
  ::SettingsPart EditSettings;           // edit copy of the 2-Tone and 5-Tone dialogs
  ::EmbeddedInfo EmbeddedInfo;           // read from the radio; in no file

  int16_t BandVariant = 0;                // band variant of the program; saved into RadioData
  int16_t ChannelTableType = NormalTable;  // the table the grid and channel operations work on
  int16_t EditChannelNo = 0;              // the grid's channel for the channel dialog
};
