// The file error names the file and the reason on a second line, in the interface's language:
// every way an open or a save of the data files fails, and the one rule that tells whether two
// names are one file.

#include "app/builtin_texts.h"
#include "app/channel_tables.h"
#include "app/data_files.h"
#include "storage/file_names.h"
#include "storage/safe_files.h"
#include "app/lang_texts.h"
#include "app/saved_copy.h"
#include "app/test_data_files.h"
#include "settings/comm_book_file.h"
#include "app/batch_fun_file.h"
#include "app/feature_flags_file.h"
#include "app/failing_calls.h"
#include "storage/save_turn.h"

#include "support/child_process.h"
#include "support/config_fixture.h"
#include "support/fake_notifier.h"
#include "support/program_folders.h"
#include "app/file_failure_text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iterator>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

using namespace FileFailureTexts;

class FileErrors : public ::testing::Test {
 protected:
  FileErrors() {
    InitMessages(messages);
    report = MakeFileErrorReport(notifier, messages, lang, QString());
  }
  QString Path(const QString& name) const { return dir.filePath(name); }
  // The file error as the notifier got it: first line and second line.
  QString Expected(const QString& path, const QString& reason) const {
    return InLang(messages.FileErrorText, lang.LangIndex) + QLatin1Char('\n') +
           lang.GetLangText(FileAndReason).arg(path, reason);
  }
  QString Reason(int16_t id) const { return lang.GetLangText(id); }
  // Every message shown, one after another.
  std::string Shown() const { return notifier.Texts().join(QStringLiteral(" | ")).toStdString(); }

  ProgramFolders folders;
  ProgramPaths paths = folders.Paths();
  LangTexts lang{paths};
  BuiltInMessages messages;
  FakeNotifier notifier;
  FileErrorReport report;
  ConfigFixture f;
  ConfigData& cfg = *f.cfg;
  QTemporaryDir dir;
};

// Each way an open fails, in both languages: the file that failed (the channel file where it is
// the one) and why.
TEST_F(FileErrors, AnOpenNamesTheFileAndTheReason) {
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("good.dat"), FileErrorReport{}));
  ASSERT_TRUE(QFile::copy(Path("good.dat"), Path("alone.dat")));
  ASSERT_TRUE(QFile::copy(Path("good.dat"), Path("short-fre.dat")));
  ASSERT_TRUE(WriteWholeFile(Path("short-fre.fre"), QByteArray(10, '\0')));
  ASSERT_TRUE(WriteWholeFile(Path("short.dat"), QByteArray(100, '\0')));
  ASSERT_TRUE(WriteWholeFile(Path("short.fre"), QByteArray()));
  ASSERT_TRUE(WriteWholeFile(Path("ff.dat"), QByteArray(RadioDataDiskSize, '\xFF')));
  ASSERT_TRUE(WriteWholeFile(Path("ff.fre"), QByteArray()));
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.dat"));
  ASSERT_TRUE(QFile::link(Path("loop-b.dat"), Path("loop-a.dat")));
  ASSERT_TRUE(QFile::link(Path("loop-a.dat"), Path("loop-b.dat")));
  ASSERT_TRUE(QFile::copy(Path("good.dat"), Path("fre-loop.dat")));
  ASSERT_TRUE(QFile::link(Path("fre-loop.fre"), Path("fre-loop.fre")));
  const struct {
    const char* name;
    QString open;
    QString failed;
    int16_t reason;
    int size = 0;  // too short: the file's bytes and those needed
    int needed = 0;
  } cases[] = {
      {"missing", Path("none.dat"), Path("none.dat"), Missing},
      {"a folder", Path("folder.dat"), Path("folder.dat"), NotRegularFile},
      {"too short", Path("short.dat"), Path("short.dat"), TooShort, 100, RadioDataDiskSize},
      {"not this radio's", Path("ff.dat"), Path("ff.dat"), NotThisRadio},
      {"no channel file", Path("alone.dat"), Path("alone.fre"), Missing},
      {"short channel file", Path("short-fre.dat"), Path("short-fre.fre"), TooShort, 10, FreDataDiskSize},
      {"its own channel file", Path("x.fre"), Path("x.fre"), OwnCompanion},
      {"links in a loop", Path("loop-a.dat"), Path("loop-a.dat"), LinkLoop},
      {"a channel file that links in a loop", Path("fre-loop.dat"), Path("fre-loop.fre"), LinkLoop},
  };
  for (const int language : {LangTexts::English, LangTexts::Chinese}) {
    lang.SetLanguage(language);
    report = MakeFileErrorReport(notifier, messages, lang, QString());
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (language == 2 ? " (Chinese)" : ""));
      notifier.Clear();
      EXPECT_FALSE(OpenDataFileAt(cfg, f.rules, c.open, report, nullptr));
      QString reason = Reason(c.reason);
      if (c.reason == TooShort) reason = reason.arg(c.size).arg(c.needed);
      EXPECT_FALSE(reason.isEmpty());
      EXPECT_EQ(Shown(), Expected(c.failed, reason).toStdString());
    }
  }
  lang.SetLanguage(LangTexts::English);
}

