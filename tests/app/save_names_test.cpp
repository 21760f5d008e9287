// The names a save makes and the files it writes. Every name the system allows has its journal,
// lock and temporaries, and two long names that share their front never share them; leftovers of
// killed writes are swept, a write at work is not; a file reached through a link is named as the
// user names it and nothing is made beside what the link reaches; a file turned into a link after
// the plan is never written through.

#include "journal_evidence.h"

namespace {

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

}  // namespace
