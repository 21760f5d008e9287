#pragma once
// The names of the files that go with a data file, and the lookup of the files the program
// ships (templates, the test-mode marker).

#include <QString>
#include <QStringList>

// The companion of a data file whose path ends in `ending` ("fre" for the channel file, ".ted"
// for the test data file). A file name with an extension keeps the rule existing pairs were made
// by: the path's last ending-length characters are replaced (radio.dat -> radio.fre, radio.ted).
// Any other name gets the ending appended in the same folder (radio -> radio.fre). A path with
// no file name has no companion: "".
QString CompanionPath(const QString& dataPath, const QString& ending);
QString ChannelFilePath(const QString& dataPath);
QString TestDataFilePath(const QString& dataPath);

// The name a data file is saved under: a file name without an extension gets ".dat" (a name
// that ends in a dot gets "dat"), so Open, which lists only "*.dat", finds it again. A name with
// an extension is kept as it is; so is a path with no file name.
QString WithDataExtension(const QString& path);

// True when the two paths name the same file: for two files that exist, one file (device and
// inode, so other spellings, links and second names count); otherwise the same absolute, clean
// path with the folder's links resolved. An empty path names no file.
bool SameFilePath(const QString& a, const QString& b);

// The files a save of the data file writes: the data file, its channel file, its test data file.
QStringList DataFileSetPaths(const QString& dataPath);
// True when `path` names one of them (SameFilePath).
bool IsInDataFileSet(const QString& dataPath, const QString& path);

// The first folder of `folders` that holds `relativePath`, joined with it; "" when none does.
QString FindShippedFile(const QStringList& folders, const QString& relativePath);
