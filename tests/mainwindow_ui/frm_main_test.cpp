// The main window offscreen: its menus, tree and toolbar, the dispatch of their commands, the
// layout with splitter and view toggles, the stored placement and the exit.

#include "mainwindow/ui/frmMain.h"

#include "app/app_context.h"
#include "app/data_files.h"
#include "app/saved_copy.h"
#include "app/start_templates.h"
#include "app/startup.h"
#include "app/file_dialogs.h"
#include "mainwindow/ui/main_grids.h"
#include "program_commands.h"
#include "radiolink/radio_command_handlers.h"

#include "support/config_fixture.h"
#include "support/fake_notifier.h"
#include "support/normal_channels.h"
#include "support/program_context.h"
#include "support/queued_file_dialogs.h"
#include "support/test_context.h"
#include "support/program_folders.h"
#include "support/when_shown.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

namespace {

class RecordingRadio : public RadioCommandHandlers {
 public:
  void ReadFromRadio() override { calls << "read"; }
  void WriteToRadio() override { calls << "write"; }
  void ReadRMGDataFromRadio() override { calls << "emg"; }
  void ShowComSet() override { calls << "port"; }
  void ShowPassWord() override { calls << "password"; }
  QStringList calls;
};

class FrmMainTest : public ::testing::Test, protected TestContext {
 protected:
  FrmMainTest() {
    InitMessages(ctx.Messages);
    InitData(ctx.Config, ctx.Bands, StartTemplatesFor(ctx));
  }

  std::unique_ptr<frmMain> MakeWindow(QSettings* store = nullptr) {
    auto w = std::make_unique<frmMain>(ctx, store, &dialogs);
    return w;
  }

  QStringList TreeChildren(QTreeWidgetItem* item) {
    QStringList texts;
    for (int i = 0; i < item->childCount(); ++i) texts << item->child(i)->text(0);
    return texts;
  }

