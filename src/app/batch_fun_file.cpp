/*
 * Keeps the batch editor's item selection as a fixed-size byte record at the start of a file.
 * DefaultBatchFun builds the selection, LoadBatchFun fills it from the file's leading bytes or
 * creates the file from the defaults, and SaveBatchFun writes it back through WriteFileStart.
 */
#include "app/batch_fun_file.h"

#include "app/file_start.h"
#include "storage/safe_files.h"

#include <QFile>
#include <QFileInfo>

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
  QFile file;
  // An open failure or a read error returns early, so the caller's flags stay unchanged.
  if (!OpenRegularFile(file, path)) return;
  const QByteArray bytes = file.read(BatchItemCount);
  if (file.error() != QFileDevice::NoError) return;
  BatchFunFlagArray read;
  // Starting from the defaults fills any items a short file lacks; for example, a 10-byte file
  // leaves items 10..19 selected.
  DefaultBatchFun(read);
  for (qsizetype i = 0; i < bytes.size() && i < BatchItemCount; ++i) {
    read[static_cast<std::size_t>(i)] = static_cast<uint8_t>(bytes[i]);
  }
  read[20] = 0;  // AM auto is never offered, so it never starts selected
  flags = read;
}

bool SaveBatchFun(const BatchFunFlagArray& flags, const QString& path) {
  QByteArray head(BatchItemCount, '\0');
  for (qsizetype i = 0; i < head.size(); ++i) head[i] = static_cast<char>(flags[static_cast<std::size_t>(i)]);
  return WriteFileStart(path, head, LargestBatchFunFile);
}

int IsBatchFunSet(uint8_t flag) { return flag != 0 ? 1 : 0; }
