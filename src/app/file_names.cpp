#include "app/file_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

QString CompanionPath(const QString& dataPath, const QString& ending) {
  const QString name = QFileInfo(dataPath).fileName();
  if (name.isEmpty()) return QString();
  const qsizetype n = ending.size();
  if (name.size() > n && name.contains(QLatin1Char('.'))) return dataPath.left(dataPath.size() - n) + ending;
  return ending.startsWith(QLatin1Char('.')) ? dataPath + ending : dataPath + QLatin1Char('.') + ending;
}

namespace {

// As many links as the system follows in one path before it gives up with ELOOP.
constexpr int MaxLinkHops = 40;

// What the link `path` holds, as it holds it; nothing when it cannot be read.
std::optional<QString> LinkText(const QByteArray& path, qint64 size) {
  QByteArray text(static_cast<qsizetype>(std::max<qint64>(size, PATH_MAX)) + 1, '\0');
  const ssize_t n = ::readlink(path.constData(), text.data(), static_cast<size_t>(text.size()));
  if (n < 0 || n >= text.size()) return std::nullopt;
  text.truncate(static_cast<qsizetype>(n));
  return QFile::decodeName(text);
}

// The part of a path before its last slash, "." for a bare name; "/" stays "/".
QString FolderPart(const QString& path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  if (slash < 0) return QStringLiteral(".");
  return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

// The folder part of `path` as the system reaches it, its links and ".." resolved as the system
// resolves them (a ".." after a linked folder goes up from where the link leads, which is not
// what cleaning the text would give); "" when it does not exist.
QString RealFolder(const QString& path) {
  char* real = ::realpath(QFile::encodeName(FolderPart(path)).constData(), nullptr);
  if (!real) return QString();
  const QString folder = QFile::decodeName(real);
  std::free(real);
  return folder;
}

// `name` in `folder`.
QString InFolder(const QString& folder, const QString& path) {
  const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
  return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

}  // namespace

QString LinkedFilePath(const QString& path) {
  QString current = path;
  for (int hop = 0; !current.isEmpty(); ++hop) {
    const QByteArray native = QFile::encodeName(current);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      if (hop == 0) return current;
      const QString folder = RealFolder(current);
      return folder.isEmpty() ? current : InFolder(folder, current);
    }
    if (hop == MaxLinkHops) break;
    const std::optional<QString> target = LinkText(native, info.st_size);
    if (!target || target->isEmpty()) break;
    // A relative link is taken from the folder that holds the link, as the system takes it.
    current = target->startsWith(QLatin1Char('/')) ? *target : FolderPart(current) + QLatin1Char('/') + *target;
  }
  return QString();
}

QString CleanFilePath(const QString& path) {
  const QString cleaned = QDir::cleanPath(path);
  const QString folder = RealFolder(path);
  if (folder.isEmpty() || folder == RealFolder(cleaned)) return cleaned;
  return InFolder(folder, path);
}

QString ChannelFilePath(const QString& dataPath) {
  return CompanionPath(LinkedFilePath(dataPath), QStringLiteral("fre"));
}

QString TestDataFilePath(const QString& dataPath) {
  return CompanionPath(LinkedFilePath(dataPath), QStringLiteral(".ted"));
}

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
  // Resolved once, so the three files are beside one file even while a link changes.
  const QString record = LinkedFilePath(dataPath);
  if (record.isEmpty()) return {};
  return {record, CompanionPath(record, QStringLiteral("fre")), CompanionPath(record, QStringLiteral(".ted"))};
}

bool IsInDataFileSet(const QString& dataPath, const QString& path) {
  const QStringList set = DataFileSetPaths(dataPath);
  return SameFilePath(dataPath, path) ||
         std::any_of(set.begin(), set.end(), [&](const QString& member) { return SameFilePath(member, path); });
}

QString FindShippedFile(const QStringList& folders, const QString& relativePath) {
  for (const QString& folder : folders) {
    const QString path = QDir(folder).filePath(relativePath);
    if (QFileInfo(path).isFile()) return path;
  }
  return QString();
}
