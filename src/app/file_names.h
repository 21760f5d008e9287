#pragma once
// The names of the files that go with a data file, and the lookup of the files the program
// ships (templates, the test-mode marker).

#include <QString>
#include <QStringList>

// The companion of a data file whose path ends in `ending` ("fre" for the channel file, ".ted"
// for the test data file). A file name with an extension keeps the rule existing pairs were made
// by: the path's last ending-length characters are replaced (radio.dat -> radio.fre, radio.ted).
// Any other name gets the ending appended in the same folder (radio -> radio.fre). A path with
// no file name has no companion: "". The names alone: no link is followed.
QString CompanionPath(const QString& dataPath, const QString& ending);

// The file a path stands for when it is written or read: a symbolic link, or a chain of them
// (relative ones taken from the folder of the link), followed to the file it names, which need
// not exist yet; that file's folder is then spelled with its links resolved. Any other path is
// returned as it is. "" for an empty path and for links that go round in a loop or run deeper
// than the system follows them.
QString LinkedFilePath(const QString& path);

// A path spelled clean, "dir/../other/copy.dat" as "other/copy.dat", naming the file the system
// reaches: where a ".." follows a linked folder, the folder is spelled as the system finds it.
// The file name itself stays as it is, a link too.
QString CleanFilePath(const QString& path);

// The companions of the data file at `dataPath`: beside the file the record is written to, so a
// data file reached through a symbolic link keeps the channels and test bytes of the file the
// link names (link.dat -> radio.dat pairs with radio.fre, never link.fre). A hard link is a name
// of its own and keeps its own companions.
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

// The files a save of the data file writes: the file the record goes to (LinkedFilePath), its
// channel file, its test data file. Empty when the data path names no file (see LinkedFilePath).
QStringList DataFileSetPaths(const QString& dataPath);
// True when `path` names the data file or one of those files (SameFilePath).
bool IsInDataFileSet(const QString& dataPath, const QString& path);

// The first folder of `folders` that holds `relativePath`, joined with it; "" when none does.
QString FindShippedFile(const QStringList& folders, const QString& relativePath);
