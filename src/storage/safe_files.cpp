#include "storage/safe_files.h"

#include "storage/file_names.h"
#include "storage/retried_call.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <limits>
#include <utility>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

bool OpenRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode, FileFailure* failure) {
  if (path.isEmpty()) return Fail(failure, FileFault::Missing, path);
  const bool readWrite = (mode & QIODevice::WriteOnly) != 0;
  const QByteArray native = QFile::encodeName(path);
  // O_NONBLOCK keeps the open of a FIFO without writer from waiting; fstat then tells what the
  // descriptor really is, with no window for the path to change in between.
  int flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  flags |= readWrite ? (O_RDWR | O_CREAT) : O_RDONLY;
  int fd = -1;
  do {
    fd = ::open(native.constData(), flags, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return FailWithErrno(failure, errno, readWrite, path);
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    // A look at the open file that fails says nothing of its kind: the system's reason.
    const int error = errno;
    ::close(fd);
    return FailWithErrno(failure, error, readWrite, path);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return Fail(failure, FileFault::NotRegularFile, path);
  }
  const int status = ::fcntl(fd, F_GETFL);
  if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
    // The system's reason: the toolkit has none to give for a descriptor it never saw.
    const int error = errno;
    ::close(fd);
    return FailWithErrno(failure, error, readWrite, path);
  }
  if (!file.open(fd, readWrite ? QIODevice::ReadWrite : QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return Fail(failure, readWrite ? FileFault::WriteFailed : FileFault::ReadFailed, path);
  }
  return true;
}

PathKind KindOfPath(const QString& path, int* error) {
  if (error) *error = 0;
  if (path.isEmpty()) return PathKind::Missing;
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return PathKind::Missing;
    if (error) *error = errno;
    return PathKind::Other;
  }
  return S_ISREG(info.st_mode) ? PathKind::RegularFile : PathKind::Other;
}

std::optional<QByteArray> ReadUpTo(QFile& file, qint64 most, const QString& path, FileFailure* failure) {
  QByteArray bytes;
  bytes.reserve(static_cast<qsizetype>(std::min<qint64>(most, file.size() + 1)));
  constexpr qint64 Chunk = 64 * 1024;
  while (bytes.size() < most) {
    const qsizetype done = bytes.size();
    const qint64 want = std::min<qint64>(Chunk, most - done);
    bytes.resize(done + static_cast<qsizetype>(want));
    const ssize_t n = Retried([&] { return ::read(file.handle(), bytes.data() + done, static_cast<std::size_t>(want)); });
    if (n < 0) {
      FailWithErrno(failure, errno, false, path);
      return std::nullopt;
    }
    bytes.resize(done + n);
    if (n == 0) break;
  }
  return bytes;
}

std::optional<QByteArray> ReadRegularFile(const QString& path, FileFailure* failure) {
  QFile file;
  if (!OpenRegularFile(file, path, QIODevice::ReadOnly, failure)) return std::nullopt;
  return ReadUpTo(file, std::numeric_limits<qsizetype>::max() / 2, path, failure);
}

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 largest, FileFailure* failure) {
  QFile file;
  if (!OpenRegularFile(file, path, QIODevice::ReadOnly, failure)) return std::nullopt;
  // The size the descriptor reports, never a size given from elsewhere, sizes the read; one byte
  // more tells a file that grew past the bound since.
  if (file.size() > largest) {
    Fail(failure, FileFault::NotThisRadio, path);
    return std::nullopt;
  }
  const std::optional<QByteArray> read = ReadUpTo(file, largest + 1, path, failure);
  if (!read) return std::nullopt;
  const QByteArray& bytes = *read;
  if (bytes.size() > largest) {
    Fail(failure, FileFault::NotThisRadio, path);
    return std::nullopt;
  }
  return bytes;
}

