#include "settings/comm_book_file.h"

#include "app/file_start.h"
#include "app/record_io.h"

#include <QFile>

QByteArray CommBookBytes(const CommBookArray& book) { return ToBytes(book); }

bool ReadCommBookFile(const QString& path, CommBookArray& book) {
  if (path.isEmpty()) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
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
