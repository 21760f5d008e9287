#pragma once
// What lies at a path, as far as a save must leave it alone: its kind, inode, size and time, the
// target of a link and the bytes of a small regular file. Two looks compare equal when nothing
// there was touched.

#include "support/config_fixture.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

struct Found {
  bool Exists = false;
  mode_t Mode = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  long long ModifiedNs = 0;
  QByteArray Target;
  QByteArray Bytes;
  bool operator==(const Found&) const = default;
};

inline Found Look(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat st {};
  Found found;
  if (::lstat(name.constData(), &st) != 0) return found;
  found = Found{true, st.st_mode, st.st_ino, st.st_size, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec, {}, {}};
  if (S_ISLNK(st.st_mode)) {
    char target[4096];
    const ssize_t n = ::readlink(name.constData(), target, sizeof target);
    if (n > 0) found.Target = QByteArray(target, n);
  }
  if (S_ISREG(st.st_mode) && st.st_size <= 4096) found.Bytes = ReadWholeFile(path);
  return found;
}
