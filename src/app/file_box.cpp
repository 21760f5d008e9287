/*
 * Builds each file box's start folder from the paths kept in the configuration data.
 */
#include "app/file_box.h"

#include <QFileInfo>

QString StartFolderOf(const QString& path) {
  // Without a slash, QFileInfo would resolve the name against the working folder; an empty result
  // keeps the box's usual start.
  if (path.isEmpty() || !path.contains(QLatin1Char('/'))) return QString();
  return QFileInfo(path).absolutePath();
}

QString DataFileStartFolder(const ConfigData& cfg) {
  if (cfg.DataFileUntitled != 0) return QString();
  return StartFolderOf(cfg.DataFileName);
}

FileBox BookFileBox(const ConfigData& cfg) { return FileBox{QString(), QString(), StartFolderOf(cfg.BookFilePath)}; }

FileBox TestDataFileBox(const ConfigData& cfg, const QString& filter) {
  return FileBox{filter, QStringLiteral("ted"), DataFileStartFolder(cfg)};
}
