#include "settings/comm_book_file.h"

#include "app/file_start.h"
#include "app/record_io.h"
#include "app/safe_files.h"

#include <QFile>

#include <algorithm>

QByteArray CommBookBytes(const CommBookArray& book) { return ToBytes(book); }

bool ReadCommBookFile(const QString& path, CommBookArray& book, FileFailure* failure) {
  // A FIFO would block the read for ever and a device would pass for a book: only regular files.
  QFile file;
  if (!OpenRegularFile(file, path, QIODevice::ReadOnly, failure)) return false;
  const QByteArray bytes = file.read(CommBookFileSize);
  if (bytes.size() != CommBookFileSize) {
    if (failure) *failure = FileFailure{FileFault::TooShort, path, std::max<qint64>(bytes.size(), 0), CommBookFileSize};
    return false;
  }
  CommBookArray read{};
  if (!FromBytes(bytes, read)) return Fail(failure, FileFault::ReadFailed, path);
  book = read;
  return true;
}

bool WriteCommBookFile(const QString& path, const CommBookArray& book, FileFailure* failure) {
  if (path.isEmpty()) return Fail(failure, FileFault::Missing, path);
  return WriteFileStart(path, CommBookBytes(book), failure);
}
