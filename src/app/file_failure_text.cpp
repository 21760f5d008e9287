/*
 * Words a FileFailure in the user's language. FileFailureLine joins two parts in the FileAndReason
 * text. FailedFileName names the path, and for a hidden file of the program it also names the
 * user's file that owns it. FileFailureReason picks a text by fault and fills its placeholders
 * from the fields that fault sets: Folder, Journal, Lock, Size, Needed or the system error.
 */
#include "app/file_failure_text.h"

#include "app/lang_texts.h"

#include <QDir>

#include <cstring>

using namespace FileFailureTexts;

namespace {

// WriteFailed and None share the WriteFailed text, given after the switch.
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
    case FileFault::MaybeSavedMeanwhile: return MaybeSavedMeanwhile;
    case FileFault::BookTooLarge: return BookTooLarge;
    case FileFault::FolderNotFlushed: return FolderNotFlushed;
    case FileFault::NotConfirmed: return NotConfirmed;
    case FileFault::FinishedByAnother: return FinishedByAnother;
    case FileFault::WriteFailed:
    case FileFault::None: break;
  }
  return WriteFailed;
}

}  // namespace

QString FileFailureReason(const LangTexts& lang, const FileFailure& failure) {
  if (!failure.Failed()) return QString();
  switch (failure.Fault) {
    case FileFault::ReadFailed:
    case FileFault::WriteFailed:
      // A reason the program has no words of its own for: the system's.
      if (failure.SystemError != 0) {
        return lang.GetLangText(failure.Fault == FileFault::ReadFailed ? ReadFailedBecause : WriteFailedBecause)
            .arg(QString::fromLocal8Bit(std::strerror(failure.SystemError)));
      }
      return lang.GetLangText(ReasonText(failure.Fault));
    case FileFault::RenameFailed:
      // A reason the program has no words of its own for: the system's.
      if (failure.SystemError != 0) {
        return lang.GetLangText(RenameFailedBecause).arg(QString::fromLocal8Bit(std::strerror(failure.SystemError)));
      }
      return lang.GetLangText(RenameFailed);
    case FileFault::FolderNotFlushed:
    case FileFault::NotConfirmed:
      // Both texts take two values: the folder in native separators, then the system's words for
      // SystemError.
      return lang.GetLangText(ReasonText(failure.Fault))
          .arg(QDir::toNativeSeparators(failure.Folder), QString::fromLocal8Bit(std::strerror(failure.SystemError)));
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
    // Only Needed is filled in for this fault.
    case FileFault::BookTooLarge: return lang.GetLangText(BookTooLarge).arg(failure.Needed);
    case FileFault::SaveCutShort:
    case FileFault::MaybeSavedMeanwhile:
    case FileFault::JournalIsFolder:
    case FileFault::JournalIsLink:
    case FileFault::JournalIsSpecial:
    case FileFault::JournalNotOurs:
    case FileFault::JournalUnfinished:
      return lang.GetLangText(ReasonText(failure.Fault)).arg(QDir::toNativeSeparators(failure.Journal));
    // Faults that take no values, such as Missing or DiskFull, use their text as it stands.
    default: return lang.GetLangText(ReasonText(failure.Fault));
  }
}

QString FailedFileName(const LangTexts& lang, const FileFailure& failure) {
  const QString path = QDir::toNativeSeparators(failure.Path);
  int16_t hidden = 0;
  switch (failure.Hidden) {
    case HiddenFile::Journal: hidden = HiddenJournal; break;
    case HiddenFile::Lock: hidden = HiddenLock; break;
    case HiddenFile::NewCopy: hidden = HiddenNewCopy; break;
    case HiddenFile::None: break;
  }
  // The hidden-file wording is used only when the failure names an owner; with no owner, or Hidden
  // None (id 0), the bare path is shown.
  const QString words = hidden != 0 && !failure.Owner.isEmpty() ? lang.GetLangText(hidden) : QString();
  // The wording takes the owner first, then the hidden file's own path.
  return words.isEmpty() ? path : words.arg(QDir::toNativeSeparators(failure.Owner), path);
}

QString FileFailureLine(const LangTexts& lang, const FileFailure& failure) {
  if (!failure.Failed()) return QString();
  // Each part is also available alone, for messages that word the file or the reason themselves.
  return lang.GetLangText(FileAndReason).arg(FailedFileName(lang, failure), FileFailureReason(lang, failure));
}
