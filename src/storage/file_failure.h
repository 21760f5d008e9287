#pragma once
// Why a file of the user's could not be opened, read or written: the fault, the file and what the
// system said, with the identifiers of the texts that word each fault. The line under the first
// line of the file error ("file error.") is made of them in the user's language by the data model
// (app/file_failure_text.h), which this folder knows nothing of.

#include <QString>

#include <cstdint>


enum class FileFault {
  None,
  Missing,         // no file (or no folder) of that name
  NotRegularFile,  // a folder, a device, a FIFO
  TooShort,        // shorter than the records of its kind (Size of Needed bytes)
  NotThisRadio,    // read in full, but its records are not those of a data file of this radio
  NoPermission,
  DiskFull,        // no room left on the disk, or the file-size limit reached
  OpenDataFile,    // the open data file or one of its companions named for another file
  OwnCompanion,    // a data file name whose channel or test data file would be the data file itself
  ReadFailed,
  WriteFailed,
  BeingSaved,      // another program holds the data file's lock beyond the wait
  FolderTakesNoNewFile,  // the file may be written, but a save makes its new copy in Folder first
  LinkLoop,        // symbolic links that lead round to one another (ELOOP)
  SaveCutShort,    // the last save of the data file did not finish, and it could not be finished
  // Something else than a lock file of the program has the name of the file's save lock (Lock):
  LockIsFolder,
  LockIsLink,     // a symbolic link, wherever it leads
  LockIsSpecial,  // a pipe, a device or a socket
  LockNotOurs,    // a file the program did not make
  TooManyOpenFiles,  // the process or the system has no descriptor left (EMFILE, ENFILE)
  NameTooLong,       // the name, or a part of it, is longer than the system takes (ENAMETOOLONG)
  ReadOnlyDisk,      // the file or its folder is on a disk mounted read-only (EROFS)
  // Something else than a commit journal of the program has the name of the data file's commit
  // journal (Journal):
  JournalIsFolder,
  JournalIsLink,     // a symbolic link, wherever it leads
  JournalIsSpecial,  // a pipe, a device or a socket
  JournalNotOurs,    // a file the program did not write (empty, too long, not a journal)
  // The program's own journal (its first line is the program's) that does not tell how to finish
  // its save (sizes no file can have, a line garbled), or found where no journal was expected:
  // the last save did not finish, and the files may not belong together. The journal is kept.
  JournalUnfinished,
  // A journal whose save is finished (the set is whole) that could not be removed; SystemError
  // is why. A save would have to write its own journal there.
  JournalLeft,
  // A file of a save's plan that is no longer what the plan saw (a link put in its place since):
  // nothing is written through it.
  ChangedSincePlanned,
  // A rename that puts a new copy in place failed for a reason of its own (an I/O error, another
  // disk, a busy name): never said to be a read or a write.
  RenameFailed,
  // The folder does not let its files be renamed (no permission to change it): Folder is named.
  FolderRefusesRename,
  // On a disk without locks (the save lock could not be taken), the commit journal (Journal) or
  // a temporary of a save was met, or taken away meanwhile: another program may be saving the
  // set at this moment. Never said to be a save that did not finish.
  MaybeSavedMeanwhile,
  // A communication book file longer than such a file holds (Needed: the most it holds).
  BookTooLarge,
  // The disk refused to flush the folder (Folder) after a name in it changed (SystemError: an
  // I/O error, no room): the change may not be on the disk. A save whose journal's name is not
  // confirmed writes nothing; an open that finished a save keeps the journal.
  FolderNotFlushed,
  // Not failures: what a save that put its files in place tells besides.
  // The files were written and took their names, but the disk refused to flush the folder
  // (Folder, SystemError): they may be lost if the computer stops before the disk stores them.
  NotConfirmed,
  // On a disk without locks, another program that opened or saved the set meanwhile finished
  // this save's journal itself (it took a new copy of the save's): the files hold what the save
  // wrote, and the save touched nothing more.
  FinishedByAnother,
};

// A hidden file of the program's own that a failure's Path may be: the line names the user's file
// it belongs to (Owner) first, then it.
enum class HiddenFile { None, Journal, Lock, NewCopy };

struct FileFailure {
  FileFault Fault = FileFault::None;
  QString Path;
  qint64 Size = 0;    // TooShort: the bytes the file holds
  qint64 Needed = 0;  // TooShort: the bytes its kind needs
  QString Folder{};   // FolderTakesNoNewFile: where the new copy was to be made;
                      // FolderRefusesRename: the folder that refused;
                      // FolderNotFlushed, NotConfirmed: the folder the disk did not flush
  QString Lock{};     // LockIs..., LockNotOurs: the save lock's name that something else has
  QString Journal{};  // Journal...: the commit journal's name that something else has;
                      // SaveCutShort, JournalUnfinished, JournalLeft: the journal of the save
  int SystemError = 0;  // the system's own reason (errno) when it gave one: its words stand in
                        // for the language file's when that cannot be read (no descriptor left)
  // Path is this hidden file of the program's, beside the user's file Owner (as the user names it).
  HiddenFile Hidden = HiddenFile::None;
  QString Owner{};
  bool Failed() const { return Fault != FileFault::None; }
  // Two failures are alike when they say the same: the system's number is not compared.
  bool operator==(const FileFailure& other) const {
    return Fault == other.Fault && Path == other.Path && Size == other.Size && Needed == other.Needed &&
           Folder == other.Folder && Lock == other.Lock && Journal == other.Journal && Hidden == other.Hidden &&
           Owner == other.Owner;
  }
};

