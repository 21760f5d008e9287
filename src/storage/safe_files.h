#pragma once
// Opening and writing the program's own files without hanging and without losing the old file.
//
// Reading: a FIFO, a device or a directory put where a setup, language or data file belongs
// would block a plain open or read for ever, so readers open only regular files.
//
// Writing: every file the program writes goes through one StagedWrite. The new content is
// written, unbuffered and checked, into a temporary beside the file the path reaches
// (ReachedFilePath), flushed to the disk, and only then renamed over that file: a link the user
// made stays a link and the file it reaches takes the content, and a full disk or a size limit
// fails the write with the old file untouched. A file a save planned is written where the plan
// resolved it, never resolved again (a link put there since fails the write), and the program's
// own names (its journal, its lock) are never followed. The temporary is locked while its writer
// runs, so the leftovers of a write that was killed are told from a write at work and swept.
//
// Looking: every name of the program's own gets one look (NameLook), which opens only a small
// regular file and only the very file it looked at.

#include "storage/file_failure.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include <sys/stat.h>

class QFile;

// Opens `file` on `path` only when the path names a regular file (links followed). ReadOnly
// needs the file to exist; ReadWrite creates a missing one. Anything else at the path is refused
// at once, without waiting for a writer or a device. Each of these fills `failure`, when given,
// with the path and the reason when it fails.
bool OpenRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode = QIODevice::ReadOnly,
                     FileFailure* failure = nullptr);

// What the path reaches (links followed), from one look. Other is anything but a regular file,
// and a look the system refused: `error`, when given, is then its reason (no permission to the
// folder, a disk error, no descriptor left), 0 when it looked and found something else. A look
// is never repeated to tell them apart: a second one may well succeed.
enum class PathKind { Missing, RegularFile, Other };
PathKind KindOfPath(const QString& path, int* error = nullptr);

// Up to `most` bytes of the open `file` from where it stands, read through its descriptor, so that
// a failure keeps the system's reason (the toolkit's read drops it); nothing when a read fails.
std::optional<QByteArray> ReadUpTo(QFile& file, qint64 most, const QString& path, FileFailure* failure);

// The whole content of a regular file; nothing when the path is missing, not a regular file or
// cannot be read to its end.
std::optional<QByteArray> ReadRegularFile(const QString& path, FileFailure* failure = nullptr);
// The same for a file of this radio's format, which holds at most `largest` bytes: a longer file
// is not read at all (NotThisRadio, so a huge file never fills the memory).
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 largest, FileFailure* failure);

// The name of a new temporary beside `target`: ".<name>.<infix>.XXXXXX", XXXXXX six random
// lowercase hex digits, and whether `name` has exactly that shape: only those names are ever
// taken for the program's own temporaries. A name too long for the system keeps its front, then
// "~" and 16 hex digits of the SHA-256 of the whole name (HiddenName), so two long names
// that share their front never share the shape of their temporaries.
QString TempName(const QString& target, const QString& infix);
bool IsTempName(const QString& name, const QString& target, const QString& infix);
// The shape earlier versions gave the temporary of a name too long for the system: its front
// alone, no hash. Only a journal of theirs is read with it (its save is finished); no sweep takes
// such a name, which another long name's temporary could have.
bool IsEarlierTempName(const QString& name, const QString& target, const QString& infix);

// What lies at a name, looked at without following a link: the one look every name of the
// program's own (the commit journal, the save lock, a temporary) gets before anything is opened
// or removed there. `lstat`, then its kind; a regular file of at most `openBound` bytes is also
// opened read-only without following a link and without waiting (a FIFO put there since is never
// waited on), and kept open only when the descriptor is the very file looked at.
enum class NameKind { Nothing, RegularFile, Folder, Link, Special, Unknown };
class NameLook {
 public:
  explicit NameLook(const QByteArray& name, qint64 openBound = -1);
  ~NameLook();
  NameLook(const NameLook&) = delete;
  NameLook& operator=(const NameLook&) = delete;

  NameKind Kind() const { return kind_; }
  // What the look found, of the file opened once it is open (its size then is the file's own).
  const struct stat& Stat() const { return stat_; }
  // Unknown: why the system would not say; a regular file within the bound that is not open:
  // why it could not be opened (0 when it was another file by then, Replaced).
  int Error() const { return error_; }
  bool Replaced() const { return replaced_; }
  // The open descriptor, -1 when none; TakeDescriptor hands it over (the caller closes it).
  int Descriptor() const { return fd_; }
  int TakeDescriptor();

 private:
  NameKind kind_ = NameKind::Nothing;
  struct stat stat_ {};
  int error_ = 0;
  bool replaced_ = false;
  int fd_ = -1;
};

// What is in the way at the name of the program's own commit journal or save lock, when
// something other than its own file lies there (a folder, a link, a pipe or device, a file).
enum class OwnName { Journal, Lock };
FileFault InTheWayFault(OwnName name, NameKind kind);

