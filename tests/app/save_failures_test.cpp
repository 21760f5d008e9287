// A failure of a save or of an open is never taken for content. A file that cannot be opened or
// read, a journal that cannot be looked at, opened or removed, a rename or a put-back that fails:
// the journal and every temporary stay, nothing changes, and the failure names the file with the
// system's reason; once the fault is gone the next open finishes the save.

#include "journal_evidence.h"

#include "app/failing_calls.h"

namespace {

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

// The sample maker under `ulimit -n 4` (the standard descriptors and one more, which the toolkit
// takes) says why it could not write: no descriptor left for the save's lock file, which it names.
// (It named the file, no reason.)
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
  const QByteArray lock = QFile::encodeName(SaveTurn::LockPath(Path("radio.dat")));
  EXPECT_TRUE(said.contains(lock + "): there are too many files open") ||
              said.contains(lock + ": " + std::strerror(EMFILE)))
      << said.toStdString();
  EXPECT_EQ(ReadWholeFile(Path("radio.dat")), data);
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

// A save whose rename fails says so: the rename, never a write, with the system's words for a
// reason the program has none of its own for, and a folder that refuses it by name; the files stay
// as they were. (An I/O error said "could not be written", then only that the copy could not take
// the name; a folder that refused said "permission denied" of a file the user may write.)
TEST_F(JournalEvidence, ASaveWhoseRenameFailsSaysSo) {
  const struct {
    const char* What;
    int Error;
    FileFault Fault;
    QString Reason;
  } cases[] = {
      {"an I/O error", EIO, FileFault::RenameFailed,
       QStringLiteral("the new copy could not take the file's name: %1.").arg(QString::fromLocal8Bit(std::strerror(EIO)))},
      {"another disk", EXDEV, FileFault::RenameFailed,
       QStringLiteral("the new copy could not take the file's name: %1.").arg(QString::fromLocal8Bit(std::strerror(EXDEV)))},
      {"a folder that refuses", EACCES, FileFault::FolderRefusesRename,
       QStringLiteral("the folder %1 does not allow its files to be renamed; a save puts each new copy in place by "
                      "renaming it.")},
      {"a full disk", ENOSPC, FileFault::DiskFull,
       QStringLiteral("the disk is full, or the file may not grow any larger.")},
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
    EXPECT_EQ(FileFailureReason(lang, failure).toStdString(), QString(c.Reason).replace(QStringLiteral("%1"), dir.path()).toStdString());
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
