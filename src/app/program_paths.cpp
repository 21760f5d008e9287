#include "app/program_paths.h"

#include "storage/safe_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

ProgramPaths::ProgramPaths(QString userDir, QStringList programDirs)
    : userDir_(std::move(userDir)), programDirs_(std::move(programDirs)) {}

ProgramPaths ProgramPaths::FromEnvironment() {
  QString user = qEnvironmentVariable("TALDRIN_HOME");
  if (user.isEmpty()) user = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  const QString app = QCoreApplication::applicationDirPath();
  return ProgramPaths(user, {app, QDir::cleanPath(app + QStringLiteral("/../share/taldrin"))});
}

QString ProgramPaths::UserPath(const QString& name) const { return QDir(userDir_).filePath(name); }

QString ProgramPaths::ShippedPath(const QString& name) const {
  for (const QString& dir : programDirs_) {
    const QString path = QDir(dir).filePath(name);
    if (QFileInfo(path).isFile()) return path;
  }
  return QString();
}

QString ProgramPaths::ReadPath(const QString& name) const {
  const QString user = UserPath(name);
  if (!userDir_.isEmpty() && QFileInfo::exists(user)) return user;
  const QString shipped = ShippedPath(name);
  if (!shipped.isEmpty()) return shipped;
  return programDirs_.isEmpty() ? user : QDir(programDirs_.first()).filePath(name);
}

QString ProgramPaths::WritePath(const QString& name) const {
  const QString user = UserPath(name);
  if (!QFileInfo::exists(user)) {
    QDir().mkpath(QFileInfo(user).absolutePath());
    const QString shipped = ShippedPath(name);
    // Written as every file of the program (a link of the user's to a file not there yet stays a
    // link), with the permissions of a new file: an installed copy may be read-only, the user's
    // copy must not be.
    const std::optional<QByteArray> content = shipped.isEmpty() ? std::nullopt : ReadRegularFile(shipped);
    if (content) SaveWholeFile(user, *content);
  }
  return user;
}
