// A save cut short between the renames of its files (killed, a crash, a power cut) never leaves a
// set that opens as whole with files of two saves: the next open finishes the commit from the
// journal the save left, or says plainly that the last save did not finish. Each save here runs in
// a real child process that is killed with SIGKILL.

#include "app/builtin_texts.h"
#include "app/channel_tables.h"
#include "app/data_files.h"
#include "app/lang_texts.h"
#include "storage/safe_files.h"
#include "support/child_process.h"
#include "support/config_fixture.h"
#include "support/lang_report_fixture.h"
#include "support/program_folders.h"
#include "support/saves_in_child.h"
#include "app/file_failure_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The record of a save carries its marker in the first book entry, the channels in their names,
// the test data in its first bytes: a pair of two saves shows two markers.
void Mark(ConfigData& c, int marker) {
  const QString text = QStringLiteral("%1").arg(marker % 100000, 5, 10, QLatin1Char('0'));
  c.RadioData.CommBook[0].CallID.SetAscii(text);
  for (int i = 0; i < c.RadioData.NormalCHCount; ++i) c.NormalChannels[static_cast<std::size_t>(i)].CHName.SetAscii(text);
  c.FactoryTestData[0] = static_cast<uint8_t>(marker & 0xFF);
  c.FactoryTestData[1] = static_cast<uint8_t>((marker >> 8) & 0xFF);
}

// What an open of the set found.
struct Opened {
  bool Ok = false;
  int Record = -1;
  std::vector<int> Channels;  // the marker of each channel
  int Test = -1;
  FileFailure Failure;
  bool Whole() const {
    return Ok && std::all_of(Channels.begin(), Channels.end(), [&](int m) { return m == Record; });
  }
};

class CutShortSaves : public LangReportFixture {
 public:
  CutShortSaves() {
    for (int n = 2; n <= 4; ++n) NewChannel(cfg, n, QString::number(145 + n), 0, 0);
  }

  QString Radio() const { return Path("radio.dat"); }

  static int MarkerOf(const QString& text) {
    bool ok = false;
    const int m = text.left(5).toInt(&ok);
    return ok ? m : -2;
  }

  Opened Open(const QString& path, bool testMode = false) {
    ConfigFixture reader;
    reader.cfg->TestModeEnabled = testMode ? -1 : 0;
    Opened o;
    FileErrorReport r = report;
    r.Failure = &o.Failure;
    o.Ok = OpenDataFileAt(*reader.cfg, reader.rules, path, r, nullptr);
    if (!o.Ok) return o;
    o.Record = MarkerOf(reader.cfg->RadioData.CommBook[0].CallID.Ascii());
    for (int i = 0; i < reader.cfg->RadioData.NormalCHCount; ++i) {
      o.Channels.push_back(MarkerOf(reader.cfg->NormalChannels[static_cast<std::size_t>(i)].CHName.Ascii()));
    }
    o.Test = reader.cfg->SavedFactoryTestData[0] | (reader.cfg->SavedFactoryTestData[1] << 8);
    return o;
  }

  // The hidden files the saves of radio.dat leave or use: temporaries and the journal.
  QStringList SaveFiles() const {
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QStringLiteral("taldrin"));
  }

  // Saves cfg, marked `marker`, in a child that kills itself with SIGKILL at commit step `killAt`
  // (0: before the first rename; n: right after the n-th rename). True when it was killed.
  bool SaveKilledAt(int marker, int killAt) {
    Mark(cfg, marker);
    return ::SaveKilledAt(cfg, Path("radio.dat"), report, killAt);
  }
};