namespace {

constexpr int TempRandomDigits = 6;

// The front of a temporary's name beside `target`, up to its random part: hidden, the target's
// name, the infix, shortened as the journal and the lock are (HiddenName): two long names that
// share their front never share temporaries, so one's sweep never takes the other's.
QString TempNameFront(const QString& target, const QString& infix) {
  return HiddenName(NamePart(target), QLatin1Char('.') + infix + QLatin1Char('.'), TempRandomDigits);
}

// The front as earlier versions made it: a name too long kept its front alone.
QString EarlierTempNameFront(const QString& target, const QString& infix) {
  const QString tail = QLatin1Char('.') + infix + QLatin1Char('.');
  const QString name =
      FrontThatFits(NamePart(target), NAME_MAX - TempRandomDigits - QFile::encodeName(QLatin1Char('.') + tail).size());
  return QLatin1Char('.') + name + tail;
}

// `name` is `front` and then the random digits, six lowercase hex.
bool HasTempShape(const QString& name, const QString& front) {
  if (name.size() != front.size() + TempRandomDigits || !name.startsWith(front)) return false;
  for (qsizetype i = front.size(); i < name.size(); ++i) {
    const QChar c = name[i];
    if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')))) {
      return false;
    }
  }
  return true;
}

int CloseChecked(int fd) {
  // A close interrupted by a signal has closed the descriptor all the same on Linux.
  return ::close(fd) == 0 || errno == EINTR ? 0 : errno;
}

}  // namespace

QString TempName(const QString& target, const QString& infix) {
  const quint32 random = QRandomGenerator::global()->generate() & 0xFFFFFFu;
  return TempNameFront(target, infix) + QStringLiteral("%1").arg(random, TempRandomDigits, 16, QLatin1Char('0'));
}

bool IsTempName(const QString& name, const QString& target, const QString& infix) {
  return HasTempShape(name, TempNameFront(target, infix));
}

bool IsEarlierTempName(const QString& name, const QString& target, const QString& infix) {
  return HasTempShape(name, EarlierTempNameFront(target, infix));
}

NameLook::NameLook(const QByteArray& name, qint64 openBound) {
  if (::lstat(name.constData(), &stat_) != 0) {
    error_ = errno;
    kind_ = error_ == ENOENT || error_ == ENOTDIR ? NameKind::Nothing : NameKind::Unknown;
    return;
  }
  const mode_t mode = stat_.st_mode;
  kind_ = S_ISREG(mode)   ? NameKind::RegularFile
          : S_ISDIR(mode) ? NameKind::Folder
          : S_ISLNK(mode) ? NameKind::Link
                          : NameKind::Special;
  if (kind_ != NameKind::RegularFile || stat_.st_size > openBound) return;
  const int fd = Retried([&] { return ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY); });
  if (fd < 0) {
    error_ = errno;
    return;
  }
  struct stat opened {};
  if (::fstat(fd, &opened) != 0) {
    error_ = errno;
  } else if (!S_ISREG(opened.st_mode) || opened.st_dev != stat_.st_dev || opened.st_ino != stat_.st_ino) {
    replaced_ = true;
  } else {
    stat_ = opened;
    fd_ = fd;
    return;
  }
  ::close(fd);
}

NameLook::~NameLook() {
  if (fd_ >= 0) ::close(fd_);
}

int NameLook::TakeDescriptor() { return std::exchange(fd_, -1); }

FileFault InTheWayFault(OwnName name, NameKind kind) {
  const bool journal = name == OwnName::Journal;
  switch (kind) {
    case NameKind::Folder: return journal ? FileFault::JournalIsFolder : FileFault::LockIsFolder;
    case NameKind::Link: return journal ? FileFault::JournalIsLink : FileFault::LockIsLink;
    case NameKind::Special: return journal ? FileFault::JournalIsSpecial : FileFault::LockIsSpecial;
    default: return journal ? FileFault::JournalNotOurs : FileFault::LockNotOurs;
  }
}

StagedWrite::StagedWrite(const QString& path, const QString& infix, Reach reach)
    : target_(reach == Reach::FollowLinks ? ReachedFilePath(path) : path), infix_(infix), reach_(reach) {}

StagedWrite::~StagedWrite() { Drop(); }

bool StagedWrite::FailAndDrop(FileFailure* failure, int error) {
  Drop();
  return FailWithErrno(failure, error, true, target_);
}

