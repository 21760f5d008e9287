// The test data window offscreen: opened from its tree node in test mode, boxes typed, OK that
// refuses a box without a byte, Cancel, Load and Save with their file errors.

#include "settings/ui/FrmTestData.h"

#include "app/app_context.h"
#include "app/data_files.h"
#include "app/saved_copy.h"
#include "app/start_templates.h"
#include "app/startup.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/message_box_notifier.h"
#include "app/file_dialogs.h"
#include "mainwindow/ui/frmMain.h"
#include "program_commands.h"

#include "support/config_fixture.h"
#include "support/program_context.h"
#include "support/program_folders.h"
#include "support/queued_file_dialogs.h"
#include "support/test_context.h"
#include "support/when_shown.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>

namespace {

void Retype(QLineEdit* box, const QString& keys) {
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, keys);
}

FactoryTestBytes Counting() {
  FactoryTestBytes b{};
  for (int i = 0; i < 32; ++i) b[static_cast<std::size_t>(i)] = static_cast<uint8_t>(0x40 + i);
  return b;
}

class FrmTestDataTest : public ::testing::Test, protected TestContext {
 protected:
  FrmTestDataTest() {
    InitMessages(ctx.Messages);
    InitData(ctx.Config, ctx.Bands, StartTemplatesFor(ctx));
    ctx.Config.TestModeEnabled = -1;
    ctx.Config.FactoryTestData = Counting();
    CopyToOldData(ctx.Config);
  }

  std::unique_ptr<FrmTestData> Open() {
    auto d = std::make_unique<FrmTestData>(ctx, &boxes);
    d->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    return d;
  }

  QueuedFileDialogs boxes;
  QTemporaryDir dir;
};

TEST_F(FrmTestDataTest, OpenedFromItsTreeNodeOkStoresTheBoxes) {
  frmMain main(ctx);
  BindProgramCommands(main, ctx);
  bool seen = false;
  WhenShown<FrmTestData>([&](FrmTestData& d) {
    seen = true;
    EXPECT_EQ(d.Text1(10)->text(), "4A");
    Retype(d.Text1(5), "f-g f");
    EXPECT_EQ(d.Text1(5)->text(), "FF");
    Retype(d.Text1(14), "0ff");
    EXPECT_EQ(d.Text1(14)->text(), "0FF");
    d.CommandOK()->click();
  });
  main.NodeClick("N14");
  ASSERT_TRUE(seen);
  FactoryTestBytes expected = Counting();
  expected[5] = 0xFF;
  expected[14] = 0xFF;
  EXPECT_EQ(ctx.Config.FactoryTestData, expected);
  EXPECT_TRUE(IsDataModified(ctx.Config));
}

TEST_F(FrmTestDataTest, CancelStoresNothing) {
  frmMain main(ctx);
  BindProgramCommands(main, ctx);
  WhenShown<FrmTestData>([&](FrmTestData& d) {
    Retype(d.Text1(3), "01");
    d.CommandCancel()->click();
  });
  main.RunCommand(MainCommand::TestData);
  EXPECT_EQ(ctx.Config.FactoryTestData, Counting());
  EXPECT_FALSE(IsDataModified(ctx.Config));
}

TEST_F(FrmTestDataTest, OutsideTestModeTheCommandOpensNothing) {
  ctx.Config.TestModeEnabled = 0;
  frmMain main(ctx);
  BindProgramCommands(main, ctx);
  bool seen = false;
  QTimer* watch = WhenShown<FrmTestData>([&](FrmTestData& d) {
    seen = true;
    d.reject();
  });
  main.RunCommand(MainCommand::TestData);
  QTest::qWait(50);
  EXPECT_FALSE(seen);
  delete watch;
}

TEST_F(FrmTestDataTest, OkWithABoxThatHoldsNoByteIsRefusedAndNamesTheBox) {
  auto d = Open();
  const struct {
    int box;
    const char* typed;
  } cases[] = {{7, ""}, {20, "100"}, {31, "FFF"}};
  for (const auto& c : cases) {
    notifier.Clear();
    Retype(d->Text1(c.box), c.typed);
    d->CommandOK()->click();
    EXPECT_TRUE(d->isVisible()) << c.box;
    ASSERT_EQ(notifier.shown.size(), 1u) << c.box;
    EXPECT_TRUE(notifier.shown[0].text.contains(d->Label1(c.box)->text())) << notifier.shown[0].text.toStdString();
    EXPECT_EQ(QApplication::focusWidget(), d->Text1(c.box));
    EXPECT_EQ(ctx.Config.FactoryTestData, Counting());
    Retype(d->Text1(c.box), "12");
  }
  d->CommandOK()->click();
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(ctx.Config.FactoryTestData[31], 0x12);
}