// Each way a save fails: a folder in the data file's place, a name that is its own companion, a
// full disk (a child's file-size limit) and a folder the user may not write to.
TEST_F(FileErrors, ASaveNamesTheFileAndTheReason) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.dat"));
  ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
  ASSERT_TRUE(QFile::link(Path("loop-b.dat"), Path("loop-a.dat")));
  ASSERT_TRUE(QFile::link(Path("loop-a.dat"), Path("loop-b.dat")));
  ASSERT_TRUE(QFile::link(Path("fre-loop.fre"), Path("fre-loop.fre")));
  ASSERT_TRUE(QFile::link(Path("ted-loop.ted"), Path("ted-loop.ted")));
  cfg.TestModeEnabled = -1;
  const auto saveIn = [&](const QString& path) { return SaveDataFileAs(cfg, path, report); };
  const struct {
    const char* name;
    QString save;
    QString failed;
    QString reason;
  } plain[] = {
      {"a folder", Path("folder.dat"), Path("folder.dat"), Reason(NotRegularFile)},
      {"its own channel file", Path("x.fre"), Path("x.fre"), Reason(OwnCompanion)},
      {"its own test data file", Path("x.ted"), Path("x.ted"), Reason(OwnCompanion)},
      {"no such folder", Path("none/a.dat"), Path("none/a.dat"), Reason(Missing)},
      {"links in a loop", Path("loop-a.dat"), Path("loop-a.dat"), Reason(LinkLoop)},
      {"a channel file that links in a loop", Path("fre-loop.dat"), Path("fre-loop.fre"), Reason(LinkLoop)},
      {"a test data file that links in a loop", Path("ted-loop.dat"), Path("ted-loop.ted"), Reason(LinkLoop)},
  };
  for (const auto& c : plain) {
    SCOPED_TRACE(c.name);
    notifier.Clear();
    EXPECT_FALSE(saveIn(c.save));
    EXPECT_EQ(Shown(), Expected(c.failed, c.reason).toStdString());
  }

  // The data file (11,901 bytes) passes a limit that the channel and test data files do not.
  const int full = RunWithFileSizeLimit(4096, [&] {
    notifier.Clear();
    return !saveIn(Path("full.dat")) && notifier.Texts() == QStringList{Expected(Path("full.dat"), Reason(DiskFull))}
               ? 0
               : 1;
  });
  EXPECT_EQ(full, 0);

  // A folder the user may not write to (root may write anywhere: the child gives that up).
  ASSERT_TRUE(QFile::setPermissions(Path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  const int denied = RunInChild([&] {
    if (!DropPermissionOverride()) return 9;
    notifier.Clear();
    if (saveIn(Path("locked/a.dat"))) return 1;
    return notifier.Texts() == QStringList{Expected(Path("locked/a.fre"), Reason(NoPermission))} ? 0 : 2;
  });
  EXPECT_EQ(denied, 0);
}

// In test mode a test data file whose links go round in a loop fails the open as one that cannot
// be read does, named with the reason; only a missing one keeps the test bytes in use.
TEST_F(FileErrors, ATestDataFileInALoopFailsTheOpen) {
  cfg.TestModeEnabled = -1;
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("good.dat"), FileErrorReport{}));
  ASSERT_TRUE(QFile::remove(Path("good.ted")));
  ASSERT_TRUE(QFile::link(Path("good.ted"), Path("good.ted")));
  ConfigFixture reader;
  reader.cfg->TestModeEnabled = -1;
  notifier.Clear();
  EXPECT_FALSE(OpenDataFileAt(*reader.cfg, reader.rules, Path("good.dat"), report, nullptr));
  EXPECT_EQ(Shown(), Expected(Path("good.ted"), Reason(LinkLoop)).toStdString());
  ASSERT_TRUE(QFile::remove(Path("good.ted")));
  notifier.Clear();
  EXPECT_TRUE(OpenDataFileAt(*reader.cfg, reader.rules, Path("good.dat"), report, nullptr));
  EXPECT_EQ(Shown(), "");
}

