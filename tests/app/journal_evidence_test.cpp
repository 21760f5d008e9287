// What a save and an open of a data file set take for a fact. An error (a file that cannot be
// opened or read, a rename or a put-back that fails) is never taken for content: the journal and
// every temporary stay, nothing changes, and the failure names the file with the system's reason.
// A journal's sizes bound nothing until they are checked; a huge file of the set is named as not
// this radio's and never read; the previous set put back over a save cut short opens as it is.
// Real files, real child processes (another user, descriptor and file-size limits, kills).

#include "app/commit_journal.h"
#include "app/data_files.h"
#include "storage/file_names.h"
#include "storage/safe_files.h"
#include "storage/save_turn.h"
#include "app/test_data_files.h"
#include "support/built_program.h"
#include "support/child_process.h"
#include "support/path_look.h"
#include "support/marked_sets.h"
#include "support/saves_in_child.h"
#include "app/file_failure_text.h"
#include "app/failing_calls.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <csignal>
#include <functional>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool MakeSparse(const QString& path, off_t size) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool ok = ::ftruncate(fd, size) == 0;
  return ::close(fd) == 0 && ok;
}

constexpr off_t FortyGigabytes = off_t{40} << 30;

// In a child: gives up the power to pass permission checks (root keeps its id but no longer
// reads what its modes deny it, as another user), so a file of mode 000 cannot be read.
bool BecomeAnotherUser() { return DropPermissionOverride(); }
constexpr mode_t UnreadableMode = 0000;

class JournalEvidence : public MarkedSetsFixture {
 protected:
  static QStringList Names(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  }
  // Every name of the folder with what lies there, but for the lock file a killed save left (free,
  // and removed by the next save or open that takes the turn).
  std::vector<Found> Everything(const QString& folder) const {
    std::vector<Found> all;
    for (const QString& name : Names(folder)) {
      if (!name.endsWith(QLatin1String(".taldrin-lock"))) all.push_back(Look(QDir(folder).filePath(name)));
    }
    return all;
  }
  QString Temp(const char* of) const {
    const QStringList temps = Names(dir.path()).filter(QLatin1Char('.') + QLatin1String(of) + ".taldrin-save.");
    return temps.size() == 1 ? Path(temps[0]) : QString();
  }

  // A set saved with marker 1, then a save with marker 2 killed right after its `killAt`-th rename.
  // The files of a set, with the test data file in test mode.
  static QStringList SetOf(bool testMode) {
    return testMode ? QStringList{"radio.dat", "radio.fre", "radio.ted"} : QStringList{"radio.dat", "radio.fre"};
  }
  // A first save of `set` (marked 1), its files kept in `backup`; the next save is marked 2.
  void SaveAndBackUp(const QStringList& set, bool testMode, std::vector<QByteArray>& backup) {
    cfg.TestModeEnabled = testMode ? -1 : 0;
    MarkSave(cfg, 1);
    ASSERT_TRUE(SaveDataFileAs(cfg, Path("radio.dat"), report));
    for (const QString& name : set) backup.push_back(ReadWholeFile(Path(name)));
    MarkSave(cfg, 2);
  }
  // The files of `set` put back from `backup` after a save was cut short: the set opens as the
  // first save left it, with no other file beside it; then the folder is emptied.
  void PutBackAndOpen(const QStringList& set, const std::vector<QByteArray>& backup, bool testMode) {
    for (std::size_t i = 0; i < backup.size(); ++i) ASSERT_TRUE(WriteWholeFile(Path(set[static_cast<qsizetype>(i)]), backup[i]));
    FileFailure failure;
    EXPECT_EQ(OpenedMarker(Path("radio.dat"), &failure, testMode), 1) << FileFailureLine(lang, failure).toStdString();
    EXPECT_EQ(Names(dir.path()), set);
    for (const QString& name : Names(dir.path())) QFile::remove(Path(name));
  }
  void CutShortAt(int killAt) {
    MarkSave(cfg, 1);
    ASSERT_TRUE(SaveDataFileAs(cfg, Path("radio.dat"), report));
    MarkSave(cfg, 2);
    ASSERT_TRUE(SaveKilledAt(cfg, Path("radio.dat"), report, killAt));
    ASSERT_TRUE(QFile::exists(Path(".radio.dat.taldrin-commit")));
  }

  // Opens radio.dat in a child that first runs `before` (becomes another user, lowers a limit);
  // the failure comes back through a file.
  FileFailure OpenInChild(const std::function<bool()>& before) {
    const QString said = Path("said.txt");
    const int child = RunInChild([&] {
      ConfigFixture reader;
      FileFailure failure;
      FileErrorReport r{};
      r.Failure = &failure;
      if (!before()) return 9;
      const bool opened = OpenDataFileAt(*reader.cfg, reader.rules, Path("radio.dat"), r, nullptr);
      RaiseOpenFiles();
      const QByteArray line = QByteArray::number(static_cast<int>(failure.Fault)) + '\n' + QFile::encodeName(failure.Path);
      const int fd = ::open(QFile::encodeName(said).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
      if (fd < 0 || ::write(fd, line.constData(), static_cast<std::size_t>(line.size())) != line.size()) return 8;
      ::close(fd);
      return opened ? 1 : 0;
    });
    FileFailure failure;
    if (child != 0) {
      ADD_FAILURE() << "the open in the child ended with " << child;
      return failure;
    }
    const QList<QByteArray> lines = ReadWholeFile(said).split('\n');
    QFile::remove(said);
    if (lines.size() != 2) return failure;
    failure.Fault = static_cast<FileFault>(lines[0].toInt());
    failure.Path = QFile::decodeName(lines[1]);
    return failure;
  }

};

// A save cut short between its renames, then an open by a user who cannot read one file of the
// set (or its temporary): the open fails naming that file and saying it may not be read; the
// journal and every temporary stay, nothing changes, and once the file can be read the save is
// finished whole. (It was taken for a file changed since: the journal and the data file's
// temporary went, and the next open loaded the old record with the new channels.)
TEST_F(JournalEvidence, AFileThatCannotBeReadIsNeverTakenForOneThatChanged) {
  const struct {
    const char* What;
    std::function<QString()> File;
  } cases[] = {
      {"the channel file (committed already)", [this] { return Path("radio.fre"); }},
      {"the data file (its old content)", [this] { return Path("radio.dat"); }},
      {"the data file's temporary", [this] { return Temp("radio.dat"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    CutShortAt(1);
    const QString file = c.File();
    ASSERT_FALSE(file.isEmpty());
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), UnreadableMode), 0);
    const std::vector<Found> before = Everything(dir.path());

    const FileFailure failure = OpenInChild(BecomeAnotherUser);
    EXPECT_EQ(failure.Fault, FileFault::NoPermission);
    EXPECT_EQ(failure.Path, file);
    EXPECT_EQ(Everything(dir.path()), before) << "the open changed the files";

    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0644), 0);
    FileFailure again;
    EXPECT_EQ(OpenedMarker(Path("radio.dat"), &again), 2) << FileFailureLine(lang, again).toStdString();
    EXPECT_EQ(Names(dir.path()), (QStringList{"radio.dat", "radio.fre"}));
    for (const QString& name : Names(dir.path())) QFile::remove(Path(name));
  }
}