// Killed before, between or after its renames, the save is finished by the next open: the set
// opens with every file of the new save, and no journal or temporary is left. The window's open,
// the command line's and print_report's (OpenDataFileAt), and the reads of every other opener
// (ReadDataFileSet), each finish it.
TEST_F(CutShortSaves, ASaveKilledBetweenItsRenamesIsFinishedByTheNextOpen) {
  const struct {
    const char* name;
    bool testMode;
    int killAt;
  } cases[] = {
      {"before the first rename", false, 0},
      {"after the channel file", false, 1},
      {"after the channel and test data files", true, 2},
      {"after the channel file, in test mode", true, 1},
      {"after the last rename", false, 2},
  };
  const struct {
    const char* name;
    std::function<bool(CutShortSaves&)> opens;  // true when the set read is the new save's
  } openers[] = {
      {"the open of a window or print_report",
       [](CutShortSaves& t) {
         const Opened o = t.Open(t.Radio(), true);
         return o.Whole() && o.Record == 2 && o.Channels.size() == 4u;
       }},
      {"any other reader",
       [](CutShortSaves& t) {
         const std::unique_ptr<DataFileSet> set = ReadDataFileSet(t.Radio(), BandVariantCheck::Required);
         return set && MarkerOf(set->Radio.CommBook[0].CallID.Ascii()) == 2 &&
                MarkerOf(set->Channels.at(3).CHName.Ascii()) == 2;
       }},
  };
  for (const auto& opener : openers) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(opener.name) + ", killed " + c.name);
      cfg.TestModeEnabled = c.testMode ? -1 : 0;
      Mark(cfg, 1);
      ASSERT_TRUE(SaveDataFileAs(cfg, Path("radio.dat"), report));
      ASSERT_TRUE(SaveKilledAt(2, c.killAt));
      EXPECT_TRUE(opener.opens(*this));
      EXPECT_TRUE(SaveFiles().isEmpty()) << SaveFiles().join(' ').toStdString();
      if (c.testMode && std::string(opener.name) != "any other reader") {
        EXPECT_EQ(Open(Path("radio.dat"), true).Test, 2);
      }
      for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) QFile::remove(Path(name));
    }
  }
}

// When the commit cannot be finished (a temporary and the new content both gone), the open fails
// and says that the last save did not finish; a folder that takes no change fails it with the
// system's reason. Nothing is changed, and once the folder takes changes again the same open
// finishes the save.
TEST_F(CutShortSaves, ASaveThatCannotBeFinishedIsNamedPlainly) {
  Mark(cfg, 1);
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("radio.dat"), report));
  ASSERT_TRUE(SaveKilledAt(2, 1));
  FileFailure cutShort{FileFault::SaveCutShort, Path("radio.dat")};
  cutShort.Journal = Path(".radio.dat.taldrin-commit");
  const QString expected = QStringLiteral("file error.\n") + FileFailureLine(lang, cutShort);
  // It says what can be done: a backup put back, or the journal, named, moved away.
  EXPECT_EQ(expected.toStdString(), "file error.\n" + Path("radio.dat").toStdString() +
                                        ": the last save of this file did not finish, and its files (.dat, .fre, "
                                        ".ted) do not belong together; restore them from a backup, or move its "
                                        "commit journal " + Path(".radio.dat.taldrin-commit").toStdString() +
                                        " away to open the files as they are.");

  if (::geteuid() != 0) {
    SCOPED_TRACE("a folder that takes no change: the rename's own reason, the file named");
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    notifier.Clear();
    ConfigFixture reader;
    EXPECT_FALSE(OpenDataFileAt(*reader.cfg, reader.rules, Path("radio.dat"), langReport, nullptr));
    EXPECT_EQ(notifier.Texts(),
              QStringList{"file error.\n" + FileFailureLine(lang, FileFailure{FileFault::NoPermission, Path("radio.dat")})});
    EXPECT_EQ(ReadDataFileSet(Path("radio.dat"), BandVariantCheck::Required), nullptr);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
  }

  SCOPED_TRACE("the data file's temporary gone");
  const QStringList temps = SaveFiles().filter(QStringLiteral(".radio.dat.taldrin-save."));
  ASSERT_EQ(temps.size(), 1);
  ASSERT_TRUE(QFile::remove(Path(temps[0])));
  const QByteArray data = ReadWholeFile(Path("radio.dat"));
  const QByteArray channels = ReadWholeFile(Path("radio.fre"));
  notifier.Clear();
  ConfigFixture reader;
  EXPECT_FALSE(OpenDataFileAt(*reader.cfg, reader.rules, Path("radio.dat"), langReport, nullptr));
  EXPECT_EQ(notifier.Texts(), QStringList{expected});
  EXPECT_EQ(reader.cfg->DataFileName, "new.dat");
  FileFailure failure;
  EXPECT_EQ(ReadDataFileSet(Path("radio.dat"), BandVariantCheck::Required, &failure), nullptr);
  EXPECT_EQ(failure.Fault, FileFault::SaveCutShort);
  EXPECT_EQ(ReadWholeFile(Path("radio.dat")), data);
  EXPECT_EQ(ReadWholeFile(Path("radio.fre")), channels);

  // A save of the set writes it whole again, and it opens.
  Mark(cfg, 3);
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("radio.dat"), report));
  const Opened o = Open(Path("radio.dat"));
  EXPECT_TRUE(o.Whole());
  EXPECT_EQ(o.Record, 3);
  EXPECT_TRUE(SaveFiles().isEmpty()) << SaveFiles().join(' ').toStdString();
}