// Every file the program rewrites at its front has one bound, what a file of its kind holds (its
// records and one appended block). A file of that size opens (or is read) and saves in place,
// keeping its tail; one byte more is refused by the open and the save alike with the same failure,
// naming it, and nothing is written. (A .dat with bytes past 77,442 opened, and its save in place
// then said it was not this radio's.)
TEST_F(FileErrors, OpenAndSaveShareOneBound) {
  cfg.TestModeEnabled = -1;
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("radio.dat"), FileErrorReport{}));
  const auto openSet = [&] {
    ConfigFixture reader;
    reader.cfg->TestModeEnabled = -1;
    FileFailure failure;
    FileErrorReport r{};
    r.Failure = &failure;
    const bool opened = OpenDataFileAt(*reader.cfg, reader.rules, Path("radio.dat"), r, nullptr);
    EXPECT_EQ(opened, !failure.Failed());
    return failure;
  };
  const auto saveSet = [&] {
    FileFailure failure;
    FileErrorReport r{};
    r.Failure = &failure;
    const bool saved = SaveDataFileAs(cfg, Path("radio.dat"), r);
    EXPECT_EQ(saved, !failure.Failed());
    return failure;
  };
  const auto refusedUnless = [](bool done, const QString& path) {
    return done ? FileFailure{} : FileFailure{FileFault::NotThisRadio, path};
  };
  const struct {
    const char* name;
    QString file;
    QByteArray records;
    qint64 largest;
    std::function<FileFailure()> read;  // null: the file's reader takes its front and no more
    std::function<FileFailure()> write;
  } kinds[] = {
      {"data file", Path("radio.dat"), ReadWholeFile(Path("radio.dat")), 77442, openSet, saveSet},
      {"channel file", Path("radio.fre"), ReadWholeFile(Path("radio.fre")), 133003, openSet, saveSet},
      {"test data file", Path("radio.ted"), ReadWholeFile(Path("radio.ted")), 65573, openSet, saveSet},
      {"book file", Path("book.cb"), QByteArray(CommBookFileSize, '\0'), 66941,
       [&] {
         FileFailure failure;
         CommBookArray book{};
         const bool read = ReadCommBookFile(Path("book.cb"), book, &failure);
         EXPECT_EQ(read, !failure.Failed());
         return failure;
       },
       [&] {
         FileFailure failure;
         const bool written = WriteCommBookFile(Path("book.cb"), CommBookArray{}, &failure);
         EXPECT_EQ(written, !failure.Failed());
         return failure;
       }},
      {"BatchFun.ini", Path("BatchFun.ini"), QByteArray(BatchItemCount, '\1'), 65562, nullptr,
       [&] {
         BatchFunFlagArray flags{};
         flags.fill(1);
         return refusedUnless(SaveBatchFun(flags, Path("BatchFun.ini")), Path("BatchFun.ini"));
       }},
      {"Setting.ini", Path("Setting.ini"), QByteArray(8, '\0'), 65549, nullptr,
       [&] { return refusedUnless(WriteFeatureFlags(Path("Setting.ini"), {}), Path("Setting.ini")); }},
  };
  for (const auto& k : kinds) {
    for (const bool tooLong : {false, true}) {
      SCOPED_TRACE(std::string(k.name) + (tooLong ? ", one byte past the bound" : ", at the bound"));
      const QByteArray tail(k.largest - k.records.size() + (tooLong ? 1 : 0), 'T');
      const QByteArray file = k.records + tail;
      ASSERT_TRUE(WriteWholeFile(k.file, file));
      // A book file past its bound is too large for one, never a damaged data file.
      const FileFailure tooLarge = k.file == Path("book.cb") ? FileFailure{FileFault::BookTooLarge, k.file, 0, 66941}
                                                             : FileFailure{FileFault::NotThisRadio, k.file};
      const FileFailure expected = tooLong ? tooLarge : FileFailure{};
      if (k.read) {
        EXPECT_EQ(k.read(), expected);
      }
      EXPECT_EQ(k.write(), expected);
      const QByteArray now = ReadWholeFile(k.file);
      if (tooLong) {
        EXPECT_EQ(now, file);
      } else {
        EXPECT_EQ(now.size(), k.largest);
        EXPECT_TRUE(now.endsWith(tail));
      }
      ASSERT_TRUE(WriteWholeFile(k.file, k.records));
    }
  }
  cfg.TestModeEnabled = 0;
}

// A file of one byte is too short for every kind of file, and the line says "1 byte", in the
// data file, the channel file, the test data file and the book file alike.
TEST_F(FileErrors, AFileOfOneByteIsTooShortInTheSingular) {
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("good.dat"), FileErrorReport{}));
  ASSERT_TRUE(QFile::copy(Path("good.dat"), Path("one-fre.dat")));
  for (const char* name : {"one.dat", "one-fre.fre", "one.ted", "one.cb"}) {
    ASSERT_TRUE(WriteWholeFile(Path(name), QByteArray(1, '\x01')));
  }
  const struct {
    const char* name;
    QString failed;
    qint64 needed;
    std::function<FileFailure()> read;
  } cases[] = {
      {"data file", Path("one.dat"), RadioDataDiskSize,
       [&] {
         FileFailure failure;
         EXPECT_FALSE(ReadDataFileSet(Path("one.dat"), BandVariantCheck::Required, &failure));
         return failure;
       }},
      {"channel file", Path("one-fre.fre"), qint64{cfg.RadioData.NormalCHCount} * FreDataDiskSize,
       [&] {
         FileFailure failure;
         EXPECT_FALSE(ReadDataFileSet(Path("one-fre.dat"), BandVariantCheck::Required, &failure));
         return failure;
       }},
      {"test data file", Path("one.ted"), FactoryTestDataSize,
       [&] {
         FileFailure failure;
         FactoryTestBytes bytes{};
         EXPECT_EQ(ReadTestDataFile(cfg, Path("one.ted"), bytes, &failure), TestFileRead::Damaged);
         return failure;
       }},
      {"book file", Path("one.cb"), CommBookFileSize,
       [&] {
         FileFailure failure;
         CommBookArray book{};
         EXPECT_FALSE(ReadCommBookFile(Path("one.cb"), book, &failure));
         return failure;
       }},
  };
  ASSERT_GT(cfg.RadioData.NormalCHCount, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FileFailure failure = c.read();
    EXPECT_EQ(failure, (FileFailure{FileFault::TooShort, c.failed, 1, c.needed}));
    lang.SetLanguage(LangTexts::English);
    EXPECT_EQ(FileFailureLine(lang, failure),
              QStringLiteral("%1: the file is too short: it holds 1 byte, and %2 are needed.").arg(c.failed).arg(c.needed));
    lang.SetLanguage(LangTexts::Chinese);
    EXPECT_EQ(FileFailureLine(lang, failure),
              QString::fromUtf8("%1：文件太短：只有 1 字节，需要 %2 字节。").arg(c.failed).arg(c.needed));
  }
  lang.SetLanguage(LangTexts::English);
  // More bytes than one keep the plural.
  EXPECT_EQ(FileFailureLine(lang, FileFailure{FileFault::TooShort, QStringLiteral("a.dat"), 2, 89}),
            QStringLiteral("a.dat: the file is too short: it holds 2 bytes, and 89 are needed."));
  EXPECT_EQ(FileFailureLine(lang, FileFailure{FileFault::TooShort, QStringLiteral("a.dat"), 0, 89}),
            QStringLiteral("a.dat: the file is too short: it holds 0 bytes, and 89 are needed."));
}

