// Two programs at one data file take turns: each save commits its pair under the lock beside the
// data file (.radio.dat.taldrin-lock), so the .dat and the .fre on disk are always one save's; a save that
// cannot have its turn fails with the file error and writes nothing; a lock left by a program
// that was killed blocks nobody. The other program is a real process.

#include "app/builtin_texts.h"
#include "app/channel_tables.h"
#include "app/data_files.h"
#include "app/lang_texts.h"
#include "storage/safe_files.h"
#include "storage/save_turn.h"
#include "app/saved_copy.h"
#include "support/child_process.h"
#include "support/config_fixture.h"
#include "support/lang_report_fixture.h"
#include "app/file_failure_text.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Holds children at a line until the parent lets them all go at once: each child waits for the
// end of a pipe whose writing end only the parent keeps.
class StartLine {
 public:
  StartLine() { ok_ = ::pipe(fds_) == 0; }
  ~StartLine() {
    Release();
    if (ok_) ::close(fds_[0]);
  }
  StartLine(const StartLine&) = delete;
  StartLine& operator=(const StartLine&) = delete;

  // In a child: returns once the parent has released the line (or has ended).
  void Wait() {
    if (!ok_) return;
    ::close(fds_[1]);
    char c = 0;
    while (::read(fds_[0], &c, 1) < 0 && errno == EINTR) {
    }
  }
  // In the parent.
  void Release() {
    if (ok_ && fds_[1] >= 0) ::close(fds_[1]);
    fds_[1] = -1;
  }
  bool Ok() const { return ok_; }

 private:
  int fds_[2] = {-1, -1};
  bool ok_ = false;
};

class DataFileTurns : public LangReportFixture {
 protected:
  // The file error of a save or an open of `path` that could not have its turn.
  QString BeingSavedError(const QString& path) const {
    return QStringLiteral("file error.\n") + FileFailureLine(lang, FileFailure{FileFault::BeingSaved, path});
  }

  // Starts another program that takes the lock of radio.dat and holds it until `line` is
  // released; returns once the lock is held.
  pid_t StartLockHolder(StartLine& line) const {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t holder = StartChild(
        [&] {
          ::close(ready[0]);
          SaveTurn lock;
          if (!lock.Take(Path("radio.dat"), nullptr) || !lock.Held()) return 1;
          ::close(ready[1]);  // tells the parent that the lock is held
          line.Wait();
          return 0;
        },
        60);
    ::close(ready[1]);
    char c = 0;
    while (::read(ready[0], &c, 1) < 0 && errno == EINTR) {
    }
    ::close(ready[0]);
    return holder;
  }
};

// A commit that takes its time, as on a slow disk: the window in which two saves without turns
// would cross is wide open.
bool SlowCommit(StagedWrite& file, std::chrono::milliseconds after) {
  const bool ok = file.Commit();
  std::this_thread::sleep_for(after);
  return ok;
}

// Two programs save different contents of one pair at the same moment, one of them through a
// link: whichever wins, the .dat and the .fre on disk are both its own.
TEST_F(DataFileTurns, TwoProgramsSavingOnePairLeaveOneSavesPair) {
  ConfigFixture a;
  ConfigFixture b;
  for (int n = 1; n <= 4; ++n) {
    NewChannel(*a.cfg, n, QString::number(145 + n), 0, 0);
    NewChannel(*b.cfg, n, QString::number(430 + n), 0, 0);
  }
  a.cfg->RadioData.SettingsPart.OptionData.TOT = 1;
  b.cfg->RadioData.SettingsPart.OptionData.TOT = 2;
  QDir(dir.path()).mkdir(QStringLiteral("a"));
  QDir(dir.path()).mkdir(QStringLiteral("b"));
  ASSERT_TRUE(SaveDataFileAs(*a.cfg, Path("a/radio.dat"), report));
  ASSERT_TRUE(SaveDataFileAs(*b.cfg, Path("b/radio.dat"), report));
  const QByteArray pairs[2][2] = {{ReadWholeFile(Path("a/radio.dat")), ReadWholeFile(Path("a/radio.fre"))},
                                  {ReadWholeFile(Path("b/radio.dat")), ReadWholeFile(Path("b/radio.fre"))}};
  ASSERT_NE(pairs[0][0], pairs[1][0]);
  ASSERT_NE(pairs[0][1], pairs[1][1]);
  ASSERT_TRUE(QFile::link(QStringLiteral("radio.dat"), Path("link.dat")));

  using namespace std::chrono_literals;
  int mixed = 0;
  for (int round = 0; round < 40; ++round) {
    StartLine line;
    ASSERT_TRUE(line.Ok());
    const pid_t first = StartChild([&] {
      line.Wait();
      return SaveDataFileAs(*a.cfg, Path("radio.dat"), report, [](StagedWrite& f) { return SlowCommit(f, 6ms); }) ? 0
                                                                                                                 : 1;
    });
    const pid_t second = StartChild([&] {
      line.Wait();
      return SaveDataFileAs(*b.cfg, Path("link.dat"), report, [](StagedWrite& f) { return SlowCommit(f, 1ms); }) ? 0
                                                                                                                : 1;
    });
    line.Release();
    EXPECT_EQ(WaitForChild(first).ExitCode, 0);
    EXPECT_EQ(WaitForChild(second).ExitCode, 0);
    const QByteArray data = ReadWholeFile(Path("radio.dat"));
    const QByteArray channels = ReadWholeFile(Path("radio.fre"));
    const bool whole = (data == pairs[0][0] && channels == pairs[0][1]) || (data == pairs[1][0] && channels == pairs[1][1]);
    if (!whole) ++mixed;
  }
  EXPECT_EQ(mixed, 0) << "rounds of 40 that left a pair of two saves";
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden),
            (QStringList{"link.dat", "radio.dat", "radio.fre"}));
}

