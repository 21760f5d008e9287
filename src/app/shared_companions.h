#pragma once
// The other data files that a save's channel file (and, in test mode, its test data file) also
// belongs to. The companion rule pairs every name that differs only in its last three letters
// with one channel file: radio.bak and radio.dat both have radio.fre. A save of radio.bak writes
// radio.fre, and radio.dat would then open with channels it was never saved with; the save flows
// ask (the window) or refuse (the tools) first. The look is part of the save's plan (SavePlan in
// app/data_files.h), made once before anything is asked or written.

#include "storage/file_names.h"

#include <QString>

#include <functional>
#include <vector>

struct SharedCompanion {
  QString Companion;  // the channel file or the test data file the save writes, as reached
  QString DataFile;   // the other data file that pairs with it, in the folder of the companion
  bool TestData = false;  // true for the test data file
  // The channel count of the other data file: it opens with that many records of the channel
  // file, the new ones first and, past the save's own count, those the channel file holds now.
  int DataFileChannels = 0;
};

// The data files that pair with a companion of the save at `dataPath`, whose files are `files`
// (DataFilePathsOf, resolved once by the save's plan), by the companion rule: the files of the
// folders where the companion is named and where it lies that read as a data file of the radio
// (the record alone, its first 11,901 bytes). Only names the rule pairs with the companion are
// looked at past their names: those whose companion by the rule is the companion's own name
// there, or a link there (the link is followed, and counts when it reaches the companion). A big
// folder costs one listing of its names. Not counted: the file saved under any of its names, the
// companions themselves, and the program's own hidden files (the temporaries, the commit journal
// and the save lock of a file; a user's name that only holds ".taldrin-" counts like any other).
// The test data file counts in test mode only. A file reached through a link is named once, by
// the first of its names, a file's own name before a link's.
std::vector<SharedCompanion> OtherDataFilesSharing(const QString& dataPath, const DataFilePaths& files,
                                                   bool testMode);
// The same, the files resolved here.
std::vector<SharedCompanion> OtherDataFilesSharing(const QString& dataPath, bool testMode);

// The same look, telling `lookedAt` each path it looks at past its name (a link followed, a file
// resolved or read), so a test can count them.
std::vector<SharedCompanion> OtherDataFilesSharing(const QString& dataPath, const DataFilePaths& files,
                                                   bool testMode,
                                                   const std::function<void(const QString&)>& lookedAt);
