#include "app/file_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <sys/stat.h>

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

namespace {

// A path as one spelling: absolute and clean, its folder with links resolved where it exists.
QString OneSpelling(const QString& path) {
  const QFileInfo info(path);
  const QString folder = info.absolutePath();
  const QString real = QFileInfo(folder).canonicalFilePath();
  return QDir::cleanPath((real.isEmpty() ? folder : real) + QLatin1Char('/') + info.fileName());
}

}  // namespace

bool SameFilePath(const QString& a, const QString& b) {
  if (a.isEmpty() || b.isEmpty()) return false;
  struct stat sa {};
  struct stat sb {};
  // Two files that exist are the same when they are one file on one device: another spelling,
  // a link or a second name of the same file.
  if (::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0) {
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  }
  return OneSpelling(a) == OneSpelling(b);
}

QStringList DataFileSetPaths(const QString& dataPath) {
  if (dataPath.isEmpty()) return {};
  return {dataPath, ChannelFilePath(dataPath), TestDataFilePath(dataPath)};
}

bool IsInDataFileSet(const QString& dataPath, const QString& path) {
  const QStringList set = DataFileSetPaths(dataPath);
  return std::any_of(set.begin(), set.end(), [&](const QString& member) { return SameFilePath(member, path); });
}

QString FindShippedFile(const QStringList& folders, const QString& relativePath) {
  for (const QString& folder : folders) {
    const QString path = QDir(folder).filePath(relativePath);
    if (QFileInfo(path).isFile()) return path;
  }
  return QString();
}