  QTemporaryDir dir;
  QueuedFileDialogs dialogs;
};

TEST_F(FrmMainTest, LoadsMenusTreeToolbarAndCaption) {
  auto w = MakeWindow();
  EXPECT_EQ(w->windowTitle(), "Veskor[Morlanda][File:new.dat]");

  QStringList bar;
  for (QAction* a : w->menuBar()->actions()) bar << a->objectName();
  EXPECT_EQ(bar, (QStringList{"mnuFile", "MnuModel", "mnuEdit", "MnuSet", "mnuPro", "MnuView", "MnuHelp"}));
  EXPECT_EQ(w->Action("mnuFileNew")->text(), "&New");
  EXPECT_EQ(w->Action("mnuFileNew")->shortcut(), QKeySequence("Ctrl+N"));
  EXPECT_EQ(w->Action("mnuFileSave")->shortcut(), QKeySequence("Ctrl+S"));
  for (const char* hidden : {"mnuFilePrint", "mnuFileBar0", "MnuViewRadio", "MnuViewScan", "mnuTestData",
                             "MnuHelpContent"}) {
    EXPECT_FALSE(w->Action(hidden)->isVisible()) << hidden;
  }
  for (const char* shown : {"MnuViewAlert", "mnuFileBar1", "MnuHelpAbout", "mnuEditCH_Hyper2", "MnuCHBatch"}) {
    EXPECT_TRUE(w->Action(shown)->isVisible()) << shown;
  }
  EXPECT_TRUE(w->Action("MnuViewToolBar")->isChecked());
  EXPECT_TRUE(w->Action("MnuViewStatusBar")->isChecked());

  ASSERT_EQ(w->tvTreeView()->topLevelItemCount(), 1);
  QTreeWidgetItem* root = w->tvTreeView()->topLevelItem(0);
  EXPECT_EQ(root->text(0), "Morlanda");
  EXPECT_TRUE(root->isExpanded());
  ASSERT_GE(root->childCount(), 1);
  EXPECT_TRUE(root->child(0)->isExpanded());
  EXPECT_EQ(TreeChildren(root).size(), 8);
  EXPECT_EQ(TreeChildren(root->child(0)).first(), "Normal Channels");
  EXPECT_EQ(w->tvTreeView()->selectedItems().size(), 0);

  QStringList keys;
  for (QAction* a : w->tbToolBar()->actions()) {
    keys << a->objectName();
    EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
  }
  EXPECT_EQ(keys, (QStringList{"TNewFile", "TOpenFile", "TSaveFile", "TCommRead", "TCommPort", "TCommWrite", "TAbout"}));
  EXPECT_EQ(w->Action("TOpenFile")->toolTip(), "Open...");  // the menu text 1002 without its mnemonic
  EXPECT_EQ(w->Action("TCommPort")->toolTip(), "");
  EXPECT_EQ(w->DataFileFilter(), "Data File (*.dat)");
}

TEST_F(FrmMainTest, TestModeAddsItsTreeNodeAndMenuItem) {
  ctx.Config.TestModeEnabled = -1;
  auto w = MakeWindow();
  QTreeWidgetItem* root = w->tvTreeView()->topLevelItem(0);
  EXPECT_EQ(root->child(root->childCount() - 1)->text(0), ctx.Lang.GetLangText(8000));
  EXPECT_TRUE(w->Action("mnuTestData")->isVisible());
}

TEST_F(FrmMainTest, LanguageChangeRebuildsTreeMenusAndFilter) {
  auto w = MakeWindow();
  w->tvTreeView()->topLevelItem(0)->setExpanded(false);
  ctx.Lang.SetLanguage(2);
  w->Form_ReLoad();
  QTreeWidgetItem* root = w->tvTreeView()->topLevelItem(0);
  EXPECT_TRUE(root->isExpanded());
  EXPECT_EQ(TreeChildren(root->child(0)).first(), QString::fromUtf8("普通信道"));
  EXPECT_EQ(w->Action("mnuFileNew")->text(), QString::fromUtf8("新建(&N)"));
  EXPECT_EQ(w->DataFileFilter(), QString::fromUtf8("数据文件 (*.dat)"));
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Veskor[Morlanda][文件:new.dat]"));
}

TEST_F(FrmMainTest, TreeAndMenusSwitchTablesAndReachOneDispatch) {
  auto w = MakeWindow();
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  w->Action("mnuEditCH_Limit")->trigger();
  EXPECT_EQ(ctx.Config.ChannelTableType, 1);
  w->NodeClick("N100");
  EXPECT_EQ(ctx.Config.ChannelTableType, 0);
  w->NodeClick("N103");
  EXPECT_EQ(ctx.Config.ChannelTableType, 3);
  // A click on a node, and Enter on it, do the same.
  QTreeWidgetItem* limit = w->tvTreeView()->topLevelItem(0)->child(0)->child(1);
  const QRect limitRect = w->tvTreeView()->visualItemRect(limit);
  QTest::mouseClick(w->tvTreeView()->viewport(), Qt::LeftButton, {}, limitRect.center());
  EXPECT_EQ(ctx.Config.ChannelTableType, 1);
  w->tvTreeView()->setCurrentItem(w->tvTreeView()->topLevelItem(0)->child(0)->child(2));
  QTest::keyClick(w->tvTreeView(), Qt::Key_Return);
  EXPECT_EQ(ctx.Config.ChannelTableType, 2);
  w->NodeClick("N103");
  // The root and "CH" switch nothing and open nothing.
  w->NodeClick("N0");
  w->NodeClick("N1");
  EXPECT_EQ(ctx.Config.ChannelTableType, 3);
  EXPECT_TRUE(w->Grids()->MSFlexGrid1[0]->isVisibleTo(w->Grids()));

  // Windows of later work are present and reach the dispatch; until they exist they do nothing.
  QStringList reached;
  for (MainCommand c : {MainCommand::Options, MainCommand::Dtmf, MainCommand::CommBook, MainCommand::ChannelBatch}) {
    w->Dispatcher().Bind(c, [&reached, c] { reached << CommandName(c); });
  }
  w->NodeClick("N4");
  w->Action("MnuViewDTMF")->trigger();
  w->NodeClick("N8");
  w->Action("MnuCHBatch")->trigger();
  EXPECT_EQ(reached, (QStringList{"MnuViewSetMode", "MnuViewDTMF", "MnuCommBook", "MnuCHBatch"}));
  EXPECT_TRUE(notifier.shown.empty());
}

TEST_F(FrmMainTest, AnErrorInACommandIsReportedAndTheWindowGoesOn) {
  auto w = MakeWindow();
  w->Dispatcher().Bind(MainCommand::Options, [] { throw std::runtime_error("broken"); });
  w->Action("MnuViewSetMode")->trigger();
  w->NodeClick("N4");
  EXPECT_EQ(notifier.Texts(), (QStringList{"MnuViewSetMode Error! broken", "MnuViewSetMode Error! broken"}));
  w->Dispatcher().Bind(MainCommand::FileNew, [] { throw std::bad_alloc(); });
  w->Action("TNewFile")->trigger();
  EXPECT_EQ(notifier.shown.size(), 3u);
  w->Action("mnuEditCH_Limit")->trigger();
  EXPECT_EQ(ctx.Config.ChannelTableType, 1);
}

TEST_F(FrmMainTest, RadioCommandsGoToTheirHandlers) {
  auto w = MakeWindow();
  w->Action("mnuProRead")->trigger();  // no handlers yet: nothing happens
  RecordingRadio radio;
  BindRadioCommands(w->Dispatcher(), radio);
  w->Action("mnuProRead")->trigger();
  w->Action("TCommWrite")->trigger();
  w->NodeClick("N9");
  w->Action("TCommPort")->trigger();
  w->Action("MnuProPassWord")->trigger();
  w->Action("MnuSetCom")->trigger();
  EXPECT_EQ(radio.calls, (QStringList{"read", "write", "emg", "port", "password", "port"}));
}

// The window binds only its own commands; the program's wiring binds every editing window's.
TEST_F(FrmMainTest, TheProgramBindsTheEditingWindowsCommands) {
  auto w = MakeWindow();
  const MainCommand editing[] = {MainCommand::Options,  MainCommand::Alert,        MainCommand::Scan,
                                 MainCommand::CommBook, MainCommand::TestData,     MainCommand::Dtmf,
                                 MainCommand::TwoTone,  MainCommand::FiveTone,     MainCommand::ChannelDialog,
                                 MainCommand::ChannelBatch, MainCommand::FilePrint};
  for (MainCommand c : editing) EXPECT_FALSE(w->Dispatcher().IsBound(c)) << CommandName(c).toStdString();
  EXPECT_TRUE(w->Dispatcher().IsBound(MainCommand::FileOpen));
  BindProgramCommands(*w, ctx);
  for (MainCommand c : editing) EXPECT_TRUE(w->Dispatcher().IsBound(c)) << CommandName(c).toStdString();
}

TEST_F(FrmMainTest, FileCommandsFromToolbarAndCaptionAfterSaveAs) {
  auto w = MakeWindow();
  ctx.Config.NormalChannels[0].Power = 3;  // changed data
  notifier.Script({Notifier::Answer::No, Notifier::Answer::Ok});
  w->Action("TNewFile")->trigger();
  EXPECT_EQ(notifier.shown.size(), 2u);
  EXPECT_FALSE(IsDataModified(ctx.Config));

  const QString path = dir.filePath("many.dat");
  dialogs.names.push_back(path);
  w->Action("TSaveFile")->trigger();  // untitled: Save As, preset with the current name
  EXPECT_EQ(dialogs.presets, QStringList{"new.dat"});
  EXPECT_EQ(ctx.Config.DataFileName, path);
  EXPECT_EQ(w->windowTitle(), "Veskor[Morlanda][File:" + path + "]");
  EXPECT_TRUE(w->SaveFromMenu());  // asks to overwrite; the fake answers Ok
  EXPECT_EQ(notifier.shown.back().text, "\"many.dat\"file will be Overwrite,Continue?");
}

// The caption and the stored name show a name as cleaned of "." and "..", after Save As and
// after an open alike; a link in the name stays a link.
TEST_F(FrmMainTest, TheCaptionShowsTheCleanedNameOfTheDataFile) {
  auto w = MakeWindow();
  ASSERT_TRUE(QDir(dir.path()).mkpath("dir"));
  ASSERT_TRUE(QDir(dir.path()).mkpath("other"));
  ASSERT_TRUE(QFile::link(dir.filePath("other"), dir.filePath("link")));
  ASSERT_TRUE(QDir(dir.path()).mkpath("deep/inner"));
  ASSERT_TRUE(QFile::link(dir.filePath("deep/inner"), dir.filePath("deeplink")));
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {
      {"dir/../other/copy.dat", "other/copy.dat"},
      {"dir/./../other/./second", "other/second.dat"},
      {"link/third.dat", "link/third.dat"},
      // ".." after a linked folder goes up from where the link leads, as the system goes.
      {"deeplink/../fourth.dat", "deep/fourth.dat"},
  };
  const auto caption = [&](const char* name) { return "Veskor[Morlanda][File:" + dir.filePath(name) + "]"; };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    dialogs.names.push_back(dir.path() + "/" + c.typed);
    w->RunCommand(MainCommand::FileSaveAs);
    EXPECT_TRUE(notifier.shown.empty()) << notifier.Texts().join(" | ").toStdString();
    EXPECT_EQ(ctx.Config.DataFileName, dir.filePath(c.shown));
    EXPECT_EQ(w->windowTitle(), caption(c.shown));
    EXPECT_TRUE(QFile::exists(dir.filePath(c.shown)));
  }
  EXPECT_TRUE(QFileInfo(dir.filePath("link")).isSymLink());

