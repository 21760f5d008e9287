// The commit journal of a data file's saves (.radio.dat.taldrin-commit) is the program's own name
// beside the user's files. Whatever else lies there - a link, a pipe, a folder, an empty, a garbage
// or a huge file - is never followed, waited on, read whole, written or removed: the save and the
// open end at once naming it. A journal the program wrote still finishes its save when the set's
// folder was moved or copied, and gives way to a set the user put back over the files since.

#include "app/builtin_texts.h"
#include "app/channel_tables.h"
#include "app/data_files.h"
#include "app/lang_texts.h"
#include "storage/safe_files.h"
#include "support/built_program.h"
#include "support/child_process.h"
#include "support/config_fixture.h"
#include "support/data_files_fixture.h"
#include "support/path_look.h"
#include "support/program_folders.h"
#include "support/marked_sets.h"
#include "support/saves_in_child.h"
#include "app/file_failure_text.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include <fcntl.h>
#include <linux/securebits.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool MakeSparse(const QByteArray& path, off_t size) {
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool ok = ::ftruncate(fd, size) == 0;
  return ::close(fd) == 0 && ok;
}

const QByteArray OutsideText = "a file of the user's elsewhere\n";
constexpr off_t FortyGigabytes = off_t{40} << 30;

// A thing put at the journal's name of a folder; `outside` is a file of the user's beside the
// folder, `nowhere` a name where nothing is.
struct InThePlace {
  const char* What;
  const char* Message;
  std::function<bool(const QByteArray& path, const QByteArray& outside, const QByteArray& nowhere)> Make;
};

const char* const IsLink = "%1: a symbolic link is in the way of its commit journal %2; move it away.";
const char* const NotOurs = "%1: a file this program did not make is in the way of its commit journal %2; move it away.";
// The program's own first line, then what no save writes: never a file of the user's.
const char* const Unfinished =
    "%1: the last save of this file did not finish, and its files (.dat, .fre, .ted) may not belong together; its "
    "commit journal %2 does not say how to finish it. Restore the files from a backup, and only then move the "
    "journal away.";

const InThePlace Things[] = {
    {"a link to a file of the user's", IsLink,
     [](const QByteArray& p, const QByteArray& outside, const QByteArray&) { return ::symlink(outside.constData(), p.constData()) == 0; }},
    {"a dangling link", IsLink,
     [](const QByteArray& p, const QByteArray&, const QByteArray& nowhere) { return ::symlink(nowhere.constData(), p.constData()) == 0; }},
    {"a link to /dev/zero", IsLink,
     [](const QByteArray& p, const QByteArray&, const QByteArray&) { return ::symlink("/dev/zero", p.constData()) == 0; }},
    {"a FIFO", "%1: a pipe or a device is in the way of its commit journal %2; move it away.",
     [](const QByteArray& p, const QByteArray&, const QByteArray&) { return ::mkfifo(p.constData(), 0644) == 0; }},
    {"a folder", "%1: a folder is in the way of its commit journal %2; move it away.",
     [](const QByteArray& p, const QByteArray&, const QByteArray&) { return ::mkdir(p.constData(), 0755) == 0; }},
    {"an empty file", NotOurs,
     [](const QByteArray& p, const QByteArray&, const QByteArray&) { return WriteWholeFile(QFile::decodeName(p), {}); }},
    {"a file of garbage", NotOurs,
     [](const QByteArray& p, const QByteArray&, const QByteArray&) { return WriteWholeFile(QFile::decodeName(p), "my notes\n\n"); }},
    {"a journal naming a file that is no temporary", Unfinished,
     [](const QByteArray& p, const QByteArray&, const QByteArray&) {
       const QByteArray hash(64, 'a');
       return WriteWholeFile(QFile::decodeName(p), "taldrin-commit 2\nfre ..%2Fradio.fre 89 " + hash + " none\ndat radio.dat 11901 " + hash + " none\n");
     }},
    {"a 40 GB sparse file", NotOurs,
     [](const QByteArray& p, const QByteArray&, const QByteArray&) { return MakeSparse(p, FortyGigabytes); }},
    // The program's own first line is its journal's, whatever follows: never "move it away".
    {"the program's first line without its line break", Unfinished,
     [](const QByteArray& p, const QByteArray&, const QByteArray&) {
       return WriteWholeFile(QFile::decodeName(p), "taldrin-commit 3 whole");
     }},
    {"the program's first line and more than 64 KiB", Unfinished,
     [](const QByteArray& p, const QByteArray&, const QByteArray&) {
       return WriteWholeFile(QFile::decodeName(p), "taldrin-commit 2\n" + QByteArray(64 * 1024, 'x') + '\n');
     }},
};

