#include "app/safe_files.h"

#include <QFile>
#include <QFileDevice>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool OpenRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode) {
  if (path.isEmpty()) return false;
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
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  const int status = ::fcntl(fd, F_GETFL);
  if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return false;
  }
  if (!file.open(fd, readWrite ? QIODevice::ReadWrite : QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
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

std::optional<QByteArray> ReadRegularFile(const QString& path) {
  QFile file;
  if (!OpenRegularFile(file, path)) return std::nullopt;
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}

bool StageSave(QSaveFile& file, const QByteArray& bytes) {
  // QSaveFile would rename its temporary over a FIFO or device; such a path is not ours to replace.
  if (KindOfPath(file.fileName()) == PathKind::Other) return false;
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  if (file.write(bytes) != bytes.size() || file.error() != QFileDevice::NoError) {
    file.cancelWriting();
    return false;
  }
  return true;
}

bool SaveWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile out(path);
  return StageSave(out, bytes) && out.commit();
}
