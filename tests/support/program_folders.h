#pragma once
// A program folder and a user folder in a fresh temporary directory, the program folder holding
// copies of the shipped language, setup and picture files, for tests of code that finds files
// through ProgramPaths.

#include "app/program_paths.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

class ProgramFolders {
 public:
  ProgramFolders() {
    QDir(dir_.path()).mkpath(QStringLiteral("prog/language"));
    QDir(dir_.path()).mkpath(QStringLiteral("user"));
    for (const char* name : {"language/english.ini", "language/chinese.ini", "language/mysetup.ini"}) {
      QFile::copy(QStringLiteral(TALDRIN_SOURCE_DIR "/") + QLatin1String(name), Prog(QLatin1String(name)));
    }
    for (const char* name : {"StartE.jpg", "StartC.jpg"}) {
      QFile::copy(QStringLiteral(TALDRIN_SOURCE_DIR "/resources/beside/") + QLatin1String(name),
                  Prog(QLatin1String(name)));
    }
  }

  QString Prog(const QString& name = QString()) const { return dir_.filePath(QStringLiteral("prog/") + name); }
  QString User(const QString& name = QString()) const { return dir_.filePath(QStringLiteral("user/") + name); }
  ProgramPaths Paths() const { return ProgramPaths(User(), {Prog()}); }

  static QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static bool WriteAll(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
  }

 private:
  QTemporaryDir dir_;
};