// Why a save made no new copy of a file, as the system answered for the file and for its folder:
// a file the user may write, in a folder that takes no new file, is not said to be denied; the
// folder is named, and why a save needs it. Fed the system's answers, so it holds for root too.
TEST_F(FileErrors, WhyNoNewCopyWasMadeFollowsTheSystemsAnswers) {
  const QString file = QStringLiteral("/d/few.fre");
  const QString folder = QStringLiteral("/d");
  FileFailure inFolder{FileFault::FolderTakesNoNewFile, file};
  inFolder.Folder = folder;
  const struct {
    const char* name;
    bool exists;
    int fileError;
    int folderError;
    FileFailure expected;
  } cases[] = {
      {"a writable file in a locked folder", true, 0, EACCES, inFolder},
      {"a writable file on a read-only disk", true, 0, EROFS, {FileFault::ReadOnlyDisk, file}},
      {"a file on a read-only disk", true, EROFS, EROFS, {FileFault::ReadOnlyDisk, file}},
      {"a new file on a read-only disk", false, 0, EROFS, {FileFault::ReadOnlyDisk, file}},
      {"no descriptor left", false, 0, EMFILE, {FileFault::TooManyOpenFiles, file}},
      {"no descriptor left in the system", true, 0, ENFILE, {FileFault::TooManyOpenFiles, file}},
      {"a name too long", false, 0, ENAMETOOLONG, {FileFault::NameTooLong, file}},
      {"a read-only file", true, EACCES, 0, {FileFault::NoPermission, file}},
      {"a read-only file in a locked folder", true, EACCES, EACCES, {FileFault::NoPermission, file}},
      {"a new file in a locked folder", false, 0, EACCES, {FileFault::NoPermission, file}},
      {"a new file in no folder", false, 0, ENOENT, {FileFault::Missing, file}},
      {"nothing the system could tell", true, 0, 0, {FileFault::WriteFailed, file}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NewCopyFailure(file, c.exists, c.fileError, folder, c.folderError), c.expected);
  }
  lang.SetLanguage(LangTexts::English);
  EXPECT_EQ(FileFailureLine(lang, inFolder),
            "/d/few.fre: the folder /d does not allow new files; a save writes a new copy beside the file first.");
  lang.SetLanguage(LangTexts::Chinese);
  EXPECT_EQ(FileFailureLine(lang, inFolder),
            QString::fromUtf8("/d/few.fre：文件夹 /d 不允许新建文件；保存时要先在文件旁写一份新副本。"));
  lang.SetLanguage(LangTexts::English);
}