TEST_F(FrmTestDataTest, SaveWritesTheBoxesOrSaysWhatWentWrong) {
  auto d = Open();
  Retype(d->Text1(2), "a5");
  const QString path = dir.filePath("x.ted");
  boxes.names.push_back(path);
  d->Command1(1)->click();
  EXPECT_TRUE(notifier.shown.empty());
  FactoryTestBytes expected = Counting();
  expected[2] = 0xA5;
  EXPECT_EQ(ReadWholeFile(path), QByteArray(reinterpret_cast<const char*>(expected.data()), 32));
  EXPECT_EQ(ctx.Config.TestDataPath, path);
  EXPECT_EQ(boxes.filters.last(), "Test Data File (*.ted)");
  EXPECT_EQ(ctx.Config.FactoryTestData, Counting());  // a file is not the test data

  // A box that holds no byte: named, nothing asked, nothing written.
  Retype(d->Text1(9), "");
  boxes.names.push_back(dir.filePath("y.ted"));
  d->Command1(1)->click();
  ASSERT_EQ(notifier.shown.size(), 1u);
  EXPECT_TRUE(notifier.shown[0].text.contains(d->Label1(9)->text()));
  EXPECT_FALSE(QFile::exists(dir.filePath("y.ted")));
  Retype(d->Text1(9), "9");

  // A place that cannot be written: the file error, the preset the last file.
  notifier.Clear();
  boxes.presets.clear();
  boxes.names = {dir.filePath("no/folder/z.ted")};
  d->Command1(1)->click();
  EXPECT_EQ(boxes.presets, QStringList{path});
  EXPECT_EQ(notifier.Texts(),
            QStringList{"file error.\n" + dir.filePath("no/folder/z.ted") + ": " + ctx.Lang.GetLangText(9501)});
  EXPECT_EQ(ctx.Config.TestDataPath, path);
  d->reject();
}

TEST_F(FrmTestDataTest, LoadShowsTheFileAndABadFileKeepsTheBoxes) {
  FactoryTestBytes file{};
  for (int i = 0; i < 32; ++i) file[static_cast<std::size_t>(i)] = static_cast<uint8_t>(255 - i);
  ASSERT_TRUE(WriteWholeFile(dir.filePath("a.ted"), QByteArray(reinterpret_cast<const char*>(file.data()), 32)));
  ASSERT_TRUE(WriteWholeFile(dir.filePath("short.ted"), QByteArray(5, '\x01')));
  auto d = Open();

  Retype(d->Text1(4), "11");
  boxes.names.push_back(dir.filePath("short.ted"));
  d->Command1(0)->click();
  EXPECT_EQ(notifier.Texts(), QStringList{"file error.\n" + dir.filePath("short.ted") +
                                          ": the file is too short: it holds 5 bytes, and 32 are needed."});
  EXPECT_EQ(d->Text1(4)->text(), "11");

  // A device reads as endless bytes: it is no test data file.
  if (QFileInfo::exists("/dev/zero")) {
    notifier.Clear();
    boxes.names.push_back(QStringLiteral("/dev/zero"));
    d->Command1(0)->click();
    EXPECT_EQ(notifier.Texts(), QStringList{"file error.\n/dev/zero: this is not a regular file."});
    EXPECT_EQ(d->Text1(4)->text(), "11");
  }

  notifier.Clear();
  boxes.names.push_back(dir.filePath("a.ted"));
  d->Command1(0)->click();
  EXPECT_TRUE(notifier.shown.empty());
  EXPECT_EQ(d->Text1(4)->text(), "FB");
  EXPECT_EQ(ctx.Config.TestDataPath, dir.filePath("a.ted"));

  // A name that does not exist puts the boxes back to the last loaded file.
  Retype(d->Text1(4), "22");
  boxes.names.push_back(dir.filePath("none.ted"));
  d->Command1(0)->click();
  EXPECT_EQ(d->Text1(4)->text(), "FB");

  // OK stores the file's bytes, the hidden bytes 0 and 1 included.
  d->CommandOK()->click();
  EXPECT_EQ(ctx.Config.FactoryTestData, file);
}

