#include "app/program_paths.h"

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
    // An installed copy may be read-only; the user's copy must not be.
    if (!shipped.isEmpty() && QFile::copy(shipped, user)) {
      QFile::setPermissions(user, QFile::permissions(user) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    }
  }
  return user;
}