// Each save that writes a new copy beside its file first, where it really fails: a writable file
// in a folder that takes no new file names the folder, a read-only file is denied. The data file
// and its channel file, the test data file and the book file (root may write anywhere: the child
// gives that up). The files stay as they were.
TEST_F(FileErrors, ASaveThatCannotMakeItsNewCopyNamesTheFolderOrTheFile) {
  const QString locked = Path("locked");
  ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
  cfg.TestModeEnabled = -1;
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("locked/few.dat"), FileErrorReport{}));
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("readonly.dat"), FileErrorReport{}));
  cfg.TestModeEnabled = 0;
  const CommBookArray book{};
  ASSERT_TRUE(WriteCommBookFile(Path("locked/few.cb"), book));
  ASSERT_TRUE(QFile::setPermissions(Path("readonly.dat"), QFileDevice::ReadOwner));
  ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  const auto inLocked = [&](const QString& name) {
    FileFailure failure{FileFault::FolderTakesNoNewFile, Path(name)};
    failure.Folder = locked;
    return failure;
  };
  const auto saved = [&](const QString& path) {
    notifier.Clear();
    SaveDataFileAs(cfg, path, report);
    return notifier.Texts().join(QStringLiteral(" | "));
  };
  const auto line = [&](const std::function<bool(FileFailure*)>& write) {
    FileFailure failure;
    return write(&failure) ? QStringLiteral("written") : FileFailureLine(lang, failure);
  };
  const struct {
    const char* name;
    std::function<QString()> save;
    QString expected;
  } cases[] = {
      {"data file", [&] { return saved(Path("locked/few.dat")); },
       Expected(Path("locked/few.fre"), FileFailureReason(lang, inLocked("locked/few.fre")))},
      {"read-only data file", [&] { return saved(Path("readonly.dat")); },
       Expected(Path("readonly.dat"), Reason(NoPermission))},
      {"test data file",
       [&] { return line([&](FileFailure* f) { return WriteTestDataFile(cfg, Path("locked/few.ted"), {}, f); }); },
       FileFailureLine(lang, inLocked("locked/few.ted"))},
      {"book file", [&] { return line([&](FileFailure* f) { return WriteCommBookFile(Path("locked/few.cb"), book, f); }); },
       FileFailureLine(lang, inLocked("locked/few.cb"))},
  };
  QStringList names{"few.cb", "few.dat", "few.fre", "few.ted"};
  std::vector<QByteArray> before;
  for (const QString& name : names) before.push_back(ReadWholeFile(QDir(locked).filePath(name)));
  const QString said = Path("said.txt");
  const QChar Apart(0x1E);  // between the messages, which hold line breaks
  const int child = RunInChild([&] {
    if (!DropPermissionOverride()) return 9;
    QStringList lines;
    for (const auto& c : cases) lines << c.save();
    return WriteWholeFile(said, lines.join(Apart).toUtf8()) ? 0 : 8;
  });
  ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
  ASSERT_EQ(child, 0);
  const QStringList lines = QString::fromUtf8(ReadWholeFile(said)).split(Apart);
  ASSERT_EQ(lines.size(), static_cast<qsizetype>(std::size(cases)));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(lines[static_cast<qsizetype>(i)], cases[i].expected);
  }
  for (qsizetype i = 0; i < names.size(); ++i) {
    EXPECT_EQ(ReadWholeFile(QDir(locked).filePath(names[i])), before[static_cast<std::size_t>(i)]) << names[i].toStdString();
  }
}

// Limits of the system meet a save where it writes and an open where it reads, and each says
// its own reason, in both languages: no descriptor left (a child under `ulimit -n`, whose save
// reads the earlier channel file first and used to say that it "could not be read"; the save now
// stops at its lock file, which it cannot make, and names it), a name
// longer than the disk takes (once "could not be written"). The files stay as they were.
TEST_F(FileErrors, TheSystemsLimitsAreNamedAsTheyAre) {
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("radio.dat"), FileErrorReport{}));
  const QByteArray earlier = ReadWholeFile(Path("radio.fre"));
  cfg.RadioData.SettingsPart.OptionData.TOT = 9;
  const QString longName = QString(300, QLatin1Char('n'));
  for (const int language : {LangTexts::English, LangTexts::Chinese}) {
    lang.SetLanguage(language);
    report = MakeFileErrorReport(notifier, messages, lang, QString());
    SCOPED_TRACE(language == LangTexts::Chinese ? "Chinese" : "English");
    ASSERT_FALSE(Reason(TooManyOpenFiles).isEmpty());
    ASSERT_FALSE(Reason(NameTooLong).isEmpty());
    // A save stops at its lock file, which it cannot make without a descriptor: named, with why.
    const auto lockOf = [&](const char* data) {
      return lang.GetLangText(HiddenLock).arg(Path(data), SaveTurn::LockPath(Path(data)));
    };
    const struct {
      const char* name;
      std::function<bool()> step;
      QString expected;
    } limited[] = {
        {"a save over an earlier set", [&] { return SaveDataFileAs(cfg, Path("radio.dat"), report); },
         Expected(lockOf("radio.dat"), Reason(TooManyOpenFiles))},
        {"a save under a new name", [&] { return SaveDataFileAs(cfg, Path("new.dat"), report); },
         Expected(lockOf("new.dat"), Reason(TooManyOpenFiles))},
        {"an open", [&] { return OpenDataFileAt(cfg, f.rules, Path("radio.dat"), report, nullptr); },
         Expected(Path("radio.dat"), Reason(TooManyOpenFiles))},
    };
    for (const auto& c : limited) {
      SCOPED_TRACE(c.name);
      // The lines are made before the limit: under it, the language file could not be read either.
      // The failure is shown once the limit is raised again: the sanitizers' own checks of a
      // virtual call need a descriptor (a pipe), and would fail under the limit themselves.
      const QString said = Path("said.txt");
      const int child = RunInChild([&] {
        notifier.Clear();
        FileFailure failure;
        report.Notify = nullptr;
        report.Failure = &failure;
        if (!LimitOpenFiles()) return 9;
        const bool done = c.step();
        if (!RaiseOpenFiles()) return 8;
        report.Notify = &notifier;
        if (!done) report.Show(failure);
        return WriteWholeFile(said, notifier.Texts().join(QStringLiteral(" | ")).toUtf8()) && !done ? 0 : 1;
      });
      ASSERT_EQ(child, 0);
      EXPECT_EQ(QString::fromUtf8(ReadWholeFile(said)).toStdString(), c.expected.toStdString());
      ASSERT_TRUE(QFile::remove(said));
    }
    EXPECT_EQ(ReadWholeFile(Path("radio.fre")), earlier);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{"radio.dat", "radio.fre"}));

    // A name past the system's limit is refused at once, named as given: nothing is made beside
    // it (its lock, a new copy of its channel file), and a name of 120,000 characters is not
    // shortened one character at a time for its hidden files first (that took half a minute).
    const QString hugeName = QString(120000, QLatin1Char('n'));
    const struct {
      const char* name;
      std::function<bool()> step;
      QString expected;
    } tooLong[] = {
        {"a save", [&] { return SaveDataFileAs(cfg, Path(longName + ".dat"), report); },
         Expected(Path(longName + ".dat"), Reason(NameTooLong))},
        {"an open", [&] { return OpenDataFileAt(cfg, f.rules, Path(longName + ".dat"), report, nullptr); },
         Expected(Path(longName + ".dat"), Reason(NameTooLong))},
        {"a save of 120,000 characters", [&] { return SaveDataFileAs(cfg, Path(hugeName + ".dat"), report); },
         Expected(Path(hugeName + ".dat"), Reason(NameTooLong))},
        {"an open of 120,000 characters",
         [&] { return OpenDataFileAt(cfg, f.rules, Path(hugeName + ".dat"), report, nullptr); },
         Expected(Path(hugeName + ".dat"), Reason(NameTooLong))},
    };
    for (const auto& c : tooLong) {
      SCOPED_TRACE(c.name);
      notifier.Clear();
      EXPECT_FALSE(c.step());
      EXPECT_EQ(Shown(), c.expected.toStdString());
      EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                (QStringList{"radio.dat", "radio.fre"}));
    }
  }
  lang.SetLanguage(LangTexts::English);
}