const char* const JournalName = ".radio.dat.taldrin-commit";

// A journal of the right shape whose channel file is said to hold `size` bytes.
QByteArray JournalWithChannelFileSize(const QByteArray& size) {
  const QByteArray hash(64, 'a');
  return "taldrin-commit 2\nfre .radio.fre.taldrin-save.000000 " + size + ' ' + hash + " none\n";
}

class CommitJournals : public MarkedSetsFixture {
 protected:

  using Outcome = SaveOpenOutcome;

  // Saves `data` as `path`, then opens `path`, in a child that may take 20 s at most.
  Outcome SaveAndOpen(ConfigData& data, const QString& path) {
    return SaveAndOpenInChild(data, path, notifier, langReport, Path("messages.txt"));
  }

  // Saves cfg, marked `marker`, as `path` in a child killed with SIGKILL at commit step `killAt`
  // (0: before the first rename; n: right after the n-th). True when it was killed.
  bool SaveKilledAt(const QString& path, int marker, int killAt) {
    MarkSave(cfg, marker);
    return ::SaveKilledAt(cfg, path, report, killAt);
  }

  // The names in a folder, one string for the messages of the checks.
  std::string InFolder(const QString& folder) const {
    return Names(folder).join(QLatin1Char(' ')).toStdString();
  }
  static QStringList Names(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  }

};

// Whatever other than a journal of the program lies at the journal's name, the save and the open
// end within seconds in a message that names it; it stays as it was, a file a link leads to is
// not written, nothing appears where a dangling link points, and the set stays as it was.
TEST_F(CommitJournals, WhateverElseLiesAtTheJournalsNameIsNamedAndLeftAsItWas) {
  int number = 0;
  for (const InThePlace& thing : Things) {
    SCOPED_TRACE(thing.What);
    const QString folder = QStringLiteral("case%1/").arg(++number);
    ASSERT_TRUE(QDir(dir.path()).mkdir(folder));
    const QString data = Path(folder + "radio.dat");
    const QString journal = Path(folder + JournalName);
    const QString outside = Path(QStringLiteral("outside%1.txt").arg(number));
    const QString nowhere = Path(QStringLiteral("nowhere%1.txt").arg(number));
    ASSERT_TRUE(WriteWholeFile(outside, OutsideText));
    MarkSave(cfg, 1);
    ASSERT_TRUE(SaveDataFileAs(cfg, data, report));
    const QByteArray oldData = ReadWholeFile(data);
    const QByteArray oldChannels = ReadWholeFile(Path(folder + "radio.fre"));
    ASSERT_TRUE(thing.Make(QFile::encodeName(journal), QFile::encodeName(outside), QFile::encodeName(nowhere)));
    const Found before = Look(journal);
    const Found outsideBefore = Look(outside);
    MarkSave(cfg, 2);

    const Outcome outcome = SaveAndOpen(cfg, data);
    ASSERT_TRUE(outcome.End.Exited) << "the save or the open hung or failed (signal " << outcome.End.Signal << ")";
    const QString line = QString::fromLatin1(thing.Message).arg(data, journal);
    EXPECT_FALSE(outcome.Saved);
    EXPECT_FALSE(outcome.Opened);
    EXPECT_EQ(outcome.Messages, (QStringList{"file error.\n" + line, "file error.\n" + line}));
    EXPECT_EQ(Look(journal), before) << "what lay at the journal's name was changed";
    EXPECT_EQ(Look(outside), outsideBefore) << "the file a link leads to was changed";
    EXPECT_FALSE(Look(nowhere).Exists) << "a file was made where a dangling link points";
    EXPECT_EQ(ReadWholeFile(data), oldData);
    EXPECT_EQ(ReadWholeFile(Path(folder + "radio.fre")), oldChannels);
    EXPECT_EQ(InFolder(Path(folder)), std::string(JournalName) + " radio.dat radio.fre");
    FileFailure failure;
    EXPECT_EQ(ReadDataFileSet(data, BandVariantCheck::Required, &failure), nullptr);
    EXPECT_EQ(failure.Journal, journal);
    QDir(Path(folder)).removeRecursively();
  }
}