// The program's own journal that cannot be opened - no descriptor left (`ulimit -n`), or a user
// who may not read it - is named with the system's reason, never called a file this program did
// not make; nothing changes, and the next open finishes the save.
TEST_F(JournalEvidence, TheProgramsOwnJournalThatCannotBeOpenedIsNamedWithItsReason) {
  const QString journal = Path(".radio.dat.taldrin-commit");
  const struct {
    const char* What;
    std::function<bool()> Before;
    FileFault Fault;
  } cases[] = {
      // One descriptor left: the lock takes it, and the journal finds none.
      {"no descriptor left", [] {
         const int lowest = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
         ::close(lowest);
         return lowest >= 0 && LimitOpenFiles(static_cast<rlim_t>(lowest) + 1);
       }, FileFault::TooManyOpenFiles},
      {"a user who may not read it", BecomeAnotherUser, FileFault::NoPermission},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    CutShortAt(1);
    ASSERT_EQ(::chmod(QFile::encodeName(journal).constData(), UnreadableMode), 0);
    const std::vector<Found> before = Everything(dir.path());
    const FileFailure failure = OpenInChild(c.Before);
    EXPECT_EQ(failure.Fault, c.Fault);
    EXPECT_EQ(failure.Path, journal);
    EXPECT_EQ(Everything(dir.path()), before);
    ASSERT_EQ(::chmod(QFile::encodeName(journal).constData(), 0644), 0);
    EXPECT_EQ(OpenedMarker(Path("radio.dat")), 2);
    for (const QString& name : Names(dir.path())) QFile::remove(Path(name));
  }
}

// A save whose data file does not take its name, and whose channel file, committed already,
// cannot be put back (a file-size limit meets the copy of the old file): no file of the user's
// is removed. The journal and the data file's temporary stay, and the next open finishes the
// save. (The channel file was removed, and the next open said it did not exist.)
TEST_F(JournalEvidence, APutBackThatFailsRemovesNoFileAndTheNextOpenFinishesTheSave) {
  MarkSave(cfg, 1);
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("radio.dat"), report));
  MarkSave(cfg, 2);
  const QString said = Path("said.txt");
  const int child = RunInChild([&] {
    int step = 0;
    const auto commit = [&](StagedWrite& file) {
      if (++step < 2) return file.Commit();
      // The data file's rename fails as on a full disk, and from now on no file of more than
      // 100 bytes can be written: the old channel file (356 bytes) is not put back.
      const rlimit limit{100, 100};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      errno = ENOSPC;
      return false;
    };
    FileFailure failure;
    FileErrorReport r{};
    r.Failure = &failure;
    if (SaveDataFileAs(cfg, Path("radio.dat"), r, commit)) return 1;
    return failure.Fault == FileFault::DiskFull && failure.Path == Path("radio.dat") ? 0 : 2;
  });
  ASSERT_EQ(child, 0);
  QFile::remove(said);
  EXPECT_TRUE(Look(Path("radio.fre")).Exists) << "the channel file was removed";
  EXPECT_TRUE(QFile::exists(Path(".radio.dat.taldrin-commit")));
  EXPECT_FALSE(Temp("radio.dat").isEmpty()) << "the data file's temporary went with the journal that names it";
  FileFailure failure;
  EXPECT_EQ(OpenedMarker(Path("radio.dat"), &failure), 2) << FileFailureLine(lang, failure).toStdString();
  EXPECT_EQ(Names(dir.path()), (QStringList{"radio.dat", "radio.fre"}));
}

// A save killed after its renames began, then the previous set copied back from a backup: every
// file holds the old content the journal recorded, the whole set from before the save. It opens
// as it is, and the journal and the temporaries go. (It was refused: "do not belong together;
// restore them from a backup", which the user had just done.)
TEST_F(JournalEvidence, ThePreviousSetPutBackFromABackupOpensAsItIs) {
  const struct {
    bool TestMode;
    int KillAt;
  } cases[] = {{false, 1}, {true, 1}, {true, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.TestMode ? "test mode" : "plain") + ", killed after rename " + std::to_string(c.KillAt));
    const QStringList set = SetOf(c.TestMode);
    std::vector<QByteArray> backup;
    ASSERT_NO_FATAL_FAILURE(SaveAndBackUp(set, c.TestMode, backup));
    ASSERT_TRUE(SaveKilledAt(cfg, Path("radio.dat"), report, c.KillAt));
    PutBackAndOpen(set, backup, c.TestMode);
  }
  cfg.TestModeEnabled = 0;
}

