#pragma once
// The configuration being edited and its saved copies: the process-wide data records, owned by
// the application object and handed by reference to whoever needs them.

#include "app/radio_record.h"

#include <QString>

#include <array>
#include <cstdint>

inline constexpr int FactoryTestDataSize = 32;
using FactoryTestBytes = std::array<uint8_t, FactoryTestDataSize>;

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

  // Factory test mode: switched on once at start by the marker file. The calibration bytes and
  // their saved copy are copied, compared and filed only while it is on.
  int16_t TestModeEnabled = 0;
  FactoryTestBytes FactoryTestData{};
  FactoryTestBytes SavedFactoryTestData{};
  QString TestDataPath;  // the last test data file read or written

  // The data file pair the configuration belongs to.
  QString DataFileName = QStringLiteral("new.dat");
  int16_t DataFileUntitled = -1;  // -1 until saved or opened: Save then acts as Save As
  QString BookFilePath = QStringLiteral("new.cb");

  // Settings > Initialise sets it around its New, so the template keeps all its channels.
  int16_t InitNoConfirm = 0;
  // Setup key "FactoryFres": non-zero keeps every template channel on New as well.
  int16_t FactoryFresFlag = 0;

  // One channel copied from the grid; it survives New, Open and reads from the radio.
  FreData ChannelClipboard;
  // Per grid (0 channels, 1 unused, 2 TV list): something was copied or cut there.
  std::array<int16_t, 3> GridClipboardFlags{};
};
