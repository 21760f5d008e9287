#pragma once
// What a file box lists and where it starts, for each kind of file the user chooses: the data
// file, the communication book file and the test data file. The boxes start beside the file the
// user works with, not in the program's working folder.

#include "app/config_data.h"

#include <QString>

// Each caller names its own file kind, so a name typed for one kind never gets the extension of
// another (a book exported as "radio" must not become the data file radio.dat).
struct FileBox {
  QString Filter;         // "Data File (*.dat)"; empty lists every file
  QString DefaultSuffix;  // a save box adds it to a name typed without extension ("dat"); empty: none
  QString StartFolder;    // the folder the box opens in; empty: where it always started
};

// The absolute folder of a file the user chose; "" for an empty path or a bare name with no
// folder (the defaults "new.dat", "new.cb"), so the box starts where it always did.
QString StartFolderOf(const QString& path);

// The folder of the current data file; "" while the data have no file (new, or read from the
// radio).
QString DataFileStartFolder(const ConfigData& cfg);

// The boxes of the book file (any name, no suffix added; in the folder of the book file last
// imported or exported) and of the test data file (".ted", beside the current data file).
FileBox BookFileBox(const ConfigData& cfg);
FileBox TestDataFileBox(const ConfigData& cfg, const QString& filter);
