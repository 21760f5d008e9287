// Whatever lies in the place of a data file's save lock, a save and an open end at once: in a save
// that goes through, or in a message that names what is in the way. Nothing there is read
// through, changed or removed unless it is a lock file of the program. Each save and open runs in
// a child process with a time limit, so one that would hang ends as a failure of its case.

#include "app/builtin_texts.h"
#include "app/data_files.h"
#include "app/lang_texts.h"
#include "storage/save_turn.h"
#include "support/child_process.h"
#include "support/config_fixture.h"
#include "support/lang_report_fixture.h"
#include "support/normal_channels.h"
#include "support/path_look.h"
#include "support/program_folders.h"
#include "support/saves_in_child.h"
#include "app/file_failure_text.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool WriteFileAged(const QByteArray& path, const QByteArray& bytes, time_t ageSeconds) {
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = ::write(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())) == bytes.size();
  if (ageSeconds > 0) {
    timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= ageSeconds;
    times[1] = times[0];
    ok = ::futimens(fd, times) == 0 && ok;
  }
  return ::close(fd) == 0 && ok;
}

bool MakeLargeFile(const QByteArray& path) {
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool ok = ::ftruncate(fd, off_t{1} << 30) == 0;  // 1 GB, no block of it written
  return ::close(fd) == 0 && ok;
}

const QByteArray UsersNotes = "my notes\n";  // shorter than a lock file of the program

struct InThePlace {
  const char* What;
  std::function<bool(const QByteArray& path)> Make;
};

const InThePlace Things[] = {
    {"a FIFO", [](const QByteArray& p) { return ::mkfifo(p.constData(), 0644) == 0; }},
    {"a link to /dev/zero", [](const QByteArray& p) { return ::symlink("/dev/zero", p.constData()) == 0; }},
    {"a 1 GB file", MakeLargeFile},
    {"a folder", [](const QByteArray& p) { return ::mkdir(p.constData(), 0755) == 0; }},
    {"a dangling link", [](const QByteArray& p) { return ::symlink("nothing/here", p.constData()) == 0; }},
    {"an empty file", [](const QByteArray& p) { return WriteFileAged(p, {}, 0); }},
    {"a user's file older than 30 s", [](const QByteArray& p) { return WriteFileAged(p, UsersNotes, 3600); }},
    {"a user's file just made", [](const QByteArray& p) { return WriteFileAged(p, UsersNotes, 0); }},
    {"a user's file as long as a lock file",
     [](const QByteArray& p) { return WriteFileAged(p, QByteArray(SaveTurn::Signature().size(), 'x'), 0); }},
    {"a lock file left by a killed save", [](const QByteArray& p) { return WriteFileAged(p, SaveTurn::Signature(), 600); }},
};

class SaveLock : public LangReportFixture {
 protected:
  using Outcome = SaveOpenOutcome;

  // Saves `data` as `path`, then opens `path`, in a child that may take 20 s at most.
  Outcome SaveAndOpen(ConfigData& data, const QString& path) {
    return SaveAndOpenInChild(data, path, notifier, langReport, Path("messages.txt"));
  }
};

