/*
 * Records file failures and turns them into one line in the user's language. Fail and
 * FailWithErrno fill the caller's optional FileFailure and return false, so a failing call can end
 * with return Fail(...). FaultOfErrno sorts a system error number into the program's fault kinds.
 * FileFailureLine puts the native-separator path before the reason text.
 */
#include "app/file_failure.h"

#include "app/lang_texts.h"

#include <QDir>

#include <cerrno>

using namespace FileFailureTexts;

bool Fail(FileFailure* out, FileFault fault, const QString& path) {
  if (out) *out = FileFailure{fault, path};
  return false;
}

bool FailWithErrno(FileFailure* out, int error, bool writing, const QString& path) {
  return Fail(out, FaultOfErrno(error, writing), path);
}

FileFault FaultOfErrno(int error, bool writing) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return FileFault::Missing;
    case EISDIR:
    case ENXIO:
    case ENODEV: return FileFault::NotRegularFile;
    case EACCES:
    case EPERM:
    case EROFS: return FileFault::NoPermission;
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return FileFault::DiskFull;
    // Any other error number becomes the generic fault of the direction: writing true gives
    // WriteFailed, false gives ReadFailed.
    default: return writing ? FileFault::WriteFailed : FileFault::ReadFailed;
  }
}

namespace {

int16_t ReasonText(FileFault fault) {
  switch (fault) {
    case FileFault::Missing: return Missing;
    case FileFault::NotRegularFile: return NotRegularFile;
    case FileFault::TooShort: return TooShort;
    case FileFault::NotThisRadio: return NotThisRadio;
    case FileFault::NoPermission: return NoPermission;
    case FileFault::DiskFull: return DiskFull;
    case FileFault::OpenDataFile: return OpenDataFile;
    case FileFault::OwnCompanion: return OwnCompanion;
    case FileFault::ReadFailed: return ReadFailed;
    case FileFault::BeingSaved: return BeingSaved;
    case FileFault::WriteFailed:
    case FileFault::None: break;
  }
  return WriteFailed;
}

}  // namespace

QString FileFailureLine(const LangTexts& lang, const FileFailure& failure) {
  if (!failure.Failed()) return QString();
  QString reason = lang.GetLangText(ReasonText(failure.Fault));
  // Only the TooShort text takes numbers: for a 3-byte file that needs 16, its first placeholder
  // gets 3 and the second gets 16.
  if (failure.Fault == FileFault::TooShort) reason = reason.arg(failure.Size).arg(failure.Needed);
  return lang.GetLangText(FileAndReason).arg(QDir::toNativeSeparators(failure.Path), reason);
}