// A save that began over a journal it could not finish recorded old files that were themselves a
// mix of two saves, and its journal says so: when those old files are all that is left, the set
// is refused as mixed, never opened as whole. A journal of the earlier format is still read.
TEST_F(JournalEvidence, TheOldFilesOfASetThatWasMixedAlreadyAreNeverOpenedAsWhole) {
  CutShortAt(1);
  ASSERT_TRUE(QFile::remove(Temp("radio.dat")));  // the new record is gone: new channels, old record
  FileFailure failure;
  ASSERT_EQ(OpenedMarker(Path("radio.dat"), &failure), -1);
  ASSERT_EQ(failure.Fault, FileFault::SaveCutShort);
  // A save killed before its renames, over that journal; then its temporaries are lost too.
  MarkSave(cfg, 3);
  ASSERT_TRUE(SaveKilledAt(cfg, Path("radio.dat"), report, 0));
  EXPECT_TRUE(ReadWholeFile(Path(".radio.dat.taldrin-commit")).startsWith("taldrin-commit 3 mixed\n"));
  for (const char* name : {"radio.dat", "radio.fre"}) ASSERT_TRUE(QFile::remove(Temp(name)));
  EXPECT_EQ(OpenedMarker(Path("radio.dat"), &failure), -1);
  EXPECT_EQ(failure.Fault, FileFault::SaveCutShort);

  // The same journal in the earlier format (no word on the old files) still finishes its save.
  for (const QString& name : Names(dir.path())) QFile::remove(Path(name));
  CutShortAt(0);
  QByteArray text = ReadWholeFile(Path(".radio.dat.taldrin-commit"));
  ASSERT_TRUE(text.startsWith("taldrin-commit 3 whole\n"));
  text.replace("taldrin-commit 3 whole\n", "taldrin-commit 2\n");
  ASSERT_TRUE(QFile::remove(Path(".radio.dat.taldrin-commit")));
  ASSERT_TRUE(WriteWholeFile(Path(".radio.dat.taldrin-commit"), text));
  EXPECT_EQ(OpenedMarker(Path("radio.dat")), 2);
  EXPECT_EQ(Names(dir.path()), (QStringList{"radio.dat", "radio.fre"}));
}

// A huge file of the set (40 GB, sparse) is never read: the save names it as not this radio's and
// writes nothing, no temporary left; the test data window's save the same. A file as long as the
// format holds (its records and one appended block) still saves, keeping its tail.
TEST_F(JournalEvidence, AHugeFileOfTheSetIsNotThisRadiosAndNothingIsWritten) {
  MarkSave(cfg, 1);
  cfg.TestModeEnabled = -1;
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("radio.dat"), report));
  for (const char* name : {"radio.fre", "radio.dat", "radio.ted"}) {
    SCOPED_TRACE(name);
    const QString huge = Path(name);
    const QByteArray kept = ReadWholeFile(huge);
    ASSERT_TRUE(MakeSparse(huge, FortyGigabytes));
    const std::vector<Found> before = Everything(dir.path());
    const int child = RunInChild([&] {
      FileFailure failure;
      FileErrorReport r{};
      r.Failure = &failure;
      if (SaveDataFileAs(cfg, Path("radio.dat"), r)) return 1;
      return failure.Fault == FileFault::NotThisRadio && failure.Path == huge ? 0 : 2;
    }, RLIM_INFINITY, 60);
    EXPECT_EQ(child, 0);
    EXPECT_EQ(Everything(dir.path()), before);
    ASSERT_TRUE(WriteWholeFile(huge, kept));
  }
  SCOPED_TRACE("the test data window's save");
  ASSERT_TRUE(MakeSparse(Path("calib.ted"), FortyGigabytes));
  const std::vector<Found> before = Everything(dir.path());
  const int child = RunInChild([&] {
    FileFailure failure;
    if (WriteTestDataFile(cfg, Path("calib.ted"), cfg.FactoryTestData, &failure)) return 1;
    return failure.Fault == FileFault::NotThisRadio && failure.Path == Path("calib.ted") ? 0 : 2;
  }, RLIM_INFINITY, 60);
  EXPECT_EQ(child, 0);
  EXPECT_EQ(Everything(dir.path()), before);

  SCOPED_TRACE("files as long as the format holds");
  const QByteArray tail(LargestAppendedBlock, 'T');
  ASSERT_TRUE(WriteWholeFile(Path("radio.fre"), QByteArray(MaxNormalChannels * FreDataDiskSize, 'c') + tail));
  ASSERT_TRUE(WriteWholeFile(Path("radio.ted"), QByteArray(FactoryTestDataSize, 't') + tail));
  ASSERT_TRUE(WriteWholeFile(Path("radio.dat"), ReadWholeFile(Path("radio.dat")).left(RadioDataDiskSize) + tail));
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("radio.dat"), report));
  EXPECT_EQ(ReadWholeFile(Path("radio.fre")).size(), LargestChannelFile);
  EXPECT_TRUE(ReadWholeFile(Path("radio.dat")).endsWith(tail));
  EXPECT_EQ(ReadWholeFile(Path("radio.ted")).size(), LargestTestDataFile);
  FileFailure failure;
  EXPECT_TRUE(WriteTestDataFile(cfg, Path("radio.ted"), cfg.FactoryTestData, &failure));
  cfg.TestModeEnabled = 0;
}

// The sample maker over a 40 GB sparse channel file ends with the message that names it, and
// leaves no temporary and no lock behind. (It ended by std::bad_alloc.)
TEST_F(JournalEvidence, TheSampleMakerNamesAHugeChannelFile) {
  ASSERT_TRUE(IsBuilt(BuiltProgram::SampleMaker));
  const QString data = Path("radio.dat");
  const std::string errors = QFile::encodeName(Path("errors.txt")).toStdString();
  const auto run = [&](std::vector<std::string> args) {
    return WaitForChild(StartChild(
        [&] {
          ::setenv("TALDRIN_HOME", QFile::encodeName(Path("home")).constData(), 1);
          ::setenv("LANG", "C.UTF-8", 1);
          return ExecWithErrorOutput(BuiltProgram::SampleMaker, args, errors.c_str());
        },
        120));
  };
  const std::string dataArg = QFile::encodeName(data).toStdString();
  ASSERT_EQ(run({dataArg, "5"}).ExitCode, 0);
  ASSERT_TRUE(MakeSparse(Path("radio.fre"), FortyGigabytes));
  const QByteArray oldData = ReadWholeFile(data);
  const ChildEnd made = run({dataArg, "7"});
  EXPECT_TRUE(made.Exited) << "ended by signal " << made.Signal;
  EXPECT_EQ(made.ExitCode, 1);
  const QByteArray said = ReadWholeFile(QString::fromStdString(errors));
  EXPECT_TRUE(said.contains(QFile::encodeName(Path("radio.fre")) + ": this is not a data file of this radio"))
      << said.toStdString();
  EXPECT_EQ(ReadWholeFile(data), oldData);
  EXPECT_EQ(Look(Path("radio.fre")).Size, FortyGigabytes);
  EXPECT_EQ(Names(dir.path()), (QStringList{"errors.txt", "radio.dat", "radio.fre"}));
}

