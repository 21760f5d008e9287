#include "storage/save_turn.h"

#include "storage/file_names.h"
#include "storage/retried_call.h"
#include "storage/safe_files.h"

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

// Whether the regular file open at `fd` is a lock file of the program: it holds the signature, or
// nothing at all (a power cut may lose the bytes of a file just made). A longer file is not read.
// A read that fails says nothing of whose the file is: `error` is the system's reason.
enum class Signed { Ours, NotOurs, Unread };
Signed HoldsSignature(int fd, const struct stat& st, int* error) {
  const QByteArray& signature = SaveTurn::Signature();
  if (st.st_size == 0) return Signed::Ours;
  if (st.st_size != signature.size()) return Signed::NotOurs;
  QByteArray bytes(signature.size(), '\0');
  const ssize_t got = Retried([&] { return ::pread(fd, bytes.data(), static_cast<std::size_t>(bytes.size()), 0); });
  if (got < 0) {
    *error = errno;
    return Signed::Unread;
  }
  return got == signature.size() && bytes == signature ? Signed::Ours : Signed::NotOurs;
}

// Whether the system's reason for a lock file that could not be made means that no program makes
// one there: a folder that takes no new file (a save there can make no new copy either, and fails
// on its own), or a path that leaves no room for the lock file's name.
bool NoLockFileHere(int error) { return error == EACCES || error == EPERM || error == EROFS || error == ENAMETOOLONG; }

// A save that waits keeps the window of its thread live: what the window system and the timers
// ask for is done between two looks, but not the user's input, so no command (another save
// among them) starts inside the wait. A wait inside that (a timer's own save) only sleeps.
thread_local bool waitingWithEvents = false;

}  // namespace

void SaveTurn::PauseBetweenLooks() {
  const QCoreApplication* app = QCoreApplication::instance();
  if (!waitingWithEvents && app && QThread::currentThread() == app->thread()) {
    waitingWithEvents = true;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    waitingWithEvents = false;
  }
  std::this_thread::sleep_for(PollEvery);
}

const QByteArray& SaveTurn::Signature() {
  static const QByteArray signature = QByteArrayLiteral("Taldrin save lock\n");
  return signature;
}

QString SaveTurn::LockPath(const QString& recordPath) {
  return HiddenBeside(recordPath, QStringLiteral("taldrin-lock"));
}

bool SaveTurn::Take(const QString& recordPath, FileFailure* failure, Purpose purpose) {
  Release();
  noLocks_ = false;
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
    int error = 0;
    switch (TryOnce(lockName, purpose, waitingOn, &inTheWay, &error)) {
      case Step::Held:
      case Step::WithoutLock: return done(true);
      case Step::NoLocks: noLocks_ = true; return done(true);
      case Step::Failed: return done(FailWithErrno(failure, error, false, lockPath));
      case Step::NotMade: return done(FailWithErrno(failure, error, true, lockPath));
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

SaveTurn::Step SaveTurn::TryOnce(const QByteArray& lockName, Purpose purpose, int& waitingOn, FileFault* inTheWay,
                                 int* error) {
  int fd = std::exchange(waitingOn, -1);
  struct stat opened {};
  if (fd < 0) {
    // The one look at the program's own names: never followed, and only a small regular file is
    // opened, as the very file looked at.
    NameLook look(lockName, Signature().size());
    switch (look.Kind()) {
      // No lock file: this save makes one. A look that fails (a disk error, a folder that may
      // not be looked into, a path too long) says nothing of another save: the system's reason.
      case NameKind::Nothing: return Create(lockName, purpose, error);
      case NameKind::Unknown: *error = look.Error(); return Step::Failed;
      case NameKind::RegularFile: break;
      default: *inTheWay = InTheWayFault(OwnName::Lock, look.Kind()); return Step::InTheWay;
    }
    if (look.Stat().st_size > Signature().size()) {
      *inTheWay = FileFault::LockNotOurs;
      return Step::InTheWay;
    }
    if (look.Descriptor() < 0) {
      if (look.Replaced()) return Step::Retry;
      switch (look.Error()) {
        case ENOENT:
        case ELOOP: return Step::Retry;  // taken away or replaced since it was looked at
        // A lock file that may not be opened (no permission, no descriptor left, a disk error)
        // may be another save's all the same: the save stops with the system's reason.
        default: *error = look.Error(); return Step::Failed;
      }
    }
    opened = look.Stat();
    switch (HoldsSignature(look.Descriptor(), opened, error)) {
      case Signed::Ours: break;
      case Signed::NotOurs: *inTheWay = FileFault::LockNotOurs; return Step::InTheWay;
      // The program's lock file that cannot be read is named with the system's reason, never
      // taken for a file of the user's.
      case Signed::Unread: return Step::Failed;
    }
    fd = look.TakeDescriptor();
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
    step = Step::NoLocks;  // a disk without locks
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
// sees it unlocked or without its signature. Through the one writer, at the lock's name itself:
// the temporary beside it is locked by its writer from the start (so a save killed at any moment
// leaves nothing but files that are free, and the next save of the set sweeps the temporary),
// and it is named only where nothing has the name. A lock file that could not be made for an error
// stops a save with the system's reason (`error`); only a folder that takes no new file lets it
// go on, to fail on its own (and a path with no room for the lock's name), and a read goes on
// whatever the reason.
SaveTurn::Step SaveTurn::Create(const QByteArray& lockName, Purpose purpose, int* error) {
  const auto notMade = [&](int why) {
    if (purpose == Purpose::Reading || NoLockFileHere(why)) return Step::WithoutLock;
    *error = why;
    return Step::NotMade;
  };
  StagedWrite file(QFile::decodeName(lockName), QLatin1String(StagedWrite::PlainInfix), StagedWrite::Reach::NameItself);
  FileFailure failed;
  if (!file.Open(&failed)) return notMade(failed.SystemError != 0 ? failed.SystemError : EIO);
  ::fchmod(file.Descriptor(), 0444);
  // Its bytes matter less than the time an fsync takes: an empty lock file counts as the program's.
  if (!file.Write(Signature(), &failed, false)) return notMade(failed.SystemError != 0 ? failed.SystemError : EIO);
  // A new file nobody else has seen is locked at once, unless the disk has no locks.
  if (Retried([&] { return ::flock(file.Descriptor(), LOCK_EX | LOCK_NB); }) != 0) return Step::NoLocks;
  const int named = file.CommitWithoutReplacing();
  if (named == EEXIST) return Step::Retry;
  if (named != 0) return notMade(named);
  fd_ = file.TakeDescriptor();
  lockName_ = lockName;
  return Step::Held;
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
