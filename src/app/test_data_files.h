#pragma once
// Factory test mode: the marker file that switches it on, and the test data files of 32
// calibration bytes kept beside the data files.

#include "app/config_data.h"
#include "storage/file_failure.h"

#include <QString>

// How a test data file read went.
enum class TestFileRead { Missing, Read, Damaged };

// Clears both test data buffers, then switches the test mode on when the marker file holds
// `markerText` (its first 128 bytes, trailing blanks trimmed and cut at the first NUL, compared
// exactly). A missing or unreadable marker file leaves the mode off. Nothing is reported.
void InitTestData(ConfigData& cfg, const QString& markerPath, const QString& markerText);

// Reads the first 32 bytes of the file into `buffer` and remembers the path. A missing file, or
// one shorter than 32 bytes, longer than its kind (LargestTestDataFile) or unreadable, leaves the
// buffer and the remembered path as they were. `failure`, when given, says why a file that is
// there could not be read (Damaged), or a write failed.
TestFileRead ReadTestDataFile(ConfigData& cfg, const QString& path, FactoryTestBytes& buffer,
                              FileFailure* failure = nullptr);
// Writes the 32 bytes over the front of the file, keeping whatever a longer file holds after
// them (WriteFileStart; the previous file survives a failed write, and a file longer than its kind
// is refused), and remembers the path; false on failure.
bool WriteTestDataFile(ConfigData& cfg, const QString& path, const FactoryTestBytes& buffer,
                       FileFailure* failure = nullptr);

// The same for the companion of a data file, through the saved copy.
TestFileRead LoadTestDataFile(ConfigData& cfg, const QString& dataPath);
bool SaveTestDataFile(ConfigData& cfg, const QString& dataPath);