  NewDataFile(ctx.Config, ctx.Bands, StartTemplatesFor(ctx), w.get());
  ASSERT_EQ(w->windowTitle(), "Veskor[Morlanda][File:new.dat]");
  EXPECT_TRUE(w->OpenNamedFile(dir.filePath("dir/../other/copy.dat")));
  EXPECT_EQ(ctx.Config.DataFileName, dir.filePath("other/copy.dat"));
  EXPECT_EQ(w->windowTitle(), caption("other/copy.dat"));
}

TEST_F(FrmMainTest, ANamedFileOpensAndAMissingOneLeavesTheDataAsTheyWere) {
  auto w = MakeWindow();
  ctx.Config.NormalChannels[0].Power = 1;
  FileErrorReport report{&notifier, QStringLiteral("file error."), QString()};
  ASSERT_TRUE(SaveDataFileAs(ctx.Config, dir.filePath("good.dat"), report));
  NewDataFile(ctx.Config, ctx.Bands, StartTemplatesFor(ctx), w.get());

  EXPECT_FALSE(w->OpenNamedFile(dir.filePath("missing.dat")));
  EXPECT_EQ(notifier.Texts(),
            QStringList{"file error.\n" + dir.filePath("missing.dat") + ": there is no such file or folder."});
  EXPECT_EQ(ctx.Config.DataFileName, "new.dat");
  EXPECT_EQ(w->windowTitle(), "Veskor[Morlanda][File:new.dat]");

  // Links that lead round to one another say so.
  ASSERT_TRUE(QFile::link(dir.filePath("loop-b.dat"), dir.filePath("loop-a.dat")));
  ASSERT_TRUE(QFile::link(dir.filePath("loop-a.dat"), dir.filePath("loop-b.dat")));
  notifier.Clear();
  EXPECT_FALSE(w->OpenNamedFile(dir.filePath("loop-a.dat")));
  EXPECT_EQ(notifier.Texts(), QStringList{"file error.\n" + dir.filePath("loop-a.dat") +
                                          ": the symbolic links of this name go round in a loop and lead to no file."});
  EXPECT_EQ(ctx.Config.DataFileName, "new.dat");

  EXPECT_TRUE(w->OpenNamedFile(dir.filePath("good.dat")));
  EXPECT_EQ(ctx.Config.NormalChannels[0].Power, 1);
  EXPECT_EQ(w->windowTitle(), "Veskor[Morlanda][File:" + dir.filePath("good.dat") + "]");
}

