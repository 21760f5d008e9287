#include "app/save_turn.h"

#include "app/file_names.h"
#include "app/retried_call.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How often a waiting save looks whether the turn is free; the window paints in between.
constexpr std::chrono::milliseconds PollEvery{20};

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// What a name taken by something other than a lock file of the program holds.
FileFault InTheWayFault(mode_t mode) {
  if (S_ISDIR(mode)) return FileFault::LockIsFolder;
  if (S_ISLNK(mode)) return FileFault::LockIsLink;
  if (S_ISREG(mode)) return FileFault::LockNotOurs;
  return FileFault::LockIsSpecial;
}

// Whether the regular file open at `fd` is a lock file of the program: it holds the signature, or
// nothing at all (a power cut may lose the bytes of a file just made). A longer file is not read.
bool HoldsSignature(int fd, const struct stat& st) {
  const QByteArray& signature = SaveTurn::Signature();
  if (st.st_size == 0) return true;
  if (st.st_size != signature.size()) return false;
  QByteArray bytes(signature.size(), '\0');
  const ssize_t got = Retried([&] { return ::pread(fd, bytes.data(), static_cast<std::size_t>(bytes.size()), 0); });
  return got == signature.size() && bytes == signature;
}

bool WriteAll(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = Retried(
        [&] { return ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done)); });
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

// A save that waits keeps the window of its thread live: what the window system and the timers
// ask for is done between two looks, but not the user's input, so no command (another save
// among them) starts inside the wait. A wait inside that (a timer's own save) only sleeps.
thread_local bool waitingWithEvents = false;

void PauseBetweenLooks() {
  const QCoreApplication* app = QCoreApplication::instance();
  if (!waitingWithEvents && app && QThread::currentThread() == app->thread()) {
    waitingWithEvents = true;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    waitingWithEvents = false;
  }
  std::this_thread::sleep_for(PollEvery);
}