// In the lock's own place, a user's file, a pipe, a device or anything that leads elsewhere stops
// the save and the open at once, says what it is and where, and stays as it was; a lock file of
// the program (or an empty one) is taken, and removed with the lock. In the place of the lock
// file of earlier versions (radio.dat.lock), a name a user may give, nothing stops a save.
TEST_F(SaveLock, WhateverLiesInTheLocksPlaceTheSaveAndTheOpenEndAtOnceAndLeaveIt) {
  const char* const lockName = ".radio.dat.taldrin-lock";
  const char* const kept = "%1: a file this program did not make is in the way of its save lock %2; move it away.";
  const struct Case {
    const char* Where;
    const char* What;
    const char* Message;  // nothing: the save and the open go through
    bool Removed;         // the save removes it with its lock
  } cases[] = {
      {lockName, "a FIFO", "%1: a pipe or a device is in the way of its save lock %2; move it away.", false},
      {lockName, "a link to /dev/zero", "%1: a symbolic link is in the way of its save lock %2; move it away.", false},
      {lockName, "a 1 GB file", kept, false},
      {lockName, "a folder", "%1: a folder is in the way of its save lock %2; move it away.", false},
      {lockName, "a dangling link", "%1: a symbolic link is in the way of its save lock %2; move it away.", false},
      {lockName, "an empty file", nullptr, true},
      {lockName, "a user's file older than 30 s", kept, false},
      {lockName, "a user's file just made", kept, false},
      {lockName, "a user's file as long as a lock file", kept, false},
      {lockName, "a lock file left by a killed save", nullptr, true},
      {"radio.dat.lock", "a FIFO", nullptr, false},
      {"radio.dat.lock", "a link to /dev/zero", nullptr, false},
      {"radio.dat.lock", "a 1 GB file", nullptr, false},
      {"radio.dat.lock", "a folder", nullptr, false},
      {"radio.dat.lock", "a dangling link", nullptr, false},
      {"radio.dat.lock", "an empty file", nullptr, false},
      {"radio.dat.lock", "a user's file older than 30 s", nullptr, false},
      {"radio.dat.lock", "a user's file just made", nullptr, false},
  };
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.What) + " as " + c.Where);
    const QString folder = QStringLiteral("case%1/").arg(++number);
    ASSERT_TRUE(QDir(dir.path()).mkdir(folder));
    const QString data = Path(folder + "radio.dat");
    const QString thing = Path(folder + QLatin1String(c.Where));
    ConfigFixture edited;
    SetChannelNumbers(*edited.cfg, {1});
    ASSERT_TRUE(SaveDataFileAs(*edited.cfg, data, report));
    const QByteArray oldData = ReadWholeFile(data);
    const QByteArray oldChannels = ReadWholeFile(Path(folder + "radio.fre"));
    const auto* make = std::find_if(std::begin(Things), std::end(Things),
                                    [&](const InThePlace& t) { return std::string(t.What) == c.What; });
    ASSERT_NE(make, std::end(Things));
    ASSERT_TRUE(make->Make(QFile::encodeName(thing)));
    const Found before = Look(thing);
    SetChannelNumbers(*edited.cfg, {1, 2});

    const Outcome outcome = SaveAndOpen(*edited.cfg, data);
    if (!outcome.End.Exited) {
      ADD_FAILURE() << "the save or the open hung (signal " << outcome.End.Signal << ")";
      continue;
    }
    QStringList left = QDir(Path(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (c.Message) {
      const QString line = QString::fromLatin1(c.Message).arg(data, thing);
      EXPECT_FALSE(outcome.Saved);
      EXPECT_FALSE(outcome.Opened);
      EXPECT_EQ(outcome.Messages, (QStringList{"file error.\n" + line, "file error.\n" + line}));
      EXPECT_EQ(ReadWholeFile(data), oldData);
      EXPECT_EQ(ReadWholeFile(Path(folder + "radio.fre")), oldChannels);
    } else {
      EXPECT_TRUE(outcome.Saved);
      EXPECT_TRUE(outcome.Opened);
      EXPECT_EQ(outcome.Messages.join(QStringLiteral("|")).toStdString(), "");
      EXPECT_NE(ReadWholeFile(Path(folder + "radio.fre")), oldChannels);
    }
    if (c.Removed) {
      EXPECT_FALSE(Look(thing).Exists);
    } else {
      EXPECT_EQ(Look(thing), before) << "what lay in the lock's place was changed";
      left.removeOne(QLatin1String(c.Where));
    }
    EXPECT_EQ(left, (QStringList{"radio.dat", "radio.fre"})) << "the save left a file behind";
    QDir(Path(folder)).removeRecursively();
  }
}