TEST_F(FrmTestDataTest, LayoutShowsThirtyBoxesWithTheirWholeLabels) {
  for (int lang : {1, 2}) {
    ctx.Lang.SetLanguage(lang);
    auto d = Open();
    EXPECT_EQ(d->windowTitle(), lang == 1 ? QString("Test Data") : QString::fromUtf8("测试数据"));
    EXPECT_FALSE(d->Text1(0)->isVisible());
    EXPECT_FALSE(d->Text1(1)->isVisible());
    const int gap = TwipsToPixels(d.get(), 50);
    for (int i = 2; i < 32; ++i) {
      QLineEdit* box = d->Text1(i);
      QLabel* label = d->Label1(i);
      EXPECT_TRUE(box->isVisible()) << i;
      EXPECT_GE(label->x(), 0) << i;
      EXPECT_GE(label->width(), label->sizeHint().width()) << i;
      EXPECT_EQ(label->geometry().right() + 1 + gap, box->x()) << i;
      EXPECT_TRUE(box->parentWidget()->rect().contains(box->geometry())) << i;
      for (int j = 2; j < 32; ++j) {
        if (j == i) continue;
        EXPECT_FALSE(label->geometry().intersects(d->Text1(j)->geometry())) << i << " " << j;
      }
    }
    // Box 14 sits below box 13 in the VHF column, box 16 beside box 2.
    EXPECT_GT(d->Text1(14)->y(), d->Text1(13)->y());
    EXPECT_EQ(d->Text1(16)->y(), d->Text1(2)->y());
    EXPECT_GT(d->Text1(16)->x(), d->Text1(2)->x());
    EXPECT_EQ(d->Text1(30)->x(), d->Text1(2)->x());
    EXPECT_EQ(d->Text1(31)->y(), d->Text1(30)->y());
    d->reject();
  }
}

// The window as the program builds it: OK refused with a real message box that names the box.
TEST(FrmTestDataProgram, RefusedOkThroughTheRealMessageBox) {
  ProgramContext program;
  AppContext& ctx = program.ctx;
  MessageBoxNotifier& notifier = program.notifier;
  ctx.Config.TestModeEnabled = -1;
  frmMain main(ctx);
  program.BindCommands(main);
  notifier.SetParent(&main);
  QString message;
  WhenShown<FrmTestData>([&](FrmTestData& d) {
    Retype(d.Text1(29), "");
    WhenShown<QMessageBox>([&](QMessageBox& m) {
      message = m.text();
      m.button(QMessageBox::Ok)->click();
    });
    d.CommandOK()->click();
    EXPECT_TRUE(d.isVisible());
    Retype(d.Text1(29), "3c");
    d.CommandOK()->click();
  });
  main.NodeClick("N14");
  EXPECT_EQ(message, "\"UHF AGC\" must hold a hexadecimal value from 00 to FF.");
  EXPECT_EQ(ctx.Config.FactoryTestData[29], 0x3C);
  EXPECT_TRUE(IsDataModified(ctx.Config));
  notifier.SetParent(nullptr);
}

// Save through the platform's save box to the open data file's companions, typed by name and
// confirmed at the box's replace question: refused with the file error that says why, in the
// interface's language; the data file, its channel file and its test data file stay as they were.
TEST(FrmTestDataProgram, SaveRefusesTheOpenDataFileAndItsCompanionsAndSaysWhy) {
  ProgramContext program;
  AppContext& ctx = program.ctx;
  ctx.Config.TestModeEnabled = -1;
  QTemporaryDir dir;
  const QString radio = dir.filePath("radio.dat");
  ASSERT_TRUE(SaveDataFileAs(ctx.Config, radio, FileErrorReport{}));
  QStringList files{radio, dir.filePath("radio.fre"), dir.filePath("radio.ted")};
  std::vector<QByteArray> before;
  for (const QString& f : files) before.push_back(ReadWholeFile(f));
  for (const int lang : {1, 2}) {
    for (const char* typed : {"radio.ted", "radio.dat"}) {
      SCOPED_TRACE(typed);
      ctx.Lang.SetLanguage(lang);
      FrmTestData d(ctx);
      d.show();
      // The box's own replace question is answered Yes, then the file error OK.
      const QStringList messages =
          ReplaceThroughSaveBox(QString::fromLatin1(typed), [&] { d.Command1(1)->click(); });
      ASSERT_EQ(messages.size(), 2) << messages.join(" | ").toStdString();
      // The question and the refusal name the file typed, not the box's preset (the test data
      // file radio.ted) nor the ".ted" its filter shows.
      EXPECT_TRUE(messages.first().contains(QLatin1String(typed))) << messages.first().toStdString();
      EXPECT_EQ(messages.last().toStdString(),
                (InLang(ctx.Messages.FileErrorText, lang) + "\n" +
                 ctx.Lang.GetLangText(9500).arg(dir.filePath(typed), ctx.Lang.GetLangText(9507)))
                    .toStdString());
      for (qsizetype i = 0; i < files.size(); ++i) EXPECT_EQ(ReadWholeFile(files[i]), before[static_cast<std::size_t>(i)]);
      d.reject();
    }
  }
}

