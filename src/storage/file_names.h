#pragma once
// Which file a name reaches and how a name is spelt: the file a path reaches as the system reaches
// it (ReachedFilePath) and whether two paths name one file (SameFilePath); a name cleaned for
// showing (CleanFilePath) and the first missing folder of a path (MissingFolderOf); the parts of
// a path; the companions of a data file (its channel and test data files, CompanionPath) and the
// files one save of a set writes (DataFilePaths); the hidden names of the program's own files
// beside a file (HiddenName, HiddenBeside); the ".dat" a bare name gets; and the lookup of the
// files the program ships (templates, the test-mode marker). It looks at the disk (what a name
// is, where a link leads) but opens, reads and writes no file.

#include <QString>
#include <QStringList>

// The companion of a data file whose path ends in `ending` ("fre" for the channel file, ".ted"
// for the test data file). A file name with an extension keeps the rule existing pairs were made
// by: the path's last ending-length characters are replaced (radio.dat -> radio.fre, radio.ted).
// Any other name gets the ending appended in the same folder (radio -> radio.fre). A path with
// no file name has no companion: "". The names alone: no link is followed.
QString CompanionPath(const QString& dataPath, const QString& ending);

// The parts of a path as spelled (no link followed): the folder before the last slash ("." for a
// bare name, "/" for a name in the root), the name after it, and a name joined to a folder.
QString FolderPart(const QString& path);
QString NamePart(const QString& path);
QString InFolder(const QString& folder, const QString& name);
// The hidden name of one of the program's own files for the file name `name`: "." + name + tail
// ("radio.dat" with ".x" is ".radio.dat.x"). Where that name and `room` bytes more (what the
// caller still adds) would pass the system's 255 bytes, the front of `name` is kept, followed by
// "~" and 16 hex digits of the SHA-256 of the whole name, then the tail: every name the system
// allows has its hidden names, two long names that share their front never share one, and a
// name that fits keeps the one it always had.
QString HiddenName(const QString& name, const QString& tail, qsizetype room = 0);
// The program's own hidden file beside `path` (its journal, its lock): "dir/radio.dat" with "x" is
// "dir/.radio.dat.x", shortened as HiddenName shortens.
QString HiddenBeside(const QString& path, const QString& suffix);
// The longest front of `name` whose encoded bytes number at most `bytes` (found by halving, so a
// name of any length costs a few encodings, never one per character).
QString FrontThatFits(const QString& name, qsizetype bytes);
// Whether the system refuses `path` as it is spelled for its length alone: a part of it longer
// than NAME_MAX bytes, or the whole as long as PATH_MAX. Such a name is refused before anything
// is looked at or made beside it.
bool NameTooLongForSystem(const QString& path);

// The file a path reaches, as the system reaches it: the one answer to "which file is this?" for
// every check and every write. The path is made absolute; its folder is resolved by the system
// (a ".." after a linked folder goes up from where that link leads, not from the link's own
// folder); then the last part is followed through a link, or a chain of them (a relative one
// taken from the folder that holds the link, resolved by the system again), to the file it names,
// which need not exist yet. A path whose folder does not exist is returned absolute, as spelled.
// "" for an empty path and for links that go round in a loop or run deeper than the system
// follows them.
QString ReachedFilePath(const QString& path);

// A path spelled clean, "dir/../other/copy.dat" as "other/copy.dat", naming the file the system
// reaches: where a ".." follows a linked folder, the folder is spelled as the system finds it.
// The file name itself stays as it is, a link too. The text is cleaned only as far as the system
// reaches its folders: from the first folder that is not there on, it stays as typed. With
// lnk -> real/sub and no real/new, "lnk/../new/x.dat" is "/.../real/new/x.dat", never a
// "new/x.dat" of the current folder. For showing and keeping a name only: where a file goes
// is always ReachedFilePath's answer.
QString CleanFilePath(const QString& path);
// The first folder of `path` that is not there, absolute, the folders before it as the system
// finds them ("/.../real/new" for the path above); "" when the folder of the path is there, and
// when the system stops for another reason (a folder it may not look into, links in a loop).
QString MissingFolderOf(const QString& path);

// The companions of the data file at `dataPath` (DataFilePathsOf): beside the file the record is
// written to, so a data file reached through a symbolic link keeps the channels and test bytes of
// the file the link names (link.dat -> radio.dat pairs with radio.fre, never link.fre). A hard
// link is a name of its own and keeps its own companions.
QString ChannelFilePath(const QString& dataPath);
QString TestDataFilePath(const QString& dataPath);

// The name a data file is saved under: a file name without an extension gets ".dat" (a name
// that ends in a dot gets "dat"), so Open, which lists only "*.dat", finds it again. A name with
// an extension is kept as it is; so is a path with no file name.
QString WithDataExtension(const QString& path);

// True when the two paths name the same file: for two files that exist, one file (device and
// inode, so other spellings, links and second names count); otherwise the same ReachedFilePath.
// An empty path names no file.
bool SameFilePath(const QString& a, const QString& b);

// The files one save of a data file writes, resolved once: the file the record goes to
// (ReachedFilePath of the data path), its channel file and its test data file, both beside the
// record's file and each, when it is a link itself, followed to the file it reaches. All three
// are empty when the data path reaches no file (a loop); Channels and Test are empty when the
// record's path has no file name.
struct DataFilePaths {
  QString Record;
  QString Channels;
  QString Test;

  bool Empty() const { return Record.isEmpty(); }
  // True when `path` names one of the three files (SameFilePath).
  bool Holds(const QString& path) const;
};
DataFilePaths DataFilePathsOf(const QString& dataPath);
// True when `path` names the data file or one of its DataFilePaths.
bool IsInDataFileSet(const QString& dataPath, const QString& path);

// The first folder of `folders` that holds `relativePath`, joined with it; "" when none does.
QString FindShippedFile(const QStringList& folders, const QString& relativePath);
