// The parts of a path the save and the open work with, and when two names are one file, on the
// edges the other tests do not reach: a file in the root folder and names the system cannot
// follow.

#include "storage/file_names.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(FileNameParts, FolderAndNameOfAPath) {
  const struct {
    const char* path;
    const char* folder;
    const char* name;
  } cases[] = {
      {"/r/radio.dat", "/r", "radio.dat"},
      {"/radio.dat", "/", "radio.dat"},  // the root, never "": the save looks at and syncs it
      {"radio.dat", ".", "radio.dat"},
      {"sub/radio.dat", "sub", "radio.dat"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FolderPart(QLatin1String(c.path)), QLatin1String(c.folder)) << c.path;
    EXPECT_EQ(NamePart(QLatin1String(c.path)), QLatin1String(c.name)) << c.path;
  }
}

// Names the system cannot follow (a link to itself, two links to each other) reach no file: two
// of them are never taken for one file, so a save under one never counts as the other.
TEST(FileNameParts, NamesThatReachNoFileAreNeverOneFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(QFile::link(dir.filePath("self.dat"), dir.filePath("self.dat")));
  ASSERT_TRUE(QFile::link(dir.filePath("ping.dat"), dir.filePath("pong.dat")));
  ASSERT_TRUE(QFile::link(dir.filePath("pong.dat"), dir.filePath("ping.dat")));
  EXPECT_FALSE(SameFilePath(dir.filePath("self.dat"), dir.filePath("ping.dat")));
  EXPECT_FALSE(IsInDataFileSet(dir.filePath("self.dat"), dir.filePath("ping.dat")));
}

}  // namespace
