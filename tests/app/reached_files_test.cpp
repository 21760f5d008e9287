// Which file a path reaches, asked once for every check and every write: the answer is the
// system's own (a ".." after a linked folder goes up from where that folder leads), and each
// writer of the program puts its content in that file, keeping the user's links as links. Every
// case is a real link on disk and goes through the real writers and the real open and save.

#include "app/batch_fun_file.h"
#include "app/channel_ops.h"
#include "app/channel_tables.h"
#include "app/data_files.h"
#include "app/feature_flags_file.h"
#include "storage/file_names.h"
#include "storage/profile_file.h"
#include "app/test_data_files.h"
#include "settings/comm_book_file.h"
#include "support/config_fixture.h"
#include "support/data_files_fixture.h"
#include "support/program_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <unistd.h>

namespace {

class ReachedFiles : public DataFilesFixture {
 protected:
  ReachedFiles() {
    // W is where the user works; X/a/b is where the linked folder W/deep leads.
    for (const char* folder : {"W/sub", "X/a/b", "home", "mnt/data/Docs", "mnt/data/shared", "home/shared"}) {
      QDir(dir.path()).mkpath(QLatin1String(folder));
    }
    QFile::link(Path("X/a/b"), Path("W/deep"));
    QFile::link(Path("mnt/data/Docs"), Path("home/Docs"));
  }

  bool Link(const char* at, const QString& holds) const { return QFile::link(holds, Path(QLatin1String(at))); }
  bool IsLink(const char* at) const { return QFileInfo(Path(QLatin1String(at))).isSymLink(); }
  QByteArray Bytes(const char* name) const { return ReadWholeFile(Path(QLatin1String(name))); }
  QString Real(const char* name) const {
    return QDir(dir.path()).canonicalPath() + QLatin1Char('/') + QLatin1String(name);
  }
};

// The answer for each kind of path: plain and relative names, a ".." after a linked folder, links
// relative and absolute, chains, links to files not there yet, and loops.
TEST_F(ReachedFiles, ThePathIsFollowedAsTheSystemFollowsIt) {
  ASSERT_TRUE(WriteWholeFile(Path("X/a/radio.dat"), "x"));
  ASSERT_TRUE(Link("W/up.dat", QStringLiteral("deep/../radio.dat")));
  ASSERT_TRUE(Link("W/chain.dat", QStringLiteral("up.dat")));
  ASSERT_TRUE(Link("W/dangling.dat", QStringLiteral("deep/../new/../fresh.dat")));
  ASSERT_TRUE(Link("W/sub/abs.dat", Path("W/deep/../abs-target.dat")));
  ASSERT_TRUE(Link("W/self.dat", QStringLiteral("self.dat")));
  ASSERT_TRUE(Link("W/ping.dat", QStringLiteral("pong.dat")));
  ASSERT_TRUE(Link("W/pong.dat", QStringLiteral("ping.dat")));
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("X/a/new")));
  const struct {
    const char* path;
    QString reaches;
  } cases[] = {
      {"W/plain.dat", Real("W/plain.dat")},
      {"W/sub/../plain.dat", Real("W/plain.dat")},
      {"W/deep/../plain.dat", Real("X/a/plain.dat")},
      {"W/deep/x.dat", Real("X/a/b/x.dat")},
      {"W/up.dat", Real("X/a/radio.dat")},
      {"W/chain.dat", Real("X/a/radio.dat")},
      {"W/dangling.dat", Real("X/a/fresh.dat")},
      {"W/sub/abs.dat", Real("X/a/abs-target.dat")},
      {"W/self.dat", QString()},
      {"W/ping.dat", QString()},
      {"W/nofolder/x.dat", Path("W/nofolder/x.dat")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReachedFilePath(Path(QLatin1String(c.path))), c.reaches) << c.path;
  }
  // A relative path is taken from the current folder.
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(Path("W")));
  EXPECT_EQ(ReachedFilePath(QStringLiteral("deep/../plain.dat")), Real("X/a/plain.dat"));
  EXPECT_EQ(ReachedFilePath(QStringLiteral("up.dat")), Real("X/a/radio.dat"));
  QDir::setCurrent(before);
  EXPECT_EQ(ReachedFilePath(QString()), QString());
}

