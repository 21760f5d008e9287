// A save that runs without the set's lock - a disk that refuses locks, a lock file that could not
// be made - and another program's open or save meanwhile: the set on disk is always one save's,
// an open hands over one save's set, and every message is true of what happened. A lock file that
// could not be made for an error stops the save; a folder the disk refuses to flush is never a
// silent success. The faults are made at their one call by the tests' seam (app/failing_calls.h).

#include "journal_evidence.h"

#include "app/failing_calls.h"
#include "app/saved_copy.h"

#include <cerrno>
#include <cstring>

namespace {

using FailingCalls::Call;
using FailingCalls::FailingCall;

class SavesWithoutLock : public JournalEvidence {
 protected:
  QString Data() const { return Path("radio.dat"); }
  QString Journal() const { return CommitJournal::PathOf(Data()); }
  // The names of the temporaries of a file beside `target` up to their random end, for the seam.
  static QString TempsOf(const QString& target, const char* infix) {
    const QString name = TempName(target, QLatin1String(infix));
    return InFolder(FolderPart(target), name.left(name.size() - 6)) + QLatin1Char('*');
  }
  // What the fixture's report showed, as one text.
  std::string Shown() const { return notifier.Texts().join(QStringLiteral(" | ")).toStdString(); }
  std::string NoteLine(FileFault fault) const {
    return FileFailureLine(lang, FileFailure{fault, Data()}).toStdString();
  }
  void Empty() {
    for (const QString& name : Names(dir.path())) QFile::remove(Path(name));
  }
  // A set saved with marker 1; the next save is marked 2.
  void SaveFirst() {
    MarkSave(cfg, 1);
    ASSERT_TRUE(SaveDataFileAs(cfg, Data(), report));
    MarkSave(cfg, 2);
  }
  // The report in the window's words, its failure given to `failure`, nothing shown yet.
  FileErrorReport Reporting(FileFailure& failure) {
    notifier.Clear();
    FileErrorReport r = langReport;
    r.Failure = &failure;
    return r;
  }
};

// A save on a disk without locks, held before each of its renames (and after the last), while
// another program opens the set or saves it: the open finishes the save's journal and hands over
// the save's set whole; the save beside it finishes the journal, then saves its own set whole. The
// held save then finds its new copies taken: it puts nothing back and removes nothing, and says
// that another program finished its save - the set on disk is its own, or the later save's,
// never a mix. (The held save's rename failed, its put-back wrote the old channel file beside the
// new data file and it said "no such file"; the next open showed the mix without a word.)
TEST_F(SavesWithoutLock, AnOpenOrASaveMeanwhileFinishesTheSaveAndTheSetStaysWhole) {
  enum class Beside { Open, Save };
  for (const bool testMode : {false, true}) {
    const int renames = testMode ? 3 : 2;
    for (int at = 0; at <= renames; ++at) {
      for (const Beside beside : {Beside::Open, Beside::Save}) {
        SCOPED_TRACE(QStringLiteral("%1, held %2 rename %3, %4 meanwhile")
                         .arg(testMode ? "test mode" : "no test mode", at < renames ? "before" : "after")
                         .arg(at < renames ? at + 1 : renames)
                         .arg(beside == Beside::Open ? "an open" : "a save")
                         .toStdString());
        cfg.TestModeEnabled = testMode ? -1 : 0;
        SaveFirst();
        ConfigFixture other;
        other.cfg->TestModeEnabled = cfg.TestModeEnabled;
        for (int n = 2; n <= 4; ++n) NewChannel(*other.cfg, n, QString::number(430 + n), 0, 0);
        MarkSave(*other.cfg, 3);

        int openedMeanwhile = 0;
        bool savedMeanwhile = false;
        const auto meanwhile = [&] {
          if (beside == Beside::Open) {
            FileFailure failure;
            openedMeanwhile = OpenedMarker(Data(), &failure, testMode);
            EXPECT_EQ(openedMeanwhile, 2) << FileFailureLine(lang, failure).toStdString();
          } else {
            savedMeanwhile = SaveDataFileAs(*other.cfg, Data(), report);
          }
        };
        int done = 0;
        const auto commit = [&](StagedWrite& file) {
          if (done == at) meanwhile();
          const bool ok = file.Commit();
          if (++done == at && at == renames) meanwhile();
          return ok;
        };
        FileFailure failure;
        const FileErrorReport r = Reporting(failure);
        bool saved = false;
        {
          const FailingCall noLocks(Call::Flock, QString(), ENOLCK, 0);
          saved = SaveDataFileAs(cfg, Data(), r, commit);
          EXPECT_GT(noLocks.Failed(), 0) << "no lock was refused";
        }
        EXPECT_TRUE(saved) << Shown();
        EXPECT_FALSE(IsDataModified(cfg));
        if (at < renames) {
          // Its new copies were taken: said, under no "file error.".
          EXPECT_EQ(failure.Fault, FileFault::FinishedByAnother);
          EXPECT_EQ(Shown(), NoteLine(FileFault::FinishedByAnother));
        } else {
          EXPECT_EQ(Shown(), "");
        }
        if (beside == Beside::Save) {
          EXPECT_TRUE(savedMeanwhile);
        }
        const int expected = beside == Beside::Save ? 3 : 2;
        FileFailure opened;
        EXPECT_EQ(OpenedMarker(Data(), &opened, testMode), expected) << FileFailureLine(lang, opened).toStdString();
        EXPECT_EQ(Names(dir.path()), SetOf(testMode)) << "a journal or a new copy was left";
        Empty();
      }
    }
  }
  cfg.TestModeEnabled = 0;
}

// On a disk without locks, a save whose data file does not take its name puts its channel file
// back, while another program's open meets its journal at that very moment: the put-back and the
// open's finish never both change the set. The save takes its data file's new copy away before it
// puts anything back, so the open finds no save it can finish (and says that another program may
// be saving), and the set ends as it was, whole. (The open renamed the new data file into place,
// and the put-back then wrote the old channel file beside it.)
TEST_F(SavesWithoutLock, APutBackWithoutLocksNeverCrossesAnOpenFinishingTheSave) {
  SaveFirst();
  const FailingCall noLocks(Call::Flock, QString(), ENOLCK, 0);
  int openedMeanwhile = 0;
  // The second rename onto the channel file is the put-back's (the first is the save's own).
  const FailingCall putBack(Call::Rename, Path("radio.fre"), [&] { openedMeanwhile = OpenedMarker(Data()); }, 1);
  int done = 0;
  const auto commit = [&](StagedWrite& file) {
    if (++done == 2) {
      errno = EIO;
      return false;
    }
    return file.Commit();
  };
  FileFailure failure;
  const FileErrorReport r = Reporting(failure);
  EXPECT_FALSE(SaveDataFileAs(cfg, Data(), r, commit));
  EXPECT_EQ(putBack.Failed(), 1) << "nothing was put back";
  EXPECT_NE(openedMeanwhile, -2) << "the open was handed a mixed set";
  EXPECT_NE(openedMeanwhile, 2) << "the open finished the save being put back";
  EXPECT_EQ(failure.Fault, FileFault::RenameFailed);
  EXPECT_EQ(failure.Path, Data());
  EXPECT_EQ(OpenedMarker(Data()), 1);
  EXPECT_EQ(Names(dir.path()), SetOf(false));
}

// On a disk without locks, a save that begins and ends while an open reads the set - after the
// data file was read, before the channel file (or the test data file) is - is seen by the open,
// which reads the set again and hands over the new set whole. (It handed over the old record with
// the new channels.)
TEST_F(SavesWithoutLock, AnOpenThatASaveCrossesReadsTheSetAgain) {
  const struct {
    const char* What;
    const char* CrossedAt;
    bool TestMode;
  } cases[] = {
      {"before the channel file", "radio.fre", false},
      {"before the test data file", "radio.ted", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    cfg.TestModeEnabled = c.TestMode ? -1 : 0;
    SaveFirst();
    const FailingCall noLocks(Call::Flock, QString(), ENOLCK, 0);
    bool saved = false;
    const FailingCall crossing(Call::Open, Path(c.CrossedAt), [&] { saved = SaveDataFileAs(cfg, Data(), report); });
    FileFailure failure;
    EXPECT_EQ(OpenedMarker(Data(), &failure, c.TestMode), 2) << FileFailureLine(lang, failure).toStdString();
    EXPECT_EQ(crossing.Failed(), 1) << "no save crossed the open";
    EXPECT_TRUE(saved);
    Empty();
  }
  cfg.TestModeEnabled = 0;
}

// Where locks work, a save that runs without the set's lock (its lock file refused to it alone)
// holds its new copies while it renames them: an open meanwhile never finishes its journal. It
// waits, then says that another program is saving the file, and changes nothing; the save then
// ends as it began, and its set opens whole. (The open finished the journal under the save, whose
// rename then failed and whose put-back left the set mixed.)
TEST_F(SavesWithoutLock, WhereLocksWorkAnOpenNeverFinishesAJournalALiveSaveHolds) {
  constexpr int Renames = 2;
  for (int at = 0; at < Renames; ++at) {
    SCOPED_TRACE(at);
    SaveFirst();
    const FailingCall noLockFile(Call::Open, TempsOf(SaveTurn::LockPath(Data()), StagedWrite::PlainInfix), EACCES, 0);
    int done = 0;
    const auto commit = [&](StagedWrite& file) {
      if (done == at) {
        const std::vector<Found> before = Everything(dir.path());
        FileFailure failure;
        EXPECT_EQ(OpenedMarker(Data(), &failure), -1) << "the open went on beside the save at work";
        EXPECT_EQ(failure, (FileFailure{FileFault::BeingSaved, Data()}));
        EXPECT_EQ(Everything(dir.path()), before) << "the open changed the files of the save at work";
        notifier.Clear();  // the open's own message
      }
      ++done;
      return file.Commit();
    };
    notifier.Clear();
    EXPECT_TRUE(SaveDataFileAs(cfg, Data(), langReport, commit)) << Shown();
    EXPECT_EQ(Shown(), "");
    EXPECT_GT(noLockFile.Failed(), 0) << "the lock file was made";
    EXPECT_EQ(OpenedMarker(Data()), 2);
    EXPECT_EQ(Names(dir.path()), SetOf(false));
  }
}

// A lock file that could not be made for an error - its new copy refused by an I/O error or a full
// disk, its name refused - stops the save, naming the lock with the system's reason; nothing is
// written and nothing is left. Only a folder that takes no new file lets the save go on without the
// lock (to fail or succeed on its own), and an open goes on without it whatever the reason. (The
// save went on without the lock, where another program's open could finish its journal under it.)
TEST_F(SavesWithoutLock, ALockThatCouldNotBeMadeForAnErrorStopsTheSave) {
  const QString lock = SaveTurn::LockPath(Data());
  const QString lockTemps = TempsOf(lock, StagedWrite::PlainInfix);
  const struct {
    const char* What;
    Call Fails;
    QString At;
    int Error;
    bool Saves;
  } cases[] = {
      {"its new copy, an I/O error", Call::Open, lockTemps, EIO, false},
      {"its new copy, a full disk", Call::Open, lockTemps, ENOSPC, false},
      {"its new copy, no descriptor left", Call::Open, lockTemps, EMFILE, false},
      {"its name, an I/O error", Call::Rename, lock, EIO, false},
      {"its new copy, a folder that takes no new file", Call::Open, lockTemps, EACCES, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    SaveFirst();
    const std::vector<Found> before = Everything(dir.path());
    FileFailure failure;
    const FileErrorReport r = Reporting(failure);
    bool saved = false;
    int opened = 0;
    {
      const FailingCall fault(c.Fails, c.At, c.Error, 0);
      saved = SaveDataFileAs(cfg, Data(), r, [](StagedWrite& file) { return file.Commit(); });
      EXPECT_GT(fault.Failed(), 0) << "the fault was not met";
      opened = OpenedMarker(Data());
    }
    EXPECT_EQ(saved, c.Saves) << Shown();
    EXPECT_EQ(opened, c.Saves ? 2 : 1) << "the open did not go on without the lock";
    if (!c.Saves) {
      FileFailure expected{FaultOfErrno(c.Error, true), lock};
      expected.Hidden = HiddenFile::Lock;
      expected.Owner = Data();
      expected.SystemError = c.Error;
      EXPECT_EQ(failure, expected);
      EXPECT_EQ(failure.SystemError, c.Error);
      EXPECT_EQ(Shown(), ("file error.\n" + FileFailureLine(lang, expected)).toStdString());
      EXPECT_EQ(Everything(dir.path()), before) << "the save changed the files";
      EXPECT_TRUE(IsDataModified(cfg));
    }
    EXPECT_EQ(Names(dir.path()), SetOf(false));
  }
}

// The disk refuses to flush the folder (an I/O error, no room), at each flush of a save: once the
// journal has its name, the save fails with the system's reason, takes the journal away and
// changes nothing; once the files took their names, the save says that they were saved but the
// disk could not confirm them (never "file error.", never nothing), and keeps the journal, which
// the next open finishes. A refused flush after the journal's removal changes nothing: the files
// were confirmed. An open that finishes a save cut short says the refusal too and keeps the
// journal. (The save went on and said nothing; the result of every folder flush was dropped.)
TEST_F(SavesWithoutLock, AFolderTheDiskRefusesToFlushIsNeverASilentSuccess) {
  enum class Then { Fails, NotConfirmed, Saved };
  const struct {
    const char* What;
    int Flush;  // the save's n-th flush of the folder
    int Error;
    Then Ends;
  } cases[] = {
      {"the journal's name, an I/O error", 1, EIO, Then::Fails},
      {"the journal's name, no room", 1, ENOSPC, Then::Fails},
      {"the channel file's name", 2, EIO, Then::NotConfirmed},
      {"the data file's name", 3, ENOSPC, Then::NotConfirmed},
      {"the journal's removal", 4, EIO, Then::Saved},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    SaveFirst();
    const std::vector<Found> before = Everything(dir.path());
    FileFailure failure;
    const FileErrorReport r = Reporting(failure);
    bool saved = false;
    {
      const FailingCall refused(Call::Fsync, dir.path(), c.Error, 1, c.Flush - 1);
      saved = SaveDataFile(cfg, r);
      EXPECT_EQ(refused.Failed(), 1) << "the flush was not met";
    }
    FileFailure said{c.Ends == Then::Fails ? FileFault::FolderNotFlushed : FileFault::NotConfirmed, Data()};
    said.Folder = dir.path();
    said.SystemError = c.Error;
    if (c.Ends == Then::Fails) {
      said.Path = Journal();
      said.Hidden = HiddenFile::Journal;
      said.Owner = Data();
    }
    const std::string line = FileFailureLine(lang, said).toStdString();
    EXPECT_NE(line.find(std::strerror(c.Error)), std::string::npos) << line;
    switch (c.Ends) {
      case Then::Fails:
        EXPECT_FALSE(saved);
        EXPECT_EQ(failure, said);
        EXPECT_EQ(Shown(), "file error.\n" + line);
        EXPECT_EQ(Everything(dir.path()), before) << "the save changed the files";
        EXPECT_TRUE(IsDataModified(cfg));
        EXPECT_EQ(OpenedMarker(Data()), 1);
        break;
      case Then::NotConfirmed:
        EXPECT_TRUE(saved);
        EXPECT_EQ(failure, said);
        EXPECT_EQ(Shown(), line);
        EXPECT_TRUE(QFile::exists(Journal())) << "the journal of files the disk did not confirm went";
        EXPECT_EQ(OpenedMarker(Data()), 2);
        break;
      case Then::Saved:
        EXPECT_TRUE(saved);
        EXPECT_EQ(Shown(), "");
        EXPECT_EQ(OpenedMarker(Data()), 2);
        break;
    }
    EXPECT_EQ(Names(dir.path()), SetOf(false));
  }

  // An open that finishes a save cut short: the refused flush fails it, the journal stays, and the
  // next open finishes the save.
  Empty();
  CutShortAt(1);
  FileFailure failure;
  {
    const FailingCall refused(Call::Fsync, dir.path(), EIO, 1);
    EXPECT_EQ(OpenedMarker(Data(), &failure), -1);
    EXPECT_EQ(refused.Failed(), 1);
  }
  FileFailure said{FileFault::FolderNotFlushed, Journal()};
  said.Folder = dir.path();
  said.Hidden = HiddenFile::Journal;
  said.Owner = Data();
  EXPECT_EQ(failure, said);
  EXPECT_EQ(failure.SystemError, EIO);
  EXPECT_TRUE(QFile::exists(Journal()));
  EXPECT_EQ(OpenedMarker(Data()), 2);
  EXPECT_EQ(Names(dir.path()), SetOf(false));
}

// A journal is removed only while it is the very journal read (by an open that finished it) or
// written (by the save that wrote it): another save's journal that has the name by then - here
// put there just before the removal, at the flush of the folder - stays, and the next open
// finishes it. (The name alone was removed, whoever's journal it was by then.)
TEST_F(SavesWithoutLock, OnlyTheJournalReadOrWrittenIsRemoved) {
  // Another save's journal of the same files: a new file, whose old data file differs by a digit
  // (it may well take the number of the file removed before it).
  const auto anotherJournal = [this] {
    QByteArray text = ReadWholeFile(Journal());
    ASSERT_TRUE(QFile::remove(Journal()));
    ASSERT_GE(text.size(), 2);
    char& digit = text[text.size() - 2];
    digit = digit == '0' ? '1' : '0';
    ASSERT_TRUE(WriteWholeFile(Journal(), text));
  };
  enum class By { Open, Save };
  for (const By by : {By::Open, By::Save}) {
    SCOPED_TRACE(by == By::Open ? "an open finishing a save cut short" : "the save itself");
    if (by == By::Open) {
      CutShortAt(1);
    } else {
      SaveFirst();
    }
    {
      // The first flush of the folder once the journal is read (an open) or the files renamed.
      const FailingCall replaced(Call::Fsync, dir.path(), anotherJournal, by == By::Open ? 0 : 1);
      if (by == By::Open) {
        EXPECT_EQ(OpenedMarker(Data()), 2);
      } else {
        EXPECT_TRUE(SaveDataFile(cfg, report));
      }
      EXPECT_EQ(replaced.Failed(), 1);
    }
    EXPECT_TRUE(QFile::exists(Journal())) << "another save's journal was removed";
    EXPECT_EQ(OpenedMarker(Data()), 2);
    EXPECT_EQ(Names(dir.path()), SetOf(false));
    Empty();
  }
}

// The journal's name taken by another save's journal when this save names its own, and free again
// when it looks what is there (a disk without locks): another program was saving meanwhile - never
// "a file this program did not make", to be moved away. Nothing is written, nothing is left.
TEST_F(SavesWithoutLock, AJournalNameTakenAndFreedMeanwhileIsNeverAFileInTheWay) {
  SaveFirst();
  const std::vector<Found> before = Everything(dir.path());
  FileFailure failure;
  const FileErrorReport r = Reporting(failure);
  {
    const FailingCall taken(Call::Rename, Journal(), EEXIST, 1);
    EXPECT_FALSE(SaveDataFile(cfg, r));
    EXPECT_EQ(taken.Failed(), 1);
  }
  FileFailure maybe{FileFault::MaybeSavedMeanwhile, Data()};
  maybe.Journal = Journal();
  EXPECT_EQ(failure, maybe);
  EXPECT_EQ(Shown().find(lang.GetLangText(FileFailureTexts::JournalNotOurs).arg(Journal()).toStdString()),
            std::string::npos)
      << Shown();
  EXPECT_EQ(Everything(dir.path()), before);
  EXPECT_EQ(OpenedMarker(Data()), 1);
}

// A new copy that cannot be made - of the channel file, the data file, the test data file or the
// commit journal - for a reason the program has no words of its own for (an I/O error) gives the
// system's reason. (It said only "the file could not be written.") Nothing changes.
TEST_F(SavesWithoutLock, ANewCopyThatCannotBeMadeGivesTheSystemsReason) {
  cfg.TestModeEnabled = -1;
  SaveFirst();
  const struct {
    const char* What;
    QString Temps;
    QString Named;  // the file the failure names
  } cases[] = {
      {"the channel file's", TempsOf(Path("radio.fre"), CommitJournal::SaveInfix), Path("radio.fre")},
      {"the data file's", TempsOf(Data(), CommitJournal::SaveInfix), Data()},
      {"the test data file's", TempsOf(Path("radio.ted"), CommitJournal::SaveInfix), Path("radio.ted")},
      {"the journal's", TempsOf(Journal(), CommitJournal::SaveInfix), Journal()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    const std::vector<Found> before = Everything(dir.path());
    FileFailure failure;
    const FileErrorReport r = Reporting(failure);
    {
      const FailingCall fault(Call::Open, c.Temps, EIO, 0);
      EXPECT_FALSE(SaveDataFile(cfg, r));
      EXPECT_GT(fault.Failed(), 0);
    }
    EXPECT_EQ(failure.Fault, FileFault::WriteFailed);
    EXPECT_EQ(failure.Path, c.Named);
    EXPECT_EQ(failure.SystemError, EIO);
    EXPECT_NE(Shown().find(std::strerror(EIO)), std::string::npos) << Shown();
    EXPECT_EQ(Everything(dir.path()), before);
  }
  EXPECT_EQ(OpenedMarker(Data(), nullptr, true), 1);
  cfg.TestModeEnabled = 0;
}

// Each rename of an open that finishes a save cut short, refused for a reason the program has no
// words of its own for (an I/O error): the system's words, the file named; the journal stays, and
// the next open finishes the save.
TEST_F(SavesWithoutLock, EachRenameOfAFinishRefusedGivesTheSystemsWords) {
  for (const char* name : {"radio.fre", "radio.dat"}) {
    SCOPED_TRACE(name);
    CutShortAt(0);
    FileFailure failure;
    {
      const FailingCall refused(Call::Rename, Path(name), EIO, 1);
      EXPECT_EQ(OpenedMarker(Data(), &failure), -1);
      EXPECT_EQ(refused.Failed(), 1);
    }
    EXPECT_EQ(failure.Fault, FileFault::RenameFailed);
    EXPECT_EQ(failure.Path, Path(name));
    EXPECT_EQ(FileFailureReason(lang, failure).toStdString(),
              lang.GetLangText(FileFailureTexts::RenameFailedBecause).arg(QString::fromLocal8Bit(std::strerror(EIO))).toStdString());
    EXPECT_TRUE(QFile::exists(Journal()));
    EXPECT_EQ(OpenedMarker(Data()), 2);
    EXPECT_EQ(Names(dir.path()), SetOf(false));
    Empty();
  }
}

// On a disk without locks, two programs saving one set and a third opening it in a loop, with no
// delay: the set on disk is one save's after every round, the loop is never handed a mix of two
// saves, and a save that fails says what is true: another program may be saving the file.
TEST_F(SavesWithoutLock, TwoSavesAndAnOpenLoopWithoutLocksNeverMixASet) {
  MarkSave(cfg, 1);
  ASSERT_TRUE(SaveDataFileAs(cfg, Data(), report));
  ConfigFixture a;
  ConfigFixture b;
  for (int n = 2; n <= 4; ++n) {
    NewChannel(*a.cfg, n, QString::number(145 + n), 0, 0);
    NewChannel(*b.cfg, n, QString::number(430 + n), 0, 0);
  }
  MarkSave(*a.cfg, 3);
  MarkSave(*b.cfg, 4);
  const FailingCall noLocks(Call::Flock, QString(), ENOLCK, 0);
  // A saver ends 0 when it saved, 1 when it failed saying another program may be saving; an opener
  // 0 when it never got a mix. Anything else is a fault.
  const auto saver = [this](ConfigData* data) {
    return [this, data] {
      FileFailure failure;
      FileErrorReport r{};
      r.Failure = &failure;
      if (SaveDataFileAs(*data, Data(), r)) return 0;
      return failure.Fault == FileFault::MaybeSavedMeanwhile ? 1 : 10 + static_cast<int>(failure.Fault);
    };
  };
  int mixedOnDisk = 0;
  constexpr int Rounds = 60;
  for (int round = 0; round < Rounds; ++round) {
    const pid_t first = StartChild(saver(a.cfg.get()), 60);
    const pid_t second = StartChild(saver(b.cfg.get()), 60);
    const pid_t opener = StartChild(
        [&] {
          for (int i = 0; i < 8; ++i) {
            if (OpenedMarker(Data()) == -2) return 1;
          }
          return 0;
        },
        60);
    const ChildEnd ends[] = {WaitForChild(first), WaitForChild(second), WaitForChild(opener)};
    EXPECT_LE(ends[0].ExitCode, 1) << "round " << round;
    EXPECT_LE(ends[1].ExitCode, 1) << "round " << round;
    EXPECT_EQ(ends[2].ExitCode, 0) << "round " << round << ": the open loop was handed a mixed set";
    const int marker = OpenedMarker(Data());
    if (marker != 1 && marker != 3 && marker != 4) ++mixedOnDisk;
  }
  EXPECT_EQ(mixedOnDisk, 0) << "rounds of " << Rounds << " that left the set mixed or not opening";
  EXPECT_EQ(Names(dir.path()), SetOf(false));
}

}  // namespace