// radio.bak and radio.dat share radio.fre (and radio.ted) by the companion rule. Save As radio.bak
// beside a radio.dat, from untitled data and from another file, in and out of test mode: the
// window asks, naming radio.dat and each file it shares; No writes nothing and keeps the data's
// name, Yes saves. Save asks the same once radio.bak is the open file. A folder where no other
// data file pairs (a non-data file "radio.txt" does not count) asks nothing.
TEST_F(FrmMainTest, ASaveOverAnotherDataFilesChannelsAsksFirst) {
  auto w = MakeWindow();
  FileErrorReport report{&notifier, QStringLiteral("file error."), QString()};
  int n = 0;
  for (const QString& stem : {QStringLiteral("radio"), QStringLiteral("a.taldrin-x")}) {
    for (const bool testMode : {false, true}) {
      for (const bool holdsAnother : {false, true}) {
        SCOPED_TRACE(stem.toStdString() + (testMode ? ", test mode, " : ", ") +
                     (holdsAnother ? "holding another file" : "untitled"));
        const QString folder = dir.filePath(QStringLiteral("set%1").arg(++n));
        ASSERT_TRUE(QDir().mkpath(folder));
        const auto in = [&](const char* ending) { return folder + "/" + stem + ending; };
        ctx.Config.TestModeEnabled = testMode ? -1 : 0;
        SetChannelNumbers(ctx.Config, {1, 2});
        ctx.Config.FactoryTestData[0] = 0x11;
        ASSERT_TRUE(SaveDataFileAs(ctx.Config, in(".dat"), report));
        const QByteArray channels = ReadWholeFile(in(".fre"));
        const QByteArray record = ReadWholeFile(in(".dat"));
        const QByteArray test = ReadWholeFile(in(".ted"));
        ASSERT_EQ(QFileInfo::exists(in(".ted")), testMode);

        NewDataFile(ctx.Config, ctx.Bands, StartTemplatesFor(ctx), w.get());
        ctx.Config.TestModeEnabled = testMode ? -1 : 0;
        if (holdsAnother) {
          ASSERT_TRUE(SaveDataFileAs(ctx.Config, dir.filePath(QStringLiteral("held%1.dat").arg(n)), report));
        }
        const QString heldName = ctx.Config.DataFileName;
        SetChannelNumbers(ctx.Config, {5});
        ctx.Config.FactoryTestData[0] = 0x22;

        // radio.dat holds two channels: saved with one, it opens with that one and then the second
        // of radio.fre; saved with two, with these two.
        const auto questionFor = [&](const QString& channelLine) {
          QString question = channelLine;
          if (testMode) {
            question += "\nPath/radio.ted is also the test data file of the data file Path/radio.dat: saving replaces "
                        "its test data, and Path/radio.dat will then open with these.";
          }
          return question.replace("Path/radio", QDir(folder).canonicalPath() + "/" + stem) + "\nSave anyway?";
        };
        const QString question = questionFor(
            "Path/radio.fre is also the channel file of the data file Path/radio.dat, which holds 2 channels: saving "
            "replaces the first 1 of them, and Path/radio.dat will then open with these followed by the others as "
            "Path/radio.fre holds them now.");
        const QString sameCountQuestion = questionFor(
            "Path/radio.fre is also the channel file of the data file Path/radio.dat: saving "
            "replaces its channels, and Path/radio.dat will then open with these.");

        notifier.Clear();
        notifier.Script({Notifier::Answer::No});
        dialogs.names.push_back(in(".bak"));
        w->RunCommand(MainCommand::FileSaveAs);
        EXPECT_EQ(notifier.Texts(), QStringList{question});
        EXPECT_EQ(ReadWholeFile(in(".fre")), channels);
        EXPECT_EQ(ReadWholeFile(in(".dat")), record);
        EXPECT_EQ(ReadWholeFile(in(".ted")), test);
        EXPECT_FALSE(QFileInfo::exists(in(".bak")));
        EXPECT_EQ(ctx.Config.DataFileName, heldName);
        EXPECT_TRUE(IsDataModified(ctx.Config));

        notifier.Clear();
        dialogs.names.push_back(in(".bak"));
        w->RunCommand(MainCommand::FileSaveAs);  // the fake answers Yes
        EXPECT_EQ(notifier.Texts(), QStringList{question});
        EXPECT_NE(ReadWholeFile(in(".fre")), channels);
        EXPECT_TRUE(QFileInfo::exists(in(".bak")));
        EXPECT_EQ(ctx.Config.DataFileName, in(".bak"));
        if (testMode) {
          EXPECT_NE(ReadWholeFile(in(".ted")), test);
        }

        // Saved again as the open file: the same question, after the question to overwrite.
        notifier.Clear();
        notifier.Script({Notifier::Answer::Ok, Notifier::Answer::No});
        const QByteArray saved = ReadWholeFile(in(".fre"));
        AddNormalChannel(ctx.Config, 6);
        EXPECT_FALSE(w->SaveFromMenu());
        ASSERT_EQ(notifier.Texts().size(), 2);
        EXPECT_EQ(notifier.Texts().at(1), sameCountQuestion);
        EXPECT_EQ(ReadWholeFile(in(".fre")), saved);
      }
    }
  }

  // Nothing else pairs: a new name, and a name whose only partner does not read as a data file.
  ctx.Config.TestModeEnabled = 0;
  const QString alone = dir.filePath(QStringLiteral("alone"));
  ASSERT_TRUE(QDir().mkpath(alone));
  ASSERT_TRUE(WriteWholeFile(alone + "/radio.txt", QByteArray(RadioDataDiskSize, 'x')));
  for (const char* name : {"first.dat", "radio.dat"}) {
    SCOPED_TRACE(name);
    notifier.Clear();
    dialogs.names.push_back(alone + "/" + name);
    w->RunCommand(MainCommand::FileSaveAs);
    EXPECT_TRUE(notifier.shown.empty()) << notifier.Texts().join(" | ").toStdString();
    EXPECT_EQ(ctx.Config.DataFileName, alone + "/" + name);
  }
  EXPECT_EQ(ReadWholeFile(alone + "/radio.txt"), QByteArray(RadioDataDiskSize, 'x'));
}