// The sample maker under `ulimit -n 4` (the standard descriptors and one more, which the save's
// lock takes) says why it could not write: no descriptor left. (It named the file, no reason.)
TEST_F(JournalEvidence, TheSampleMakerUnderADescriptorLimitGivesTheReason) {
  if (SanitizerBuild) GTEST_SKIP() << "the sanitizers' own checks need more descriptors than the limit leaves";
  ASSERT_TRUE(IsBuilt(BuiltProgram::SampleMaker));
  const QString errors = Path("errors.txt");
  const auto run = [&](rlim_t openFiles, const char* count) {
    return WaitForChild(StartChild([&] {
      ::setenv("TALDRIN_HOME", QFile::encodeName(Path("home")).constData(), 1);
      ::close_range(3, ~0u, 0);
      if (openFiles != RLIM_INFINITY && !LimitOpenFiles(openFiles)) return 252;
      return ExecWithErrorOutput(BuiltProgram::SampleMaker, {QFile::encodeName(Path("radio.dat")).toStdString(), count},
                                 QFile::encodeName(errors).constData());
    }, 60));
  };
  ASSERT_EQ(run(RLIM_INFINITY, "5").ExitCode, 0);
  const QByteArray data = ReadWholeFile(Path("radio.dat"));
  const ChildEnd limited = run(4, "7");
  const QByteArray said = ReadWholeFile(errors);
  EXPECT_EQ(limited.ExitCode, 1) << said.toStdString();
  // In the language's words, or - with no descriptor left to read the language file with, as
  // here (the toolkit takes one at start) - in the system's.
  EXPECT_TRUE(said.contains(QFile::encodeName(Path("radio.fre")) + ": there are too many files open") ||
              said.contains(QFile::encodeName(Path("radio.fre")) + ": " + std::strerror(EMFILE)))
      << said.toStdString();
  EXPECT_EQ(ReadWholeFile(Path("radio.dat")), data);
}

// Every name the system allows saves, opens and takes its turn: the journal's and the lock's
// names keep the front of a long name and add a hash of it, so two long names that share their
// front never share a journal or a lock; a name that fits keeps the names it always had, so the
// journal of a save cut short before is found again.
TEST_F(JournalEvidence, EveryNameTheSystemAllowsSavesWithItsJournalAndLock) {
  for (const int length : {200, 239, 240, 250, NAME_MAX}) {
    SCOPED_TRACE(length);
    const QString name = QString(length - 4, QLatin1Char('n')) + QStringLiteral(".dat");
    const QString twin = QString(length - 5, QLatin1Char('n')) + QStringLiteral("m.dat");
    for (const QString& n : {name, twin}) {
      EXPECT_LE(QFile::encodeName(NamePart(CommitJournal::PathOf(Path(n)))).size(), NAME_MAX);
      EXPECT_LE(QFile::encodeName(NamePart(SaveTurn::LockPath(Path(n)))).size(), NAME_MAX);
    }
    EXPECT_NE(CommitJournal::PathOf(Path(name)), CommitJournal::PathOf(Path(twin)));
    EXPECT_NE(SaveTurn::LockPath(Path(name)), SaveTurn::LockPath(Path(twin)));
    if (length <= 239) {
      EXPECT_EQ(NamePart(CommitJournal::PathOf(Path(name))), "." + name + ".taldrin-commit");
    }

    MarkSave(cfg, 1);
    FileFailure failure;
    FileErrorReport r = report;
    r.Failure = &failure;
    ASSERT_TRUE(SaveDataFileAs(cfg, Path(name), r)) << FileFailureLine(lang, failure).toStdString();
    SaveTurn turn;
    ASSERT_TRUE(turn.Take(Path(name), &failure));
    EXPECT_TRUE(turn.Held()) << "the save went on without its lock";
    turn.Release();
    MarkSave(cfg, 2);
    ASSERT_TRUE(SaveKilledAt(cfg, Path(name), report, 1));
    EXPECT_EQ(OpenedMarker(Path(name), &failure), 2) << FileFailureLine(lang, failure).toStdString();
    for (const QString& n : Names(dir.path())) QFile::remove(Path(n));
  }
}

// The leftovers of whole-file writes that were killed (the test data window's, the book export's,
// the setup files') go with the next write of the file, or the next save of the set, as a save's
// do: only regular files of exactly the program's shape that no writer holds. A write at work
// keeps its temporary and commits.
TEST_F(JournalEvidence, LeftoversOfKilledWholeFileWritesAreSwept) {
  const QString setup = Path("mysetup.ini");
  ASSERT_TRUE(WriteWholeFile(setup, "[language]\n"));
  const QStringList left = {".radio.ted.taldrin-new.a1b2c3", ".mysetup.ini.taldrin-new.000000", ".radio.fre.taldrin-new.ffffff"};
  const QStringList kept = {".radio.ted.taldrin-new.ABCDEF", ".mysetup.ini.taldrin-new.12345", "mysetup.ini.taldrin-new.abcdef",
                            ".other.ini.taldrin-new.abcdef"};
  for (const QString& n : left + kept) ASSERT_TRUE(WriteWholeFile(Path(n), "x"));
  ASSERT_EQ(::symlink("mysetup.ini", QFile::encodeName(Path(".mysetup.ini.taldrin-new.abcabc")).constData()), 0);
  ASSERT_TRUE(QDir(dir.path()).mkdir(".radio.ted.taldrin-new.bbbbbb"));

  // A write of the setup file at work, its temporary written but not committed yet.
  StagedWrite atWork(setup);
  ASSERT_TRUE(atWork.Write("[language]\ncomPort=3\n"));
  const QString working = NamePart(atWork.TempPath());

  ASSERT_TRUE(SaveWholeFile(setup, "[language]\ncomPort=2\n"));
  ASSERT_TRUE(WriteTestDataFile(cfg, Path("radio.ted"), cfg.FactoryTestData));
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("radio.dat"), report));
  QStringList expected = kept + QStringList{".mysetup.ini.taldrin-new.abcabc", ".radio.ted.taldrin-new.bbbbbb",
                                             working, "mysetup.ini", "radio.dat", "radio.fre", "radio.ted"};
  expected.sort();
  EXPECT_EQ(Names(dir.path()).join(' ').toStdString(), expected.join(' ').toStdString());
  ASSERT_TRUE(atWork.Commit());
  EXPECT_EQ(ReadWholeFile(setup), "[language]\ncomPort=3\n");
}

