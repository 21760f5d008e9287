#include "app/file_failure_text.h"

#include "app/lang_texts.h"

#include <QDir>

using namespace FileFailureTexts;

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
    case FileFault::FolderTakesNoNewFile: return FolderTakesNoNewFile;
    case FileFault::LinkLoop: return LinkLoop;
    case FileFault::SaveCutShort: return SaveCutShort;
    case FileFault::LockIsFolder: return LockIsFolder;
    case FileFault::LockIsLink: return LockIsLink;
    case FileFault::LockIsSpecial: return LockIsSpecial;
    case FileFault::LockNotOurs: return LockNotOurs;
    case FileFault::TooManyOpenFiles: return TooManyOpenFiles;
    case FileFault::NameTooLong: return NameTooLong;
    case FileFault::ReadOnlyDisk: return ReadOnlyDisk;
    case FileFault::JournalIsFolder: return JournalIsFolder;
    case FileFault::JournalIsLink: return JournalIsLink;
    case FileFault::JournalIsSpecial: return JournalIsSpecial;
    case FileFault::JournalNotOurs: return JournalNotOurs;
    case FileFault::JournalUnfinished: return JournalUnfinished;
    case FileFault::JournalLeft: return JournalLeft;
    case FileFault::ChangedSincePlanned: return ChangedSincePlanned;
    case FileFault::RenameFailed: return RenameFailed;
    case FileFault::FolderRefusesRename: return FolderRefusesRename;
    case FileFault::WriteFailed:
    case FileFault::None: break;
  }
  return WriteFailed;
}

}  // namespace

QString FileFailureReason(const LangTexts& lang, const FileFailure& failure) {
  if (!failure.Failed()) return QString();
  switch (failure.Fault) {
    case FileFault::TooShort:
      // Every kind of file needs more than one byte; the file itself may hold just one.
      return lang.GetLangText(failure.Size == 1 ? TooShortOneByte : TooShort).arg(failure.Size).arg(failure.Needed);
    case FileFault::FolderTakesNoNewFile:
    case FileFault::FolderRefusesRename:
      return lang.GetLangText(ReasonText(failure.Fault)).arg(QDir::toNativeSeparators(failure.Folder));
    case FileFault::JournalLeft: {
      // Why the journal could not be removed, in the words of the same reasons.
      const FileFailure why{FaultOfErrno(failure.SystemError, true), failure.Journal};
      return lang.GetLangText(JournalLeft).arg(QDir::toNativeSeparators(failure.Journal), FileFailureReason(lang, why));
    }
    case FileFault::LockIsFolder:
    case FileFault::LockIsLink:
    case FileFault::LockIsSpecial:
    case FileFault::LockNotOurs:
      return lang.GetLangText(ReasonText(failure.Fault)).arg(QDir::toNativeSeparators(failure.Lock));
    case FileFault::SaveCutShort:
    case FileFault::JournalIsFolder:
    case FileFault::JournalIsLink:
    case FileFault::JournalIsSpecial:
    case FileFault::JournalNotOurs:
    case FileFault::JournalUnfinished:
      return lang.GetLangText(ReasonText(failure.Fault)).arg(QDir::toNativeSeparators(failure.Journal));
    default: return lang.GetLangText(ReasonText(failure.Fault));
  }
}

QString FileFailureLine(const LangTexts& lang, const FileFailure& failure) {
  if (!failure.Failed()) return QString();
  return lang.GetLangText(FileAndReason).arg(QDir::toNativeSeparators(failure.Path), FileFailureReason(lang, failure));
}