// Holding radio.dat, Save As radio.bak names the open data file's own channel file: refused with
// the file error, as before, with no question first.
TEST_F(FrmMainTest, SaveAsOverTheOpenFilesChannelsIsRefusedWithoutAQuestion) {
  auto w = MakeWindow();
  FileErrorReport report{&notifier, QStringLiteral("file error."), QString()};
  SetChannelNumbers(ctx.Config, {1, 2});
  ASSERT_TRUE(SaveDataFileAs(ctx.Config, dir.filePath("radio.dat"), report));
  const QByteArray channels = ReadWholeFile(dir.filePath("radio.fre"));
  SetChannelNumbers(ctx.Config, {5});
  dialogs.names.push_back(dir.filePath("radio.bak"));
  w->RunCommand(MainCommand::FileSaveAs);
  ASSERT_EQ(notifier.Texts().size(), 1);
  EXPECT_TRUE(notifier.Texts().at(0).endsWith("this is the open data file or one of its companions (.fre, .ted); choose "
                                               "another name."))
      << notifier.Texts().at(0).toStdString();
  EXPECT_EQ(ReadWholeFile(dir.filePath("radio.fre")), channels);
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("radio.bak")));
}

// The question and the save are one plan: link.dat leads to one.new, whose channel file one.fre
// is one.dat's too, and the question names one.dat. While it is on the screen the link is turned
// to two.new (two.fre is two.dat's). Yes writes one.new and one.fre, the set the question named;
// two.dat's set, which no question named, stays byte for byte.
TEST_F(FrmMainTest, ALinkTurnedWhileTheSharedFileQuestionWaitsChangesNothingTheSaveWrites) {
  auto w = MakeWindow();
  FileErrorReport report{&notifier, QStringLiteral("file error."), QString()};
  SetChannelNumbers(ctx.Config, {1, 2});
  ASSERT_TRUE(SaveDataFileAs(ctx.Config, dir.filePath("one.dat"), report));
  SetChannelNumbers(ctx.Config, {3});
  ASSERT_TRUE(SaveDataFileAs(ctx.Config, dir.filePath("two.dat"), report));
  const QByteArray twoRecord = ReadWholeFile(dir.filePath("two.dat"));
  const QByteArray twoChannels = ReadWholeFile(dir.filePath("two.fre"));
  ASSERT_TRUE(QFile::link(QStringLiteral("one.new"), dir.filePath("link.dat")));
  NewDataFile(ctx.Config, ctx.Bands, StartTemplatesFor(ctx), w.get());
  SetChannelNumbers(ctx.Config, {5, 6, 7});

  bool turned = false;
  notifier.WhileShown = [&](const FakeNotifier::Shown&) {
    turned = QFile::remove(dir.filePath("link.dat")) && QFile::link(QStringLiteral("two.new"), dir.filePath("link.dat"));
  };
  dialogs.names.push_back(dir.filePath("link.dat"));
  w->RunCommand(MainCommand::FileSaveAs);  // the fake answers Yes
  notifier.WhileShown = nullptr;
  ASSERT_TRUE(turned);
  ASSERT_EQ(notifier.Texts().size(), 1);
  EXPECT_TRUE(notifier.Texts().at(0).contains(QDir(dir.path()).canonicalPath() + "/one.dat"))
      << notifier.Texts().at(0).toStdString();
  EXPECT_EQ(notifier.shown.at(0).buttons, Notifier::Buttons::YesNoDefaultNo);
  EXPECT_EQ(ReadWholeFile(dir.filePath("one.fre")).size(), 3 * FreDataDiskSize);
  EXPECT_TRUE(QFileInfo::exists(dir.filePath("one.new")));
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("two.new")));
  EXPECT_EQ(ReadWholeFile(dir.filePath("two.dat")), twoRecord);
  EXPECT_EQ(ReadWholeFile(dir.filePath("two.fre")), twoChannels);
}