// The names made in a folder while it is watched (inotify), beginning with `front`.
class MadeIn {
 public:
  MadeIn(const char* folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0) ::inotify_add_watch(fd_, folder, IN_CREATE | IN_MOVED_TO);
  }
  ~MadeIn() { if (fd_ >= 0) ::close(fd_); }
  bool Watching() const { return fd_ >= 0; }
  QStringList Names(const QString& front) const {
    QStringList names;
    alignas(inotify_event) char buffer[8192];
    ssize_t n = 0;
    while ((n = ::read(fd_, buffer, sizeof buffer)) > 0) {
      for (char* p = buffer; p < buffer + n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(p);
        const QString name = event->len > 0 ? QFile::decodeName(event->name) : QString();
        if (name.startsWith(front)) names << name;
        p += sizeof(inotify_event) + event->len;
      }
    }
    return names;
  }

 private:
  int fd_;
};

// A file of the set reached through a link of the user's (radio.fre -> /dev/zero, radio.dat ->
// /dev/zero) is named as the user names it, and nothing is made beside what the link reaches:
// no lock, no temporary appears in /dev, not even for a moment.
TEST_F(JournalEvidence, AFileReachedThroughALinkIsNamedAsTheUserNamesIt) {
  const QString lockInDev = QStringLiteral("/dev/.zero.taldrin-lock");
  for (const char* name : {"radio.fre", "radio.dat"}) {
    SCOPED_TRACE(name);
    MarkSave(cfg, 1);
    ASSERT_TRUE(SaveDataFileAs(cfg, Path("radio.dat"), report));
    ASSERT_TRUE(QFile::remove(Path(name)));
    ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(Path(name)).constData()), 0);
    const std::vector<Found> before = Everything(dir.path());
    const MadeIn dev("/dev");
    ASSERT_TRUE(dev.Watching());
    FileFailure failure;
    FileErrorReport r = report;
    r.Failure = &failure;
    EXPECT_FALSE(SaveDataFileAs(cfg, Path("radio.dat"), r));
    EXPECT_EQ(failure.Path, Path(name));
    EXPECT_EQ(failure.Fault, FileFault::NotRegularFile);
    EXPECT_EQ(OpenedMarker(Path("radio.dat"), &failure), -1);
    EXPECT_EQ(failure.Path, Path(name));
    EXPECT_EQ(failure.Fault, FileFault::NotRegularFile);
    EXPECT_EQ(ReadDataFileSet(Path("radio.dat"), BandVariantCheck::Required, &failure), nullptr);
    EXPECT_EQ(failure.Path, Path(name));
    EXPECT_EQ(Everything(dir.path()), before);
    EXPECT_FALSE(Look(lockInDev).Exists);
    EXPECT_EQ(dev.Names(QStringLiteral(".zero")).join(' ').toStdString(), "");
    for (const QString& n : Names(dir.path())) QFile::remove(Path(n));
  }
}

// A folder whose path leaves the journal's name past the system's limit (4,071 bytes: radio.dat and
// the save lock's name still fit, .radio.dat.taldrin-commit does not; the lock file itself is made
// through a longer name, so the folder takes none): the journal's look fails with "name too long",
// which says nothing of a journal. The open and the save fail naming the journal with that
// reason, the sample maker names the user's file and its journal, nothing changes, and with the
// set moved back to a short path it opens whole. (The look's error was taken for "no journal":
// the cut-short set opened old record with new channels.)
TEST_F(JournalEvidence, AJournalThatCannotBeLookedAtFailsTheOpenAndTheSave) {
  ASSERT_TRUE(IsBuilt(BuiltProgram::SampleMaker));
  ASSERT_TRUE(QDir(dir.path()).mkdir("set"));
  const QString shortFolder = Path("set");
  // Folders of 200 bytes down to the last one, which makes the path 4,071 bytes long.
  constexpr int FolderLength = 4071;
  QString parent = dir.path();
  while (FolderLength - parent.size() - 1 > 255) {
    parent += QLatin1Char('/') + QString(200, QLatin1Char('d'));
    ASSERT_EQ(::mkdir(QFile::encodeName(parent).constData(), 0755), 0);
  }
  const QString deep = parent + QLatin1Char('/') + QString(FolderLength - parent.size() - 1, QLatin1Char('s'));
  ASSERT_EQ(QFile::encodeName(deep).size(), FolderLength);
  const QString data = deep + QStringLiteral("/radio.dat");
  const QString journal = deep + QStringLiteral("/.radio.dat.taldrin-commit");
  ASSERT_LT(QFile::encodeName(data).size(), PATH_MAX);
  ASSERT_LT(QFile::encodeName(SaveTurn::LockPath(data)).size(), PATH_MAX);
  ASSERT_GE(QFile::encodeName(journal).size(), PATH_MAX);

  MarkSave(cfg, 1);
  ASSERT_TRUE(SaveDataFileAs(cfg, shortFolder + "/radio.dat", report));
  MarkSave(cfg, 2);
  ASSERT_TRUE(SaveKilledAt(cfg, shortFolder + "/radio.dat", report, 1));
  const std::vector<Found> before = Everything(shortFolder);
  const auto move = [](const QString& from, const QString& to) {
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
  };
  ASSERT_TRUE(move(shortFolder, deep));

  FileFailure failure;
  EXPECT_EQ(OpenedMarker(data, &failure), -1) << "the set opened mixed";
  EXPECT_EQ(failure.Fault, FileFault::NameTooLong);
  EXPECT_EQ(failure.Path, journal);
  FileErrorReport r = report;
  r.Failure = &failure;
  MarkSave(cfg, 3);
  EXPECT_FALSE(SaveDataFileAs(cfg, data, r));
  EXPECT_EQ(failure.Fault, FileFault::NameTooLong);
  EXPECT_EQ(failure.Path, journal);

  const std::string errors = QFile::encodeName(Path("errors.txt")).toStdString();
  const ChildEnd made = WaitForChild(StartChild(
      [&] {
        ::setenv("TALDRIN_HOME", QFile::encodeName(Path("home")).constData(), 1);
        ::setenv("LANG", "C.UTF-8", 1);
        return ExecWithErrorOutput(BuiltProgram::SampleMaker, {QFile::encodeName(data).toStdString(), "7"}, errors.c_str());
      },
      60));
  EXPECT_EQ(made.ExitCode, 1);
  const QByteArray said = ReadWholeFile(QString::fromStdString(errors));
  EXPECT_TRUE(said.contains("could not write " + QFile::encodeName(data) + " (its commit journal " +
                            QFile::encodeName(journal) + "): the file name is too long."))
      << said.toStdString();

  ASSERT_TRUE(move(deep, shortFolder));
  EXPECT_EQ(Everything(shortFolder), before) << "the open or the save changed the files";
  EXPECT_EQ(OpenedMarker(shortFolder + "/radio.dat", &failure), 2) << FileFailureLine(lang, failure).toStdString();
  EXPECT_EQ(Names(shortFolder), (QStringList{"radio.dat", "radio.fre"}));
}

