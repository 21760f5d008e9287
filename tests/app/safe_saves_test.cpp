// Saves where they really fail: in a child process whose files may not grow past a few bytes
// (as on a full disk), and files that are not regular files where the program reads its own.

#include "app/channel_tables.h"
#include "app/data_files.h"
#include "app/feature_flags_file.h"
#include "app/file_start.h"
#include "storage/profile_file.h"
#include "storage/safe_files.h"
#include "app/saved_copy.h"
#include "app/batch_fun_file.h"
#include "settings/comm_book_file.h"
#include "app/test_data_files.h"
#include "support/child_process.h"
#include "support/config_fixture.h"
#include "support/data_files_fixture.h"
#include "support/fake_notifier.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace {

class SafeSaves : public DataFilesFixture {
 protected:  QStringList Entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name); }

  void AddChannels(int upTo) {
    for (int n = 2; n <= upTo; ++n) NewChannel(cfg, n, "145", 0, 0);
  }

  // What a failed save must leave in memory, as bits of an exit code (0: all as it should be).
  int FailedSaveState(bool saved, const QString& nameBefore) const {
    int code = 0;
    if (saved) code |= 1;
    if (notifier.Texts() != QStringList{"file error."}) code |= 2;
    if (!IsDataModified(cfg)) code |= 4;
    if (cfg.DataFileName != nameBefore) code |= 8;
    return code;
  }
};

