#pragma once
// Where the program's files are. Files it only reads (language files, templates, pictures, the
// test-mode marker) are looked up in the user folder first, so a user can override one, then
// beside the program. Files it writes (the setup file, Setting.ini, BatchFun.ini) live in the
// user folder; when one is missing there it is first seeded from the copy shipped beside the
// program. All names are relative with "/" ("language/english.ini").

#include <QString>
#include <QStringList>

class ProgramPaths {
 public:
  ProgramPaths(QString userDir, QStringList programDirs);

  // The user folder ($TALDRIN_HOME, else the per-user configuration folder) and the folders
  // beside the program (the program's own folder, then ../share/taldrin when installed).
  // Needs a QCoreApplication.
  static ProgramPaths FromEnvironment();

  const QString& UserDir() const { return userDir_; }
  const QStringList& ProgramDirs() const { return programDirs_; }

  // The file to read: the user's copy when it exists, else the first shipped one; when none
  // exists, the path beside the program (so a message can still name it).
  QString ReadPath(const QString& name) const;
  // The shipped copy beside the program; empty when there is none.
  QString ShippedPath(const QString& name) const;
  // The user's copy, to write (or read and write). Its folder is created, and when the file is
  // missing the shipped copy, if any, is copied there first.
  QString WritePath(const QString& name) const;
  // The user's copy without creating or seeding anything.
  QString UserPath(const QString& name) const;

 private:
  QString userDir_;
  QStringList programDirs_;
};
