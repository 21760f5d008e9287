// The communication book window offscreen: opened from its tree node, cells edited through the
// floating box, OK and Cancel, Import and Export with their file errors.

#include "settings/ui/FrmCommuBook.h"

#include "app/app_context.h"
#include "app/config_defaults.h"
#include "app/data_files.h"
#include "app/freq_forms.h"
#include "app/saved_copy.h"
#include "app/start_templates.h"
#include "app/startup.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/message_box_notifier.h"
#include "app/file_dialogs.h"
#include "mainwindow/ui/frmMain.h"
#include "program_commands.h"
#include "settings/comm_book_file.h"
#include "app/comm_book_sort.h"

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
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace {

// Clicks a cell of the grid (table row, column) as the user does.
void ClickCell(FrmCommuBook& d, int tableRow, int column) {
  DialogGrid* grid = d.MSFlexGrid1();
  grid->scrollToItem(grid->item(tableRow, column));
  const QRect r = grid->visualItemRect(grid->item(tableRow, column));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
}

// The editor is open over the cell (table row, column), with the focus.
void ExpectEditorAt(FrmCommuBook& d, int tableRow, int column) {
  EXPECT_EQ(d.CurBookEditRow(), tableRow + 1);
  EXPECT_EQ(d.CurBookEditCol(), column);
  EXPECT_TRUE(d.Text1()->isVisible());
  EXPECT_EQ(d.focusWidget(), d.Text1());
  EXPECT_EQ(d.Text1()->geometry(), d.MSFlexGrid1()->visualItemRect(d.MSFlexGrid1()->item(tableRow, column)));
}

void TypeInCell(FrmCommuBook& d, int tableRow, int column, const QString& keys) {
  ClickCell(d, tableRow, column);
  QApplication::processEvents();  // the editor selects its text once it has the focus
  d.Text1()->selectAll();
  QTest::keyClicks(d.Text1(), keys);
}

class FrmCommuBookTest : public ::testing::Test, protected TestContext {
 protected:
  FrmCommuBookTest() {
    InitMessages(ctx.Messages);
    InitData(ctx.Config, ctx.Bands, StartTemplatesFor(ctx));
    ctx.Config.RadioData.CommBook[0].CallID.SetAscii("300");
    ctx.Config.RadioData.CommBook[0].CallName.SetAscii("FIRST");
    CopyToOldData(ctx.Config);
  }

  std::unique_ptr<FrmCommuBook> Open() {
    auto d = std::make_unique<FrmCommuBook>(ctx, &dialogs);
    d->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    return d;
  }

  // A book file in the test's folder holding the given entries ({index, call ID, name}; a null
  // text leaves that field empty), the rest of it empty.
  struct Entry {
    int index;
    const char* callId;
    const char* name;
  };
  CommBookArray WriteBookFile(const QString& path, std::initializer_list<Entry> entries) {
    CommBookArray book{};
    InitCommBook(book);
    for (const Entry& e : entries) {
      if (e.callId != nullptr) book[static_cast<std::size_t>(e.index)].CallID.SetAscii(e.callId);
      if (e.name != nullptr) book[static_cast<std::size_t>(e.index)].CallName.SetAscii(e.name);
    }
    EXPECT_TRUE(WriteCommBookFile(path, book));
    return book;
  }

  QueuedFileDialogs dialogs;
  QTemporaryDir dir;
};

TEST_F(FrmCommuBookTest, OpenedFromItsTreeNodeOkStoresTheEditedCell) {
  frmMain main(ctx);
  BindProgramCommands(main, ctx);
  bool seen = false;
  WhenShown<FrmCommuBook>([&](FrmCommuBook& d) {
    seen = true;
    EXPECT_EQ(d.MSFlexGrid1()->item(0, 1)->text(), "300");
    TypeInCell(d, 4, 2, "abc");
    EXPECT_EQ(d.Text1()->text(), "ABC");
    TypeInCell(d, 5, 1, "12x3");
    EXPECT_EQ(d.Text1()->text(), "123");
    // OK without leaving the cell stores it too.
    d.CommandOK()->click();
  });
  main.NodeClick("N8");
  ASSERT_TRUE(seen);
  const auto& book = ctx.Config.RadioData.CommBook;
  // Sorted on close: 123 before 300, the named entry with its empty ID after them.
  EXPECT_EQ(TrimNullStr(book[0].CallID), "123");
  EXPECT_EQ(TrimNullStr(book[1].CallID), "300");
  EXPECT_EQ(TrimNullStr(book[1].CallName), "FIRST");
  // The entries of empty IDs follow in the order the exchange sort leaves them.
  const auto named = std::find_if(book.begin(), book.end(), [](const CommBookEntry& e) {
    return e.CallName.Raw() == QByteArray("ABC\0   ", 7);
  });
  ASSERT_NE(named, book.end());
  EXPECT_EQ(named->CallID.Raw(), QByteArray("\0    ", 5));
  EXPECT_TRUE(IsDataModified(ctx.Config));
}

// The window opens with no cell entered: the grid has the focus on the first call ID, and keys
// typed at once change nothing until a cell is clicked or Enter opens it.
TEST_F(FrmCommuBookTest, OpensWithNoCellEnteredSoAKeyTypedAtOnceChangesNothing) {
  frmMain main(ctx);
  BindProgramCommands(main, ctx);
  bool seen = false;
  WhenShown<FrmCommuBook>([&](FrmCommuBook& d) {
    seen = true;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QApplication::processEvents();
    EXPECT_EQ(d.CurBookEditRow(), 0);
    EXPECT_EQ(d.CurBookEditCol(), 0);
    EXPECT_TRUE(d.Text1()->isHidden());
    EXPECT_EQ(d.focusWidget(), d.MSFlexGrid1());
    QTest::keyClicks(QApplication::focusWidget(), "9");
    EXPECT_EQ(d.MSFlexGrid1()->item(0, 1)->text(), "300");
    // Enter opens the first call ID, as it holds.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ExpectEditorAt(d, 0, 1);
    EXPECT_EQ(d.Text1()->text(), "300");
    d.CommandOK()->click();
  });
  main.NodeClick("N8");
  ASSERT_TRUE(seen);
  EXPECT_EQ(TrimNullStr(ctx.Config.RadioData.CommBook[0].CallID), "300");
  EXPECT_FALSE(IsDataModified(ctx.Config));
}

TEST_F(FrmCommuBookTest, CancelStoresNothing) {
  frmMain main(ctx);
  BindProgramCommands(main, ctx);
  const RadioData before = ctx.Config.RadioData;
  WhenShown<FrmCommuBook>([&](FrmCommuBook& d) {
    TypeInCell(d, 0, 1, "9");
    TypeInCell(d, 1, 2, "X");
    d.CommandCancel()->click();
  });
  main.RunCommand(MainCommand::CommBook);
  EXPECT_EQ(ctx.Config.RadioData.CommBook, before.CommBook);
  EXPECT_FALSE(IsDataModified(ctx.Config));
}

TEST_F(FrmCommuBookTest, CellEditorFollowsTheCellAndCommitsOnLeaving) {
  auto d = Open();
  ClickCell(*d, 2, 1);
  EXPECT_EQ(d->CurBookEditRow(), 3);
  EXPECT_EQ(d->CurBookEditCol(), 1);
  EXPECT_TRUE(d->Text1()->isVisible());
  EXPECT_EQ(d->Text1()->maxLength(), 5);
  const QRect cell = d->MSFlexGrid1()->visualItemRect(d->MSFlexGrid1()->item(2, 1));
  EXPECT_EQ(d->Text1()->geometry(), cell);
  QTest::keyClicks(d->Text1(), "4a5");
  EXPECT_EQ(d->Text1()->text(), "45");
  // Clicking the number column enters the row's call ID; the other cell gets committed.
  ClickCell(*d, 7, 0);
  EXPECT_EQ(d->CurBookEditRow(), 8);
  EXPECT_EQ(d->CurBookEditCol(), 1);
  EXPECT_EQ(d->MSFlexGrid1()->item(2, 1)->text(), "45");
  EXPECT_EQ(d->Model().Book()[2].CallID.Raw(), QByteArray("45\0  ", 5));
  ClickCell(*d, 7, 2);
  EXPECT_EQ(d->Text1()->maxLength(), 7);
  // Clearing a cell stores the empty ID.
  TypeInCell(*d, 0, 1, "");
  d->Text1()->clear();
  ClickCell(*d, 1, 1);
  EXPECT_EQ(d->Model().Book()[0].CallID.Raw(), QByteArray("\0\0   ", 5));
  EXPECT_EQ(d->MSFlexGrid1()->item(0, 1)->text(), "");
  // Grids never search by typing.
  EXPECT_NE(dynamic_cast<DialogGrid*>(d->MSFlexGrid1()), nullptr);
  d->reject();
}

// Enter stores the cell and moves through the grid: the call ID, the row's name, the next row's
// call ID, and from the last row's name to the first row. It never leaves the grid for the
// buttons, so a second Enter does not open Import.
TEST_F(FrmCommuBookTest, EnterStoresTheCellAndMovesToTheNextCell) {
  auto d = Open();
  ClickCell(*d, 2, 1);
  QTest::keyClicks(d->Text1(), "7");
  QTest::keyClick(d->Text1(), Qt::Key_Return);
  EXPECT_EQ(d->Model().Book()[2].CallID.Raw(), QByteArray("7\0   ", 5));
  EXPECT_EQ(d->MSFlexGrid1()->item(2, 1)->text(), "7");
  ExpectEditorAt(*d, 2, 2);
  QTest::keyClicks(d->Text1(), "carol");
  QTest::keyClick(d->Text1(), Qt::Key_Return);
  EXPECT_EQ(d->Model().Book()[2].CallName.Raw(), QByteArray("CAROL\0 ", 7));
  EXPECT_EQ(d->MSFlexGrid1()->item(2, 2)->text(), "CAROL");
  ExpectEditorAt(*d, 3, 1);
  QTest::keyClick(d->Text1(), Qt::Key_Return);
  QTest::keyClick(d->Text1(), Qt::Key_Return);
  ExpectEditorAt(*d, 4, 1);
  EXPECT_TRUE(dialogs.filters.isEmpty());  // no file box was asked for
  ClickCell(*d, 99, 2);
  QTest::keyClick(d->Text1(), Qt::Key_Return);
  ExpectEditorAt(*d, 0, 1);
  EXPECT_EQ(d->Text1()->text(), "300");
  EXPECT_TRUE(d->isVisible());
  d->CommandOK()->click();
  const auto& book = ctx.Config.RadioData.CommBook;
  EXPECT_NE(std::find_if(book.begin(), book.end(),
                         [](const CommBookEntry& e) {
                           return TrimNullStr(e.CallID) == "7" && TrimNullStr(e.CallName) == "CAROL";
                         }),
            book.end());
}

// Escape in the cell editor drops only that cell's edit: the dialog stays open with what was
// stored before, the cell keeps its value, and Enter on the grid opens the editor again. Escape
// with no editor open cancels the dialog.
TEST_F(FrmCommuBookTest, EscapeDropsTheCellEditAndLeavesTheDialogOpen) {
  auto d = Open();
  TypeInCell(*d, 1, 1, "55");
  ClickCell(*d, 2, 2);  // stores the 55
  struct Case {
    int row;
    int column;
    const char* typed;
    const char* kept;
  };
  const Case cases[] = {{0, 1, "999", "300"}, {0, 2, "bob", "FIRST"}, {1, 1, "1", "55"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cell " << c.row << "," << c.column);
    TypeInCell(*d, c.row, c.column, c.typed);
    QTest::keyClick(d->Text1(), Qt::Key_Escape);
    ASSERT_TRUE(d->isVisible());
    EXPECT_TRUE(d->Text1()->isHidden());
    EXPECT_EQ(d->CurBookEditRow(), 0);
    EXPECT_EQ(d->focusWidget(), d->MSFlexGrid1());
    EXPECT_EQ(d->MSFlexGrid1()->item(c.row, c.column)->text(), c.kept);
    QTest::keyClick(d->MSFlexGrid1(), Qt::Key_Return);
    ExpectEditorAt(*d, c.row, c.column);
    EXPECT_EQ(d->Text1()->text(), c.kept);
    QTest::keyClick(d->Text1(), Qt::Key_Escape);
  }
  ASSERT_TRUE(d->isVisible());
  d->CommandOK()->click();
  CommBookArray expected = d->Model().Book();
  EXPECT_EQ(TrimNullStr(expected[0].CallID), "300");
  EXPECT_EQ(TrimNullStr(expected[0].CallName), "FIRST");
  EXPECT_EQ(TrimNullStr(expected[1].CallID), "55");
  SortCommBook(expected);
  EXPECT_EQ(ctx.Config.RadioData.CommBook, expected);

  // Escape on the grid itself cancels: nothing is stored.
  const CommBookArray stored = ctx.Config.RadioData.CommBook;
  auto again = Open();
  TypeInCell(*again, 0, 1, "1");
  QTest::keyClick(again->Text1(), Qt::Key_Escape);
  ASSERT_TRUE(again->isVisible());
  QTest::keyClick(again->MSFlexGrid1(), Qt::Key_Escape);
  EXPECT_FALSE(again->isVisible());
  EXPECT_EQ(again->result(), QDialog::Rejected);
  EXPECT_EQ(ctx.Config.RadioData.CommBook, stored);
}

// Import replaces the working copy under the open cell editor: the editor goes without storing
// its text, so OK stores the imported entries, whichever cell it was open on.
TEST_F(FrmCommuBookTest, ImportThenOkStoresTheImportedEntries) {
  const QString file = dir.filePath("carol.cb");
  const CommBookArray fileBook = WriteBookFile(file, {{0, "7", "CAROL"}, {1, "42", "DAVE"}});
  CommBookArray sorted = fileBook;
  SortCommBook(sorted);
  const CommBookArray original = ctx.Config.RadioData.CommBook;

  struct Case {
    const char* name;
    int row;  // -1: the first call ID, opened by Enter on the grid as the window shows
    int column;
    const char* typed;
  };
  const Case cases[] = {{"the first call ID, opened by Enter", -1, 1, nullptr},
                        {"a name with typed text", 0, 2, "999"},
                        {"an empty call ID", 1, 1, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ctx.Config.RadioData.CommBook = original;
    auto d = Open();
    if (c.row >= 0) {
      ClickCell(*d, c.row, c.column);
    } else {
      QTest::keyClick(d->MSFlexGrid1(), Qt::Key_Return);
      ExpectEditorAt(*d, 0, 1);
    }
    if (c.typed != nullptr) {
      d->Text1()->selectAll();
      QTest::keyClicks(d->Text1(), c.typed);
    }
    dialogs.names.push_back(file);
    d->CommandInput()->click();
    EXPECT_EQ(d->Model().Book(), fileBook);
    EXPECT_TRUE(d->Text1()->isHidden());
    EXPECT_EQ(d->CurBookEditRow(), 0);
    d->CommandOK()->click();
    EXPECT_EQ(ctx.Config.RadioData.CommBook, sorted);
  }
}

TEST_F(FrmCommuBookTest, ImportReplacesTheWorkingCopyAndAFailedOneKeepsEverything) {
  const QString good = dir.filePath("good.cb");
  const CommBookArray fileBook = WriteBookFile(good, {{0, "777", nullptr}, {5, nullptr, "FROMFIL"}});
  ASSERT_TRUE(WriteWholeFile(dir.filePath("short.cb"), QByteArray(1000, '1')));

  auto d = Open();
  TypeInCell(*d, 3, 2, "OPEN");
  const CommBookArray before = d->Model().Book();
  const struct {
    const char* bad;
    const char* reason;
  } cases[] = {{"short.cb", "the file is too short: it holds 1000 bytes, and 1400 are needed."},
               {"missing.cb", "there is no such file or folder."}};
  for (const auto& [bad, reason] : cases) {
    notifier.Clear();
    dialogs.names.push_back(dir.filePath(bad));
    d->CommandInput()->click();
    EXPECT_EQ(notifier.Texts(), QStringList{"file error.\n" + dir.filePath(bad) + ": " + reason}) << bad;
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->Model().Book(), before);
    EXPECT_EQ(d->Text1()->text(), "OPEN");
    EXPECT_EQ(ctx.Config.BookFilePath, dir.filePath(bad));
  }
  EXPECT_FALSE(QFile::exists(dir.filePath("missing.cb")));

  // A good file: the grid shows it and the open editor goes without storing its text, so the
  // next cell entered leaves the imported entry as it came.
  notifier.Clear();
  dialogs.names.push_back(good);
  d->CommandInput()->click();
  EXPECT_TRUE(notifier.shown.empty());
  EXPECT_EQ(d->MSFlexGrid1()->item(0, 1)->text(), "777");
  EXPECT_EQ(d->MSFlexGrid1()->item(5, 2)->text(), "FROMFIL");
  EXPECT_EQ(d->MSFlexGrid1()->item(3, 2)->text(), "");
  EXPECT_TRUE(d->Text1()->isHidden());
  ClickCell(*d, 9, 1);
  EXPECT_EQ(d->Model().Book()[3], fileBook[3]);
  EXPECT_EQ(d->Model().Book()[0].CallID, fileBook[0].CallID);

  // A cancelled file box reads nothing and keeps the path.
  dialogs.names.push_back(std::nullopt);
  d->CommandInput()->click();
  EXPECT_EQ(ctx.Config.BookFilePath, good);
  d->reject();
}

TEST_F(FrmCommuBookTest, ExportCommitsTheCellAndWritesTheWorkingCopy) {
  ctx.Config.BookFilePath = QStringLiteral("new.cb");
  auto d = Open();
  TypeInCell(*d, 0, 2, "zz");
  const QString out = dir.filePath("out.cb");
  dialogs.names.push_back(out);
  d->CommandOutput()->click();
  EXPECT_EQ(dialogs.presets, QStringList{"new.cb"});
  EXPECT_EQ(ctx.Config.BookFilePath, out);
  CommBookArray back{};
  ASSERT_TRUE(ReadCommBookFile(out, back));
  EXPECT_EQ(back[0].CallName.Raw(), QByteArray("ZZ\0    ", 7));
  EXPECT_EQ(back, d->Model().Book());
  // Nothing is stored before OK.
  EXPECT_EQ(TrimNullStr(ctx.Config.RadioData.CommBook[0].CallName), "FIRST");

  // A place that cannot be written: the file error, the window stays with its working copy.
  notifier.Clear();
  dialogs.names.push_back(dir.filePath("no/folder/out.cb"));
  d->CommandOutput()->click();
  EXPECT_EQ(notifier.Texts(),
            QStringList{"file error.\n" + dir.filePath("no/folder/out.cb") + ": " + ctx.Lang.GetLangText(9501)});
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->Model().Book(), back);
  d->reject();
}

TEST_F(FrmCommuBookTest, CaptionsAndNothingCutOffInBothLanguages) {
  for (int lang : {1, 2}) {
    ctx.Lang.SetLanguage(lang);
    auto d = Open();
    EXPECT_EQ(d->windowTitle(), ctx.Lang.GetLangText(1800));
    EXPECT_EQ(d->CommandInput()->text(), ctx.Lang.GetLangText(1802));
    EXPECT_EQ(d->CommandOK()->text(), ctx.Lang.GetLangText(101));
    EXPECT_EQ(d->MSFlexGrid1()->horizontalHeaderItem(0)->text(), ctx.Lang.GetLangText(3007));
    EXPECT_EQ(d->MSFlexGrid1()->horizontalHeaderItem(1)->text(), "Call ID");
    for (QPushButton* b : {d->CommandInput(), d->CommandOutput(), d->CommandOK(), d->CommandCancel()}) {
      EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();
      EXPECT_TRUE(d->rect().contains(b->geometry())) << b->objectName().toStdString();
      EXPECT_FALSE(b->geometry().intersects(d->MSFlexGrid1()->geometry()));
    }
    d->reject();
  }
}

// The window as the program builds it: the platform's file box and message boxes.
TEST(FrmCommuBookProgram, ImportOfABadFileThroughTheRealBoxes) {
  ProgramContext program;
  AppContext& ctx = program.ctx;
  MessageBoxNotifier& notifier = program.notifier;
  QTemporaryDir dir;
  const QString bad = dir.filePath("bad.cb");
  ASSERT_TRUE(WriteWholeFile(bad, QByteArray(10, 'x')));
  frmMain main(ctx);
  program.BindCommands(main);
  notifier.SetParent(&main);
  QString message;
  bool fileBoxSeen = false;
  WhenShown<FrmCommuBook>([&](FrmCommuBook& d) {
    WhenShown<QFileDialog>([&](QFileDialog& box) {
      fileBoxSeen = true;
      WhenShown<QMessageBox>([&](QMessageBox& m) {
        message = m.text();
        m.button(QMessageBox::Ok)->click();
      });
      TypeIntoFileBox(box, bad);
      QMetaObject::invokeMethod(&box, "accept");
    });
    d.CommandInput()->click();
    EXPECT_TRUE(d.isVisible());
    d.CommandCancel()->click();
  });
  main.NodeClick("N8");
  EXPECT_TRUE(fileBoxSeen);
  EXPECT_EQ(message, "file error.\n" + bad + ": the file is too short: it holds 10 bytes, and 1400 are needed.");
  EXPECT_EQ(ctx.Config.BookFilePath, bad);
  EXPECT_FALSE(IsDataModified(ctx.Config));
  notifier.SetParent(nullptr);
}

// Export through the platform's save box to the open data file, typed by name and confirmed at
// the box's replace question: refused with the file error that says why, in the interface's
// language, and the data file and its channel file stay byte for byte.
TEST(FrmCommuBookProgram, ExportRefusesTheOpenDataFileAndSaysWhy) {
  ProgramContext program;
  AppContext& ctx = program.ctx;
  QTemporaryDir dir;
  const QString radio = dir.filePath("radio.dat");
  ASSERT_TRUE(SaveDataFileAs(ctx.Config, radio, FileErrorReport{}));
  const QByteArray radioBytes = ReadWholeFile(radio);
  const QByteArray channelBytes = ReadWholeFile(dir.filePath("radio.fre"));
  for (const int lang : {1, 2}) {
    ctx.Lang.SetLanguage(lang);
    ctx.Config.BookFilePath = dir.filePath("club.cb");
    FrmCommuBook d(ctx);
    d.show();
    // The box's own replace question is answered Yes, then the file error OK.
    const QStringList messages = ReplaceThroughSaveBox(QStringLiteral("radio.dat"), [&] { d.CommandOutput()->click(); });
    ASSERT_EQ(messages.size(), 2) << messages.join(" | ").toStdString();
    EXPECT_EQ(messages.last(), InLang(ctx.Messages.FileErrorText, lang) + "\n" +
                                   ctx.Lang.GetLangText(9500).arg(radio, ctx.Lang.GetLangText(9507)));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(ReadWholeFile(radio), radioBytes);
    EXPECT_EQ(ReadWholeFile(dir.filePath("radio.fre")), channelBytes);
    d.reject();
  }
}

// Export through the platform's save box to a link whose text goes up from a linked folder
// (W/book.cb -> deep/../radio.fre, W/deep -> X/a/b) while W/radio.dat is open: the book goes to
// X/a/radio.fre, the file the system reaches, and the open set's W/radio.fre stays byte for byte.
TEST(FrmCommuBookProgram, ExportThroughALinkWritesTheFileTheSystemReaches) {
  ProgramContext program;
  AppContext& ctx = program.ctx;
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath("W") && QDir(dir.path()).mkpath("X/a/b"));
  ASSERT_TRUE(QFile::link(dir.filePath("X/a/b"), dir.filePath("W/deep")));
  ASSERT_TRUE(QFile::link("deep/../radio.fre", dir.filePath("W/book.cb")));
  ASSERT_TRUE(WriteWholeFile(dir.filePath("X/a/radio.fre"), "old"));
  ASSERT_TRUE(SaveDataFileAs(ctx.Config, dir.filePath("W/radio.dat"), FileErrorReport{}));
  const QByteArray channelBytes = ReadWholeFile(dir.filePath("W/radio.fre"));
  ctx.Config.BookFilePath = dir.filePath("W/club.cb");
  FrmCommuBook d(ctx);
  d.show();
  const QStringList messages = ReplaceThroughSaveBox(QStringLiteral("book.cb"), [&] { d.CommandOutput()->click(); });
  EXPECT_EQ(messages.size(), 1) << messages.join(" | ").toStdString();  // the box's replace question
  EXPECT_EQ(ReadWholeFile(dir.filePath("W/radio.fre")), channelBytes);
  EXPECT_EQ(ReadWholeFile(dir.filePath("X/a/radio.fre")).size(), CommBookFileSize);
  EXPECT_TRUE(QFileInfo(dir.filePath("W/book.cb")).isSymLink());
  d.reject();
}