// The spelling a path is kept and shown by: cleaned as far as the system reaches its folders (a
// ".." after a linked folder spelled as the system finds it), and from the first folder that is
// not there on, as typed. W/deep -> X/a/b; W holds a "new", X/a does not, so "W/deep/../new" is no
// folder at all and never W/new. The first folder that is not there is named as missing.
TEST_F(ReachedFiles, APathIsCleanedOnlyAsFarAsTheSystemReachesIt) {
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("W/new")));
  ASSERT_TRUE(WriteWholeFile(Path("W/plain.txt"), "x"));
  ASSERT_TRUE(Link("W/loop", QStringLiteral("loop")));
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  const struct {
    const char* path;
    QString clean;
    QString missing;
  } cases[] = {
      {"W/sub/../plain.dat", "W/plain.dat", ""},
      {"W/./sub//x.dat", "W/sub/x.dat", ""},
      {"./x.dat", "x.dat", ""},
      {"W/deep/x.dat", "W/deep/x.dat", ""},
      {"W/deep/../x.dat", Real("X/a/x.dat"), ""},
      {"W/deep/../new/x.dat", Real("X/a") + "/new/x.dat", Real("X/a/new")},
      {"W/deep/../new/../x.dat", Real("X/a") + "/new/../x.dat", Real("X/a/new")},
      {"W/none/../sub/x.dat", "W/none/../sub/x.dat", Real("W/none")},
      {"W/sub/none/./more/x.dat", "W/sub/none/./more/x.dat", Real("W/sub/none")},
      {"none/../W/x.dat", "none/../W/x.dat", Real("none")},
      // A file, and a link that loops, where a folder should be: neither is a missing folder.
      {"W/plain.txt/sub/x.dat", "W/plain.txt/sub/x.dat", ""},
      {"W/loop/x.dat", "W/loop/x.dat", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CleanFilePath(QLatin1String(c.path)), c.clean) << c.path;
    EXPECT_EQ(MissingFolderOf(QLatin1String(c.path)), c.missing) << c.path;
  }
  QDir::setCurrent(before);
}

// The open set counts the files a save of it writes, however they are named, while they do not
// exist yet too: "lnk/../radio.ted" is the set's radio.ted when lnk is a linked folder beside it.
TEST_F(ReachedFiles, TheOpenSetHoldsEveryNameThatReachesItsFiles) {
  NewChannel(cfg, 2, "146", 0, 0);
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("W/radio.dat"), report));
  ASSERT_FALSE(QFileInfo::exists(Path("W/radio.ted")));
  ASSERT_TRUE(Link("home/lnk", Path("W/sub")));
  ASSERT_TRUE(::link(QFile::encodeName(Path("W/radio.fre")).constData(),
                     QFile::encodeName(Path("home/second.fre")).constData()) == 0);
  for (const char* name : {"home/lnk/../radio.ted", "home/lnk/../radio.fre", "W/deep/../../../W/radio.ted",
                           "home/second.fre", "W/sub/../radio.dat"}) {
    EXPECT_TRUE(IsOpenDataFileSet(cfg, Path(QLatin1String(name)))) << name;
  }
  for (const char* name : {"home/radio.ted", "W/deep/../radio.ted", "W/radio.cb"}) {
    EXPECT_FALSE(IsOpenDataFileSet(cfg, Path(QLatin1String(name)))) << name;
  }
  EXPECT_TRUE(SameFilePath(Path("home/lnk/../radio.ted"), Path("W/radio.ted")));
  EXPECT_FALSE(SameFilePath(Path("home/lnk/../radio.ted"), Path("home/radio.ted")));

}

// Every writer of the program, given a link whose text goes up from a linked folder, writes the
// file the system reaches (X/a/...), never the file the text would name when cleaned (W/...),
// and the link stays a link; so does a link to a file that is not there yet.
TEST_F(ReachedFiles, EveryWriterWritesTheFileThePathReaches) {
  struct Case {
    const char* name;
    const char* file;
    std::function<bool(const QString&)> write;
  };
  const Case cases[] = {
      {"setup file", "mysetup.ini", [](const QString& p) { return ProfileFile(p).Write("language", "comPort", "ttyS1"); }},
      {"feature flags", "Setting.ini", [](const QString& p) { return WriteFeatureFlags(p, {2, 2, 2, 2}); }},
      {"batch item flags", "BatchFun.ini",
       [](const QString& p) {
         BatchFunFlagArray flags{};
         return SaveBatchFun(flags, p);
       }},
      {"book", "book.cb", [](const QString& p) { return WriteCommBookFile(p, CommBookArray{}); }},
      {"test data", "t.ted",
       [&](const QString& p) {
         FactoryTestBytes bytes{};
         bytes[0] = 0x42;
         return WriteTestDataFile(cfg, p, bytes);
       }},
      {"data file", "d.dat", [&](const QString& p) { return SaveDataFileAs(cfg, p, report); }},
  };
  for (const Case& c : cases) {
    for (const bool exists : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (exists ? ", over a file" : ", a new file"));
      const QString file = QLatin1String(c.file);
      const QString beside = Path("W/" + file);  // where cleaning the text would lead
      const QString reached = Path("X/a/" + file);
      ASSERT_TRUE(WriteWholeFile(beside, "the user's own"));
      if (exists) {
        ASSERT_TRUE(WriteWholeFile(reached, "old"));
      }
      const QString link = Path("W/link-" + file);
      ASSERT_TRUE(QFile::link("deep/../" + file, link));
      notifier.Clear();
      EXPECT_TRUE(c.write(link)) << notifier.Texts().join('|').toStdString();
      EXPECT_EQ(ReadWholeFile(beside), "the user's own");
      EXPECT_TRUE(QFileInfo::exists(reached));
      EXPECT_NE(ReadWholeFile(reached), "old");
      EXPECT_TRUE(QFileInfo(link).isSymLink());
      EXPECT_EQ(QDir(Path("W")).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(file).size(), 2);
      for (const char* folder : {"W", "X/a"}) {
        EXPECT_TRUE(QDir(Path(QLatin1String(folder))).entryList(QDir::Files | QDir::Hidden).filter("taldrin").isEmpty());
      }
      for (const QString& name : QDir(Path("X/a")).entryList(QDir::Files)) QFile::remove(Path("X/a/" + name));
      QFile::remove(link);
      QFile::remove(beside);
    }
  }
}

