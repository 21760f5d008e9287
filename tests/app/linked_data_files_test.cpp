// A data file reached through a symbolic link pairs with the companions of the file the link
// names: open, save and Save As read and write radio.fre and radio.ted beside radio.dat, whatever
// the link is called and wherever it lies, so the record and the channels on disk stay one save's.
// Every check works on real links on disk and goes through the real open and save.

#include "app/channel_ops.h"
#include "app/channel_tables.h"
#include "app/data_files.h"
#include "storage/file_names.h"
#include "app/saved_copy.h"
#include "support/config_fixture.h"
#include "support/data_files_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <unistd.h>

namespace {

// A link to make: where it lies (relative to the test folder) and what it holds, as it holds it.
struct Link {
  const char* at;
  QString holds;
};

class LinkedDataFiles : public DataFilesFixture {
 protected:
  LinkedDataFiles() {
    QDir(dir.path()).mkpath(QStringLiteral("data/sub"));
    QDir(dir.path()).mkpath(QStringLiteral("other"));
  }

  bool MakeLinks(const std::vector<Link>& links) const {
    for (const Link& l : links) {
      if (!QFile::link(l.holds, Path(QLatin1String(l.at)))) return false;
    }
    return true;
  }

  // radio.dat in data/ with channels 1, 2 and 3, saved in test mode with the test byte 1.
  void SaveRadio() {
    ConfigFixture maker;
    for (int n = 2; n <= 3; ++n) NewChannel(*maker.cfg, n, QString::number(145 + n), 0, 0);  // 1 is there
    maker.cfg->TestModeEnabled = -1;
    maker.cfg->FactoryTestData[0] = 1;
    ASSERT_TRUE(SaveDataFileAs(*maker.cfg, Path("data/radio.dat"), report));
  }

  // The channel numbers and the first test byte of the set at `path`, as an open reads them.
  std::pair<std::vector<int>, int> Opened(const QString& path) {
    ConfigFixture other;
    other.cfg->TestModeEnabled = -1;
    if (!OpenDataFileAt(*other.cfg, other.rules, path, report, nullptr)) return {};
    std::vector<int> numbers;
    for (int i = 0; i < other.cfg->RadioData.NormalCHCount; ++i) numbers.push_back(other.cfg->NormalChannels[i].CHNo);
    return {numbers, other.cfg->SavedFactoryTestData[0]};
  }

