#pragma once
// A pseudo-terminal for tests that need a real character device to name as a serial port: its
// device path is there while the object lives.

#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

class PseudoTerminal {
 public:
  PseudoTerminal() : master_(posix_openpt(O_RDWR | O_NOCTTY)) {
    if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0) {
      const char* name = ptsname(master_);
      if (name != nullptr) path_ = QString::fromLocal8Bit(name);
    }
  }
  ~PseudoTerminal() {
    if (master_ >= 0) close(master_);
  }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  // "/dev/pts/N"; "" when none could be opened.
  const QString& Path() const { return path_; }
  // Sends bytes to whoever has the device open, as a radio would.
  bool Send(const QByteArray& bytes) const {
    return master_ >= 0 && write(master_, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
  }

 private:
  int master_;
  QString path_;
};