// A folder the user may read but not write to takes no lock file: a data file there opens
// without the lock, and a save there fails for its own reason, not for the lock's.
TEST_F(SaveLock, AFolderThatTakesNoLockFileIsOpenedWithoutIt) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
  const QString data = Path("locked/radio.dat");
  SetChannelNumbers(cfg, {1, 2});
  ASSERT_TRUE(SaveDataFileAs(cfg, data, report));
  ASSERT_TRUE(QFile::setPermissions(Path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  const int opened = RunInChild([&] {
    if (!DropPermissionOverride()) return 9;
    ConfigFixture other;
    if (!OpenDataFileAt(*other.cfg, other.rules, data, langReport, nullptr)) return 1;
    return other.cfg->RadioData.NormalCHCount == 2 && notifier.shown.empty() ? 0 : 2;
  });
  ASSERT_TRUE(QFile::setPermissions(Path("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(QDir(Path("locked")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            (QStringList{"radio.dat", "radio.fre"}));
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

// A save lets go of its turn while another waits for it: the lock file it removes as it lets go
// may already be open in the waiting program, which then finds the name free, makes a lock file
// of its own and holds that one. The turn is then held by the waiting program alone: a third
// save waits for it and fails.
TEST_F(SaveLock, ATurnLetGoWhileAnotherWaitsPassesToThatOneAlone) {
  const QString data = Path("radio.dat");
  const QString lock = SaveTurn::LockPath(data);
  // The waiting program is started before this one takes the turn: a child started while it is
  // held would hold it too.
  int go[2];
  int held[2];
  int line[2];
  ASSERT_EQ(::pipe(go), 0);
  ASSERT_EQ(::pipe(held), 0);
  ASSERT_EQ(::pipe(line), 0);
  const pid_t waiter = StartChild(
      [&] {
        ::close(go[1]);
        ::close(held[0]);
        ::close(line[1]);
        char c = 0;
        while (::read(go[0], &c, 1) < 0 && errno == EINTR) {
        }
        SaveTurn turn;
        if (!turn.Take(data, nullptr) || !turn.Held()) return 1;
        ::close(held[1]);
        while (::read(line[0], &c, 1) < 0 && errno == EINTR) {
        }
        return 0;
      },
      60);
  ::close(go[0]);
  ::close(held[1]);
  ::close(line[0]);
  auto first = std::make_unique<SaveTurn>();
  EXPECT_TRUE(first->Take(data, nullptr));
  EXPECT_TRUE(first->Held());
  ::close(go[1]);
  // Lets go only once the waiting program has the lock file open.
  for (int look = 0; look < 2000 && !HasOpen(waiter, lock); ++look) ::usleep(1000);
  EXPECT_TRUE(HasOpen(waiter, lock));
  first.reset();
  char c = 0;
  while (::read(held[0], &c, 1) < 0 && errno == EINTR) {
  }
  ::close(held[0]);

  SaveTurn third;
  FileFailure failure;
  EXPECT_FALSE(third.Take(data, &failure));
  EXPECT_EQ(failure, (FileFailure{FileFault::BeingSaved, data}));
  EXPECT_TRUE(QFile::exists(lock));
  ::close(line[1]);
  EXPECT_EQ(WaitForChild(waiter).ExitCode, 0);
  EXPECT_FALSE(QFile::exists(lock));
}

// The message names what is in the lock's place in both languages.
TEST_F(SaveLock, TheMessageSaysWhatIsInTheWayInBothLanguages) {
  for (const int language : {1, 2}) {
    LangTexts texts(paths);
    texts.SetLanguage(static_cast<int16_t>(language));
    QStringList reasons;
    for (const FileFault fault :
         {FileFault::LockIsFolder, FileFault::LockIsLink, FileFault::LockIsSpecial, FileFault::LockNotOurs}) {
      FileFailure failure{fault, QStringLiteral("/w/radio.dat")};
      failure.Lock = QStringLiteral("/w/.radio.dat.taldrin-lock");
      const QString line = FileFailureLine(texts, failure);
      EXPECT_TRUE(line.startsWith(QStringLiteral("/w/radio.dat"))) << line.toStdString();
      EXPECT_TRUE(line.contains(QStringLiteral("/w/.radio.dat.taldrin-lock"))) << line.toStdString();
      reasons << FileFailureReason(texts, failure);
    }
    reasons.removeDuplicates();
    EXPECT_EQ(reasons.size(), 4) << "two kinds of things in the way are told alike in language " << language;
  }
}

}  // namespace
