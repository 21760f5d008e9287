#pragma once
// The other data files that a save's channel file (and, in test mode, its test data file) also
// belongs to. The companion rule pairs every name that differs only in its last three letters
// with one channel file: radio.bak and radio.dat both have radio.fre. A save of radio.bak writes
// radio.fre, and radio.dat would then open with channels it was never saved with; the save flows
// ask (the window) or refuse (the tools) first.

#include <QString>

#include <vector>

struct SharedCompanion {
  QString Companion;  // the channel file or the test data file the save writes, as reached
  QString DataFile;   // the other data file that pairs with it, in the folder of the companion
  bool TestData = false;  // true for the test data file
};

// The data files that pair with a companion of the save at `dataPath` by the companion rule
// (DataFilePathsOf): the files of the folders where the companion is named and where it lies that
// read as a data file of the radio (the record alone, its first 11,901 bytes). Not counted: the
// file saved under any of its names, and the companions themselves. The test data file counts in
// test mode only. A file reached through a link is named once, by the first of its names.
std::vector<SharedCompanion> OtherDataFilesSharing(const QString& dataPath, bool testMode);
