#include "app/file_start.h"

#include "storage/safe_files.h"

#include <QFile>

std::optional<QByteArray> ReadFileStart(const QString& path, qint64 size, FileFailure* failure) {
  QFile file;
  if (!OpenRegularFile(file, path, QIODevice::ReadOnly, failure)) return std::nullopt;
  if (file.size() < size) {
    if (failure) *failure = FileFailure{FileFault::TooShort, path, file.size(), size};
    return std::nullopt;
  }
  QByteArray bytes = file.read(size);
  if (bytes.size() != size) {
    Fail(failure, FileFault::ReadFailed, path);
    return std::nullopt;
  }
  return bytes;
}

std::optional<QByteArray> WithNewStart(const QString& path, const QByteArray& head, FileFailure* failure) {
  if (KindOfPath(path) == PathKind::Missing) return head;
  std::optional<QByteArray> content = ReadRegularFile(path, failure);
  if (!content) return std::nullopt;
  if (content->size() <= head.size()) return head;
  content->replace(0, head.size(), head);
  return content;
}

bool WriteFileStart(const QString& path, const QByteArray& head, FileFailure* failure) {
  const std::optional<QByteArray> content = WithNewStart(path, head, failure);
  return content && SaveWholeFile(path, *content, failure);
}
