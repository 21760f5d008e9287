// The binary files start-up reads: the radio feature flags (Setting.ini) and the batch item
// flags (BatchFun.ini).

#include "app/app_context.h"
#include "app/feature_flags_file.h"
#include "app/startup.h"
#include "app/batch_fun_file.h"

#include "support/program_folders.h"
#include "support/fake_notifier.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TEST(FeatureFlagsFile, MissingGivesZerosAndCreatesAnEmptyFile) {
  ProgramFolders folders;
  const QString path = folders.User(QStringLiteral("Setting.ini"));
  EXPECT_EQ(ReadFeatureFlags(path), (RadioFeatureFlagArray{0, 0, 0, 0}));
  EXPECT_TRUE(QFileInfo(path).isFile());
  EXPECT_EQ(QFileInfo(path).size(), 0);
}

TEST(FeatureFlagsFile, UnreadableGivesOneOneOneZero) {
  ProgramFolders folders;
  const QString path = folders.User(QStringLiteral("Setting.ini"));
  ASSERT_TRUE(QDir().mkpath(path));  // a folder in the file's place cannot be opened as a file
  EXPECT_EQ(ReadFeatureFlags(path), (RadioFeatureFlagArray{1, 1, 1, 0}));
}

TEST(FeatureFlagsFile, ReadsLittleEndianWordsAndWritesThemBack) {
  ProgramFolders folders;
  const QString path = folders.User(QStringLiteral("Setting.ini"));
  ASSERT_TRUE(ProgramFolders::WriteAll(path, QByteArray::fromHex("0100ffff3412") ));
  EXPECT_EQ(ReadFeatureFlags(path), (RadioFeatureFlagArray{1, -1, 0x1234, 0}));  // short: the rest is 0

  ASSERT_TRUE(ProgramFolders::WriteAll(path, QByteArray::fromHex("000000000000000099")));
  ASSERT_TRUE(WriteFeatureFlags(path, {2, -2, 0x0102, 7}));
  EXPECT_EQ(ProgramFolders::ReadAll(path), QByteArray::fromHex("0200feff0201070099"));  // trailing byte kept
  EXPECT_EQ(ReadFeatureFlags(path), (RadioFeatureFlagArray{2, -2, 0x0102, 7}));
}

TEST(BatchFunFile, FirstStartWritesTheDefaults) {
  ProgramFolders folders;
  const QString path = folders.User(QStringLiteral("BatchFun.ini"));
  BatchFunFlagArray flags{};
  LoadBatchFun(flags, path);
  EXPECT_EQ(ProgramFolders::ReadAll(path), QByteArray(20, '\1') + QByteArray(1, '\0'));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(IsBatchFunSet(flags[i]), 1) << i;
  EXPECT_EQ(flags[20], 0);
}

TEST(BatchFunFile, ReadsTheRecordAndClearsAmAutoWithoutTouchingTheFile) {
  ProgramFolders folders;
  const QString path = folders.User(QStringLiteral("BatchFun.ini"));
  QByteArray stored(21, '\0');
  stored[3] = 1;
  stored[13] = 7;  // any non-zero byte counts as selected
  stored[20] = 1;
  ASSERT_TRUE(ProgramFolders::WriteAll(path, stored + "tail"));
  BatchFunFlagArray flags{};
  LoadBatchFun(flags, path);
  EXPECT_EQ(flags[3], 1);
  EXPECT_EQ(IsBatchFunSet(flags[13]), 1);
  EXPECT_EQ(flags[0], 0);
  EXPECT_EQ(flags[20], 0);
  EXPECT_EQ(ProgramFolders::ReadAll(path), stored + "tail");

  ASSERT_TRUE(SaveBatchFun(flags, path));
  QByteArray saved = stored;
  saved[20] = 0;
  EXPECT_EQ(ProgramFolders::ReadAll(path), saved + "tail");
}

TEST(BatchFunFile, AShortFileGivesTheDefaultsForWhatItDoesNotHold) {
  ProgramFolders folders;
  const QString path = folders.User(QStringLiteral("BatchFun.ini"));
  ASSERT_TRUE(ProgramFolders::WriteAll(path, QByteArray(2, '\0')));
  BatchFunFlagArray flags{};
  LoadBatchFun(flags, path);
  EXPECT_EQ(flags[0], 0);
  EXPECT_EQ(flags[1], 0);
  EXPECT_EQ(flags[2], 1);
  EXPECT_EQ(flags[19], 1);
  EXPECT_EQ(flags[20], 0);
}

TEST(BatchFunFile, AnUnreadableFileLeavesTheFlags) {
  ProgramFolders folders;
  const QString path = folders.User(QStringLiteral("BatchFun.ini"));
  ASSERT_TRUE(QDir().mkpath(path));
  BatchFunFlagArray flags{};
  LoadBatchFun(flags, path);
  EXPECT_EQ(flags, BatchFunFlagArray{});
  EXPECT_FALSE(SaveBatchFun(flags, path));
}

TEST(StartupAfterSplash, LoadsBothFlagFilesFromTheUserFolder) {
  ProgramFolders folders;
  FakeNotifier notifier;
  AppContext ctx(notifier, folders.Paths());
  ASSERT_TRUE(ProgramFolders::WriteAll(folders.User(QStringLiteral("Setting.ini")), QByteArray::fromHex("0500060007000800")));
  StartupAfterSplash(ctx);
  EXPECT_EQ(ctx.Link.RadioFeatureFlags, (RadioFeatureFlagArray{5, 6, 7, 8}));
  EXPECT_EQ(ctx.BatchFunFlags[0], 1);
  EXPECT_TRUE(QFileInfo::exists(folders.User(QStringLiteral("BatchFun.ini"))));
  EXPECT_TRUE(ctx.HelpFile.isEmpty());
  EXPECT_EQ(ctx.Config.TestModeEnabled, 0);  // no marker file
}

TEST(StartupAfterSplash, TheMarkerFileWithTheSettingsTextSwitchesTheTestModeOn) {
  const struct {
    QByteArray file;
    int16_t mode;
  } cases[] = {
      {"workshop-key", -1},
      {"workshop-key" + QByteArray(1, '\0') + "rest", -1},
      {"workshop-key    ", -1},
      {"Workshop-key", 0},
      {"other", 0},
  };
  for (const auto& c : cases) {
    ProgramFolders folders;
    FakeNotifier notifier;
    AppContext ctx(notifier, folders.Paths());
    ctx.TestModeMarker = QStringLiteral("workshop-key");
    ASSERT_TRUE(ProgramFolders::WriteAll(folders.Prog(QStringLiteral("TestData.ini")), c.file));
    StartupAfterSplash(ctx);
    EXPECT_EQ(ctx.Config.TestModeEnabled, c.mode) << c.file.constData();
  }
  EXPECT_EQ(ReadTestModeMarker().size(), 33);  // the setting's default: the long-standing marker
}

}  // namespace