// On a disk without locks (every flock refused, as the tests' seam makes it) a save and an open go
// on as they always did: a set saves and opens, a save cut short is finished. What another
// program's save at work shows for a moment - a journal whose files mix two saves, a journal of
// the program's that cannot be finished - is said to be perhaps another program's save at this
// moment, never a save that did not finish, and nothing changes (a save over a set that mixes two
// saves writes it whole, as it always did). With locks, the same files are a save that did not
// finish.
TEST_F(JournalEvidence, OnADiskWithoutLocksAJournalMayBeAnotherProgramsSave) {
  const QString data = Path("radio.dat");
  FileFailure maybe{FileFault::MaybeSavedMeanwhile, data};
  maybe.Journal = CommitJournal::PathOf(data);
  const struct {
    const char* What;
    std::function<bool()> Make;
    int Opens;  // the marker the open finds without locks, -1 for none
    bool Saves;
    FileFault WithLocks;  // what the open says with locks, when it fails
  } cases[] = {
      {"no journal",
       [&] {
         MarkSave(cfg, 1);
         return SaveDataFileAs(cfg, data, report);
       },
       1, true, FileFault::None},
      {"a save cut short that can be finished",
       [&] {
         CutShortAt(1);
         return true;
       },
       2, true, FileFault::None},
      {"a journal whose files mix two saves",
       [&] {
         CutShortAt(1);
         return QFile::remove(Temp("radio.dat"));
       },
       -1, true, FileFault::SaveCutShort},
      {"a journal of the program's that does not say how to finish",
       [&] {
         CutShortAt(1);
         return QFile::remove(maybe.Journal) && WriteWholeFile(maybe.Journal, "taldrin-commit 3 whole\nfre\n");
       },
       -1, false, FileFault::JournalUnfinished},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    ASSERT_TRUE(c.Make());
    const std::vector<Found> before = Everything(dir.path());
    FileFailure failure;
    FileErrorReport r = report;
    r.Failure = &failure;
    if (c.Opens < 0) {
      // With locks, the same files are a save that did not finish.
      EXPECT_EQ(OpenedMarker(data, &failure), -1);
      EXPECT_EQ(failure.Fault, c.WithLocks);
    }
    MarkSave(cfg, 3);
    {
      const FailingCalls::FailingCall noLocks(FailingCalls::Call::Flock, QString(), ENOLCK, 0);
      EXPECT_EQ(OpenedMarker(data, &failure), c.Opens);
      if (c.Opens < 0) {
        EXPECT_EQ(failure, maybe);
        EXPECT_EQ(Everything(dir.path()), before);
      }
      EXPECT_EQ(SaveDataFileAs(cfg, data, r), c.Saves);
      if (!c.Saves) {
        EXPECT_EQ(failure, maybe);
        EXPECT_EQ(Everything(dir.path()), before) << "the save changed the files";
      }
      EXPECT_GT(noLocks.Failed(), 0) << "no lock was refused";
    }
    EXPECT_EQ(OpenedMarker(data, &failure), c.Saves ? 3 : -1);
    for (const QString& name : Names(dir.path())) QFile::remove(Path(name));
  }
}

// A save killed after its last rename leaves a whole set and its journal; in a folder where the
// journal cannot be removed (sticky, the journal another user's), the open reads the whole set,
// and the save says what is true: the set is whole, the journal could not be removed, and why.
// The journal stays. (The save called it a file this program did not make, to be moved away.)
TEST_F(JournalEvidence, AFinishedJournalThatCannotBeRemovedIsSaidToBeSo) {
  if (::getuid() != 0) GTEST_SKIP() << "another user's journal in a sticky folder takes root to make";
  ASSERT_TRUE(QDir(dir.path()).mkdir("sticky"));
  const QString folder = Path("sticky");
  MarkSave(cfg, 1);
  ASSERT_TRUE(SaveDataFileAs(cfg, folder + "/radio.dat", report));
  MarkSave(cfg, 2);
  ASSERT_TRUE(SaveKilledAt(cfg, folder + "/radio.dat", report, 2));
  const QString journal = folder + "/.radio.dat.taldrin-commit";
  constexpr uid_t Other = 54321;
  ASSERT_EQ(::chown(QFile::encodeName(journal).constData(), Other, Other), 0);
  ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), Other, Other), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
  const Found journalBefore = Look(journal);

  const QString said = Path("said.txt");
  const int child = RunInChild([&] {
    if (!BecomeAnotherUser()) return 9;
    if (OpenedMarker(folder + "/radio.dat") != 2) return 1;
    FileFailure failure;
    FileErrorReport r{};
    r.Failure = &failure;
    MarkSave(cfg, 3);
    if (SaveDataFileAs(cfg, folder + "/radio.dat", r)) return 2;
    const QString line = FileFailureLine(lang, failure) + QLatin1Char('\n') + failure.Journal;
    return WriteWholeFile(said, line.toUtf8()) ? 0 : 8;
  });
  ASSERT_EQ(child, 0);
  const QString line = QString::fromUtf8(ReadWholeFile(said));
  const QString expected = lang.GetLangText(FileFailureTexts::FileAndReason)
                               .arg(folder + "/radio.dat",
                                    lang.GetLangText(FileFailureTexts::JournalLeft)
                                        .arg(journal, lang.GetLangText(FileFailureTexts::NoPermission))) +
                           QLatin1Char('\n') + journal;
  EXPECT_EQ(line.toStdString(), expected.toStdString());
  EXPECT_EQ(Look(journal), journalBefore);
  EXPECT_EQ(OpenedMarker(folder + "/radio.dat"), 2);
}

