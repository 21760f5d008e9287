#include "app/file_start.h"

#include <QFile>
#include <QSaveFile>

QByteArray WithNewStart(const QString& path, const QByteArray& head) {
  QByteArray content;
  {
    QFile old(path);
    if (old.open(QIODevice::ReadOnly)) content = old.readAll();
  }
  if (content.size() <= head.size()) return head;
  content.replace(0, head.size(), head);
  return content;
}

bool WriteFileStart(const QString& path, const QByteArray& head) {
  const QByteArray content = WithNewStart(path, head);
  QSaveFile out(path);
  // Unbuffered, so a write cut short (a full disk, a size limit) is seen here: through the
  // buffer, a short write at commit time would pass unnoticed and the cut file replace the old.
  if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  if (out.write(content) != content.size()) {
    out.cancelWriting();  // the temporary file goes, the old file stays as it was
    return false;
  }
  return out.commit();
}
