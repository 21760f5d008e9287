// The test data window's boxes: what they show, how they are read back, what OK refuses, and
// Load and Save with what each failure shows and what stays.

#include "settings/test_data_model.h"

#include "app/app_context.h"
#include "app/data_files.h"

#include "support/config_fixture.h"
#include "support/open_data_file_names.h"
#include "support/test_context.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class TestDataModelTest : public ::testing::Test, protected TestContext {
 protected:
  TestDataModelTest() {
    for (int i = 0; i < 32; ++i) ctx.Config.FactoryTestData[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i * 8);
  }

  std::array<QString, TestDataBoxCount> Shown(const TestDataModel& view) {
    std::array<QString, TestDataBoxCount> texts;
    for (int i = 0; i < TestDataBoxCount; ++i) texts[static_cast<std::size_t>(i)] = view.BoxText(i);
    return texts;
  }
};

TEST(ReadHexByte, OneToThreeDigitsUpToFF) {
  const struct {
    const char* text;
    int value;  // -1: cannot be read
  } cases[] = {{"0A", 10}, {"ff", 255}, {"FF", 255}, {"0FF", 255}, {"7", 7}, {"00", 0}, {"000", 0},
               {"100", -1}, {"FFF", -1}, {"", -1}, {"0G", -1}, {" 1", -1}, {"-1", -1}, {"0100", -1}};
  for (const auto& c : cases) {
    const std::optional<uint8_t> got = ReadHexByte(QString::fromLatin1(c.text));
    EXPECT_EQ(got ? int(*got) : -1, c.value) << c.text;
  }
}

TEST_F(TestDataModelTest, BoxesShowTheBytesAsTwoCapitalDigits) {
  ctx.Config.FactoryTestData[10] = 10;
  ctx.Config.FactoryTestData[31] = 0xFF;
  const TestDataModel view(ctx);
  EXPECT_EQ(view.BoxText(10), "0A");
  EXPECT_EQ(view.BoxText(31), "FF");
  EXPECT_EQ(view.BoxText(0), "00");
  EXPECT_EQ(view.BoxText(32), "");
  EXPECT_FALSE(TestDataModel::IsBoxShown(0));
  EXPECT_FALSE(TestDataModel::IsBoxShown(1));
  EXPECT_TRUE(TestDataModel::IsBoxShown(2));
  EXPECT_TRUE(TestDataModel::IsBoxShown(31));
  EXPECT_EQ(TestDataModel::MaxLength(13), 2);
  EXPECT_EQ(TestDataModel::MaxLength(14), 3);
  EXPECT_EQ(TestDataModel::MaxLength(0), 3);
}

TEST_F(TestDataModelTest, BoxesReadBackIntoTheBufferAndOkStoresThem) {
  TestDataModel view(ctx);
  auto texts = Shown(view);
  texts[14] = "0FF";
  texts[2] = "a";
  ASSERT_EQ(view.GetTestDataFromText(texts), std::nullopt);
  EXPECT_EQ(view.Buffer[14], 0xFF);
  EXPECT_EQ(view.Buffer[2], 0x0A);
  EXPECT_EQ(view.Buffer[0], ctx.Config.FactoryTestData[0]);  // bytes 0 and 1 pass through
  EXPECT_NE(ctx.Config.FactoryTestData[14], 0xFF);           // only OK stores
  view.Store(ctx.Config);
  EXPECT_EQ(ctx.Config.FactoryTestData, view.Buffer);
}

// Each box its own byte, none the one it showed: OK stores every box at its own place, so a box
// read into its neighbour's byte fails here. Bytes 0 and 1 have no box shown and pass through.
TEST_F(TestDataModelTest, EveryTypedBoxIsStoredAtItsOwnByte) {
  TestDataModel model(ctx);
  FactoryTestBytes expected = ctx.Config.FactoryTestData;
  for (std::size_t i = 2; i < expected.size(); ++i) {
    expected[i] = static_cast<uint8_t>(0xF1 - 7 * i);
    model.SetBoxText(static_cast<int>(i), QStringLiteral("%1").arg(expected[i], 2, 16, QLatin1Char('0')));
  }
  ASSERT_EQ(model.StoreBoxes(ctx.Config), TestDataOutcome{});
  EXPECT_EQ(ctx.Config.FactoryTestData, expected);
  // Shown again, every box holds its own byte.
  model.ShowBuffer();
  for (std::size_t i = 2; i < expected.size(); ++i) EXPECT_EQ(model.Boxes[i].Text, model.BoxText(static_cast<int>(i))) << i;
  EXPECT_EQ(model.Boxes[9].Text, QStringLiteral("%1").arg(0xF1 - 63, 2, 16, QLatin1Char('0')).toUpper());
}