// The previous set put back over a save cut short, where the save left one file's content as it
// was (test data not changed, channels not edited): that file holds its old content and its new
// one, and counts as old. The set opens as put back. (It was refused as "did not finish".)
TEST_F(JournalEvidence, ThePreviousSetPutBackOpensWhateverFilesTheSaveLeftUnchanged) {
  const struct {
    const char* What;
    bool TestMode;
    int KillAt;
  } cases[] = {
      {"test mode, test data unchanged, killed after the test data file", true, 2},
      {"test mode, test data unchanged, killed after the data file", true, 3},
      {"channels unchanged, killed after the data file", false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    const QStringList set = SetOf(c.TestMode);
    std::vector<QByteArray> backup;
    ASSERT_NO_FATAL_FAILURE(SaveAndBackUp(set, c.TestMode, backup));
    // The save changes the record and, in test mode, the channels; the rest as it was.
    if (c.TestMode) {
      cfg.FactoryTestData[2] = 1;
    } else {
      for (int i = 0; i < cfg.RadioData.NormalCHCount; ++i) cfg.NormalChannels[static_cast<std::size_t>(i)].CHName.SetAscii("00001");
    }
    ASSERT_TRUE(SaveKilledAt(cfg, Path("radio.dat"), report, c.KillAt));
    PutBackAndOpen(set, backup, c.TestMode);
  }
  cfg.TestModeEnabled = 0;
}

// A file of the plan turned into a link after the plan (radio.fre -> elsewhere.fre, or to another
// set's channel file): the save writes no file through it, fails naming radio.fre as changed
// since, and leaves every file and the link as they were. (The save wrote elsewhere.fre, a file
// no plan named, or called the other set's file not this radio's.)
TEST_F(JournalEvidence, TheSaveWritesOnlyTheFilesItsPlanNamed) {
  const struct {
    const char* What;
    const char* LinkTo;
  } cases[] = {{"a file of the user's", "elsewhere.fre"}, {"another set's channel file", "other.fre"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    MarkSave(cfg, 1);
    ASSERT_TRUE(SaveDataFileAs(cfg, Path("radio.dat"), report));
    ASSERT_TRUE(SaveDataFileAs(cfg, Path("other.dat"), report));
    ASSERT_TRUE(WriteWholeFile(Path("elsewhere.fre"), "the user's own file\n"));
    MarkSave(cfg, 2);
    cfg.DataFileName = Path("radio.dat");
    const SavePlan plan = PlanSave(cfg, Path("radio.dat"), LookForShared::Yes);
    ASSERT_FALSE(plan.Refused());
    ASSERT_TRUE(QFile::remove(Path("radio.fre")));
    ASSERT_EQ(::symlink(c.LinkTo, QFile::encodeName(Path("radio.fre")).constData()), 0);
    const std::vector<Found> before = Everything(dir.path());
    FileFailure failure;
    FileErrorReport r = report;
    r.Failure = &failure;
    EXPECT_FALSE(SaveDataFileAs(cfg, plan, r));
    EXPECT_EQ(failure.Fault, FileFault::ChangedSincePlanned);
    EXPECT_EQ(failure.Path, Path("radio.fre"));
    EXPECT_EQ(Everything(dir.path()), before) << "a file was written";
    for (const QString& name : Names(dir.path())) QFile::remove(Path(name));
  }
}

// Two names of 250 bytes that share their first 240: the temporaries of each keep the front of
// its name and add a hash of it, so the save of one never sweeps the pending temporaries of the
// other's save cut short, which the next open finishes whole. (They shared the temporaries'
// shape, and the cut-short set opened as the old one.)
TEST_F(JournalEvidence, TwoLongNamesSharingTheirFrontNeverShareTemporaries) {
  const QString front(240, QLatin1Char('n'));
  const QString one = Path(front + QStringLiteral("aaaaaa.dat"));
  const QString other = Path(front + QStringLiteral("bbbbbb.dat"));
  ASSERT_EQ(QFile::encodeName(NamePart(one)).size(), 250);
  for (const QString& name : {one, other}) {
    EXPECT_LE(QFile::encodeName(TempName(name, QStringLiteral("taldrin-save"))).size(), NAME_MAX);
    EXPECT_TRUE(IsTempName(TempName(name, QStringLiteral("taldrin-save")), name, QStringLiteral("taldrin-save")));
  }
  EXPECT_FALSE(IsTempName(TempName(one, QStringLiteral("taldrin-save")), other, QStringLiteral("taldrin-save")));
  for (const int killAt : {0, 1}) {
    SCOPED_TRACE(killAt);
    MarkSave(cfg, 1);
    ASSERT_TRUE(SaveDataFileAs(cfg, one, report));
    MarkSave(cfg, 2);
    ASSERT_TRUE(SaveKilledAt(cfg, one, report, killAt));
    MarkSave(cfg, 3);
    ASSERT_TRUE(SaveDataFileAs(cfg, other, report));
    FileFailure failure;
    EXPECT_EQ(OpenedMarker(one, &failure), 2) << FileFailureLine(lang, failure).toStdString();
    EXPECT_EQ(OpenedMarker(other, &failure), 3) << FileFailureLine(lang, failure).toStdString();
    for (const QString& name : Names(dir.path())) QFile::remove(Path(name));
  }
}

// A save of a long name cut short by an earlier version, whose temporaries kept the front of the
// name alone: its journal is still read and the save finished.
TEST_F(JournalEvidence, ASaveOfALongNameCutShortByAnEarlierVersionIsFinished) {
  const QString name = Path(QString(240, QLatin1Char('n')) + QStringLiteral("aaaaaa.dat"));
  MarkSave(cfg, 1);
  ASSERT_TRUE(SaveDataFileAs(cfg, name, report));
  MarkSave(cfg, 2);
  ASSERT_TRUE(SaveKilledAt(cfg, name, report, 0));
  const QString journal = CommitJournal::PathOf(name);
  QByteArray text = ReadWholeFile(journal);
  for (const QString& temp : Names(dir.path()).filter(QStringLiteral(".taldrin-save."))) {
    // The earlier shape: the front of the name, the infix and the same random digits.
    const QByteArray encoded = QFile::encodeName(temp).toPercentEncoding();
    const bool channels = text.contains("\nfre " + encoded + ' ');
    const QString file = QString(240, QLatin1Char('n')) + (channels ? QStringLiteral("aaaaaa.fre") : QStringLiteral("aaaaaa.dat"));
    const QString digits = temp.right(6);
    const QString earlier = QLatin1Char('.') + file.left(234) + QStringLiteral(".taldrin-save.") + digits;
    ASSERT_TRUE(IsEarlierTempName(earlier, Path(file), QStringLiteral("taldrin-save")));
    ASSERT_FALSE(IsTempName(earlier, Path(file), QStringLiteral("taldrin-save")));
    ASSERT_TRUE(QFile::rename(Path(temp), Path(earlier)));
    text.replace(encoded, QFile::encodeName(earlier).toPercentEncoding());
  }
  ASSERT_TRUE(QFile::remove(journal));
  ASSERT_TRUE(WriteWholeFile(journal, text));
  FileFailure failure;
  EXPECT_EQ(OpenedMarker(name, &failure), 2) << FileFailureLine(lang, failure).toStdString();
}

// A save whose rename fails says so: the rename, never a write, and a folder that refuses it by
// name; the files stay as they were. (An I/O error said "could not be written", a folder that
// refused said "permission denied" of a file the user may write.)
TEST_F(JournalEvidence, ASaveWhoseRenameFailsSaysSo) {
  const struct {
    const char* What;
    int Error;
    FileFault Fault;
    const char* Reason;
  } cases[] = {
      {"an I/O error", EIO, FileFault::RenameFailed, "the new copy could not take the file's name."},
      {"another disk", EXDEV, FileFault::RenameFailed, "the new copy could not take the file's name."},
      {"a folder that refuses", EACCES, FileFault::FolderRefusesRename,
       "the folder %1 does not allow its files to be renamed; a save puts each new copy in place by renaming it."},
      {"a full disk", ENOSPC, FileFault::DiskFull, "the disk is full, or the file may not grow any larger."},
  };
  MarkSave(cfg, 1);
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("radio.dat"), report));
  MarkSave(cfg, 2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    const std::vector<Found> before = Everything(dir.path());
    FileFailure failure;
    FileErrorReport r = report;
    r.Failure = &failure;
    const auto commit = [&](StagedWrite&) {
      errno = c.Error;
      return false;
    };
    EXPECT_FALSE(SaveDataFileAs(cfg, Path("radio.dat"), r, commit));
    EXPECT_EQ(failure.Fault, c.Fault);
    EXPECT_EQ(failure.Path, Path("radio.fre"));
    EXPECT_EQ(FileFailureReason(lang, failure).toStdString(), QString::fromLatin1(c.Reason).arg(dir.path()).toStdString());
    EXPECT_EQ(Everything(dir.path()), before);
  }
  EXPECT_EQ(OpenedMarker(Path("radio.dat")), 1);
}