// A read the system fails (the memory file of a process, read from its start: an I/O error) is
// said as a failed read and keeps the system's reason, for the words a tool gives when the
// language file cannot be read. (The toolkit's read error kept none.)
TEST_F(FileErrors, AReadThatFailsKeepsTheSystemsReason) {
  const QString memory = QStringLiteral("/proc/self/mem");
  const struct {
    const char* What;
    std::function<std::optional<QByteArray>(FileFailure*)> Read;
  } reads[] = {
      {"a whole file", [&](FileFailure* f) { return ReadRegularFile(memory, f); }},
      {"a file of at most a bound", [&](FileFailure* f) { return ReadRegularFile(memory, LargestChannelFile, f); }},
  };
  for (const auto& r : reads) {
    SCOPED_TRACE(r.What);
    FileFailure failure;
    EXPECT_FALSE(r.Read(&failure));
    EXPECT_EQ(failure.Fault, FileFault::ReadFailed);
    EXPECT_EQ(failure.Path, memory);
    EXPECT_EQ(failure.SystemError, EIO);
  }
}

// A call the system fails once - a look at a file of the set, a read of it, a look at, an open or a
// read of the save lock, a descriptor of a file of the set - names the file and the system's
// reason, in a save and in an open alike: never
// the kind a second look finds ("not a regular file"), never a read without the system's reason,
// never the lock as another program's file to move away. A lock that cannot be looked at stops
// the save: that is no evidence that nobody else saves. The program's hidden file is named after
// the user's. Each fault is made at its one call by the tests' seam (app/failing_calls.h); the
// files stay as they were, and once it is gone the save and the open succeed.
TEST_F(FileErrors, ACallTheSystemFailsOnceIsNamedWithItsReason) {
  using FailingCalls::Call;
  cfg.TestModeEnabled = -1;
  const QString data = Path("radio.dat");
  ASSERT_TRUE(SaveDataFileAs(cfg, data, FileErrorReport{}));
  const QString lock = SaveTurn::LockPath(data);
  const SavePlan plan = PlanSave(cfg, data, LookForShared::No);
  ASSERT_FALSE(plan.Refused());
  enum class Step { Save, Open };
  const struct {
    Step In;
    Call What;
    QString At;
    int Error;
    FileFault Fault;
    bool LockThere;  // a lock file of the program's is at the lock's name, free
  } cases[] = {
      {Step::Save, Call::Stat, Path("radio.fre"), EIO, FileFault::WriteFailed, false},
      {Step::Save, Call::Stat, Path("radio.fre"), EACCES, FileFault::NoPermission, false},
      {Step::Save, Call::Stat, Path("radio.fre"), ENAMETOOLONG, FileFault::NameTooLong, false},
      {Step::Save, Call::Stat, Path("radio.fre"), ELOOP, FileFault::LinkLoop, false},
      {Step::Save, Call::Stat, Path("radio.fre"), EMFILE, FileFault::TooManyOpenFiles, false},
      {Step::Save, Call::Stat, Path("radio.ted"), EIO, FileFault::WriteFailed, false},
      {Step::Save, Call::Stat, Path("radio.dat"), EMFILE, FileFault::TooManyOpenFiles, false},
      {Step::Open, Call::Read, Path("radio.dat"), EIO, FileFault::ReadFailed, false},
      {Step::Open, Call::Read, Path("radio.fre"), EIO, FileFault::ReadFailed, false},
      {Step::Open, Call::Read, Path("radio.ted"), EIO, FileFault::ReadFailed, false},
      {Step::Save, Call::Lstat, lock, EIO, FileFault::ReadFailed, false},
      {Step::Open, Call::Lstat, lock, EACCES, FileFault::NoPermission, false},
      {Step::Save, Call::Open, lock, EMFILE, FileFault::TooManyOpenFiles, true},
      {Step::Open, Call::Open, lock, EACCES, FileFault::NoPermission, true},
      // The program's lock file that cannot be read is its own all the same (it said "a file this
      // program did not make ...; move it away").
      {Step::Save, Call::Read, lock, EIO, FileFault::ReadFailed, true},
      {Step::Open, Call::Read, lock, EACCES, FileFault::NoPermission, true},
      // A file of the set opened, then its descriptor refused (it said "could not be read", no
      // reason).
      {Step::Open, Call::Fcntl, Path("radio.fre"), EIO, FileFault::ReadFailed, false},
      {Step::Save, Call::Fcntl, Path("radio.dat"), EBADF, FileFault::ReadFailed, false},
  };
  const auto files = [&] {
    std::vector<QByteArray> all;
    for (const char* name : {"radio.dat", "radio.fre", "radio.ted"}) all.push_back(ReadWholeFile(Path(name)));
    return all;
  };
  const std::vector<QByteArray> before = files();
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2 at %3: %4")
                     .arg(c.In == Step::Save ? "a save" : "an open")
                     .arg(static_cast<int>(c.What))
                     .arg(NamePart(c.At), QString::fromLocal8Bit(std::strerror(c.Error)))
                     .toStdString());
    if (c.LockThere) {
      ASSERT_TRUE(WriteWholeFile(lock, SaveTurn::Signature()));
    }
    FileFailure failure;
    FileErrorReport r = report;
    r.Failure = &failure;
    notifier.Clear();
    bool done = false;
    {
      const FailingCalls::FailingCall fault(c.What, c.At, c.Error);
      done = c.In == Step::Save ? SaveDataFileAs(cfg, plan, r) : OpenDataFileAt(cfg, f.rules, data, r, nullptr);
      EXPECT_EQ(fault.Failed(), 1) << "the fault was not met";
    }
    EXPECT_FALSE(done);
    FileFailure expected{c.Fault, c.At};
    expected.SystemError = c.Error;
    if (c.At == lock) {
      expected.Hidden = HiddenFile::Lock;
      expected.Owner = data;
    }
    EXPECT_EQ(failure, expected);
    EXPECT_EQ(failure.SystemError, c.Error);
    const QString name = c.At == lock ? lang.GetLangText(HiddenLock).arg(data, lock) : c.At;
    EXPECT_EQ(Shown(), Expected(name, FileFailureReason(lang, expected)).toStdString());
    // A reason the program has no words for is the system's own.
    if (c.Fault == FileFault::ReadFailed || c.Fault == FileFault::WriteFailed) {
      EXPECT_NE(Shown().find(std::strerror(c.Error)), std::string::npos) << Shown();
    }
    EXPECT_EQ(files(), before);
    if (c.LockThere) {
      ASSERT_TRUE(QFile::remove(lock));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{"radio.dat", "radio.fre", "radio.ted"}));
  }
  EXPECT_TRUE(SaveDataFileAs(cfg, plan, report)) << Shown();
  EXPECT_TRUE(OpenDataFileAt(cfg, f.rules, data, report, nullptr)) << Shown();
  cfg.TestModeEnabled = 0;
}

