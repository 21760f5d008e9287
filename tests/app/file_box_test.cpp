// Where the file boxes start and what a save box adds to a bare name, for each kind of file.

#include "app/file_box.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(FileBoxStart, TheFolderOfTheFileLastChosen) {
  const struct {
    const char* path;
    QString folder;
  } cases[] = {
      {"", ""},
      {"new.cb", ""},  // the default names have no folder: the box starts where it always did
      {"new.dat", ""},
      {"/r/radio/a.dat", "/r/radio"},
      {"/a.cb", "/"},
      {"sub/a.dat", QDir::current().absoluteFilePath("sub")},
  };
  for (const auto& c : cases) EXPECT_EQ(StartFolderOf(QString::fromUtf8(c.path)), c.folder) << c.path;
}

TEST(FileBoxStart, EachKindOfFileHasItsOwnBox) {
  auto cfg = std::make_unique<ConfigData>();
  cfg->DataFileName = QStringLiteral("/r/radio/a.dat");
  cfg->DataFileUntitled = 0;
  cfg->BookFilePath = QStringLiteral("/r/books/club.cb");

  // The book: any file, a name used as typed, in the book's own folder.
  const FileBox book = BookFileBox(*cfg);
  EXPECT_EQ(book.Filter, "");
  EXPECT_EQ(book.DefaultSuffix, "");
  EXPECT_EQ(book.StartFolder, "/r/books");

  // The test data: ".ted" beside the current data file.
  const FileBox test = TestDataFileBox(*cfg, QStringLiteral("Test Data File (*.ted)"));
  EXPECT_EQ(test.Filter, "Test Data File (*.ted)");
  EXPECT_EQ(test.DefaultSuffix, "ted");
  EXPECT_EQ(test.StartFolder, "/r/radio");
  EXPECT_EQ(DataFileStartFolder(*cfg), "/r/radio");

  // Data that have no file yet (new, or read from the radio) keep the usual start, even when
  // the name held before still has a folder; so does the book before one was chosen.
  cfg->DataFileUntitled = -1;
  EXPECT_EQ(DataFileStartFolder(*cfg), "");
  EXPECT_EQ(TestDataFileBox(*cfg, QString()).StartFolder, "");
  cfg->BookFilePath = QStringLiteral("new.cb");
  EXPECT_EQ(BookFileBox(*cfg).StartFolder, "");
}

}  // namespace
