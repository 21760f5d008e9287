#include "storage/file_names.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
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

QString FolderPart(const QString& path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  if (slash < 0) return QStringLiteral(".");
  return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString NamePart(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

QString InFolder(const QString& folder, const QString& name) {
  return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString HiddenName(const QString& name, const QString& tail, qsizetype room) {
  const auto fits = [&](const QString& front) {
    return QFile::encodeName(QLatin1Char('.') + front + tail).size() + room <= NAME_MAX;
  };
  if (fits(name)) return QLatin1Char('.') + name + tail;
  // Too long for the system: the front of the name, then a hash of the whole name, so two long
  // names with one front never share a hidden name.
  const QString hash = QLatin1Char('~') + QString::fromLatin1(QCryptographicHash::hash(QFile::encodeName(name),
                                                                                     QCryptographicHash::Sha256)
                                                                 .toHex()
                                                                 .left(16));
  const QString front = FrontThatFits(name, NAME_MAX - room - QFile::encodeName(QLatin1Char('.') + hash + tail).size());
  return QLatin1Char('.') + front + hash + tail;
}

QString HiddenBeside(const QString& path, const QString& suffix) {
  return InFolder(FolderPart(path), HiddenName(NamePart(path), QLatin1Char('.') + suffix));
}

QString FrontThatFits(const QString& name, qsizetype bytes) {
  // The encoded size grows with the front: the longest that fits is found by halving.
  qsizetype fits = 0;
  qsizetype over = name.size() + 1;
  while (over - fits > 1) {
    const qsizetype middle = fits + (over - fits) / 2;
    if (QFile::encodeName(name.left(middle)).size() <= bytes) fits = middle;
    else over = middle;
  }
  return name.left(fits);
}

bool NameTooLongForSystem(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  if (native.size() >= PATH_MAX) return true;
  const QList<QByteArray> parts = native.split('/');
  return std::any_of(parts.begin(), parts.end(), [](const QByteArray& part) { return part.size() > NAME_MAX; });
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


// The folder `folder` as the system reaches it, its links and ".." resolved as the system resolves
// them (a ".." after a linked folder goes up from where the link leads, which is not what cleaning
// the text would give); nothing when it cannot be reached, with the system's reason in `error`.
std::optional<QString> SystemFolder(const QString& folder, int* error = nullptr) {
  char* real = ::realpath(QFile::encodeName(folder).constData(), nullptr);
  if (!real) {
    if (error) *error = errno;
    return std::nullopt;
  }
  const QString resolved = QFile::decodeName(real);
  std::free(real);
  return resolved;
}


QString Absolute(const QString& path) {
  return path.startsWith(QLatin1Char('/')) ? path : InFolder(QDir::currentPath(), path);
}

}  // namespace

QString ReachedFilePath(const QString& path) {
  if (path.isEmpty()) return QString();
  QString current = Absolute(path);
  for (int hop = 0; hop <= MaxLinkHops; ++hop) {
    const QString name = NamePart(current);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
      // A path that names a folder: the folder itself as the system reaches it.
      int error = 0;
      const std::optional<QString> folder = SystemFolder(current, &error);
      if (folder) return *folder;
      return error == ELOOP ? QString() : current;
    }
    int error = 0;
    const std::optional<QString> folder = SystemFolder(FolderPart(current), &error);
    // A folder that is not there (or may not be looked into): the write will fail on its own.
    if (!folder) return error == ELOOP ? QString() : current;
    const QString reached = InFolder(*folder, name);
    const QByteArray native = QFile::encodeName(reached);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) return reached;
    const std::optional<QString> target = LinkText(native, info.st_size);
    if (!target || target->isEmpty()) break;
    // A relative link is taken from the folder that holds the link, as the system takes it.
    current = target->startsWith(QLatin1Char('/')) ? *target : InFolder(*folder, *target);
  }
  return QString();
}

namespace {

// A folder text split where the system stops reaching it: `Reached`, the leading part the system
// reaches ("" for the current folder), and `Rest`, the parts from the first one it does not reach,
// as spelled ("" when it reaches the whole folder). `Stop` is the system's reason.
struct FolderReach {
  QString Reached;
  QString Rest;
  int Stop = 0;
};

FolderReach ReachOf(const QString& folder) {
  if (folder.isEmpty() || SystemFolder(folder)) return {folder, QString(), 0};
  const bool absolute = folder.startsWith(QLatin1Char('/'));
  const QStringList parts = folder.split(QLatin1Char('/'));
  // The system reaches a folder only through every folder before it, so the first part it does
  // not reach ends what it reaches.
  QString reached = absolute ? QStringLiteral("/") : QString();
  for (qsizetype i = absolute ? 1 : 0; i < parts.size(); ++i) {
    if (parts.at(i).isEmpty()) continue;  // a doubled slash
    const QString next = reached.isEmpty() ? parts.at(i) : InFolder(reached, parts.at(i));
    int error = 0;
    if (!SystemFolder(next, &error)) {
      return {reached, parts.mid(i).join(QLatin1Char('/')), error};
    }
    reached = next;
  }
  return {folder, QString(), 0};
}

// A folder the system reaches, spelled clean when the cleaned text names the same folder, and as
// the system finds it when it does not (a ".." after a linked folder).
QString CleanReachedFolder(const QString& folder) {
  if (folder.isEmpty()) return QString();
  const QString cleaned = QDir::cleanPath(folder);
  const std::optional<QString> system = SystemFolder(folder);
  if (!system || system == SystemFolder(cleaned)) return cleaned;
  return *system;
}

}  // namespace

QString CleanFilePath(const QString& path) {
  if (path.isEmpty()) return path;
  const QString name = NamePart(path);
  // A path that names a folder ("a/b/..", "a/b/") is cleaned as a folder; any other, up to its name.
  const bool namesFolder = name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..");
  const QString folder = namesFolder ? path : (path.contains(QLatin1Char('/')) ? FolderPart(path) : QString());
  const FolderReach reach = ReachOf(folder);
  // Past the first folder the system does not reach, the text stays as typed: a ".." there would
  // otherwise be cleaned away into a folder that may well exist while the path names none.
  QString clean = CleanReachedFolder(reach.Reached);
  QString tail = reach.Rest;
  if (!namesFolder) tail = tail.isEmpty() ? name : InFolder(tail, name);
  if (clean == QLatin1String(".") && !tail.isEmpty()) clean.clear();
  if (clean.isEmpty()) return tail;
  return tail.isEmpty() ? clean : InFolder(clean, tail);
}

QString MissingFolderOf(const QString& path) {
  if (path.isEmpty()) return QString();
  const FolderReach reach = ReachOf(FolderPart(Absolute(path)));
  if (reach.Rest.isEmpty() || reach.Stop != ENOENT) return QString();
  const std::optional<QString> reached = SystemFolder(reach.Reached);
  return InFolder(reached ? *reached : reach.Reached, reach.Rest.section(QLatin1Char('/'), 0, 0));
}

QString ChannelFilePath(const QString& dataPath) { return DataFilePathsOf(dataPath).Channels; }

QString TestDataFilePath(const QString& dataPath) { return DataFilePathsOf(dataPath).Test; }

QString WithDataExtension(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  if (name.isEmpty()) return path;
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  // A leading dot marks a hidden file, not an extension.
  if (dot > 0 && dot < name.size() - 1) return path;
  return path + (dot == name.size() - 1 && dot > 0 ? QStringLiteral("dat") : QStringLiteral(".dat"));
}

bool SameFilePath(const QString& a, const QString& b) {
  if (a.isEmpty() || b.isEmpty()) return false;
  struct stat sa {};
  struct stat sb {};
  // Two files that exist are the same when they are one file on one device: another spelling,
  // a link or a second name of the same file.
  if (::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0) {
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  }
  const QString reached = ReachedFilePath(a);
  return !reached.isEmpty() && reached == ReachedFilePath(b);
}

bool DataFilePaths::Holds(const QString& path) const {
  return SameFilePath(Record, path) || SameFilePath(Channels, path) || SameFilePath(Test, path);
}

DataFilePaths DataFilePathsOf(const QString& dataPath) {
  // Resolved once, so the three files are beside one file even while a link changes.
  const QString record = ReachedFilePath(dataPath);
  if (record.isEmpty()) return {};
  const auto companion = [&](const QString& ending) {
    const QString named = CompanionPath(record, ending);
    return named.isEmpty() ? named : ReachedFilePath(named);
  };
  return {record, companion(QStringLiteral("fre")), companion(QStringLiteral(".ted"))};
}

bool IsInDataFileSet(const QString& dataPath, const QString& path) {
  return SameFilePath(dataPath, path) || DataFilePathsOf(dataPath).Holds(path);
}

QString FindShippedFile(const QStringList& folders, const QString& relativePath) {
  for (const QString& folder : folders) {
    const QString path = QDir(folder).filePath(relativePath);
    if (QFileInfo(path).isFile()) return path;
  }
  return QString();
}