// The sample maker and the report tool, which ended by std::bad_alloc on a huge file at the
// journal's name and wrote through a link there, end with the message and leave it alone.
TEST_F(CommitJournals, TheToolsNameWhatIsInTheJournalsPlace) {
  ASSERT_TRUE(IsBuilt(BuiltProgram::SampleMaker));
  ASSERT_TRUE(IsBuilt(BuiltProgram::ReportTool));
  const QString data = Path("radio.dat");
  const QString journal = Path(JournalName);
  const QString outside = Path("outside.txt");
  const std::string errors = QFile::encodeName(Path("errors.txt")).toStdString();
  bool asAnotherUser = false;
  const auto run = [&](const char* program, std::vector<std::string> args) {
    return WaitForChild(StartChild(
        [&] {
          // Root passes every permission check; the program then runs without that power, also
          // after it is started (as a user other than the files' owner would).
          if (asAnotherUser && ((::getuid() == 0 && ::prctl(PR_SET_SECUREBITS, SECBIT_NOROOT) != 0) || !DropPermissionOverride())) return 9;
          ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
          ::setenv("TALDRIN_HOME", QFile::encodeName(Path("home")).constData(), 1);
          ::setenv("LANG", "C.UTF-8", 1);
          return ExecWithErrorOutput(program, args, errors.c_str());
        },
        60));
  };
  const std::string dataArg = QFile::encodeName(data).toStdString();
  const std::string pdfArg = QFile::encodeName(Path("report.pdf")).toStdString();
  ASSERT_EQ(run(BuiltProgram::SampleMaker, {dataArg, "5"}).ExitCode, 0);
  ASSERT_TRUE(WriteWholeFile(outside, OutsideText));
  const QByteArray oldData = ReadWholeFile(data);
  const struct {
    const char* What;
    std::function<bool()> Make;
    const char* Message;
    bool AnotherUser = false;
  } cases[] = {
      {"a 40 GB sparse file", [&] { return MakeSparse(QFile::encodeName(journal), FortyGigabytes); }, NotOurs},
      // The user's file first, then the hidden one, in both tools as in the window.
      {"a journal the user may not open",
       [&] {
         return WriteWholeFile(journal, "taldrin-commit 3 whole\n") &&
                ::chmod(QFile::encodeName(journal).constData(), 0) == 0;
       },
       "%1 (its commit journal %2): permission denied.", true},
      {"a link to a file of the user's",
       [&] { return ::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(journal).constData()) == 0; },
       IsLink},
      // Sizes no file of the set can have, in a journal of a hundred bytes: they bound no read
      // and size no memory (10^18 ended both tools by std::bad_alloc; 3 * 10^8 cost 300 MB on
      // every open).
      {"a journal giving a size of 10^18",
       [&] { return WriteWholeFile(journal, JournalWithChannelFileSize("1000000000000000000")); }, Unfinished},
      {"a journal giving a size of 3 * 10^8",
       [&] { return WriteWholeFile(journal, JournalWithChannelFileSize("300000000")); }, Unfinished},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    ASSERT_TRUE(c.Make());
    const Found before = Look(journal);
    const QByteArray line = QString::fromLatin1(c.Message).arg(data, journal).toUtf8();
    asAnotherUser = c.AnotherUser;

    const ChildEnd made = run(BuiltProgram::SampleMaker, {dataArg, "7"});
    EXPECT_TRUE(made.Exited) << "ended by signal " << made.Signal;
    EXPECT_EQ(made.ExitCode, 1);
    QByteArray said = ReadWholeFile(QString::fromStdString(errors));
    EXPECT_TRUE(said.contains("could not write " + line)) << said.toStdString();

    const ChildEnd reported = run(BuiltProgram::ReportTool, {dataArg, pdfArg});
    EXPECT_TRUE(reported.Exited) << "ended by signal " << reported.Signal;
    EXPECT_EQ(reported.ExitCode, 1);
    said = ReadWholeFile(QString::fromStdString(errors));
    EXPECT_TRUE(said.contains("file error.\n" + line)) << said.toStdString();

    EXPECT_EQ(Look(journal), before);
    EXPECT_EQ(ReadWholeFile(outside), OutsideText);
    EXPECT_EQ(ReadWholeFile(data), oldData);
    ASSERT_TRUE(QFile::remove(journal));
  }
}