// While another program holds the lock, a save (under either spelling) waits, then fails with the
// file error that names the data file; nothing on disk changes and the changes stay unsaved. An
// open waits and fails the same way. Once the other program lets go, the save goes through.
TEST_F(DataFileTurns, ASaveWhileAnotherProgramHoldsTheLockFailsAndWritesNothing) {
  NewChannel(cfg, 1, "145", 0, 0);
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("radio.dat"), report));
  ASSERT_TRUE(QFile::link(Path("radio.dat"), Path("link.dat")));
  const QByteArray data = ReadWholeFile(Path("radio.dat"));
  const QByteArray channels = ReadWholeFile(Path("radio.fre"));
  NewChannel(cfg, 2, "146", 0, 0);

  StartLine line;
  const pid_t holder = StartLockHolder(line);
  ASSERT_TRUE(QFile::exists(Path(".radio.dat.taldrin-lock")));

  const struct {
    const char* name;
    QString named;  // the file as the user names it: the link, for a save through the link
  } spellings[] = {{"radio.dat", Path("radio.dat")}, {"link.dat", Path("link.dat")}};
  for (const auto& s : spellings) {
    SCOPED_TRACE(s.name);
    notifier.Clear();
    EXPECT_FALSE(SaveDataFileAs(cfg, Path(QLatin1String(s.name)), langReport));
    EXPECT_EQ(notifier.Texts(), QStringList{BeingSavedError(s.named)});
    EXPECT_EQ(ReadWholeFile(Path("radio.dat")), data);
    EXPECT_EQ(ReadWholeFile(Path("radio.fre")), channels);
    EXPECT_TRUE(IsDataModified(cfg));
    EXPECT_EQ(cfg.DataFileName, Path("radio.dat"));
  }
  ConfigFixture other;
  notifier.Clear();
  EXPECT_FALSE(OpenDataFileAt(*other.cfg, other.rules, Path("radio.dat"), langReport, nullptr));
  EXPECT_EQ(notifier.Texts(), QStringList{BeingSavedError(Path("radio.dat"))});
  EXPECT_EQ(other.cfg->DataFileName, "new.dat");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{".radio.dat.taldrin-lock", "link.dat", "radio.dat", "radio.fre"}));

  line.Release();
  EXPECT_EQ(WaitForChild(holder).ExitCode, 0);
  notifier.Clear();
  EXPECT_TRUE(SaveDataFile(cfg, langReport));
  EXPECT_TRUE(notifier.shown.empty());
  EXPECT_FALSE(IsDataModified(cfg));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"link.dat", "radio.dat", "radio.fre"}));
}

// A save keeps its turn however long its disk takes: with the lock file of a live save an hour
// old, the next save still waits, then fails and writes nothing; it never takes the lock over.
TEST_F(DataFileTurns, ALockHeldLongerThanAnySaveTakesIsNeverTakenOver) {
  NewChannel(cfg, 1, "145", 0, 0);
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("radio.dat"), report));
  const QByteArray data = ReadWholeFile(Path("radio.dat"));
  const QByteArray channels = ReadWholeFile(Path("radio.fre"));
  NewChannel(cfg, 2, "146", 0, 0);

  StartLine line;
  const pid_t holder = StartLockHolder(line);
  timespec anHourAgo[2];
  ::clock_gettime(CLOCK_REALTIME, &anHourAgo[0]);
  anHourAgo[0].tv_sec -= 3600;
  anHourAgo[1] = anHourAgo[0];
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(Path(".radio.dat.taldrin-lock")).constData(), anHourAgo, 0), 0);

  EXPECT_FALSE(SaveDataFile(cfg, langReport));
  EXPECT_EQ(notifier.Texts(), QStringList{BeingSavedError(Path("radio.dat"))});
  EXPECT_EQ(ReadWholeFile(Path("radio.dat")), data);
  EXPECT_EQ(ReadWholeFile(Path("radio.fre")), channels);
  EXPECT_TRUE(QFile::exists(Path(".radio.dat.taldrin-lock")));
  line.Release();
  EXPECT_EQ(WaitForChild(holder).ExitCode, 0);
}

// A program killed while it holds the lock leaves the lock file behind; the next save sees that
// its program is gone and takes the lock over at once.
TEST_F(DataFileTurns, ALockLeftByAKilledProgramBlocksNoSave) {
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("radio.dat"), report));
  StartLine line;
  const pid_t holder = StartLockHolder(line);
  ASSERT_EQ(::kill(holder, SIGKILL), 0);
  EXPECT_EQ(WaitForChild(holder).Signal, SIGKILL);
  ASSERT_TRUE(QFile::exists(Path(".radio.dat.taldrin-lock")));

  NewChannel(cfg, 3, "147", 0, 0);
  EXPECT_TRUE(SaveDataFile(cfg, langReport));
  EXPECT_TRUE(notifier.shown.empty());
  EXPECT_FALSE(IsDataModified(cfg));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"radio.dat", "radio.fre"}));
}

}  // namespace