TEST_F(TestDataModelTest, ABoxThatHoldsNoByteStopsTheReadAndIsNamed) {
  const struct {
    int box;
    const char* text;
    const char* named;
  } cases[] = {{5, "", "VHF Middle Power"}, {14, "100", "VHF CTCSS of 254Hz"}, {31, "FFF", "UHF 1846 SQL Low"}};
  for (const auto& c : cases) {
    TestDataModel view(ctx);
    const FactoryTestBytes before = view.Buffer;
    auto texts = Shown(view);
    for (auto& t : texts) t = "11";
    texts[static_cast<std::size_t>(c.box)] = c.text;
    EXPECT_EQ(view.GetTestDataFromText(texts), std::optional<int>(c.box)) << c.box;
    // Filled up to the box, unchanged from it on.
    for (int i = 0; i < TestDataBoxCount; ++i) {
      EXPECT_EQ(view.Buffer[static_cast<std::size_t>(i)], i < c.box ? 0x11 : before[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_EQ(view.BadBoxText(c.box), QStringLiteral("\"%1\" must hold a hexadecimal value from 00 to FF.").arg(c.named));
  }
}

using Kind = TestDataOutcome::Kind;

QByteArray BytesOf(const FactoryTestBytes& b) { return QByteArray(reinterpret_cast<const char*>(b.data()), 32); }

TEST_F(TestDataModelTest, BoxesStartFromTheTestDataAndHideBytesZeroAndOne) {
  const TestDataModel model(ctx);
  for (int i = 0; i < TestDataBoxCount; ++i) {
    const DialogText& box = model.Boxes[static_cast<std::size_t>(i)];
    EXPECT_EQ(box.Text, model.BoxText(i)) << i;
    EXPECT_EQ(box.Visible, i >= 2) << i;
    EXPECT_TRUE(box.Enabled) << i;
  }
}

// What the user typed is read on OK: the first box that holds no byte is named and nothing is
// stored; boxes that all hold bytes are stored, bytes 0 and 1 passing through.
TEST_F(TestDataModelTest, OkReadsTheTypedBoxesOrNamesTheFirstBadOne) {
  TestDataModel model(ctx);
  const FactoryTestBytes original = ctx.Config.FactoryTestData;
  model.SetBoxText(9, "");
  model.SetBoxText(3, "1ff");
  model.SetBoxText(40, "12");  // no such box
  EXPECT_EQ(model.StoreBoxes(ctx.Config), (TestDataOutcome{Kind::BadBox, 3, {}}));
  EXPECT_EQ(ctx.Config.FactoryTestData, original);
  model.SetBoxText(3, "a");
  EXPECT_EQ(model.StoreBoxes(ctx.Config), (TestDataOutcome{Kind::BadBox, 9, {}}));
  EXPECT_EQ(ctx.Config.FactoryTestData, original);
  model.SetBoxText(9, "0FF");
  EXPECT_EQ(model.StoreBoxes(ctx.Config), TestDataOutcome{});
  FactoryTestBytes expected = original;
  expected[3] = 0x0A;
  expected[9] = 0xFF;
  EXPECT_EQ(ctx.Config.FactoryTestData, expected);
}

TEST_F(TestDataModelTest, LoadShowsTheFileAndABadFileKeepsWhatWasTyped) {
  QTemporaryDir dir;
  FactoryTestBytes file{};
  for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<uint8_t>(255 - i);
  const QString good = dir.filePath("a.ted");
  ASSERT_TRUE(WriteWholeFile(good, BytesOf(file)));
  ASSERT_TRUE(WriteWholeFile(dir.filePath("short.ted"), QByteArray(31, '\x01')));
  QDir(dir.path()).mkdir("folder.ted");
  ctx.Config.TestDataPath = QStringLiteral("before.ted");
  TestDataModel model(ctx);
  const FactoryTestBytes buffer = model.Buffer;

  // A file that is there but holds no test data: the file error; buffer, boxes and path stay.
  QStringList bad{dir.filePath("short.ted"), dir.filePath("folder.ted")};
  if (QFileInfo::exists("/dev/zero")) bad << QStringLiteral("/dev/zero");
  for (const QString& path : bad) {
    model.SetBoxText(4, "11");
    const TestDataOutcome outcome = model.Load(ctx.Config, path);
    EXPECT_EQ(outcome.What, Kind::FileError) << path.toStdString();
    EXPECT_EQ(outcome.File.Path, path);
    EXPECT_EQ(outcome.File.Fault, path.endsWith("short.ted") ? FileFault::TooShort : FileFault::NotRegularFile);
    EXPECT_EQ(model.Buffer, buffer);
    EXPECT_EQ(model.Boxes[4].Text, "11");
    EXPECT_EQ(ctx.Config.TestDataPath, "before.ted");
  }

  // A good file: its bytes in the buffer and the boxes, the path remembered; the test data
  // itself waits for OK.
  EXPECT_EQ(model.Load(ctx.Config, good), TestDataOutcome{});
  EXPECT_EQ(model.Buffer, file);
  EXPECT_EQ(model.Boxes[4].Text, "FB");
  EXPECT_EQ(model.Boxes[0].Text, "FF");
  EXPECT_EQ(ctx.Config.TestDataPath, good);
  EXPECT_NE(ctx.Config.FactoryTestData, file);

  // No file of that name: nothing read, the boxes show the buffer again.
  model.SetBoxText(4, "22");
  EXPECT_EQ(model.Load(ctx.Config, dir.filePath("none.ted")), TestDataOutcome{});
  EXPECT_EQ(model.Boxes[4].Text, "FB");
  EXPECT_EQ(model.Buffer, file);
  EXPECT_EQ(ctx.Config.TestDataPath, good);
}

TEST_F(TestDataModelTest, SaveWritesTheReadBoxesOrIsTheFileError) {
  QTemporaryDir dir;
  TestDataModel model(ctx);
  model.SetBoxText(2, "A5");
  ASSERT_EQ(model.ReadBoxes(), TestDataOutcome{});
  const QString path = dir.filePath("x.ted");
  EXPECT_EQ(model.Save(ctx.Config, path), TestDataOutcome{});
  EXPECT_EQ(ReadWholeFile(path), BytesOf(model.Buffer));
  EXPECT_EQ(ReadWholeFile(path).at(2), '\xA5');
  EXPECT_EQ(ctx.Config.TestDataPath, path);
  EXPECT_NE(ctx.Config.FactoryTestData[2], 0xA5);  // a file is not the test data

  for (const QString& nowhere : {dir.filePath("no/folder/z.ted"), QString()}) {
    const TestDataOutcome outcome = model.Save(ctx.Config, nowhere);
    EXPECT_EQ(outcome.What, Kind::FileError) << nowhere.toStdString();
    EXPECT_EQ(outcome.File, (FileFailure{FileFault::Missing, nowhere})) << nowhere.toStdString();
    EXPECT_EQ(ctx.Config.TestDataPath, path);
  }
}

// The 32 bytes saved over the open data file would replace its first bytes and leave the rest.
// The open data file and its companions are refused under every name that reaches them, also
// while the data file is open through a link in another folder; the path is not remembered and
// nothing is written.
TEST_F(TestDataModelTest, SaveNeverWritesOverTheOpenDataFileOrItsCompanions) {
  QTemporaryDir dir;
  ctx.Config.TestModeEnabled = -1;
  ASSERT_TRUE(SaveDataFileAs(ctx.Config, dir.filePath("radio.dat"), FileErrorReport{}));
  QStringList names = NamesOfOpenDataFileSet(dir.path());
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  names << QStringLiteral("./radio.dat") << QStringLiteral("radio.fre");
  const OpenDataFileSetBytes files = ReadOpenDataFileSet(dir.path());
  ctx.Config.TestDataPath = QStringLiteral("before.ted");
  TestDataModel model(ctx);
  model.SetBoxText(2, "A5");
  ASSERT_EQ(model.ReadBoxes(), TestDataOutcome{});
  QTemporaryDir elsewhere;
  for (const QString& open : {dir.filePath("radio.dat"), LinkToOpenDataFile(dir.path(), elsewhere.path())}) {
    ctx.Config.DataFileName = open;
    for (const QString& name : names) {
      SCOPED_TRACE((open + " open, " + name).toStdString());
      const TestDataOutcome outcome = model.Save(ctx.Config, name);
      EXPECT_EQ(outcome.What, Kind::FileError);
      EXPECT_EQ(outcome.File, (FileFailure{FileFault::OpenDataFile, name}));
      EXPECT_EQ(ctx.Config.TestDataPath, "before.ted");
      EXPECT_EQ(ReadOpenDataFileSet(dir.path()), files);
    }
  }
  // Any other file keeps what a longer file holds after the 32 bytes.
  ASSERT_TRUE(QFile::copy(dir.filePath("radio.dat"), dir.filePath("other.dat")));
  EXPECT_EQ(model.Save(ctx.Config, QStringLiteral("other.dat")), TestDataOutcome{});
  EXPECT_EQ(ReadWholeFile(dir.filePath("other.dat")), BytesOf(model.Buffer) + files.Data.mid(TestDataBoxCount));
  QDir::setCurrent(before);
}

TEST_F(TestDataModelTest, ARefusedBoxIsNamedInTheLanguage) {
  const TestDataModel english(ctx);
  ctx.Lang.SetLanguage(2);
  const TestDataModel chinese(ctx);
  EXPECT_TRUE(chinese.BadBoxText(15).contains(QString::fromUtf8("VHF 静噪")));
  EXPECT_NE(chinese.BadBoxText(15), english.BadBoxText(15));
}

}  // namespace