// Fills *out (when given) and returns false, for the `return Fail(...)` of a failing step.
bool Fail(FileFailure* out, FileFault fault, const QString& path);
// The same with the reason the system gave (errno) for a read or a write.
bool FailWithErrno(FileFailure* out, int error, bool writing, const QString& path);
// The fault of a system error: ENOENT Missing, EACCES Permission, ENOSPC DiskFull, ELOOP LinkLoop,
// EMFILE TooManyOpenFiles, ENAMETOOLONG NameTooLong, EROFS ReadOnlyDisk, ... A reason that holds
// for a read and a write alike is given as it is, whichever of them failed.
FileFault FaultOfErrno(int error, bool writing);

// Why a save could not make the new copy that it writes beside the file at `path` before the copy
// takes the file's name. `fileError` is the system's answer (errno) to whether the file may be
// written, 0 when it may or when there is no file; `folderError` its answer to whether `folder`
// takes a new file, 0 when it does. A file of the user's that may be written, in a folder that
// takes no new file, is not said to be denied: the folder is named, and why a save needs it.
// Why a rename of a new copy onto `path` failed (errno `error`): a folder that refuses renames is
// named (FolderRefusesRename), a full or read-only disk and a name too long are said as such, and
// any other reason is a failed rename (RenameFailed), never a read or a write. SystemError is set.
FileFailure RenameFailure(const QString& path, int error);

FileFailure NewCopyFailure(const QString& path, bool fileExists, int fileError, const QString& folder,
                           int folderError);

namespace FileFailureTexts {
inline constexpr int16_t FileAndReason = 9500;
inline constexpr int16_t Missing = 9501;
inline constexpr int16_t NotRegularFile = 9502;
inline constexpr int16_t TooShort = 9503;
inline constexpr int16_t NotThisRadio = 9504;
inline constexpr int16_t NoPermission = 9505;
inline constexpr int16_t DiskFull = 9506;
inline constexpr int16_t OpenDataFile = 9507;
inline constexpr int16_t OwnCompanion = 9508;
inline constexpr int16_t ReadFailed = 9509;
inline constexpr int16_t WriteFailed = 9510;
inline constexpr int16_t BeingSaved = 9515;
inline constexpr int16_t TooShortOneByte = 9511;  // TooShort when the file holds a single byte
inline constexpr int16_t FolderTakesNoNewFile = 9512;
inline constexpr int16_t LinkLoop = 9516;
inline constexpr int16_t SaveCutShort = 9525;
inline constexpr int16_t LockIsFolder = 9530;
inline constexpr int16_t LockIsLink = 9531;
inline constexpr int16_t LockIsSpecial = 9532;
inline constexpr int16_t LockNotOurs = 9533;
inline constexpr int16_t TooManyOpenFiles = 9567;
inline constexpr int16_t NameTooLong = 9568;
inline constexpr int16_t ReadOnlyDisk = 9569;
inline constexpr int16_t JournalIsFolder = 9534;
inline constexpr int16_t JournalIsLink = 9535;
inline constexpr int16_t JournalIsSpecial = 9536;
inline constexpr int16_t JournalNotOurs = 9537;
inline constexpr int16_t JournalUnfinished = 9538;
inline constexpr int16_t JournalLeft = 9539;
inline constexpr int16_t ChangedSincePlanned = 9540;
inline constexpr int16_t RenameFailed = 9541;
inline constexpr int16_t FolderRefusesRename = 9542;
// The file of the user's, then the hidden file of the program's that failed: "%1 (its ... %2)".
inline constexpr int16_t HiddenJournal = 9543;
inline constexpr int16_t HiddenLock = 9544;
inline constexpr int16_t HiddenNewCopy = 9545;
inline constexpr int16_t MaybeSavedMeanwhile = 9546;
inline constexpr int16_t BookTooLarge = 9547;
// ReadFailed, WriteFailed with the system's own words for why (%1).
inline constexpr int16_t ReadFailedBecause = 9548;
inline constexpr int16_t WriteFailedBecause = 9549;
inline constexpr int16_t FolderNotFlushed = 9555;
inline constexpr int16_t NotConfirmed = 9556;
inline constexpr int16_t FinishedByAnother = 9557;
// RenameFailed with the system's own words for why (%1).
inline constexpr int16_t RenameFailedBecause = 9558;
}  // namespace FileFailureTexts