// Save through the platform's save box to a link whose text goes up from a linked folder
// (W/t.ted -> deep/../radio.dat, W/deep -> X/a/b) while W/radio.dat is open: the 32 bytes go to
// X/a/radio.dat, the file the system reaches, and the open W/radio.dat stays byte for byte.
TEST(FrmTestDataProgram, SaveThroughALinkWritesTheFileTheSystemReaches) {
  ProgramContext program;
  AppContext& ctx = program.ctx;
  ctx.Config.TestModeEnabled = -1;
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath("W") && QDir(dir.path()).mkpath("X/a/b"));
  ASSERT_TRUE(QFile::link(dir.filePath("X/a/b"), dir.filePath("W/deep")));
  ASSERT_TRUE(QFile::link("deep/../radio.dat", dir.filePath("W/t.ted")));
  ASSERT_TRUE(WriteWholeFile(dir.filePath("X/a/radio.dat"), "old"));
  ASSERT_TRUE(SaveDataFileAs(ctx.Config, dir.filePath("W/radio.dat"), FileErrorReport{}));
  const QByteArray radioBytes = ReadWholeFile(dir.filePath("W/radio.dat"));
  FrmTestData d(ctx);
  d.show();
  const QStringList messages = ReplaceThroughSaveBox(QStringLiteral("t.ted"), [&] { d.Command1(1)->click(); });
  EXPECT_EQ(messages.size(), 1) << messages.join(" | ").toStdString();  // the box's replace question
  EXPECT_EQ(ReadWholeFile(dir.filePath("W/radio.dat")), radioBytes);
  EXPECT_EQ(ReadWholeFile(dir.filePath("X/a/radio.dat")).size(), 32);
  EXPECT_TRUE(QFileInfo(dir.filePath("W/t.ted")).isSymLink());
  d.reject();
}

// Load and Save through the platform's boxes: both start beside the current data file, and Save
// adds ".ted" to a bare name, so Load, which lists "*.ted", finds the file again.
TEST(FrmTestDataProgram, SaveAddsTheTestDataExtensionBesideTheDataFile) {
  ProgramContext program;
  AppContext& ctx = program.ctx;
  MessageBoxNotifier& notifier = program.notifier;
  ctx.Config.TestModeEnabled = -1;
  QTemporaryDir dir;
  const QString folder = dir.filePath("radios");
  ASSERT_TRUE(QDir().mkdir(folder));
  ASSERT_TRUE(SaveDataFileAs(ctx.Config, folder + "/a.dat", FileErrorReport{&notifier, "file error.", {}}));
  ctx.Config.TestDataPath = dir.filePath("elsewhere/old.ted");
  FrmTestData d(ctx);
  d.show();
  QStringList shownIn;
  WhenShown<QFileDialog>([&](QFileDialog& box) {
    shownIn << QDir(box.directory().path()).absolutePath();
    TypeIntoFileBox(box, QStringLiteral("calib"));
    QMetaObject::invokeMethod(&box, "accept");
  });
  d.Command1(1)->click();
  EXPECT_TRUE(QFileInfo(folder + "/calib.ted").isFile());
  EXPECT_FALSE(QFileInfo::exists(folder + "/calib.dat"));
  EXPECT_FALSE(QFileInfo::exists(folder + "/calib"));
  EXPECT_EQ(ctx.Config.TestDataPath, folder + "/calib.ted");
  WhenShown<QFileDialog>([&](QFileDialog& box) {
    shownIn << QDir(box.directory().path()).absolutePath();
    box.reject();
  });
  d.Command1(0)->click();
  const QString expected = QDir(folder).absolutePath();
  EXPECT_EQ(shownIn, (QStringList{expected, expected}));
  d.reject();
}

}  // namespace
