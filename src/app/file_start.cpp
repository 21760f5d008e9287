#include "app/file_start.h"

#include "app/safe_files.h"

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