// A save cut short, then its folder renamed or copied with cp -a: the journal names its files by
// their roles and its temporaries by name, so the set opens whole with the new save, wherever it
// now is, the copy as the original.
TEST_F(CommitJournals, ASaveCutShortIsFinishedInAFolderMovedOrCopied) {
  for (const int killAt : {0, 1}) {
    SCOPED_TRACE(killAt == 0 ? "killed before the first rename" : "killed between the renames");
    ASSERT_TRUE(QDir(dir.path()).mkpath("first"));
    MarkSave(cfg, 1);
    ASSERT_TRUE(SaveDataFileAs(cfg, Path("first/radio.dat"), report));
    ASSERT_TRUE(SaveKilledAt(Path("first/radio.dat"), 2, killAt));
    ASSERT_TRUE(QFile::exists(Path(QStringLiteral("first/") + JournalName)));
    ASSERT_TRUE(QDir(dir.path()).rename("first", "moved"));
    ASSERT_EQ(QProcess::execute("cp", {"-a", Path("moved"), Path("copied")}), 0);

    for (const char* folder : {"moved", "copied"}) {
      SCOPED_TRACE(folder);
      FileFailure failure;
      EXPECT_EQ(OpenedMarker(Path(QString::fromLatin1(folder) + "/radio.dat"), &failure), 2)
          << FileFailureLine(lang, failure).toStdString();
      EXPECT_EQ(InFolder(Path(folder)), "radio.dat radio.fre");
    }
    QDir(Path("moved")).removeRecursively();
    QDir(Path("copied")).removeRecursively();
  }
}

// A save killed after writing its journal; the user then copies a whole set of a backup over the
// files. The journal no longer describes them: it goes with its temporaries, and the set opens
// as it was put back.
TEST_F(CommitJournals, ASetPutBackOverASaveCutShortOpensAsPutBack) {
  const QString data = Path("radio.dat");
  ASSERT_TRUE(QDir(dir.path()).mkdir("backup"));
  MarkSave(cfg, 1);
  ASSERT_TRUE(SaveDataFileAs(cfg, data, report));
  ASSERT_TRUE(QFile::copy(data, Path("backup/radio.dat")));
  ASSERT_TRUE(QFile::copy(Path("radio.fre"), Path("backup/radio.fre")));
  for (const int killAt : {0, 1}) {
    SCOPED_TRACE(killAt == 0 ? "killed before the first rename" : "killed between the renames");
    MarkSave(cfg, 2);
    ASSERT_TRUE(SaveDataFileAs(cfg, data, report));
    ASSERT_TRUE(SaveKilledAt(data, 3, killAt));
    ASSERT_TRUE(QFile::exists(Path(JournalName)));
    for (const char* name : {"radio.dat", "radio.fre"}) {
      ASSERT_TRUE(WriteWholeFile(Path(name), ReadWholeFile(Path(QStringLiteral("backup/") + name))));
    }
    EXPECT_EQ(OpenedMarker(data), 1);
    EXPECT_EQ(InFolder(dir.path()), "backup radio.dat radio.fre");
  }
}

// A temporary of a save cut short that is a symbolic link now (to a file holding the very new
// content) is not renamed into the set: the save cannot be finished, and the link stays a link
// beside a data file that stays a file. The files, all holding the old content the journal
// recorded, are the whole set from before that save, and open as they are.
TEST_F(CommitJournals, ATemporaryThatIsALinkIsNeverRenamedIntoTheSet) {
  const QString data = Path("radio.dat");
  MarkSave(cfg, 1);
  ASSERT_TRUE(SaveDataFileAs(cfg, data, report));
  ASSERT_TRUE(SaveKilledAt(data, 2, 0));
  const QStringList temps = Names(dir.path()).filter(QStringLiteral(".radio.dat.taldrin-save."));
  ASSERT_EQ(temps.size(), 1);
  const QString temp = Path(temps[0]);
  ASSERT_TRUE(WriteWholeFile(Path("elsewhere.dat"), ReadWholeFile(temp)));
  ASSERT_TRUE(QFile::remove(temp));
  ASSERT_EQ(::symlink(QFile::encodeName(Path("elsewhere.dat")).constData(), QFile::encodeName(temp).constData()), 0);
  const QByteArray oldData = ReadWholeFile(data);

  FileFailure failure;
  EXPECT_EQ(OpenedMarker(data, &failure), 1) << FileFailureLine(lang, failure).toStdString();
  EXPECT_TRUE(S_ISLNK(Look(temp).Mode));
  EXPECT_TRUE(S_ISREG(Look(data).Mode));
  EXPECT_EQ(ReadWholeFile(data), oldData);

  // The next save writes the set whole; a link of a temporary's name is not the program's to
  // remove, and what it leads to stays.
  const QByteArray elsewhere = ReadWholeFile(Path("elsewhere.dat"));
  MarkSave(cfg, 3);
  ASSERT_TRUE(SaveDataFileAs(cfg, data, report));
  EXPECT_EQ(OpenedMarker(data), 3);
  EXPECT_TRUE(S_ISLNK(Look(temp).Mode));
  EXPECT_EQ(ReadWholeFile(Path("elsewhere.dat")), elsewhere);
}