namespace {

// What lies at the file a write is for, as that write looks at it: through links (the user's
// files), or, for a planned file, as it is - the plan resolved it, so a link there now was put
// since (ChangedSincePlanned). The program's own name is never looked through: what is there is
// the commit's to find, and `exists` stays false. False, with the failure, when the look fails
// for another reason than nothing there.
bool LookAtTarget(const QString& path, StagedWrite::Reach reach, struct stat& at, bool& exists, FileFailure* failure) {
  exists = false;
  if (reach == StagedWrite::Reach::NameItself) return true;
  const QByteArray name = QFile::encodeName(path);
  const bool planned = reach == StagedWrite::Reach::AsPlanned;
  if ((planned ? ::lstat(name.constData(), &at) : ::stat(name.constData(), &at)) != 0) {
    return errno == ENOENT || FailWithErrno(failure, errno, true, path);
  }
  exists = true;
  return !(planned && S_ISLNK(at.st_mode)) || Fail(failure, FileFault::ChangedSincePlanned, path);
}

}  // namespace

bool StagedWrite::StillAsPlanned(FileFailure* failure) const {
  struct stat at {};
  bool exists = false;
  return LookAtTarget(target_, reach_, at, exists, failure);
}

bool StagedWrite::Open(FileFailure* failure) {
  if (fd_ >= 0) return true;
  if (target_.isEmpty()) return FailWithErrno(failure, ELOOP, true, target_);
  const QByteArray target = QFile::encodeName(target_);
  struct stat old {};
  bool exists = false;
  if (!LookAtTarget(target_, reach_, old, exists, failure)) return false;
  // Renamed over a FIFO, a device or a folder, the new file would put itself where something
  // else was: such a path is not ours to replace.
  if (exists && !S_ISREG(old.st_mode)) return Fail(failure, FileFault::NotRegularFile, target_);
  // A file the user may not write is not replaced behind their back.
  if (exists && ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0) {
    return FailWithErrno(failure, errno, true, target_);
  }
  const QString folder = FolderPart(target_);
  constexpr mode_t NewFileMode = 0666;
  int error = 0;
  for (int attempt = 0; attempt < 16; ++attempt) {
    const QString path = InFolder(folder, TempName(target_, infix_));
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, NewFileMode);
    if (fd >= 0) {
      // Held until the temporary is committed or dropped: a sweep of leftovers passes it over.
      // A sweep that took it between the open and the lock has removed it: another name then.
      struct stat opened {};
      struct stat named {};
      const bool locked = Retried([&] { return ::flock(fd, LOCK_EX | LOCK_NB); }) == 0 || errno != EWOULDBLOCK;
      if (!locked || ::fstat(fd, &opened) != 0 || ::lstat(name.constData(), &named) != 0 ||
          opened.st_dev != named.st_dev || opened.st_ino != named.st_ino) {
        ::close(fd);
        error = EEXIST;
        continue;
      }
      if (exists) ::fchmod(fd, old.st_mode & 07777);
      fd_ = fd;
      temp_ = path;
      return true;
    }
    error = errno;
    if (error != EEXIST) break;
  }
  if (failure) *failure = NewCopyFailure(target_, exists, 0, folder, error);
  return false;
}

bool StagedWrite::Write(const QByteArray& bytes, FileFailure* failure, bool flush) {
  if (!Open(failure)) return false;
  // Written through the descriptor, so the system's reason for a failure (no room, a size limit)
  // is at hand when it is reported.
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return FailAndDrop(failure, n < 0 ? errno : ENOSPC);
    done += n;
  }
  if (flush && ::fsync(fd_) != 0) return FailAndDrop(failure, errno);
  written_ = true;  // the descriptor stays open, holding the temporary's lock, until Commit
  return true;
}