// Saves killed at random moments, again and again: each next open finds the set whole (one save's
// record and channels) or says that the last save did not finish, never a silent mix. The save
// after them leaves none of the temporaries behind.
TEST_F(CutShortSaves, SavesKilledAtRandomMomentsNeverOpenMixed) {
  Mark(cfg, 0);
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("radio.dat"), report));
  constexpr int Rounds = 40;
  int mixed = 0;
  for (int round = 1; round <= Rounds; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = StartChild([&] {
      ::close(ready[0]);
      // Each rename takes its time, as on a slow disk: a kill at a random moment often falls
      // between two of them.
      const auto slowCommit = [](StagedWrite& file) {
        const bool ok = file.Commit();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return ok;
      };
      for (int i = 0; i < 100000; ++i) {
        Mark(cfg, round * 1000 + i);
        SaveDataFileAs(cfg, Path("radio.dat"), report, slowCommit);
        if (i == 0) ::close(ready[1]);  // the first save is done: kill from here on
      }
      return 0;
    }, 60);
    const auto started = std::chrono::steady_clock::now();
    ::close(ready[1]);
    char c = 0;
    while (::read(ready[0], &c, 1) < 0 && errno == EINTR) {
    }
    ::close(ready[0]);
    // The second save runs about as long as the first took: the kill falls anywhere in it.
    const auto firstSave = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    const auto within = static_cast<quint32>(std::clamp<long long>(firstSave.count(), 1, 2'000'000));
    std::this_thread::sleep_for(std::chrono::microseconds(QRandomGenerator::global()->bounded(within)));
    ::kill(child, SIGKILL);
    WaitForChild(child);
    const Opened o = Open(Path("radio.dat"));
    if (o.Ok && !o.Whole()) ++mixed;
    if (!o.Ok) {
      EXPECT_EQ(o.Failure.Fault, FileFault::SaveCutShort);
    }
  }
  EXPECT_EQ(mixed, 0) << "of " << Rounds << " saves killed, opened mixed";
  Mark(cfg, 99999);
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("radio.dat"), report));
  EXPECT_TRUE(SaveFiles().isEmpty()) << SaveFiles().join(' ').toStdString();
  EXPECT_EQ(Open(Path("radio.dat")).Record, 99999);
}

// Temporaries that saves of the set, or plain writes of its files, left behind go with the next
// save; files of the user's that only look alike, and the temporaries of other sets, stay.
// Also for a name the folder's wildcards would read otherwise ("[1]" is a class of one character).
TEST_F(CutShortSaves, TheNextSaveRemovesTheTemporariesOfSavesThatNoLongerRun) {
  for (const QString& base : {QStringLiteral("radio"), QStringLiteral("radio[1]*")}) {
    SCOPED_TRACE(base.toStdString());
    const QString sub = base == QLatin1String("radio") ? QStringLiteral("plain/") : QStringLiteral("odd/");
    ASSERT_TRUE(QDir(dir.path()).mkpath(sub));
    const auto named = [&](const char* pattern) { return QString::fromLatin1(pattern).arg(base); };
    ASSERT_TRUE(SaveDataFileAs(cfg, Path(sub + base + ".dat"), report));
    const QStringList left = {named(".%1.dat.taldrin-save.a1b2c3"), named(".%1.fre.taldrin-save.000000"),
                              named(".%1.ted.taldrin-save.ffffff"), named("..%1.dat.taldrin-commit.taldrin-save.123abc"),
                              named(".%1.fre.taldrin-new.abcdef")};
    // Only names of the exact shape a save gives (six lowercase hex digits after the infix) are
    // the program's.
    const QStringList kept = {named("%1.dat.123456"), named(".%1.fre.taldrin-save"), ".other.fre.taldrin-save.abcdef",
                              named("%1.fre.taldrin-save.abcdef"),
                              named(".%1.fre.taldrin-save.abcdefg"), named(".%1.fre.taldrin-save.abcde"),
                              named(".%1.fre.taldrin-save.ABCDEF"), named(".%1.fre.taldrin-save.ghijkl"),
                              named(".%1.dat.taldrin-save.my-notes"), named(".%1.dat.taldrin-save.12345 "),
                              named(".%1.ted.taldrin-save.")};
    for (const QString& name : left + kept) ASSERT_TRUE(WriteWholeFile(Path(sub + name), "x"));
    ASSERT_TRUE(SaveDataFile(cfg, report));
    QStringList expected = kept + QStringList{named("%1.dat"), named("%1.fre")};
    expected.sort();
    QStringList now = QDir(Path(sub)).entryList(QDir::Files | QDir::Hidden);
    now.sort();
    EXPECT_EQ(now.join(QLatin1Char('|')).toStdString(), expected.join(QLatin1Char('|')).toStdString());
  }
}

}  // namespace