// A save to a disk mounted read-only says so, for a file that is there and for a new one; the
// files stay as they were. A tmpfs of a child's own mount namespace, remounted read-only (root
// only: elsewhere the test is skipped, and the system's answer is still mapped above).
TEST_F(FileErrors, ASaveToAReadOnlyDiskSaysSo) {
  const QString disk = Path("disk");
  ASSERT_TRUE(QDir(dir.path()).mkdir("disk"));
  const QString said = Path("said.txt");
  constexpr int NoMount = 77;
  QString expected;
  for (const int language : {LangTexts::English, LangTexts::Chinese}) {
    lang.SetLanguage(language);
    ASSERT_FALSE(Reason(ReadOnlyDisk).isEmpty());
    expected += Expected(disk + "/radio.fre", Reason(ReadOnlyDisk)) + QLatin1Char('\n') +
                Expected(disk + "/new.fre", Reason(ReadOnlyDisk)) + QLatin1Char('\n');
  }
  const int child = RunInChild([&] {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=1m") != 0) {
      return NoMount;
    }
    if (!SaveDataFileAs(cfg, disk + "/radio.dat", FileErrorReport{})) return 1;
    const QByteArray before = ReadWholeFile(disk + "/radio.fre");
    if (::mount(nullptr, QFile::encodeName(disk).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
      return NoMount;
    }
    cfg.RadioData.SettingsPart.OptionData.TOT = 9;
    QString lines;
    for (const int language : {LangTexts::English, LangTexts::Chinese}) {
      lang.SetLanguage(language);
      report = MakeFileErrorReport(notifier, messages, lang, QString());
      for (const char* name : {"/radio.dat", "/new.dat"}) {
        notifier.Clear();
        if (SaveDataFileAs(cfg, disk + name, report)) return 2;
        lines += notifier.Texts().join(QStringLiteral(" | ")) + QLatin1Char('\n');
      }
    }
    if (ReadWholeFile(disk + "/radio.fre") != before) return 3;
    const QStringList left = QDir(disk).entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (left != QStringList{"radio.dat", "radio.fre"}) return 4;
    return WriteWholeFile(said, lines.toUtf8()) ? 0 : 5;
  });
  lang.SetLanguage(LangTexts::English);
  if (child == NoMount) GTEST_SKIP() << "no read-only disk can be made here (it takes root)";
  ASSERT_EQ(child, 0);
  EXPECT_EQ(QString::fromUtf8(ReadWholeFile(said)).toStdString(), expected.toStdString());
}