bool StagedWrite::Flush(FileFailure* failure) {
  if (temp_.isEmpty()) return FailWithErrno(failure, ENOENT, true, target_);
  const int fd = ::open(QFile::encodeName(temp_).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return FailWithErrno(failure, errno, true, target_);
  const int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  written_ = error == 0;
  return error == 0 || FailWithErrno(failure, error, true, target_);
}

bool StagedWrite::Commit(FileFailure* failure) {
  if (!written_ || temp_.isEmpty() || committed_) return FailWithErrno(failure, EINVAL, true, target_);
  if (::rename(QFile::encodeName(temp_).constData(), QFile::encodeName(target_).constData()) != 0) {
    const int error = errno;
    if (failure) *failure = RenameFailure(target_, error);
    errno = error;
    return false;
  }
  committed_ = true;
  // Written and flushed: the close loses nothing, and lets go of the temporary's lock.
  CloseChecked(fd_);
  fd_ = -1;
  // The leftovers of plain writes of this file that were killed go now; a save of a set sweeps
  // its own once its journal is gone.
  if (infix_ == QLatin1String(PlainInfix)) RemoveLeftTemporaries({target_}, {infix_});
  return true;
}

int StagedWrite::CommitWithoutReplacing() {
  if (!written_ || temp_.isEmpty() || committed_) return EINVAL;
  const QByteArray temp = QFile::encodeName(temp_);
  const QByteArray target = QFile::encodeName(target_);
  int error = 0;
  if (::renameat2(AT_FDCWD, temp.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) != 0) {
    error = errno;
    // A disk that cannot rename without replacing still links a name that is free.
    if (error == EINVAL || error == ENOSYS) {
      error = ::link(temp.constData(), target.constData()) == 0 ? 0 : errno;
      if (error == 0) ::unlink(temp.constData());
    }
  }
  if (error == 0) committed_ = true;
  return error;
}

int StagedWrite::TakeDescriptor() { return committed_ ? std::exchange(fd_, -1) : -1; }

void StagedWrite::Keep() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  temp_.clear();
  written_ = false;
}

bool StagedWrite::Drop() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  bool gone = false;
  if (!committed_ && !temp_.isEmpty()) gone = ::unlink(QFile::encodeName(temp_).constData()) != 0 && errno == ENOENT;
  temp_.clear();
  written_ = false;
  return !gone;
}

void RemoveLeftTemporaries(const std::vector<QString>& targets, const QStringList& infixes) {
  // Each folder is listed once, and every name is compared as it stands: no wildcard of the
  // listing reads a "[" or a "*" of the user's file name.
  std::vector<QString> folders;
  for (const QString& target : targets) {
    if (!target.isEmpty() && std::find(folders.begin(), folders.end(), FolderPart(target)) == folders.end()) {
      folders.push_back(FolderPart(target));
    }
  }
  for (const QString& folder : folders) {
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
      const bool ours = std::any_of(targets.begin(), targets.end(), [&](const QString& t) {
        return !t.isEmpty() && FolderPart(t) == folder &&
               std::any_of(infixes.begin(), infixes.end(), [&](const QString& infix) { return IsTempName(name, t, infix); });
      });
      if (ours) RemoveLeftTemporary(InFolder(folder, name));
    }
  }
}

bool RemoveLeftTemporary(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  const NameLook look(name, std::numeric_limits<qint64>::max());
  const int fd = look.Descriptor();
  if (fd < 0) return false;
  // A temporary whose writer still runs is locked by it; one that is free was left behind, and
  // it is removed only while its name is still the file locked.
  struct stat named {};
  return Retried([&] { return ::flock(fd, LOCK_EX | LOCK_NB); }) == 0 && ::lstat(name.constData(), &named) == 0 &&
         look.Stat().st_dev == named.st_dev && look.Stat().st_ino == named.st_ino && ::unlink(name.constData()) == 0;
}

bool SaveWholeFile(const QString& path, const QByteArray& bytes, FileFailure* failure) {
  StagedWrite out(path);
  return out.Write(bytes, failure) && out.Commit(failure);
}

int FlushFolder(const QString& folder) {
  // A disk or a folder that has nothing to flush, or does not let this user ask, refuses nothing.
  const auto refused = [](int error) {
    return error == EINVAL || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS || error == EROFS ||
                   error == EACCES || error == EPERM
               ? 0
               : error;
  };
  const int fd = Retried([&] { return ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (fd < 0) return refused(errno);
  const int error = ::fsync(fd) == 0 ? 0 : refused(errno);
  ::close(fd);
  return error;
}