// A rename that fails while an open finishes a save cut short is said as a failed rename, never
// as a read: in a folder that refuses renames the folder is named; a rename the system refuses
// for a reason of its own (the name busy, a bind mount in a child's own mount namespace: root
// only) says the new copy could not take the name. The journal and the temporaries stay, and
// once the fault is gone the open finishes the save. (It said "could not be read", or
// "radio.dat: permission denied" while the folder refused.)
TEST_F(JournalEvidence, ARenameThatFailsWhileAnOpenFinishesASaveIsSaidAsOne) {
  constexpr int NoMount = 77;
  const struct {
    const char* What;
    std::function<int()> Before;
    FileFault Fault;
    bool NamesFolder;
  } cases[] = {
      {"a folder that refuses renames",
       [this] {
         return ::chmod(QFile::encodeName(dir.path()).constData(), 0555) == 0 && BecomeAnotherUser() ? 0 : 9;
       },
       FileFault::FolderRefusesRename, true},
      {"a busy name",
       [this] {
         const QByteArray temp = QFile::encodeName(Temp("radio.dat"));
         if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
             ::mount(temp.constData(), temp.constData(), nullptr, MS_BIND, nullptr) != 0) {
           return NoMount;
         }
         return 0;
       },
       FileFault::RenameFailed, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    CutShortAt(1);
    const std::vector<Found> before = Everything(dir.path());
    const QString said = Path("said.txt");
    const int child = RunInChild([&] {
      const int ready = c.Before();
      if (ready != 0) return ready;
      FileFailure failure;
      if (OpenedMarker(Path("radio.dat"), &failure) != -1) return 1;
      const QString line = QString::number(static_cast<int>(failure.Fault)) + QLatin1Char('\n') + failure.Path +
                           QLatin1Char('\n') + failure.Folder;
      ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
      return WriteWholeFile(said, line.toUtf8()) ? 0 : 8;
    });
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
    if (child == NoMount) {
      for (const QString& name : Names(dir.path())) QFile::remove(Path(name));
      continue;  // no mount namespace without root: the folder's case still ran
    }
    ASSERT_EQ(child, 0);
    const QStringList lines = QString::fromUtf8(ReadWholeFile(said)).split(QLatin1Char('\n'));
    ASSERT_TRUE(QFile::remove(said));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].toInt(), static_cast<int>(c.Fault));
    EXPECT_EQ(lines[1], Path("radio.dat"));
    EXPECT_EQ(lines[2], c.NamesFolder ? dir.path() : QString());
    EXPECT_EQ(Everything(dir.path()), before);
    EXPECT_EQ(OpenedMarker(Path("radio.dat")), 2);
    for (const QString& name : Names(dir.path())) QFile::remove(Path(name));
  }
}

}  // namespace
