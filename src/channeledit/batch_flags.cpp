#include "channeledit/batch_flags.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

void DefaultBatchFun(BatchFunFlagArray& flags) {
  flags.fill(1);
  flags[20] = 0;
}

void LoadBatchFun(BatchFunFlagArray& flags, const QString& path) {
  if (!QFileInfo::exists(path)) {
    DefaultBatchFun(flags);
    SaveBatchFun(flags, path);
    return;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = file.read(BatchItemCount);
  if (file.error() != QFileDevice::NoError) return;
  BatchFunFlagArray read;
  DefaultBatchFun(read);
  for (qsizetype i = 0; i < bytes.size(); ++i) read[i] = static_cast<uint8_t>(bytes[i]);
  read[20] = 0;  // AM auto is never offered, so it never starts selected
  flags = read;
}

bool SaveBatchFun(const BatchFunFlagArray& flags, const QString& path) {
  QByteArray content;
  {
    QFile old(path);
    if (old.open(QIODevice::ReadOnly)) content = old.readAll();
  }
  if (content.size() < BatchItemCount) content.resize(BatchItemCount);
  for (int i = 0; i < BatchItemCount; ++i) content[i] = static_cast<char>(flags[i]);
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly)) return false;
  out.write(content);
  return out.commit();
}

int IsBatchFunSet(uint8_t flag) { return flag != 0 ? 1 : 0; }
