#include "settings/comm_book_file.h"

#include "app/file_start.h"
#include "app/record_io.h"
#include "app/safe_files.h"

#include <QFile>

QByteArray CommBookBytes(const CommBookArray& book) { return ToBytes(book); }

bool ReadCommBookFile(const QString& path, CommBookArray& book) {
  // A FIFO would block the read for ever and a device would pass for a book: only regular files.
  QFile file;
  if (!OpenRegularFile(file, path)) return false;
  const QByteArray bytes = file.read(CommBookFileSize);
  if (bytes.size() != CommBookFileSize) return false;
  CommBookArray read{};
  if (!FromBytes(bytes, read)) return false;
  book = read;
  return true;
}

bool WriteCommBookFile(const QString& path, const CommBookArray& book) {
  if (path.isEmpty()) return false;
  return WriteFileStart(path, CommBookBytes(book));
}
