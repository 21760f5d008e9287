#include "app/file_names.h"

#include <QDir>
#include <QFileInfo>

QString CompanionPath(const QString& dataPath, const QString& ending) {
  const QString name = QFileInfo(dataPath).fileName();
  if (name.isEmpty()) return QString();
  const qsizetype n = ending.size();
  if (name.size() > n && name.contains(QLatin1Char('.'))) return dataPath.left(dataPath.size() - n) + ending;
  return ending.startsWith(QLatin1Char('.')) ? dataPath + ending : dataPath + QLatin1Char('.') + ending;
}

QString ChannelFilePath(const QString& dataPath) { return CompanionPath(dataPath, QStringLiteral("fre")); }

QString TestDataFilePath(const QString& dataPath) { return CompanionPath(dataPath, QStringLiteral(".ted")); }

QString WithDataExtension(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  if (name.isEmpty()) return path;
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  // A leading dot marks a hidden file, not an extension.
  if (dot > 0 && dot < name.size() - 1) return path;
  return path + (dot == name.size() - 1 && dot > 0 ? QStringLiteral("dat") : QStringLiteral(".dat"));
}

bool SameFilePath(const QString& a, const QString& b) {
  const QFileInfo fa(a);
  const QFileInfo fb(b);
  if (QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath())) return true;
  if (fa.exists() && fb.exists()) return fa.canonicalFilePath() == fb.canonicalFilePath();
  return false;
}

QString FindShippedFile(const QStringList& folders, const QString& relativePath) {
  for (const QString& folder : folders) {
    const QString path = QDir(folder).filePath(relativePath);
    if (QFileInfo(path).isFile()) return path;
  }
  return QString();
}