// A journal of the earlier format (absolute paths, no old content) that a crash left is still
// finished when its paths are those of the set.
TEST_F(CommitJournals, AJournalOfTheEarlierFormatIsStillFinished) {
  const QString data = Path("radio.dat");
  MarkSave(cfg, 1);
  ASSERT_TRUE(SaveDataFileAs(cfg, data, report));
  ASSERT_TRUE(SaveKilledAt(data, 2, 1));
  QByteArray text = "taldrin-commit 1\n";
  for (const char* name : {"radio.fre", "radio.dat"}) {
    const QString target = Path(name);
    const QStringList temps = Names(dir.path()).filter(QLatin1Char('.') + QLatin1String(name) + ".taldrin-save.");
    // The channel file is renamed already; its new content is in place.
    const QByteArray bytes = temps.isEmpty() ? ReadWholeFile(target) : ReadWholeFile(Path(temps[0]));
    const QString temp = temps.isEmpty() ? Path(QLatin1Char('.') + QLatin1String(name) + ".taldrin-save.000000") : Path(temps[0]);
    text += QFile::encodeName(temp).toPercentEncoding() + ' ' + QFile::encodeName(target).toPercentEncoding() + ' ' +
            QByteArray::number(bytes.size()) + ' ' + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() +
            '\n';
  }
  ASSERT_TRUE(QFile::remove(Path(JournalName)));
  ASSERT_TRUE(WriteWholeFile(Path(JournalName), text));
  ASSERT_TRUE(WriteWholeFile(Path("moved.txt"), text));
  FileFailure failure;
  EXPECT_EQ(OpenedMarker(data, &failure), 2) << FileFailureLine(lang, failure).toStdString();
  EXPECT_EQ(InFolder(dir.path()), "moved.txt radio.dat radio.fre");

  // Such a journal whose paths are no longer those of the set (its folder moved) is the
  // program's own all the same: the save did not finish, and nothing is said to be in the way.
  ASSERT_TRUE(QDir(dir.path()).mkdir("moved"));
  for (const char* name : {"radio.dat", "radio.fre"}) ASSERT_TRUE(QFile::rename(Path(name), Path(QStringLiteral("moved/") + name)));
  ASSERT_TRUE(QFile::rename(Path("moved.txt"), Path(QStringLiteral("moved/") + JournalName)));
  EXPECT_EQ(OpenedMarker(Path("moved/radio.dat"), &failure), -1);
  EXPECT_EQ(failure.Fault, FileFault::SaveCutShort);
  EXPECT_EQ(failure.Journal, Path(QStringLiteral("moved/") + JournalName));
}

// The message names what is in the journal's place in both languages, four ways.
TEST_F(CommitJournals, TheMessageSaysWhatIsInTheWayInBothLanguages) {
  for (const int language : {1, 2}) {
    LangTexts texts(paths);
    texts.SetLanguage(static_cast<int16_t>(language));
    QStringList reasons;
    for (const FileFault fault : {FileFault::JournalIsFolder, FileFault::JournalIsLink, FileFault::JournalIsSpecial,
                                  FileFault::JournalNotOurs, FileFault::SaveCutShort, FileFault::JournalUnfinished,
                                  FileFault::JournalLeft}) {
      FileFailure failure{fault, QStringLiteral("/w/radio.dat")};
      failure.Journal = QStringLiteral("/w/.radio.dat.taldrin-commit");
      const QString line = FileFailureLine(texts, failure);
      EXPECT_TRUE(line.startsWith(QStringLiteral("/w/radio.dat"))) << line.toStdString();
      EXPECT_TRUE(line.contains(QStringLiteral("/w/.radio.dat.taldrin-commit"))) << line.toStdString();
      reasons << FileFailureReason(texts, failure);
    }
    reasons.removeDuplicates();
    EXPECT_EQ(reasons.size(), 7) << "two kinds of things in the way are told alike in language " << language;
  }
}

}  // namespace
