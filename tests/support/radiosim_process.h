#pragma once
// The radiosim program as a separate process on a pseudo-terminal, for tests and benchmarks that
// go through the real serial port adapter.

#include "support/built_program.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

class RadioSimProcess {
 public:
  static QString ProgramPath() { return QString::fromLocal8Bit(BuiltProgram::Radiosim); }

  ~RadioSimProcess() { Stop(); }

  // Starts it; returns the device path it prints, "" when it did not start (the test then fails
  // naming the program when it is not built, or saying why it did not start).
  QString Start(const QStringList& args) {
    if (!IsBuilt(BuiltProgram::Radiosim)) {
      ADD_FAILURE() << IsBuilt(BuiltProgram::Radiosim).message();
      return QString();
    }
    proc_.start(ProgramPath(), args);
    if (!proc_.waitForStarted(5000)) {
      ADD_FAILURE() << BuiltProgram::Radiosim << " did not start: " << proc_.errorString().toStdString();
      return QString();
    }
    QElapsedTimer t;
    t.start();
    while (!proc_.canReadLine() && t.elapsed() < 5000) proc_.waitForReadyRead(100);
    return QString::fromLocal8Bit(proc_.readLine().trimmed());
  }
  // Ends it (it saves its memory on the way out).
  bool Stop() {
    if (proc_.state() == QProcess::NotRunning) return true;
    proc_.terminate();
    if (proc_.waitForFinished(5000)) return proc_.exitCode() == 0;
    proc_.kill();
    proc_.waitForFinished(2000);
    return false;
  }

 private:
  QProcess proc_;
};