// A new content of one file on its way in. The temporary is made in the folder of the file the
// path reaches, as `.<name>.<infix>.XXXXXX` (hidden, and telling whose it is), with the old file's
// permissions (a new file gets what the umask gives). Dropped, the temporary goes; the old file is
// never touched before Commit.
class StagedWrite {
 public:
  // The infix of the temporaries of a plain write; the saves of a data file set give their own.
  static constexpr const char* PlainInfix = "taldrin-new";

  // Where the content goes: the file the path reaches (links followed: the user's files); the
  // path as it is given, resolved already by a plan (ReachedFilePath, once), which must still be
  // a regular file or nothing: a link put there since fails Open (ChangedSincePlanned) and is
  // never followed; or the name itself, never followed (the program's own names: its journal,
  // its lock), which is only given the new file by Commit or CommitWithoutReplacing, whatever was
  // there.
  enum class Reach { FollowLinks, AsPlanned, NameItself };

  explicit StagedWrite(const QString& path, const QString& infix = QLatin1String(PlainInfix),
                       Reach reach = Reach::FollowLinks);
  ~StagedWrite();
  StagedWrite(const StagedWrite&) = delete;
  StagedWrite& operator=(const StagedWrite&) = delete;

  // The file the content is for: ReachedFilePath of the path given ("" for a loop), or the path
  // itself (AsPlanned, NameItself).
  const QString& Target() const { return target_; }
  // The temporary, once made.
  const QString& TempPath() const { return temp_; }

  // Makes the temporary. Refuses a loop, and a path that exists but is not a regular file (a FIFO,
  // a device, a folder is not ours to replace) or that the user may not write; a folder that takes
  // no new file is named in the failure.
  bool Open(FileFailure* failure = nullptr);
  // What lies at a planned path (AsPlanned) now, looked at with lstat and never followed: false,
  // with the failure, when a link lies there - put since the plan: ChangedSincePlanned - or when
  // the look fails for another reason than nothing there. Open looks so first; a caller that
  // reads the old file before Open asks this. True for the other reaches.
  bool StillAsPlanned(FileFailure* failure = nullptr) const;
  // Open (when not open yet), then writes all of `bytes`, checking every byte, and flushes them to
  // the disk (unless `flush` is false: a file whose bytes matter less than the time). False, with
  // the temporary dropped, on any failure.
  bool Write(const QByteArray& bytes, FileFailure* failure = nullptr, bool flush = true);
  // Flushes a temporary that something else wrote by its name (a printer engine) to the disk.
  bool Flush(FileFailure* failure = nullptr);
  // Renames the written temporary over the target. A rename that fails is said as one
  // (RenameFailure), never as a write.
  bool Commit(FileFailure* failure = nullptr);
  // Gives the written temporary the target's name only where nothing has it: 0, or the system's
  // reason (EEXIST when something is there). The descriptor stays open, holding the lock.
  int CommitWithoutReplacing();
  // The open descriptor of the temporary (locked with flock), -1 when none; TakeDescriptor hands
  // it over once committed, the caller closing it.
  int Descriptor() const { return fd_; }
  int TakeDescriptor();
  // Removes the temporary unless it was committed. False when the temporary was no longer at its
  // name: something else took it (another program finishing a save's journal, on a disk without
  // locks).
  bool Drop();
  // Leaves the written temporary where it is, for a commit journal that names it.
  void Keep();
  bool Committed() const { return committed_; }

 private:
  bool FailAndDrop(FileFailure* failure, int error);

  QString target_;
  QString infix_;
  Reach reach_;
  QString temp_;
  int fd_ = -1;  // open, holding the temporary's lock (flock), from Open to Commit or Drop
  bool written_ = false;
  bool committed_ = false;
};

// Removes the temporaries that writes of `targets` with one of `infixes` left behind (killed
// before they committed): regular files beside a target whose names have exactly the shape
// TempName gives, and that no writer holds any more (a StagedWrite keeps its temporary locked
// until it commits or drops it). A file of the user's that only looks alike is never touched.
void RemoveLeftTemporaries(const std::vector<QString>& targets, const QStringList& infixes);
// One such temporary, when it is a regular file no writer holds; true when it was removed.
bool RemoveLeftTemporary(const QString& path);

// The content the file at `path` (the file it reaches) holds, as a staged write: the file holds
// `bytes` or is left as it was.
bool SaveWholeFile(const QString& path, const QByteArray& bytes, FileFailure* failure = nullptr);

// Flushes the folder's entries (a rename or a removal in it) to the disk: 0, or the system's reason
// when the disk refused (an I/O error, no room): the new names may then not be on the disk. A disk
// that has nothing to flush (a folder whose flush it does not support, a read-only one) and a
// folder this user may not open refuse nothing.
int FlushFolder(const QString& folder);
