/*
 * Turns the system's errno answers into FileFailure records. FaultOfErrno maps a code to a fault
 * and, for a code it does not know, falls back on a read or a write failure by direction. Fail and
 * FailWithErrno fill an optional out record and return false, so a failing step can return their
 * result directly. RenameFailure and NewCopyFailure build the record for a save that replaces a
 * file, and they name the folder when it is the folder, not the file, that refuses.
 */
#include "storage/file_failure.h"

#include <QDir>

#include <cerrno>

bool Fail(FileFailure* out, FileFault fault, const QString& path) {
  if (out) *out = FileFailure{fault, path};
  return false;
}

// Fail assigns the whole record, so SystemError is set after it, not before.
bool FailWithErrno(FileFailure* out, int error, bool writing, const QString& path) {
  Fail(out, FaultOfErrno(error, writing), path);
  if (out) out->SystemError = error;
  return false;
}

FileFault FaultOfErrno(int error, bool writing) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return FileFault::Missing;
    case EISDIR:
    case ENXIO:
    case ENODEV: return FileFault::NotRegularFile;
    case EACCES:
    case EPERM: return FileFault::NoPermission;
    case EROFS: return FileFault::ReadOnlyDisk;
    case EMFILE:
    case ENFILE: return FileFault::TooManyOpenFiles;
    case ENAMETOOLONG: return FileFault::NameTooLong;
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return FileFault::DiskFull;
    case ELOOP: return FileFault::LinkLoop;
    default: return writing ? FileFault::WriteFailed : FileFault::ReadFailed;
  }
}

FileFailure RenameFailure(const QString& path, int error) {
  FileFailure failure;
  switch (error) {
    case EACCES:
    case EPERM:
      failure = FileFailure{FileFault::FolderRefusesRename, path};
      // Folder is whatever precedes the last slash: "/data/a.dat" gives "/data", "/a.dat" (slash
      // at 0) gives "/", and "a.dat" gives ".".
      failure.Folder = path.lastIndexOf(QLatin1Char('/')) > 0 ? path.left(path.lastIndexOf(QLatin1Char('/')))
                       : path.startsWith(QLatin1Char('/'))   ? QStringLiteral("/")
                                                             : QStringLiteral(".");
      break;
    case ENOSPC:
    case EDQUOT:
    case EROFS:
    case ENAMETOOLONG:
    case ELOOP:
    case ENOENT:
    case ENOTDIR: failure = FileFailure{FaultOfErrno(error, true), path}; break;
    // Any other code, an I/O error among them, stays a rename failure.
    default: failure = FileFailure{FileFault::RenameFailed, path}; break;
  }
  failure.SystemError = error;
  return failure;
}

FileFailure NewCopyFailure(const QString& path, bool fileExists, int fileError, const QString& folder,
                           int folderError) {
  // The system's reason goes with every failure: a reason the program has no words for (an I/O
  // error) is said in the system's own.
  const auto withReason = [](FileFailure failure, int error) {
    failure.SystemError = error;
    return failure;
  };
  if (fileExists && fileError != 0) return withReason(FileFailure{FaultOfErrno(fileError, true), path}, fileError);
  // Neither the file nor its folder gave a reason: a plain write failure, with no SystemError.
  if (folderError == 0) return FileFailure{FileFault::WriteFailed, path};
  const FileFault fault = FaultOfErrno(folderError, true);
  // A new file is refused by its folder in plain words; an existing one would be "denied" though
  // the user may write it.
  if (!fileExists || fault != FileFault::NoPermission) return withReason(FileFailure{fault, path}, folderError);
  FileFailure failure{FileFault::FolderTakesNoNewFile, path};
  failure.Folder = folder;
  return withReason(failure, folderError);
}