// The save runs out of room in the data file, in the channel file, or at once; each time the
// previous pair stays byte for byte, no temporary is left behind, the error is shown and the
// data still count as changed.
TEST_F(SafeSaves, AFullDiskFailsTheSaveAndKeepsThePreviousPair) {
  struct Case {
    const char* name;
    rlim_t limit;
    int channels;
    bool testMode;
  };
  const Case cases[] = {
      {"data file cut short", 4096, 3, false},
      {"channel file past the limit", 12000, 758, false},
      {"no room at all", 0, 1, false},
      {"test mode, channel file past the limit", 12000, 300, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InitData(cfg, f.rules, StartTemplates{});
    cfg.TestModeEnabled = c.testMode ? -1 : 0;
    AddChannels(5);
    ASSERT_TRUE(SaveDataFileAs(cfg, Path("a.dat"), report));
    const QStringList entriesBefore = Entries();
    const QByteArray data = ReadWholeFile(Path("a.dat"));
    const QByteArray channels = ReadWholeFile(Path("a.fre"));
    const QByteArray test = ReadWholeFile(Path("a.ted"));

    AddChannels(c.channels);
    cfg.RadioData.SettingsPart.OptionData.TOT = 7;
    cfg.FactoryTestData[3] = 0x5A;
    notifier.Clear();
    const int state = RunWithFileSizeLimit(c.limit, [&] {
      const bool saved = SaveDataFile(cfg, report);
      return FailedSaveState(saved, Path("a.dat"));
    });
    EXPECT_EQ(state, 0);
    EXPECT_EQ(ReadWholeFile(Path("a.dat")), data);
    EXPECT_EQ(ReadWholeFile(Path("a.fre")), channels);
    EXPECT_EQ(ReadWholeFile(Path("a.ted")), test);
    EXPECT_EQ(Entries(), entriesBefore);

    // Save As to a new name under the same limit leaves nothing behind.
    const int newState = RunWithFileSizeLimit(c.limit, [&] {
      notifier.Clear();
      const bool saved = SaveDataFileAs(cfg, Path("b.dat"), report);
      return FailedSaveState(saved, Path("a.dat"));
    });
    EXPECT_EQ(newState, 0);
    EXPECT_EQ(Entries(), entriesBefore);
    for (const QString& name : Entries()) QFile::remove(Path(name));
  }
}

// The last step of a save, the rename of the data file's temporary, can still fail after the
// channel file has taken its new content. The channel file then gets its old bytes back (or goes
// when it was new), so the old data file never opens with channels it was not saved with.
TEST_F(SafeSaves, AFailedDataFileCommitPutsTheCompanionsBack) {
  const auto failDataFile = [](StagedWrite& file) {
    if (file.Target().endsWith(".dat")) {
      file.Drop();
      return false;
    }
    return file.Commit();
  };
  for (const bool testMode : {false, true}) {
    SCOPED_TRACE(testMode ? "test mode" : "normal");
    InitData(cfg, f.rules, StartTemplates{});
    cfg.TestModeEnabled = testMode ? -1 : 0;
    AddChannels(4);
    ASSERT_TRUE(SaveDataFileAs(cfg, Path("a.dat"), report));
    const QByteArray data = ReadWholeFile(Path("a.dat"));
    const QByteArray channels = ReadWholeFile(Path("a.fre"));
    const QByteArray test = ReadWholeFile(Path("a.ted"));

    AddChannels(9);
    cfg.NormalChannels[0].CHName.SetAscii("NEW");
    cfg.FactoryTestData[1] = 0x11;
    notifier.Clear();
    EXPECT_FALSE(SaveDataFileAs(cfg, Path("a.dat"), report, failDataFile));
    EXPECT_EQ(FailedSaveState(false, Path("a.dat")), 0);
    EXPECT_EQ(ReadWholeFile(Path("a.dat")), data);
    EXPECT_EQ(ReadWholeFile(Path("a.fre")), channels);
    EXPECT_EQ(ReadWholeFile(Path("a.ted")), test);

    // A save to a new name that fails the same way leaves no channel file of its own.
    EXPECT_FALSE(SaveDataFileAs(cfg, Path("b.dat"), report, failDataFile));
    EXPECT_FALSE(QFileInfo::exists(Path("b.fre")));
    EXPECT_FALSE(QFileInfo::exists(Path("b.ted")));
    EXPECT_FALSE(QFileInfo::exists(Path("b.dat")));
    for (const QString& name : Entries()) QFile::remove(Path(name));
  }
}

// The small files the program rewrites in place: a write that would pass the limit fails, and
// the old file (longer than the limit, from before) stays byte for byte.
TEST_F(SafeSaves, TheSmallFilesKeepTheirOldContentOnAFullDisk) {
  struct Case {
    const char* name;
    const char* file;
    QByteArray before;
    std::function<bool(const QString&)> write;
  };
  const QByteArray longBinary(5000, '\x01');
  const QByteArray longSetup = "[language]\r\nIsFirstRun=0\r\n; " + QByteArray(5000, 'x') + "\r\ncomPort=ttyUSB0\r\n";
  const Case cases[] = {
      {"feature flags", "Setting.ini", longBinary,
       [](const QString& p) { return WriteFeatureFlags(p, {2, 2, 2, 2}); }},
      {"batch item flags", "BatchFun.ini", longBinary,
       [](const QString& p) {
         BatchFunFlagArray flags{};
         return SaveBatchFun(flags, p);
       }},
      {"test data", "a.ted", longBinary,
       [&](const QString& p) {
         FactoryTestBytes bytes{};
         return WriteTestDataFile(cfg, p, bytes);
       }},
      {"setup file", "mysetup.ini", longSetup,
       [](const QString& p) { return ProfileFile(p).Write("language", "comPort", "ttyS1"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = Path(c.file);
    ASSERT_TRUE(WriteWholeFile(path, c.before));
    EXPECT_EQ(RunWithFileSizeLimit(4096, [&] { return c.write(path) ? 1 : 0; }), 0);
    EXPECT_EQ(ReadWholeFile(path), c.before);
    EXPECT_EQ(Entries(), QStringList{c.file});
    // Without the limit the same write goes through.
    EXPECT_TRUE(c.write(path));
    EXPECT_NE(ReadWholeFile(path), c.before);
    QFile::remove(path);
  }
}

// A FIFO where the program reads one of its own files would block a plain open for ever. Each
// reader returns at once as for a file it cannot use, and a writer leaves the FIFO alone.
TEST_F(SafeSaves, AFifoInPlaceOfAFileIsRefusedAtOnce) {
  ConfigFixture good;
  ASSERT_TRUE(SaveDataFileAs(*good.cfg, Path("good.dat"), report));
  struct Case {
    const char* name;
    const char* fifo;
    std::function<bool()> refused;  // true when the reader treated the FIFO as unusable
  };
  const Case cases[] = {
      {"setup or language file", "lang.ini", [&] { return !ProfileFile(Path("lang.ini")).Loaded(); }},
      {"setup file write", "lang.ini", [&] { return !ProfileFile(Path("lang.ini")).Write("language", "k", "v"); }},
      {"feature flags", "Setting.ini",
       [&] { return ReadFeatureFlags(Path("Setting.ini")) == RadioFeatureFlagArray{1, 1, 1, 0}; }},
      {"batch item flags", "BatchFun.ini",
       [&] {
         BatchFunFlagArray flags{};
         flags[0] = 7;
         LoadBatchFun(flags, Path("BatchFun.ini"));
         return flags[0] == 7;
       }},
      {"test-mode marker", "marker",
       [&] {
         InitTestData(cfg, Path("marker"), "secret");
         return cfg.TestModeEnabled == 0;
       }},
      {"test data file", "t.ted",
       [&] {
         FactoryTestBytes bytes{};
         return ReadTestDataFile(cfg, Path("t.ted"), bytes) == TestFileRead::Damaged;
       }},
      {"test data write", "t.ted",
       [&] {
         FactoryTestBytes bytes{};
         return !WriteTestDataFile(cfg, Path("t.ted"), bytes);
       }},
      {"data file", "f.dat", [&] { return ReadDataFileSet(Path("f.dat"), BandVariantCheck::Required) == nullptr; }},
      {"channel file", "good.fre",
       [&] { return ReadDataFileSet(Path("good.dat"), BandVariantCheck::Required) == nullptr; }},
      {"data file save", "f.dat", [&] { return !SaveDataFileAs(cfg, Path("f.dat"), report); }},
      {"book file", "b.cb",
       [&] {
         CommBookArray book{};
         return !ReadCommBookFile(Path("b.cb"), book);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString fifo = Path(c.fifo);
    QFile::remove(fifo);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(RunInChild([&] { return c.refused() ? 0 : 1; }, RLIM_INFINITY, 10), 0);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    QFile::remove(fifo);
  }
}

// A device reads as endless bytes: /dev/zero would pass for a book or test data file of zeros.
// The readers a user points at a file of their choice take only regular files.
TEST_F(SafeSaves, ADeviceChosenAsAFileIsNotRead) {
  const QString device = QStringLiteral("/dev/zero");
  if (!QFileInfo::exists(device)) GTEST_SKIP() << "no /dev/zero";
  CommBookArray book{};
  book[0].CallID.SetAscii("123");
  const CommBookArray before = book;
  EXPECT_FALSE(ReadCommBookFile(device, book));
  EXPECT_EQ(book, before);
  FactoryTestBytes bytes{};
  bytes[3] = 7;
  EXPECT_EQ(ReadTestDataFile(cfg, device, bytes), TestFileRead::Damaged);
  EXPECT_EQ(bytes[3], 7);
  EXPECT_EQ(ReadDataFileSet(device, BandVariantCheck::Required), nullptr);
}

}  // namespace