// A linked documents folder (home/Docs -> mnt/data/Docs) holding radio.fre -> ../shared/radio.fre:
// a save writes the channels into the file the system reaches (mnt/data/shared/radio.fre), never a
// new home/shared/radio.fre, and the pair opens whole with the new channels.
TEST_F(ReachedFiles, ACompanionThatIsALinkIsWrittenWhereItLeads) {
  ASSERT_TRUE(WriteWholeFile(Path("home/shared/radio.fre"), "unrelated"));
  NewChannel(cfg, 2, "146", 0, 0);
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("home/Docs/radio.dat"), report));
  ASSERT_TRUE(QFile::rename(Path("mnt/data/Docs/radio.fre"), Path("mnt/data/shared/radio.fre")));
  ASSERT_TRUE(Link("mnt/data/Docs/radio.fre", QStringLiteral("../shared/radio.fre")));

  NewChannel(cfg, 3, "147", 0, 0);
  NewChannel(cfg, 4, "148", 0, 0);
  ASSERT_TRUE(SaveDataFile(cfg, report)) << notifier.Texts().join('|').toStdString();
  EXPECT_EQ(Bytes("home/shared/radio.fre"), "unrelated");
  EXPECT_TRUE(IsLink("mnt/data/Docs/radio.fre"));
  EXPECT_EQ(Bytes("mnt/data/shared/radio.fre").size(), 4 * FreDataDiskSize);

  ConfigFixture reader;
  ASSERT_TRUE(OpenDataFileAt(*reader.cfg, reader.rules, Path("home/Docs/radio.dat"), report, nullptr));
  ASSERT_EQ(reader.cfg->RadioData.NormalCHCount, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(reader.cfg->NormalChannels[i], cfg.NormalChannels[i]) << i;
  // The channel file of the set is the one the link reaches.
  EXPECT_TRUE(IsOpenDataFileSet(cfg, Path("mnt/data/shared/radio.fre")));
  EXPECT_FALSE(IsOpenDataFileSet(cfg, Path("home/shared/radio.fre")));
}

// The first start copies a shipped setup file into the user folder as every file is written: a
// link of the user's there, to a file not there yet, stays a link and its file takes the copy,
// which the user may write even when the shipped one is read-only.
TEST(FirstCopyOfASetupFile, GoesWhereTheUsersLinkLeads) {
  ProgramFolders folders;
  const QString name = QStringLiteral("language/mysetup.ini");
  ASSERT_TRUE(QFile::setPermissions(folders.Prog(name), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  ASSERT_TRUE(QDir().mkpath(folders.User(QStringLiteral("language"))));
  ASSERT_TRUE(QDir().mkpath(folders.User(QStringLiteral("kept"))));
  const QString link = folders.User(name);
  ASSERT_TRUE(QFile::link(QStringLiteral("../kept/mysetup.ini"), link));

  EXPECT_EQ(folders.Paths().WritePath(name), link);
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  const QString kept = folders.User(QStringLiteral("kept/mysetup.ini"));
  EXPECT_EQ(ProgramFolders::ReadAll(kept), ProgramFolders::ReadAll(folders.Prog(name)));
  EXPECT_TRUE(QFileInfo(kept).permissions() & QFile::WriteOwner);
}

}  // namespace
