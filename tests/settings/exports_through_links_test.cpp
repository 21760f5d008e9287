// The book export and the test data save, as their buttons run them, through links whose text
// goes up from a linked folder: each writes the file the system reaches, and refuses it when that
// file is one of the open set's, whether or not the file is there yet. Real links on disk.

#include "settings/comm_book_model.h"
#include "settings/comm_book_file.h"
#include "settings/test_data_model.h"

#include "app/app_context.h"
#include "app/data_files.h"
#include "support/config_fixture.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ExportsThroughLinks : public ::testing::Test, protected TestContext {
 protected:
  ExportsThroughLinks() {
    for (const char* folder : {"W/sub", "X/a/b", "mnt/data/Docs", "mnt/data/shared", "home/shared"}) {
      QDir(dir.path()).mkpath(QLatin1String(folder));
    }
    QFile::link(Path("X/a/b"), Path("W/deep"));
    QFile::link(Path("mnt/data/Docs"), Path("home/Docs"));
    // The open set: W/radio.dat, W/radio.fre (W/radio.ted not there yet).
    FileErrorReport report;
    EXPECT_TRUE(SaveDataFileAs(ctx.Config, Path("W/radio.dat"), report));
    set = {ReadWholeFile(Path("W/radio.dat")), ReadWholeFile(Path("W/radio.fre"))};
  }

  QString Path(const QString& name) const { return dir.filePath(name); }
  bool SetUnchanged() const {
    return ReadWholeFile(Path("W/radio.dat")) == set.first && ReadWholeFile(Path("W/radio.fre")) == set.second &&
           !QFileInfo::exists(Path("W/radio.ted"));
  }

  QTemporaryDir dir;
  std::pair<QByteArray, QByteArray> set;
};

// W/deep -> X/a/b: "deep/../radio.fre" is X/a/radio.fre to the system, not the open W/radio.fre.
// The export writes X/a/radio.fre and leaves the open set alone; a link that does reach the open
// set's files is refused, the .ted too while it is not there.
TEST_F(ExportsThroughLinks, TheBookGoesToTheFileTheLinkReaches) {
  CommBookModel model(ctx);
  model.SaveEditCell(1, 2, "NEW");
  ASSERT_TRUE(QFile::link(QStringLiteral("deep/../radio.fre"), Path("W/book.cb")));
  const CommBookModel::Exported exported = model.ExportBook(ctx.Config, Path("W/book.cb"), QString());
  EXPECT_TRUE(exported.Written);
  EXPECT_TRUE(SetUnchanged());
  EXPECT_EQ(ReadWholeFile(Path("X/a/radio.fre")), CommBookBytes(model.Book()));
  EXPECT_TRUE(QFileInfo(Path("W/book.cb")).isSymLink());

  ASSERT_TRUE(QFile::link(QStringLiteral("deep/../../../W/radio.fre"), Path("W/set.cb")));
  ASSERT_TRUE(QFile::link(QStringLiteral("sub/../radio.ted"), Path("W/ted.cb")));
  ASSERT_TRUE(QFile::link(Path("W/sub"), Path("home/lnk")));
  for (const QString& name : {Path("W/set.cb"), Path("W/ted.cb"), Path("home/lnk/../radio.ted")}) {
    SCOPED_TRACE(name.toStdString());
    const CommBookModel::Exported refused = model.ExportBook(ctx.Config, name, QString());
    EXPECT_FALSE(refused.Written);
    EXPECT_EQ(refused.Failure, (FileFailure{FileFault::OpenDataFile, name}));
    EXPECT_TRUE(SetUnchanged());
  }
}

// A linked documents folder (home/Docs -> mnt/data/Docs) holding book.cb -> ../shared/book.cb:
// the export replaces mnt/data/shared/book.cb, which the link reaches, and never home/shared.
TEST_F(ExportsThroughLinks, ABookInALinkedFolderIsTheOneTheSystemReaches) {
  ASSERT_TRUE(WriteWholeFile(Path("mnt/data/shared/book.cb"), QByteArray(1400, 'o')));
  ASSERT_TRUE(WriteWholeFile(Path("home/shared/book.cb"), "unrelated"));
  ASSERT_TRUE(QFile::link(QStringLiteral("../shared/book.cb"), Path("home/Docs/book.cb")));
  CommBookModel model(ctx);
  model.SaveEditCell(2, 2, "777");
  ASSERT_TRUE(model.ExportBook(ctx.Config, Path("home/Docs/book.cb"), QString()).Written);
  EXPECT_EQ(ReadWholeFile(Path("mnt/data/shared/book.cb")), CommBookBytes(model.Book()));
  EXPECT_EQ(ReadWholeFile(Path("home/shared/book.cb")), "unrelated");
  EXPECT_TRUE(QFileInfo(Path("home/Docs/book.cb")).isSymLink());
}

// W/t.ted -> deep/../radio.dat: the 32 bytes go to X/a/radio.dat, never over the open W/radio.dat;
// a name that reaches the open set's .ted, there or not yet, is refused.
TEST_F(ExportsThroughLinks, TheTestDataGoesToTheFileTheLinkReaches) {
  TestDataModel model(ctx);
  model.Buffer[0] = 0x5A;
  ASSERT_TRUE(QFile::link(QStringLiteral("deep/../radio.dat"), Path("W/t.ted")));
  EXPECT_EQ(model.Save(ctx.Config, Path("W/t.ted")), TestDataOutcome{});
  EXPECT_TRUE(SetUnchanged());
  EXPECT_EQ(ReadWholeFile(Path("X/a/radio.dat")).size(), 32);
  EXPECT_TRUE(QFileInfo(Path("W/t.ted")).isSymLink());

  ASSERT_TRUE(QFile::link(Path("W/sub"), Path("home/lnk")));
  for (const QString& name : {Path("home/lnk/../radio.ted"), Path("W/deep/../../../W/radio.dat")}) {
    SCOPED_TRACE(name.toStdString());
    const TestDataOutcome refused = model.Save(ctx.Config, name);
    EXPECT_EQ(refused.What, TestDataOutcome::Kind::FileError);
    EXPECT_EQ(refused.File, (FileFailure{FileFault::OpenDataFile, name}));
    EXPECT_TRUE(SetUnchanged());
  }
}

}  // namespace
