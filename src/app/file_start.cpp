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
  if (!out.open(QIODevice::WriteOnly)) return false;
  if (out.write(content) != content.size()) return false;
  return out.commit();
}
