#include "app/file_start.h"

#include "storage/safe_files.h"

#include <QFile>

std::optional<QByteArray> ReadFileStart(const QString& path, qint64 size, qint64 largest, FileFailure* failure) {
  QFile file;
  if (!OpenRegularFile(file, path, QIODevice::ReadOnly, failure)) return std::nullopt;
  if (file.size() < size) {
    if (failure) *failure = FileFailure{FileFault::TooShort, path, file.size(), size};
    return std::nullopt;
  }
  if (file.size() > largest) {
    Fail(failure, FileFault::NotThisRadio, path);
    return std::nullopt;
  }
  // Read through the descriptor: a read the system fails keeps its reason.
  std::optional<QByteArray> bytes = ReadUpTo(file, size, path, failure);
  if (bytes && bytes->size() != size) {
    // Shortened since its size was looked at: it holds fewer bytes than its kind needs.
    if (failure) *failure = FileFailure{FileFault::TooShort, path, bytes->size(), size};
    return std::nullopt;
  }
  return bytes;
}

std::optional<QByteArray> WithNewStart(const QString& path, const QByteArray& head, qint64 largest,
                                       FileFailure* failure, std::optional<QByteArray>* before) {
  if (before) before->reset();
  // One look: the kind of a file is never taken from a look that failed.
  int lookError = 0;
  switch (KindOfPath(path, &lookError)) {
    case PathKind::Missing: return head;
    case PathKind::RegularFile: break;
    case PathKind::Other:
      if (lookError != 0) FailWithErrno(failure, lookError, true, path);
      else Fail(failure, FileFault::NotRegularFile, path);
      return std::nullopt;
  }
  // Bounded by the descriptor's own size: a file longer than its kind is never read.
  std::optional<QByteArray> old = ReadRegularFile(path, largest, failure);
  if (!old) return std::nullopt;
  if (before) *before = *old;
  if (old->size() <= head.size()) return head;
  old->replace(0, head.size(), head);
  return old;
}

bool WriteFileStart(const QString& path, const QByteArray& head, qint64 largest, FileFailure* failure) {
  const std::optional<QByteArray> content = WithNewStart(path, head, largest, failure);
  return content && SaveWholeFile(path, *content, failure);
}
