// The item check boxes of the batch editor and the flag file behind them.

#include "channeledit/batch_flags.h"
#include "support/config_fixture.h"
#include "support/program_folders.h"

#include <gtest/gtest.h>

namespace {

// Checks and items share numbers up to 10, then part: checks 11 to 13 go to items 13, 11 and 12,
// checks 14 to 17 to items 15 to 18, 19 to 20 and 20 to 14; check 18, 21 and -1 give -1.
TEST(BatchChecks, MapToTheirItems) {
  struct Case {
    int check, item;
  } cases[] = {{0, 0},   {10, 10}, {11, 13}, {12, 11}, {13, 12}, {14, 15}, {15, 16},
               {16, 17}, {17, 18}, {18, -1}, {19, 20}, {20, 14}, {21, -1}, {-1, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(BatchItemOfCheck(c.check), c.item) << c.check;
    if (c.item >= 0) {
      // For each mapped item the reverse lookup returns the same check.
      EXPECT_EQ(BatchCheckOfItem(c.item), c.check) << c.item;
    }
  }
  // Item 19 still maps back to check 18, although check 18 maps to no item.
  EXPECT_EQ(BatchCheckOfItem(19), 18);
  for (int check = 0; check < BatchCheckCount; ++check) EXPECT_EQ(IsBatchCheckOffered(check), check != 18 && check != 19) << check;
}

TEST(BatchChecks, ClickStoresTheFlagAndRewritesTheFile) {
  ProgramFolders folders;
  const QString path = folders.User(QStringLiteral("BatchFun.ini"));
  // 21 zero flag bytes followed by extra text, to see that a store rewrites the flag bytes and
  // keeps the rest.
  ASSERT_TRUE(ProgramFolders::WriteAll(path, QByteArray(21, '\0') + "tail"));
  BatchFunFlagArray flags{};
  struct Case {
    int check, byte;
  } cases[] = {{11, 13}, {20, 14}, {12, 11}, {0, 0}};
  for (const Case& c : cases) {
    // The byte written is the item's, not the check's: check 11 sets byte 13 and check 12 byte 11.
    EXPECT_TRUE(StoreBatchCheck(flags, c.check, 1, path));
    EXPECT_EQ(flags[c.byte], 1) << c.check;
    EXPECT_EQ(ProgramFolders::ReadAll(path).at(c.byte), 1) << c.check;
  }
  EXPECT_TRUE(ProgramFolders::ReadAll(path).endsWith("tail"));
  // Box 18 changes no flag and writes nothing.
  const BatchFunFlagArray before = flags;
  // Check 18 is refused with false.
  EXPECT_FALSE(StoreBatchCheck(flags, 18, 1, path));
  EXPECT_EQ(flags, before);
}

TEST(BatchChecks, UnwritableFileKeepsTheFlagInMemory) {
  ProgramFolders folders;
  const QString path = folders.User(QStringLiteral("missing-folder/BatchFun.ini"));
  BatchFunFlagArray flags{};
  // The file cannot be written, so false comes back, yet flag 5, from check 5, is still set in
  // memory.
  EXPECT_FALSE(StoreBatchCheck(flags, 5, 1, path));
  EXPECT_EQ(flags[5], 1);
}

}  // namespace
