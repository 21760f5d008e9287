#include "app/safe_files.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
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
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return Fail(failure, FileFault::NotRegularFile, path);
  }
  const int status = ::fcntl(fd, F_GETFL);
  if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0 ||
      !file.open(fd, readWrite ? QIODevice::ReadWrite : QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return Fail(failure, readWrite ? FileFault::WriteFailed : FileFault::ReadFailed, path);
  }
  return true;
}

PathKind KindOfPath(const QString& path) {
  if (path.isEmpty()) return PathKind::Missing;
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
    return errno == ENOENT || errno == ENOTDIR ? PathKind::Missing : PathKind::Other;
  }
  return S_ISREG(info.st_mode) ? PathKind::RegularFile : PathKind::Other;
}

bool FailForOtherKind(FileFailure* failure, const QString& path, bool writing) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return FailWithErrno(failure, errno, writing, path);
  return Fail(failure, FileFault::NotRegularFile, path);
}

std::optional<QByteArray> ReadRegularFile(const QString& path, FileFailure* failure) {
  QFile file;
  if (!OpenRegularFile(file, path, QIODevice::ReadOnly, failure)) return std::nullopt;
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    Fail(failure, FileFault::ReadFailed, path);
    return std::nullopt;
  }
  return bytes;
}

namespace {

// Where QSaveFile makes its temporary: beside the file that a link (or a chain of links) names.
QString NewCopyFolder(const QString& path) {
  QFileInfo file(path);
  for (int depth = 0; depth < 128 && file.isSymLink(); ++depth) file.setFile(file.symLinkTarget());
  return file.absolutePath();
}

// Why QSaveFile made no temporary for `path`: it refuses a file the user may not write, and the
// folder must take a new file.
bool FailToCreate(FileFailure* failure, const QString& path) {
  const QByteArray file = QFile::encodeName(path);
  const bool exists = ::faccessat(AT_FDCWD, file.constData(), F_OK, AT_EACCESS) == 0;
  const int fileError = exists && ::faccessat(AT_FDCWD, file.constData(), W_OK, AT_EACCESS) != 0 ? errno : 0;
  const QString folder = NewCopyFolder(path);
  const int folderError =
      ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK, AT_EACCESS) != 0 ? errno : 0;
  if (failure) *failure = NewCopyFailure(path, exists, fileError, folder, folderError);
  return false;
}

}  // namespace

bool StageSave(QSaveFile& file, const QByteArray& bytes, FileFailure* failure) {
  const QString path = file.fileName();
  // QSaveFile would rename its temporary over a FIFO or device; such a path is not ours to replace.
  if (KindOfPath(path) == PathKind::Other) return FailForOtherKind(failure, path, true);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return FailToCreate(failure, path);
  // Written through the handle, so the system's reason for a failure (no room, a size limit) is
  // still at hand when it is reported.
  const int fd = file.handle();
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = n < 0 ? errno : ENOSPC;
      file.cancelWriting();
      return FailWithErrno(failure, error, true, path);
    }
    done += n;
  }
  return true;
}

bool CommitSave(QSaveFile& file, FileFailure* failure) {
  errno = 0;
  if (file.commit()) return true;
  return FailWithErrno(failure, errno, true, file.fileName());
}

bool SaveWholeFile(const QString& path, const QByteArray& bytes, FileFailure* failure) {
  QSaveFile out(path);
  return StageSave(out, bytes, failure) && CommitSave(out, failure);
}