// Gives the open file `fd` the name `lockName` unless something has it already: 0, or errno.
int LinkOpenFile(int fd, const QByteArray& lockName) {
  char self[32];
  std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
  return ::linkat(AT_FDCWD, self, AT_FDCWD, lockName.constData(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// Gives the file `tempName` the name `lockName` unless something has it already (a hard link,
// or, on a disk without them, a rename that replaces nothing): 0, or errno.
int LinkNamedFile(const QByteArray& tempName, const QByteArray& lockName) {
  if (::link(tempName.constData(), lockName.constData()) == 0) return 0;
  if (errno == EEXIST) return EEXIST;
  if (::renameat2(AT_FDCWD, tempName.constData(), AT_FDCWD, lockName.constData(), RENAME_NOREPLACE) == 0) return 0;
  return errno;
}

}  // namespace

const QByteArray& SaveTurn::Signature() {
  static const QByteArray signature = QByteArrayLiteral("Taldrin save lock\n");
  return signature;
}

QString SaveTurn::LockPath(const QString& recordPath) {
  return HiddenBeside(recordPath, QStringLiteral("taldrin-lock"));
}

bool SaveTurn::Take(const QString& recordPath, FileFailure* failure) {
  Release();
  const QString lockPath = LockPath(recordPath);
  const QByteArray lockName = QFile::encodeName(lockPath);
  const QDeadlineTimer deadline(Wait);
  int waitingOn = -1;  // the lock file another program holds, kept open while this one waits
  const auto done = [&](bool ok) {
    if (waitingOn >= 0) ::close(waitingOn);
    return ok;
  };
  for (;;) {
    FileFault inTheWay = FileFault::None;
    switch (TryOnce(lockName, waitingOn, &inTheWay)) {
      case Step::Held:
      case Step::WithoutLock: return done(true);
      case Step::InTheWay:
        if (failure) {
          *failure = FileFailure{inTheWay, recordPath};
          failure->Lock = lockPath;
        }
        return done(false);
      case Step::Busy:
        if (deadline.hasExpired()) return done(Fail(failure, FileFault::BeingSaved, recordPath));
        PauseBetweenLooks();
        break;
      case Step::Retry:
        if (deadline.hasExpired()) return done(Fail(failure, FileFault::BeingSaved, recordPath));
        break;
    }
  }
}

SaveTurn::Step SaveTurn::TryOnce(const QByteArray& lockName, int& waitingOn, FileFault* inTheWay) {
  int fd = std::exchange(waitingOn, -1);
  struct stat opened {};
  if (fd < 0) {
    struct stat named {};
    if (::lstat(lockName.constData(), &named) != 0) {
      // No lock file: this save makes one. A folder that cannot be looked into, or a name too
      // long for the disk, takes none.
      return errno == ENOENT ? Create(lockName) : Step::WithoutLock;
    }
    if (!S_ISREG(named.st_mode) || named.st_size > Signature().size()) {
      *inTheWay = InTheWayFault(named.st_mode);
      return Step::InTheWay;
    }
    fd = Retried([&] {
      return ::open(lockName.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    });
    if (fd < 0) {
      switch (errno) {
        case ENOENT:
        case ELOOP: return Step::Retry;  // taken away or replaced since it was looked at
        case EACCES:
        case EPERM:  // the program's lock files may be read by all
          *inTheWay = FileFault::LockNotOurs;
          return Step::InTheWay;
        default: return Step::WithoutLock;
      }
    }
    Step step = Step::Held;
    if (::fstat(fd, &opened) != 0 || !SameFile(named, opened)) {
      step = Step::Retry;
    } else if (!HoldsSignature(fd, opened)) {
      *inTheWay = FileFault::LockNotOurs;
      step = Step::InTheWay;
    }
    if (step != Step::Held) {
      ::close(fd);
      return step;
    }
  } else if (::fstat(fd, &opened) != 0) {
    ::close(fd);
    return Step::Retry;
  }

  Step step = Step::Held;
  struct stat named {};
  if (Retried([&] { return ::flock(fd, LOCK_EX | LOCK_NB); }) != 0) {
    if (errno == EWOULDBLOCK) {
      waitingOn = fd;  // looked at again after a pause
      return Step::Busy;
    }
    step = Step::WithoutLock;
  } else if (::lstat(lockName.constData(), &named) != 0 || !SameFile(named, opened)) {
    // The save that held it removed it as it let go; the name is another file's now, or free.
    step = Step::Retry;
  }
  if (step != Step::Held) {
    ::close(fd);
    return step;
  }
  fd_ = fd;
  lockName_ = lockName;
  return step;
}

// Makes a lock file, already locked, and only then gives it the name: no other program ever
// sees it unlocked or without its signature. An unnamed file is made where the disk allows it,
// so a save killed at any moment leaves nothing but a lock file that is free; elsewhere a
// named temporary is made beside it and renamed or linked.
SaveTurn::Step SaveTurn::Create(const QByteArray& lockName) {
  const auto prepared = [](int fd) {
    ::fchmod(fd, 0444);
    return WriteAll(fd, Signature()) && Retried([&] { return ::flock(fd, LOCK_EX | LOCK_NB); }) == 0;
  };
  const auto held = [&](int fd) {
    fd_ = fd;
    lockName_ = lockName;
    return Step::Held;
  };

  int fd = Retried([&] { return ::open(QFile::encodeName(FolderPart(QFile::decodeName(lockName))).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0444); });
  if (fd >= 0) {
    if (!prepared(fd)) {
      ::close(fd);
      return Step::WithoutLock;
    }
    const int error = LinkOpenFile(fd, lockName);
    if (error == 0) return held(fd);
    ::close(fd);
    if (error == EEXIST) return Step::Retry;
    if (error == EACCES || error == EROFS || error == ENOSPC || error == EDQUOT) return Step::WithoutLock;
  }

  QByteArray tempName = lockName + QByteArrayLiteral(".XXXXXX");
  fd = Retried([&] { return ::mkostemp(tempName.data(), O_CLOEXEC); });
  if (fd < 0) return Step::WithoutLock;  // a folder that takes no new file
  int error = prepared(fd) ? LinkNamedFile(tempName, lockName) : EIO;
  ::unlink(tempName.constData());  // gone already when it was renamed
  if (error == 0) return held(fd);
  ::close(fd);
  return error == EEXIST ? Step::Retry : Step::WithoutLock;
}

void SaveTurn::Release() {
  if (fd_ < 0) return;
  // Removed while still held, and only when the name is still this lock file: a save that
  // waits for it then finds the name free or another save's, never a file it may take beside
  // one that is held.
  struct stat opened {};
  struct stat named {};
  if (::fstat(fd_, &opened) == 0 && ::lstat(lockName_.constData(), &named) == 0 && SameFile(opened, named)) {
    ::unlink(lockName_.constData());
  }
  ::close(fd_);
  fd_ = -1;
  lockName_.clear();
}