  QStringList Entries(const char* folder) const {
    return QDir(Path(QLatin1String(folder))).entryList(QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
  }
};

// Opened and saved through a link, the set is the one beside the file the link names: a deleted
// channel stays deleted and the last one stays, and no second channel file appears beside the
// link. Save As through the link (the open data file saved again) does the same.
TEST_F(LinkedDataFiles, OpenAndSaveThroughALinkKeepTheLinkedFilesPaired) {
  const QString data = Path("data");
  const struct {
    const char* name;
    const char* open;  // the link the user opens and saves
    std::vector<Link> links;
  } cases[] = {
      {"beside the data file", "data/link.dat", {{"data/link.dat", Path("data/radio.dat")}}},
      {"in another folder", "other/link.dat", {{"other/link.dat", Path("data/radio.dat")}}},
      {"relative", "other/link.dat", {{"other/link.dat", "../data/radio.dat"}}},
      {"a chain", "other/first.dat",
       {{"other/first.dat", "second.dat"}, {"other/second.dat", Path("data/third.dat")}, {"data/third.dat", "radio.dat"}}},
      // The system goes up from where a linked folder leads, not from the link's own folder.
      {"up from a linked folder", "other/link.dat", {{"other/sub", "../data/sub"}, {"other/link.dat", "sub/../radio.dat"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* folder : {"data", "other"}) {
      for (const QString& entry : Entries(folder)) {
        if (QLatin1String(folder) != "data" || entry != "sub") {
          ASSERT_TRUE(QFile::remove(Path(QLatin1String(folder) + '/' + entry)));
        }
      }
    }
    notifier.Clear();
    SaveRadio();
    ASSERT_TRUE(MakeLinks(c.links));
    const QString link = Path(QLatin1String(c.open));
    const QStringList besideLinks = Entries("other");

    ConfigFixture user;
    user.cfg->TestModeEnabled = -1;
    ASSERT_TRUE(OpenDataFileAt(*user.cfg, user.rules, link, report, nullptr)) << notifier.Texts().join('|').toStdString();
    EXPECT_EQ(user.cfg->RadioData.NormalCHCount, 3);
    EXPECT_EQ(user.cfg->SavedFactoryTestData[0], 1);
    DeleteChannel(*user.cfg, 2, NormalTable);
    user.cfg->FactoryTestData[0] = 2;
    ASSERT_TRUE(SaveDataFile(*user.cfg, report));
    EXPECT_EQ(user.cfg->DataFileName, link);
    EXPECT_EQ(Opened(Path("data/radio.dat")), (std::pair<std::vector<int>, int>{{1, 3}, 2}));
    EXPECT_EQ(Opened(link), (std::pair<std::vector<int>, int>{{1, 3}, 2}));

    // Save As the link while radio.dat itself is open.
    ASSERT_TRUE(OpenDataFileAt(*user.cfg, user.rules, Path("data/radio.dat"), report, nullptr));
    NewChannel(*user.cfg, 9, "146", 0, 0);
    user.cfg->FactoryTestData[0] = 3;
    ASSERT_TRUE(SaveDataFileAs(*user.cfg, link, report));
    EXPECT_EQ(Opened(Path("data/radio.dat")), (std::pair<std::vector<int>, int>{{1, 3, 9}, 3}));

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Entries("other"), besideLinks);
    EXPECT_TRUE(Entries("data").contains(QStringLiteral("radio.fre")));
    EXPECT_FALSE(Entries("data").contains(QStringLiteral("link.fre")));
    EXPECT_EQ(user.cfg->TestDataPath, QDir(data).canonicalPath() + QStringLiteral("/radio.ted"));
    EXPECT_TRUE(notifier.shown.empty());
  }
}

// A link to a file that is not there yet: the save makes the file the link names and its
// companions beside it, and the link stays a link.
TEST_F(LinkedDataFiles, ASaveThroughALinkToNoFileMakesTheSetWhereTheLinkLeads) {
  ASSERT_TRUE(MakeLinks({{"other/new.dat", "../data/fresh.dat"}}));
  NewChannel(cfg, 4, "145", 0, 0);
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("other/new.dat"), report));
  EXPECT_EQ(Entries("data"), (QStringList{"fresh.dat", "fresh.fre", "sub"}));
  EXPECT_EQ(Entries("other"), QStringList{"new.dat"});
  EXPECT_TRUE(QFileInfo(Path("other/new.dat")).isSymLink());
  EXPECT_EQ(Opened(Path("data/fresh.dat")).first, (std::vector<int>{1, 4}));
}

// Links that lead nowhere fail the open and the save with the file error at once, and nothing is
// written.
TEST_F(LinkedDataFiles, LinksInALoopFailWithTheFileError) {
  ASSERT_TRUE(MakeLinks({{"other/self.dat", "self.dat"}, {"other/ping.dat", "pong.dat"}, {"other/pong.dat", "ping.dat"}}));
  for (const char* name : {"other/self.dat", "other/ping.dat"}) {
    SCOPED_TRACE(name);
    notifier.Clear();
    EXPECT_FALSE(SaveDataFileAs(cfg, Path(QLatin1String(name)), report));
    EXPECT_FALSE(OpenDataFileAt(cfg, f.rules, Path(QLatin1String(name)), report, nullptr));
    EXPECT_EQ(notifier.Texts(), (QStringList{"file error.", "file error."}));
    EXPECT_EQ(cfg.DataFileName, "new.dat");
  }
  EXPECT_EQ(Entries("other"), (QStringList{"ping.dat", "pong.dat", "self.dat"}));
}

// A hard link is a name of its own: saved under it, the data file gets its own channel file
// beside that name and the other name keeps its pair, as before.
TEST_F(LinkedDataFiles, AHardLinkKeepsItsOwnCompanions) {
  SaveRadio();
  ASSERT_TRUE(OpenDataFileAt(cfg, f.rules, Path("data/radio.dat"), report, nullptr));
  ASSERT_EQ(::link(QFile::encodeName(Path("data/radio.dat")).constData(),
                   QFile::encodeName(Path("data/hard.dat")).constData()),
            0);
  DeleteChannel(cfg, 1, NormalTable);
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("data/hard.dat"), report));
  EXPECT_EQ(Opened(Path("data/hard.dat")).first, (std::vector<int>{2, 3}));
  EXPECT_EQ(Opened(Path("data/radio.dat")).first, (std::vector<int>{1, 2, 3}));
}

// The open set reached through a link is the set the link names: a save under another name, the
// book export, the test data save and the report refuse radio.fre and radio.ted, which a save of
// the open data file writes; a name beside the link that no save writes is free.
TEST_F(LinkedDataFiles, TheOpenSetThroughALinkIsTheSetTheLinkNames) {
  SaveRadio();
  ASSERT_TRUE(MakeLinks({{"other/link.dat", "../data/radio.dat"}}));
  ASSERT_TRUE(OpenDataFileAt(cfg, f.rules, Path("other/link.dat"), report, nullptr));
  for (const char* name : {"data/radio.dat", "data/radio.fre", "data/radio.ted", "other/link.dat"}) {
    EXPECT_TRUE(IsOpenDataFileSet(cfg, Path(QLatin1String(name)))) << name;
  }
  EXPECT_FALSE(IsOpenDataFileSet(cfg, Path("other/link.fre")));
  EXPECT_EQ(ChannelFilePath(Path("other/link.dat")), QDir(Path("data")).canonicalPath() + QStringLiteral("/radio.fre"));

  const QByteArray channels = ReadWholeFile(Path("data/radio.fre"));
  DeleteChannel(cfg, 1, NormalTable);
  notifier.Clear();
  EXPECT_FALSE(SaveDataFileAs(cfg, Path("data/radio.bak"), report));
  EXPECT_EQ(notifier.Texts(), QStringList{"file error."});
  EXPECT_EQ(ReadWholeFile(Path("data/radio.fre")), channels);
  EXPECT_FALSE(QFile::exists(Path("data/radio.bak")));
  EXPECT_EQ(cfg.DataFileName, Path("other/link.dat"));
}

}  // namespace