// A copy saved under another name keeps its hands off the open set: "radio.bak" has the channel
// file "radio.fre", "radio.ted" would be the data file in place of the test data file. Written,
// they would pair the open data file with channels (or test bytes) it was not saved with. The
// open data file itself, under any spelling, is saved again as Save does.
TEST_F(FileErrors, ASaveUnderAnotherNameNeverTakesACompanionOfTheOpenDataFile) {
  const QString radio = Path("radio.dat");
  cfg.TestModeEnabled = -1;
  ASSERT_TRUE(SaveDataFileAs(cfg, radio, report));
  cfg.TestModeEnabled = 0;
  const auto files = [&] {
    return QList<QByteArray>{ReadWholeFile(radio), ReadWholeFile(Path("radio.fre")), ReadWholeFile(Path("radio.ted"))};
  };
  const QList<QByteArray> before = files();
  cfg.RadioData.SettingsPart.OptionData.TOT = 9;
  NewChannel(cfg, 2, "145", 0, 0);
  const struct {
    const char* name;
    QString save;
    QString failed;
  } cases[] = {
      {"another extension", Path("radio.bak"), Path("radio.fre")},
      {"the test data file", Path("radio.ted"), Path("radio.ted")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    notifier.Clear();
    EXPECT_FALSE(SaveDataFileAs(cfg, c.save, report));
    EXPECT_EQ(Shown(), Expected(c.failed, Reason(FileFailureTexts::OpenDataFile)).toStdString());
    EXPECT_EQ(files(), before);
    EXPECT_EQ(cfg.DataFileName, radio);
    EXPECT_TRUE(IsDataModified(cfg));
  }
  EXPECT_FALSE(QFile::exists(Path("radio.bak")));
  notifier.Clear();
  EXPECT_TRUE(SaveDataFileAs(cfg, dir.path() + QStringLiteral("/./radio.dat"), report));
  EXPECT_TRUE(notifier.shown.empty());
  EXPECT_NE(ReadWholeFile(Path("radio.fre")), before[1]);
}

// Two names are one file when they are one file on the disk: another spelling, a link, a second
// name; for a file not there yet, the same place spelled otherwise.
TEST_F(FileErrors, SameFilePathKnowsTheFileByItsIdentity) {
  ASSERT_TRUE(WriteWholeFile(Path("radio.dat"), "data"));
  ASSERT_TRUE(WriteWholeFile(Path("other.dat"), "data"));
  ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
  ASSERT_TRUE(QFile::link(Path("radio.dat"), Path("link.dat")));
  ASSERT_TRUE(QFile::link(dir.path(), Path("sub/up")));
  ASSERT_EQ(::link(QFile::encodeName(Path("radio.dat")).constData(), QFile::encodeName(Path("hard.dat")).constData()), 0);
  const QString radio = Path("radio.dat");
  for (const QString& same : {radio, dir.path() + "/./radio.dat", Path("sub/../radio.dat"), Path("link.dat"),
                              Path("hard.dat"), Path("sub/up/radio.dat")}) {
    EXPECT_TRUE(SameFilePath(radio, same)) << same.toStdString();
  }
  EXPECT_FALSE(SameFilePath(radio, Path("other.dat")));
  EXPECT_FALSE(SameFilePath(radio, QString()));
  // Files not there yet: the same place in another spelling, through a linked folder too.
  EXPECT_TRUE(SameFilePath(Path("new.fre"), Path("sub/../new.fre")));
  EXPECT_TRUE(SameFilePath(Path("new.fre"), Path("sub/up/new.fre")));
  EXPECT_FALSE(SameFilePath(Path("new.fre"), Path("new.ted")));
  // A relative name is taken in the current folder.
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  EXPECT_TRUE(IsInDataFileSet(radio, QStringLiteral("./radio.dat")));
  EXPECT_TRUE(IsInDataFileSet(radio, QStringLiteral("radio.fre")));
  EXPECT_TRUE(IsInDataFileSet(radio, QStringLiteral("sub/up/radio.ted")));
  EXPECT_FALSE(IsInDataFileSet(radio, QStringLiteral("radio.cb")));
  QDir::setCurrent(before);
}

}  // namespace