// Export through the platform's save box: a name typed without extension is used as typed. The
// book has no extension of its own, so "radio" typed beside the data file radio.dat must never
// become radio.dat (a replace question, then the data file's first bytes overwritten). The box
// starts in the folder of the book file last used.
TEST(FrmCommuBookProgram, ExportKeepsABareNameAndNeverTakesTheDataFilesExtension) {
  ProgramContext program;
  AppContext& ctx = program.ctx;
  MessageBoxNotifier& notifier = program.notifier;
  QTemporaryDir dir;
  const QString radio = dir.filePath("radio.dat");
  ASSERT_TRUE(SaveDataFileAs(ctx.Config, radio, FileErrorReport{&notifier, "file error.", {}}));
  const QByteArray radioBytes = ReadWholeFile(radio);
  ctx.Config.BookFilePath = dir.filePath("club.cb");
  QStringList questions;
  // A replace question is answered No, and its file box cancelled.
  const QPointer<QTimer> answer = WhenShown<QMessageBox>([&](QMessageBox& m) {
    questions << m.text();
    if (auto* box = qobject_cast<QFileDialog*>(m.parentWidget())) QTimer::singleShot(0, box, &QFileDialog::reject);
    m.reject();
  });
  QString folder;
  FrmCommuBook d(ctx);
  d.show();
  WhenShown<QFileDialog>([&](QFileDialog& box) {
    folder = box.directory().path();
    TypeIntoFileBox(box, QStringLiteral("radio"));
    QMetaObject::invokeMethod(&box, "accept");
  });
  d.CommandOutput()->click();
  EXPECT_EQ(QDir(folder).absolutePath(), QDir(dir.path()).absolutePath());
  EXPECT_TRUE(questions.isEmpty()) << questions.join(" | ").toStdString();
  EXPECT_EQ(ctx.Config.BookFilePath, dir.filePath("radio"));
  EXPECT_EQ(ReadWholeFile(dir.filePath("radio")).size(), CommBookFileSize);
  EXPECT_EQ(ReadWholeFile(radio), radioBytes);
  delete answer.data();  // a watch that fired is gone already
  d.reject();
}

}  // namespace