// The shared-file question as the program shows it, in a real message box parented to the window
// as main.cpp does: Enter (the key that has just closed the Save As box) and Escape answer No and
// write nothing; only Yes saves over the other data file's channels.
TEST(FrmMainProgram, EnterAndEscapeAtTheSharedFileQuestionWriteNothing) {
  ProgramContext program;
  AppContext& ctx = program.ctx;
  QTemporaryDir dir;
  QueuedFileDialogs dialogs;
  FileErrorReport report{&program.notifier, QStringLiteral("file error."), QString()};
  SetChannelNumbers(ctx.Config, {1, 2});
  ASSERT_TRUE(SaveDataFileAs(ctx.Config, dir.filePath("radio.dat"), report));
  const QByteArray channels = ReadWholeFile(dir.filePath("radio.fre"));
  frmMain main(ctx, nullptr, &dialogs);
  program.BindCommands(main);
  program.notifier.SetParent(&main);
  main.show();
  NewDataFile(ctx.Config, ctx.Bands, StartTemplatesFor(ctx), &main);
  SetChannelNumbers(ctx.Config, {5});

  const auto answerWith = [&](const std::function<void(QMessageBox&)>& answer) {
    QString question;
    QObject watch;
    WhenShown<QMessageBox>(
        [&](QMessageBox& box) {
          question = box.text();
          answer(box);
        },
        &watch);
    dialogs.names.push_back(dir.filePath("radio.bak"));
    main.RunCommand(MainCommand::FileSaveAs);
    return question;
  };
  // A key as a user presses it: to the widget that has the keyboard focus in the box.
  const auto press = [](Qt::Key key) {
    return [key](QMessageBox& box) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(&box, 60000));  // a generous bound for a busy machine
      QWidget* focus = QApplication::focusWidget();
      QTest::keyClick(focus != nullptr && focus->window() == &box ? focus : &box, key);
      // The key closes the box at once; one it leaves open would hold the test for ever.
      if (box.isVisible()) {
        ADD_FAILURE() << "the key left the question open";
        box.button(QMessageBox::No)->click();
      }
    };
  };
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    SCOPED_TRACE(key);
    const QString question = answerWith(press(key));
    EXPECT_TRUE(question.endsWith("Save anyway?")) << question.toStdString();
    EXPECT_EQ(ReadWholeFile(dir.filePath("radio.fre")), channels);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("radio.bak")));
    EXPECT_EQ(ctx.Config.DataFileName, "new.dat");
  }
  answerWith([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
  EXPECT_NE(ReadWholeFile(dir.filePath("radio.fre")), channels);
  EXPECT_TRUE(QFileInfo::exists(dir.filePath("radio.bak")));
  EXPECT_EQ(ctx.Config.DataFileName, dir.filePath("radio.bak"));
  program.notifier.SetParent(nullptr);
}

// lnk -> real/sub, no real/new, and a new/x.dat in the current folder: "lnk/../new/x.dat" names a
// folder the system does not reach (lnk/.. is real), never new/x.dat. The open from the command
// line and from the Open box fails saying the file is not there; Save As fails naming the missing
// folder, and nothing is written in new/.
TEST_F(FrmMainTest, ANameThroughAFolderTheSystemDoesNotReachIsMissing) {
  auto w = MakeWindow();
  FileErrorReport report{&notifier, QStringLiteral("file error."), QString()};
  ASSERT_TRUE(QDir(dir.path()).mkpath("real/sub"));
  ASSERT_TRUE(QDir(dir.path()).mkpath("new"));
  ASSERT_TRUE(QFile::link(dir.filePath("real/sub"), dir.filePath("lnk")));
  SetChannelNumbers(ctx.Config, {1, 2});
  ASSERT_TRUE(SaveDataFileAs(ctx.Config, dir.filePath("new/x.dat"), report));
  NewDataFile(ctx.Config, ctx.Bands, StartTemplatesFor(ctx), w.get());
  SetChannelNumbers(ctx.Config, {5});
  const QByteArray newRecord = ReadWholeFile(dir.filePath("new/x.dat"));
  const QByteArray newChannels = ReadWholeFile(dir.filePath("new/x.fre"));
  const QString real = QDir(dir.filePath("real")).canonicalPath();

  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  const QString missingFile = "file error.\n" + real + "/new/x.dat: there is no such file or folder.";
  EXPECT_FALSE(w->OpenNamedFile("lnk/../new/x.dat"));  // as main() opens a name of the command line
  EXPECT_EQ(notifier.Texts(), QStringList{missingFile});
  notifier.Clear();
  notifier.Script({Notifier::Answer::No});  // the changed data are not saved first
  dialogs.names.push_back(QStringLiteral("lnk/../new/x.dat"));
  w->RunCommand(MainCommand::FileOpen);
  ASSERT_EQ(notifier.Texts().size(), 2);
  EXPECT_EQ(notifier.Texts().at(1), missingFile);
  EXPECT_EQ(ctx.Config.DataFileName, "new.dat");
  EXPECT_EQ(NormalChannelNumbers(ctx.Config), std::vector<int>{5});

  notifier.Clear();
  dialogs.names.push_back(QStringLiteral("lnk/../new/x.dat"));
  w->RunCommand(MainCommand::FileSaveAs);
  EXPECT_EQ(notifier.Texts(), QStringList{"file error.\n" + real + "/new: there is no such file or folder."});
  QDir::setCurrent(before);
  EXPECT_EQ(QDir(dir.filePath("new")).entryList(QDir::Files | QDir::Hidden), (QStringList{"x.dat", "x.fre"}));
  EXPECT_EQ(ReadWholeFile(dir.filePath("new/x.dat")), newRecord);
  EXPECT_EQ(ReadWholeFile(dir.filePath("new/x.fre")), newChannels);
  EXPECT_FALSE(QFileInfo::exists(real + "/new"));
  EXPECT_EQ(ctx.Config.DataFileName, "new.dat");
}

// The normal channel with a number, or null.
const FreData* NormalChannel(const ConfigData& cfg, int number) {
  for (int i = 0; i < cfg.RadioData.NormalCHCount; ++i) {
    if (cfg.NormalChannels[static_cast<std::size_t>(i)].CHNo == number) return &cfg.NormalChannels[static_cast<std::size_t>(i)];
  }
  return nullptr;
}

// Opens the receive-frequency editor of a normal row and types into it, without Enter.
void TypeIntoReceiveEditor(frmMain& w, int row, const QString& text) {
  w.Grids()->SetCurrentCell(0, row, 1);
  w.Grids()->GridDblClick(0);
  ASSERT_TRUE(w.Grids()->TextFreRx->isVisibleTo(w.Grids()));
  w.Grids()->TextFreRx->setText(text);
}

TEST_F(FrmMainTest, TableSwitchCommitsTheOpenEditToItsOwnTable) {
  auto w = MakeWindow();
  ASSERT_EQ(NormalChannel(ctx.Config, 5), nullptr);
  const FreData limitBefore = ctx.Config.RadioData.LimitChannels[4];
  TypeIntoReceiveEditor(*w, 5, "145.125");
  w->Action("mnuEditCH_Limit")->trigger();
  ASSERT_NE(NormalChannel(ctx.Config, 5), nullptr);
  EXPECT_EQ(NormalChannel(ctx.Config, 5)->RxFre.Ascii(), "014512500");
  EXPECT_EQ(ctx.Config.RadioData.LimitChannels[4].RxFre.Ascii(), limitBefore.RxFre.Ascii());
  EXPECT_FALSE(w->Grids()->IsEditorOpen());
}

TEST_F(FrmMainTest, CommandsThatReplaceTheDataFirstCommitTheOpenEdit) {
  struct Case {
    const char* action;
    std::vector<Notifier::Answer> answers;
    bool replaced;
  };
  const Case cases[] = {
      {"TNewFile", {Notifier::Answer::No, Notifier::Answer::Ok}, true},
      {"MnuSetInit", {Notifier::Answer::No}, true},
      {"mnuFileNew", {Notifier::Answer::Cancel}, false},
      {"TOpenFile", {Notifier::Answer::Cancel}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    InitData(ctx.Config, ctx.Bands, StartTemplatesFor(ctx));
    auto w = MakeWindow();
    notifier.Clear();
    TypeIntoReceiveEditor(*w, 7, "146.5");
    for (Notifier::Answer a : c.answers) notifier.Script({a});
    w->Action(c.action)->trigger();
    // The edit was committed before the change test, so the save question was asked about it.
    ASSERT_FALSE(notifier.shown.empty());
    EXPECT_EQ(notifier.shown[0].buttons, Notifier::Buttons::YesNoCancel);
    EXPECT_EQ(NormalChannel(ctx.Config, 7) != nullptr, !c.replaced);
    // No editor is left open to write its old text into the data later.
    EXPECT_FALSE(w->Grids()->IsEditorOpen());
    EXPECT_FALSE(w->Grids()->TextFreRx->isVisibleTo(w->Grids()));
  }
}

// Geometry in pixels of a rectangle in twips, as the window converts it.
QRect Px(const frmMain& w, const TwipRect& r) {
  const TwipsScale& s = w.Scale();
  return QRect(s.ToPixels(r.Left), s.ToPixels(r.Top), std::max(0, s.ToPixels(r.Width)),
               std::max(0, s.ToPixels(r.Height)));
}

TEST_F(FrmMainTest, LayoutFollowsSplitterAndViewToggles) {
  auto w = MakeWindow();
  w->resize(1000, 700);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  // The tree starts as wide as its labels need, never narrower than the designed 2400 twips.
  const int start = w->SplitterLeft();
  EXPECT_GE(start, InitialSplitterLeft);
  const MainLayout before = w->Layout();
  EXPECT_EQ(w->tvTreeView()->geometry(), Px(*w, before.Tree));
  EXPECT_EQ(w->Grids()->geometry(), Px(*w, before.Grids));
  EXPECT_EQ(w->imgSplitter()->geometry(), Px(*w, before.SplitterImage));
  EXPECT_GT(before.Tree.Top, 0);
  EXPECT_EQ(w->Grids()->geometry().left(), w->tvTreeView()->geometry().right() + 1 + 2);  // 30 twips gap
  const int treeBottom = w->tvTreeView()->geometry().bottom();
  EXPECT_EQ(treeBottom + 1, w->sbStatusBar()->geometry().top());

  w->Action("MnuViewToolBar")->trigger();
  EXPECT_FALSE(w->Action("MnuViewToolBar")->isChecked());
  EXPECT_FALSE(w->tbToolBar()->isVisible());
  EXPECT_EQ(w->tvTreeView()->geometry().top(), 0);
  EXPECT_EQ(w->Grids()->geometry().top(), 0);
  EXPECT_EQ(w->SplitterLeft(), start);

  w->Action("MnuViewStatusBar")->trigger();
  EXPECT_FALSE(w->sbStatusBar()->isVisible());
  EXPECT_EQ(w->tvTreeView()->geometry().bottom() + 1, w->ClientArea()->height());
  EXPECT_EQ(w->Grids()->geometry().bottom() + 1, w->ClientArea()->height() - 2);

  w->Action("MnuViewToolBar")->trigger();
  w->Action("MnuViewStatusBar")->trigger();
  EXPECT_EQ(w->Layout().Tree, before.Tree);

  w->SizeControls(0);
  EXPECT_EQ(w->SplitterLeft(), SplitLimit);
  const int outer = w->Scale().ToTwips(w->frameGeometry().width());
  w->SizeControls(outer);
  EXPECT_EQ(w->SplitterLeft(), outer - SplitLimit);
}

// A language change brings the other language's font, and with it another status bar height:
// the bar still ends at the window's bottom edge at its own height, with the tree just above it,
// and after going back the window looks as it did.
TEST_F(FrmMainTest, StatusBarKeepsToTheBottomEdgeAcrossLanguageChanges) {
  auto w = MakeWindow();
  w->resize(1000, 700);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  auto settle = [] {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  };
  settle();
  QStatusBar* bar = w->sbStatusBar();
  const QRect before = bar->geometry();
  EXPECT_EQ(before.bottom() + 1, w->ClientArea()->height());
  for (int lang : {2, 1, 2, 1}) {
    SCOPED_TRACE(lang);
    ctx.Lang.SetLanguage(lang);
    w->Form_ReLoad();
    settle();
    EXPECT_EQ(bar->geometry().bottom() + 1, w->ClientArea()->height());
    EXPECT_EQ(bar->height(), bar->sizeHint().height());
    EXPECT_EQ(w->tvTreeView()->geometry().bottom() + 1, bar->geometry().top());
  }
  EXPECT_EQ(bar->geometry(), before);
}

TEST_F(FrmMainTest, SplitterDragStopsAtItsLimits) {
  auto w = MakeWindow();
  w->resize(1000, 700);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  QWidget* img = w->imgSplitter();
  const int outerPx = w->frameGeometry().width();
  const int start = w->SplitterLeft();

  QTest::mousePress(img, Qt::LeftButton, {}, QPoint(2, 10));
  EXPECT_TRUE(w->picSplitter()->isVisible());
  QTest::mouseMove(img, QPoint(60, 10));
  EXPECT_EQ(w->picSplitter()->x(), img->x() + 60);
  QTest::mouseRelease(img, Qt::LeftButton, {}, QPoint(60, 10));
  EXPECT_FALSE(w->picSplitter()->isVisible());
  EXPECT_EQ(w->SplitterLeft(), start + 60 * 15);
  EXPECT_EQ(w->tvTreeView()->width(), w->Scale().ToPixels(start) + 60);

  // Far to the left stops at 30 twips, far to the right at half the window.
  img = w->imgSplitter();
  QTest::mousePress(img, Qt::LeftButton, {}, QPoint(2, 10));
  QTest::mouseMove(img, QPoint(-5000, 10));
  QTest::mouseRelease(img, Qt::LeftButton, {}, QPoint(-5000, 10));
  EXPECT_EQ(w->SplitterLeft(), SplitLimit);

  QTest::mousePress(img, Qt::LeftButton, {}, QPoint(2, 10));
  QTest::mouseMove(img, QPoint(5000, 10));
  QTest::mouseRelease(img, Qt::LeftButton, {}, QPoint(5000, 10));
  EXPECT_EQ(w->SplitterLeft(), w->Scale().ToTwips(outerPx) / 2);

  // A move without a press moves nothing.
  QTest::mouseMove(img, QPoint(10, 10));
  EXPECT_FALSE(w->picSplitter()->isVisible());
  EXPECT_EQ(w->SplitterLeft(), w->Scale().ToTwips(outerPx) / 2);
}

TEST_F(FrmMainTest, NarrowWindowSnapsBack) {
  auto w = MakeWindow();
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  w->resize(100, 500);
  QCoreApplication::processEvents();
  EXPECT_EQ(w->Scale().ToTwips(w->frameGeometry().width()), MinimumWindowWidth);
}

TEST_F(FrmMainTest, PlacementStoredAtExitAndRestoredAtStart) {
  QSettings store(dir.filePath("placement.ini"), QSettings::IniFormat);
  QRect outer;
  {
    auto w = MakeWindow(&store);
    // First run: the window covers the screen from its top-left corner.
    const QRect screen = w->screen()->geometry();
    EXPECT_EQ(w->frameGeometry().topLeft(), screen.topLeft());
    EXPECT_EQ(w->frameGeometry().size(), screen.size());
    w->setGeometry(40, 30, 700, 500);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    outer = w->frameGeometry();
    w->close();
  }
  // The outer rectangle, in twips.
  EXPECT_EQ(store.value("Settings/MainLeft").toString(), QString::number(outer.x() * 15));
  EXPECT_EQ(store.value("Settings/MainTop").toString(), QString::number(outer.y() * 15));
  EXPECT_EQ(store.value("Settings/MainWidth").toString(), QString::number(outer.width() * 15));
  EXPECT_EQ(store.value("Settings/MainHeight").toString(), QString::number(outer.height() * 15));
  {
    auto w = MakeWindow(&store);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_EQ(w->frameGeometry(), outer);
    w->showMinimized();
    w->setGeometry(10, 10, 300, 300);
    w->close();  // a minimised window stores nothing
  }
  EXPECT_EQ(store.value("Settings/MainWidth").toString(), QString::number(outer.width() * 15));

  // A placement that lies off the screen comes back on it.
  store.setValue("Settings/MainLeft", "900000");
  auto w = MakeWindow(&store);
  EXPECT_EQ(w->frameGeometry().topLeft(), w->screen()->geometry().topLeft());
}

TEST_F(FrmMainTest, ExitWritesTheFeatureFlags) {
  ctx.Link.RadioFeatureFlags = {1, -1, 3, 0x0102};
  auto w = MakeWindow();
  w->show();
  w->Action("mnuFileExit")->trigger();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(ProgramFolders::ReadAll(folders.User("Setting.ini")),
            QByteArray::fromHex("0100ffff03000201"));
}

// Exit with changed data asks New's question: Cancel keeps the window and the data, No ends the
// program. The automatic close of an unattended run asks nothing.
TEST_F(FrmMainTest, ExitAsksToSaveChangedData) {
  auto w = MakeWindow();
  w->show();
  ctx.Config.NormalChannels[0].Power = ctx.Config.NormalChannels[0].Power == 0 ? 1 : 0;
  ASSERT_TRUE(IsDataModified(ctx.Config));
  const QString question = ctx.Lang.SectionText("MSG", "9001", 511);
  ASSERT_FALSE(question.isEmpty());

  notifier.Script({Notifier::Answer::Cancel});
  w->Action("mnuFileExit")->trigger();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(notifier.Texts(), QStringList{question});
  EXPECT_EQ(notifier.shown[0].buttons, Notifier::Buttons::YesNoCancel);
  EXPECT_FALSE(QFileInfo::exists(folders.User("Setting.ini")));  // nothing of the exit ran

  notifier.Clear();
  notifier.Script({Notifier::Answer::No});
  EXPECT_TRUE(w->close());
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(notifier.Texts(), QStringList{question});

  auto unattended = MakeWindow();
  unattended->show();
  notifier.Clear();
  unattended->CloseWithoutSaveQuestion();
  QApplication::closeAllWindows();
  EXPECT_FALSE(unattended->isVisible());
  EXPECT_TRUE(notifier.shown.empty());
}

}  // namespace
