#include "app/test_data_files.h"
#include "support/child_process.h"
#include "support/config_fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString Marker = QStringLiteral("Marker-For-Tests_01");

TEST(TestMode, MarkerFileSwitchesItOn) {
  QTemporaryDir dir;
  const QString path = dir.filePath("TestData.ini");
  const struct {
    const char* name;
    QByteArray bytes;
    bool on;
  } cases[] = {
      {"followed by NULs", Marker.toLatin1() + QByteArray(128 - Marker.size(), '\0'), true},
      {"padded with blanks", Marker.toLatin1().leftJustified(128, ' '), true},
      {"short file", Marker.toLatin1(), true},
      {"other case", Marker.toUpper().toLatin1(), false},
      {"leading blank", " " + Marker.toLatin1(), false},
      {"blanks, NUL and more", Marker.toLatin1() + "  " + QByteArray(1, '\0') + "x", false},
      // Only blanks behind the text go; what stands before it, or inside it, counts.
      {"blanks on both sides", "   " + Marker.toLatin1() + "   ", false},
      {"blanks, NUL, then the marker", "  " + QByteArray(1, '\0') + Marker.toLatin1(), false},
      {"blank inside", Marker.left(4).toLatin1() + " " + Marker.mid(4).toLatin1(), false},
      {"tab before", "\t" + Marker.toLatin1(), false},
      {"more text after a blank", Marker.toLatin1() + " x", false},
      {"only blanks", QByteArray(128, ' '), false},
      {"empty", QByteArray(), false},
  };
  for (const auto& c : cases) {
    auto cfg = std::make_unique<ConfigData>();
    cfg->FactoryTestData[0] = 7;
    ASSERT_TRUE(WriteWholeFile(path, c.bytes));
    InitTestData(*cfg, path, Marker);
    EXPECT_EQ(cfg->TestModeEnabled != 0, c.on) << c.name;
    EXPECT_EQ(cfg->FactoryTestData[0], 0) << c.name;
  }
  auto cfg = std::make_unique<ConfigData>();
  InitTestData(*cfg, dir.filePath("missing.ini"), Marker);
  EXPECT_EQ(cfg->TestModeEnabled, 0);
}

TEST(TestDataFiles, ReadAndWriteThirtyTwoBytes) {
  QTemporaryDir dir;
  auto cfg = std::make_unique<ConfigData>();
  FactoryTestBytes bytes{};
  for (int i = 0; i < 32; ++i) bytes[i] = static_cast<uint8_t>(i * 7);
  ASSERT_TRUE(WriteTestDataFile(*cfg, dir.filePath("a.ted"), bytes));
  EXPECT_EQ(ReadWholeFile(dir.filePath("a.ted")).size(), 32);
  EXPECT_EQ(cfg->TestDataPath, dir.filePath("a.ted"));

  FactoryTestBytes back{};
  EXPECT_EQ(ReadTestDataFile(*cfg, dir.filePath("a.ted"), back), TestFileRead::Read);
  EXPECT_EQ(back, bytes);

  // A missing or short file leaves the buffer and the remembered path alone.
  FactoryTestBytes untouched{};
  untouched[0] = 1;
  EXPECT_EQ(ReadTestDataFile(*cfg, dir.filePath("none.ted"), untouched), TestFileRead::Missing);
  ASSERT_TRUE(WriteWholeFile(dir.filePath("short.ted"), QByteArray(20, 'x')));
  EXPECT_EQ(ReadTestDataFile(*cfg, dir.filePath("short.ted"), untouched), TestFileRead::Damaged);
  EXPECT_EQ(untouched[0], 1);
  EXPECT_EQ(untouched[1], 0);
  EXPECT_EQ(cfg->TestDataPath, dir.filePath("a.ted"));

  EXPECT_FALSE(WriteTestDataFile(*cfg, dir.filePath("no/such/folder.ted"), bytes));

  // A longer file keeps what it holds after the 32 bytes.
  ASSERT_TRUE(WriteWholeFile(dir.filePath("long.ted"), QByteArray(40, 'x')));
  ASSERT_TRUE(WriteTestDataFile(*cfg, dir.filePath("long.ted"), bytes));
  const QByteArray longer = ReadWholeFile(dir.filePath("long.ted"));
  EXPECT_EQ(longer.left(32), QByteArray(reinterpret_cast<const char*>(bytes.data()), 32));
  EXPECT_EQ(longer.mid(32), QByteArray(8, 'x'));
}

TEST(TestDataFiles, CompanionOfADataFileGoesThroughTheSavedCopy) {
  QTemporaryDir dir;
  auto cfg = std::make_unique<ConfigData>();
  cfg->SavedFactoryTestData[2] = 0x22;
  ASSERT_TRUE(SaveTestDataFile(*cfg, dir.filePath("radio.dat")));
  cfg->SavedFactoryTestData[2] = 0;
  EXPECT_EQ(LoadTestDataFile(*cfg, dir.filePath("radio.dat")), TestFileRead::Read);
  EXPECT_EQ(cfg->SavedFactoryTestData[2], 0x22);
  EXPECT_EQ(cfg->FactoryTestData[2], 0);
}

// A test data file that is there but cannot be opened - no descriptor left - is Damaged with the
// system's reason, never taken for a missing one: the open of its data file then fails, naming it.
TEST(TestDataFiles, OneThatCannotBeOpenedIsNotMissing) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.ted");
  ASSERT_TRUE(WriteWholeFile(path, QByteArray(32, '\7')));
  const int child = RunInChild([&] {
    auto cfg = std::make_unique<ConfigData>();
    FactoryTestBytes bytes{};
    FileFailure failure;
    if (!LimitOpenFiles()) return 9;
    const TestFileRead read = ReadTestDataFile(*cfg, path, bytes, &failure);
    if (!RaiseOpenFiles()) return 8;
    return read == TestFileRead::Damaged && failure.Fault == FileFault::TooManyOpenFiles && failure.Path == path &&
                   bytes[0] == 0 && cfg->TestDataPath.isEmpty()
               ? 0
               : 1;
  });
  EXPECT_EQ(child, 0);
}

}  // namespace
