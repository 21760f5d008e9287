// The save lock's guards, each where it matters: what is at the lock's name is looked at before it
// is opened, and opened only when it is a small regular file; a name that changes between the look
// and the open is never followed and never held; a lock file the program may not read is named
// with the system's reason; a lock file is whole and locked before it has its name; a lock file removed while waited
// on is not held beside its successor; letting go removes only the file held. Real files, real
// links, real other processes.

#include "storage/save_turn.h"
#include "support/child_process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class SaveLockGuards : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return dir.filePath(name); }
  static QByteArray Name(const QString& path) { return QFile::encodeName(path); }
  static bool Write(const QString& path, const QByteArray& bytes, mode_t mode = 0644) {
    const int fd = ::open(Name(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return false;
    const bool ok = ::write(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && ok;
  }
  static ino_t Inode(const QString& path) {
    struct stat st {};
    return ::lstat(Name(path).constData(), &st) == 0 ? st.st_ino : 0;
  }

  QTemporaryDir dir;
  const QString data = Path(QStringLiteral("radio.dat"));
  const QString lock = SaveTurn::LockPath(data);
};

// Counts the opens of the files and folders it watches.
class OpenWatch {
 public:
  OpenWatch() : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
  ~OpenWatch() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenWatch(const OpenWatch&) = delete;
  OpenWatch& operator=(const OpenWatch&) = delete;
  bool Watch(const QString& path) { return fd_ >= 0 && ::inotify_add_watch(fd_, QFile::encodeName(path).constData(), IN_OPEN) >= 0; }
  // The opens since the last call.
  int Opens() {
    alignas(inotify_event) char buffer[4096];
    int opens = 0;
    for (;;) {
      const ssize_t n = ::read(fd_, buffer, sizeof buffer);
      if (n <= 0) return opens;
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if ((event->mask & IN_OPEN) != 0 && event->len == 0) ++opens;  // the watched one itself
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
  }

 private:
  int fd_;
};

// What is at the lock's name is looked at, not opened, unless it is a small regular file: a file
// longer than a lock file, a pipe, a folder or whatever a link leads to is never opened, and the
// turn is refused naming it.
TEST_F(SaveLockGuards, NothingButASmallRegularFileAtTheLocksNameIsOpened) {
  const QString target = Path(QStringLiteral("target.txt"));
  ASSERT_TRUE(Write(target, SaveTurn::Signature()));
  const struct Case {
    const char* what;
    std::function<bool(const QByteArray&)> make;
    FileFault fault;
    bool watchTarget;  // the opens of the link's target, not of the name
  } cases[] = {
      {"a file one byte longer than a lock file",
       [](const QByteArray& p) { return Write(QFile::decodeName(p), SaveTurn::Signature() + 'x'); }, FileFault::LockNotOurs,
       false},
      {"a 1 GB file",
       [](const QByteArray& p) {
         const int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
         const bool ok = fd >= 0 && ::ftruncate(fd, off_t{1} << 30) == 0;
         return fd >= 0 && ::close(fd) == 0 && ok;
       },
       FileFault::LockNotOurs, false},
      {"a FIFO", [](const QByteArray& p) { return ::mkfifo(p.constData(), 0644) == 0; }, FileFault::LockIsSpecial, false},
      {"a folder", [](const QByteArray& p) { return ::mkdir(p.constData(), 0755) == 0; }, FileFault::LockIsFolder, false},
      {"a link to a lock file", [&target](const QByteArray& p) { return ::symlink(Name(target).constData(), p.constData()) == 0; },
       FileFault::LockIsLink, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.make(Name(lock)));
    OpenWatch watch;
    ASSERT_TRUE(watch.Watch(c.watchTarget ? target : lock));
    SaveTurn turn;
    FileFailure failure;
    EXPECT_FALSE(turn.Take(data, &failure));
    FileFailure expected{c.fault, data};
    expected.Lock = lock;
    EXPECT_EQ(failure, expected);
    EXPECT_EQ(watch.Opens(), 0) << "opened";
    ASSERT_TRUE(QFile::remove(lock) || QDir().rmdir(lock));
  }
}

// A lock file the program may not read may be another save's all the same: the turn is refused
// naming the lock and the system's reason (never "a file this program did not make ...; move it
// away"), and it stays.
TEST_F(SaveLockGuards, ALockFileTheProgramMayNotReadIsNamedWithTheReason) {
  ASSERT_TRUE(Write(lock, SaveTurn::Signature(), 0));
  const int result = RunInChild([&] {
    if (!DropPermissionOverride()) return 9;
    SaveTurn turn;
    FileFailure failure;
    if (turn.Take(data, &failure)) return 1;
    return failure == FileFailure{FileFault::NoPermission, lock} && failure.SystemError == EACCES ? 0 : 2;
  });
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(QFileInfo::exists(lock));
}

// Another program sees the lock file only whole and locked: from its first moment at its name it
// holds the signature and cannot be locked again.
TEST_F(SaveLockGuards, ALockFileIsWholeAndLockedOnceItHasItsName) {
  SaveTurn turn;
  ASSERT_TRUE(turn.Take(data, nullptr));
  ASSERT_TRUE(turn.Held());
  const int result = RunInChild([&] {
    const int fd = ::open(Name(lock).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return 1;
    QByteArray bytes(64, '\0');
    const ssize_t n = ::read(fd, bytes.data(), static_cast<std::size_t>(bytes.size()));
    if (n < 0 || bytes.left(n) != SaveTurn::Signature()) return 2;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return 3;
    return 0;
  });
  EXPECT_EQ(result, 0);
}

// Letting go removes the lock file only while the name still reaches the file held: a file put
// at the name meanwhile stays, and a name removed meanwhile is not made again.
TEST_F(SaveLockGuards, LettingGoRemovesOnlyTheFileHeld) {
  const QString users = Path(QStringLiteral("users.txt"));
  ASSERT_TRUE(Write(users, "my notes\n"));
  const ino_t usersInode = Inode(users);
  {
    SaveTurn turn;
    ASSERT_TRUE(turn.Take(data, nullptr));
    ASSERT_EQ(::rename(Name(users).constData(), Name(lock).constData()), 0);
    turn.Release();
    EXPECT_FALSE(turn.Held());
  }
  EXPECT_EQ(Inode(lock), usersInode) << "the file put at the lock's name was removed";
  ASSERT_TRUE(QFile::remove(lock));
  {
    SaveTurn turn;
    ASSERT_TRUE(turn.Take(data, nullptr));
    ASSERT_TRUE(QFile::remove(lock));
    turn.Release();
  }
  EXPECT_FALSE(QFileInfo::exists(lock));
}

// Another process swaps the lock's name as fast as it can between a free lock file and, in turn, a
// link to a file and a FIFO: whatever the name held when it was looked at, the file the program
// opens is never what a link leads to, and the file it holds is never the FIFO.
TEST_F(SaveLockGuards, ANameSwappedBetweenTheLookAndTheOpenIsNeverFollowedNorHeld) {
  const QString target = Path(QStringLiteral("target.txt"));
  const QString freeLock = Path(QStringLiteral("free-lock"));
  const QString fifo = Path(QStringLiteral("fifo"));
  ASSERT_TRUE(Write(target, {}));
  ASSERT_TRUE(Write(freeLock, SaveTurn::Signature(), 0444));
  ASSERT_EQ(::mkfifo(Name(fifo).constData(), 0644), 0);
  const ino_t fifoInode = Inode(fifo);
  OpenWatch watch;
  ASSERT_TRUE(watch.Watch(target));

  const pid_t swapper = StartChild(
      [&] {
        const QByteArray lockName = Name(lock);
        const QByteArray step = Name(Path(QStringLiteral("step")));
        const QByteArray freeName = Name(freeLock);
        const QByteArray fifoName = Name(fifo);
        const QByteArray targetName = Name(target);
        for (unsigned round = 0;; ++round) {
          ::unlink(step.constData());
          if (::link(freeName.constData(), step.constData()) == 0) ::rename(step.constData(), lockName.constData());
          ::unlink(step.constData());
          const bool linked = round % 2 == 0 ? ::symlink(targetName.constData(), step.constData()) == 0
                                              : ::link(fifoName.constData(), step.constData()) == 0;
          if (linked) ::rename(step.constData(), lockName.constData());
        }
        return 0;
      },
      30);
  ASSERT_GT(swapper, 0);
  int held = 0;
  int fifoHeld = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (std::chrono::steady_clock::now() < end) {
    SaveTurn turn;
    if (turn.Take(data, nullptr) && turn.Held()) {
      ++held;
      for (const QString& fd : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        struct stat st {};
        if (::fstat(fd.toInt(), &st) == 0 && S_ISFIFO(st.st_mode) && st.st_ino == fifoInode) ++fifoHeld;
      }
    }
  }
  ::kill(swapper, SIGKILL);
  WaitForChild(swapper);
  EXPECT_GT(held, 0) << "the swap never left the free lock file at the name";
  EXPECT_EQ(fifoHeld, 0) << "the FIFO put at the name after the look was held as the lock";
  EXPECT_EQ(watch.Opens(), 0) << "a link put at the name after the look was followed";
}

// Whether the process `pid` has the file `path` open.
bool HasOpen(pid_t pid, const QString& path) {
  const QString folder = QStringLiteral("/proc/%1/fd/").arg(pid);
  const QByteArray name = QFile::encodeName(path);
  for (const QString& fd : QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
    char target[4096];
    const ssize_t n = ::readlink(QFile::encodeName(folder + fd).constData(), target, sizeof target);
    if (n > 0 && QByteArray(target, n) == name) return true;
  }
  return false;
}

// A program waits on a lock file; its holder lets go (removing it) and at once another save makes
// a lock file of its own at the name. The waiting program then locks the removed file, finds the
// name reaching another file and waits on that one: the turn is never held by the two at once.
TEST_F(SaveLockGuards, ALockFileRemovedWhileWaitedOnIsNotHeldBesideItsSuccessor) {
  int go[2];
  int report[2];
  ASSERT_EQ(::pipe(go), 0);
  ASSERT_EQ(::pipe(report), 0);
  // Started before this process takes the turn: a child forked while it is held would hold it too.
  const pid_t waiter = StartChild(
      [&] {
        ::close(go[1]);
        ::close(report[0]);
        char c = 0;
        while (::read(go[0], &c, 1) < 0 && errno == EINTR) {
        }
        SaveTurn turn;
        const char held = turn.Take(data, nullptr) && turn.Held() ? 'H' : 'F';
        if (::write(report[1], &held, 1) != 1) return 2;
        // Keeps what it holds until the parent has looked.
        while (::read(go[0], &c, 1) < 0 && errno == EINTR) {
        }
        return 0;
      },
      30);
  ::close(go[0]);
  ::close(report[1]);
  auto first = std::make_unique<SaveTurn>();
  ASSERT_TRUE(first->Take(data, nullptr));
  const char start = 's';
  ASSERT_EQ(::write(go[1], &start, 1), 1);
  for (int look = 0; look < 2000 && !HasOpen(waiter, lock); ++look) ::usleep(1000);
  ASSERT_TRUE(HasOpen(waiter, lock));
  first.reset();
  SaveTurn successor;
  const bool successorHeld = successor.Take(data, nullptr) && successor.Held();
  char waiterReport = 0;
  while (::read(report[0], &waiterReport, 1) < 0 && errno == EINTR) {
  }
  EXPECT_FALSE(successorHeld && waiterReport == 'H') << "two programs hold the turn";
  EXPECT_TRUE(successorHeld || waiterReport == 'H') << "nobody holds the turn";
  ::close(go[1]);
  ::close(report[0]);
  EXPECT_EQ(WaitForChild(waiter).ExitCode, 0);
}

}  // namespace
