#pragma once
// A settings folder of the test program's own, set before the application object exists: what
// Qt's file dialogs remember between runs (last folder, history, view, in QtProject.conf) and
// the program's own settings are neither read from the user's folder nor written to it, where
// every other test program on the machine would share them.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

class OwnConfigHome {
 public:
  OwnConfigHome() {
    if (dir_.isValid()) qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.path()));
  }

 private:
  QTemporaryDir dir_;
};
