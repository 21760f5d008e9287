// The communication book's working copy: what its grid shows, how an edited cell is packed, the
// book file's import and export, and the sort on close.

#include "settings/comm_book_model.h"

#include "app/app_context.h"
#include "app/config_defaults.h"
#include "app/data_files.h"
#include "app/freq_forms.h"
#include "app/record_io.h"

#include "support/config_fixture.h"
#include "support/child_process.h"
#include "support/open_data_file_names.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>


namespace {

QByteArray Bytes(const char* s, int n) { return QByteArray(s, n); }

template <std::size_t N>
FixedText<N> Text(const QByteArray& raw) {
  FixedText<N> t;
  for (std::size_t i = 0; i < N; ++i) t.bytes[i] = raw.at(static_cast<qsizetype>(i));
  return t;
}

// A book file of 1,400 bytes whose every byte tells where it stands: entries with numbers
// other than their positions, IDs and names of every length, NULs, blanks and other bytes.
QByteArray VariedBookFile() {
  QByteArray file;
  for (int i = 0; i < CommBookSize; ++i) {
    const int16_t number = static_cast<int16_t>(99 - i);
    file.append(static_cast<char>(number & 0xFF)).append(static_cast<char>(number >> 8));
    QByteArray id = QByteArray::number(i * 7 % 100000).left(i % 6);
    if (id.size() < 5) id.append('\0');
    file.append(id.leftJustified(5, ' ', true));
    QByteArray name = QByteArray("ABCDEFG").left(i % 8);
    if (name.size() < 7) name.append('\0');
    file.append(name.leftJustified(7, static_cast<char>(i % 2 ? ' ' : 'x'), true));
  }
  return file;
}

// A call ID as its cell shows it.
QString ShownFieldOf(const FixedText<5>& field) { return TrimNullStr(LegacyCodec::ForSystemLocale().Decode(field.Raw())); }

class CommBookModelTest : public ::testing::Test, protected TestContext {
 protected:
  CommBookModelTest() { InitCommBook(ctx.Config.RadioData.CommBook); }
  QTemporaryDir dir;
};

TEST_F(CommBookModelTest, CommitPacksTheTypedTextIntoItsField) {
  const struct {
    int column;
    QString typed;
    QByteArray stored;
    QString shown;
  } cases[] = {
      {1, "12345", "12345", "12345"},
      {1, "1234", Bytes("1234\0", 5), "1234"},
      {1, "12", Bytes("12\0  ", 5), "12"},
      {1, "", Bytes("\0\0   ", 5), ""},
      {1, "7   ", Bytes("7\0   ", 5), "7"},  // trailing blanks go before the packing
      {1, "123456", "12345", "123456"},     // a pasted text longer than the field is cut
      {2, "ABC", Bytes("ABC\0   ", 7), "ABC"},
      {2, "ABCDEFG", "ABCDEFG", "ABCDEFG"},
      {2, "ABCDEFGH", "ABCDEFG", "ABCDEFGH"},
      {2, "", Bytes("\0      ", 7), ""},
      {2, " A B", Bytes(" A B\0  ", 7), " A B"},  // leading and inner blanks stay
  };
  for (const auto& c : cases) {
    CommBookModel view(ctx);
    const CommBookEntry before = view.Book()[41];
    EXPECT_EQ(view.SaveEditCell(42, c.column, c.typed), c.shown) << c.column << " " << c.typed.toStdString();
    const CommBookEntry& e = view.Book()[41];
    EXPECT_EQ(c.column == 1 ? e.CallID.Raw() : e.CallName.Raw(), c.stored) << c.typed.toStdString();
    // The other field and the number stay.
    EXPECT_EQ(e.BookNo, before.BookNo);
    EXPECT_EQ(c.column == 1 ? e.CallName : before.CallName, before.CallName);
    EXPECT_EQ(c.column == 2 ? e.CallID : before.CallID, before.CallID);
    // Only OK stores it.
    EXPECT_EQ(ctx.Config.RadioData.CommBook[41], before);
  }
}

// A cell the user only clicks through is stored with the text it opened with: a name the code
// page cannot read keeps its bytes instead of being emptied (Windows-1252) or rewritten (GB18030).
TEST_F(CommBookModelTest, CellClickedThroughKeepsItsBytes) {
  const std::pair<LegacyCodec::Page, QByteArray> cases[] = {
      {LegacyCodec::Page::GB18030, Bytes("CH1\xff\xff\xff\xff", 7)},
      {LegacyCodec::Page::Windows1252, Bytes("CH\x81\x8d\x90\0 ", 7)},
  };
  for (const auto& [page, stored] : cases) {
    ctx.Config.RadioData.CommBook[3].CallName = Text<7>(stored);
    ctx.Config.RadioData.CommBook[3].CallID = Text<5>(Bytes("1\xff\0  ", 5));
    CommBookModel view(ctx, LegacyCodec(page));
    for (int column : {CommBookModel::CallIdColumn, CommBookModel::NameColumn}) {
      const QString shown = view.CellText(4, column);
      EXPECT_EQ(view.SaveEditCell(4, column, shown), shown);
    }
    EXPECT_EQ(view.Book()[3].CallName.Raw(), stored) << static_cast<int>(page);
    EXPECT_EQ(view.Book()[3].CallID.Raw(), Bytes("1\xff\0  ", 5)) << static_cast<int>(page);
  }
}

// A name the page cannot hold once edited leaves the entry as it was and the cell as it showed.
TEST_F(CommBookModelTest, TextThePageCannotHoldKeepsTheEntry) {
  ctx.Config.RadioData.CommBook[3].CallName = Text<7>(Bytes("AB\0    ", 7));
  CommBookModel view(ctx, LegacyCodec(LegacyCodec::Page::Windows1252));
  EXPECT_EQ(view.SaveEditCell(4, CommBookModel::NameColumn, QStringLiteral("AB\u4e2d")), "AB");
  EXPECT_EQ(view.Book()[3].CallName.Raw(), Bytes("AB\0    ", 7));
}

// "YY" typed in front of three double-byte characters: the cut falls before the third.
TEST_F(CommBookModelTest, NameIsCutBetweenCharacters) {
  ctx.Config.RadioData.CommBook[3].CallName = Text<7>(Bytes("\xd6\xd0\xce\xc4\xd7\xd6\0", 7));
  CommBookModel view(ctx, LegacyCodec(LegacyCodec::Page::GB18030));
  view.SaveEditCell(4, CommBookModel::NameColumn, "YY" + view.CellText(4, CommBookModel::NameColumn));
  EXPECT_EQ(view.Book()[3].CallName.Raw(), Bytes("YY\xd6\xd0\xce\xc4\0", 7));
}

TEST_F(CommBookModelTest, CommitOutsideTheGridChangesNothing) {
  CommBookModel view(ctx);
  const CommBookArray before = view.Book();
  for (auto [row, column] : {std::pair{0, 1}, {1, 0}, {101, 1}, {-5, 2}, {1, 3}}) {
    EXPECT_EQ(view.SaveEditCell(row, column, "123"), "") << row << "," << column;
  }
  EXPECT_EQ(view.Book(), before);
}

TEST_F(CommBookModelTest, GridShowsPositionsAndTrimmedTexts) {
  auto& book = ctx.Config.RadioData.CommBook;
  book[0].BookNo = 57;
  book[0].CallID = Text<5>(Bytes("12\0 9", 5));
  book[0].CallName = Text<7>(Bytes("AB \0 Z ", 7));
  book[99].BookNo = 0;
  book[99].CallID = Text<5>("     ");
  const CommBookModel view(ctx);
  EXPECT_EQ(view.CellText(1, 0), "0");
  EXPECT_EQ(view.CellText(1, 1), "12");
  EXPECT_EQ(view.CellText(1, 2), "AB ");
  EXPECT_EQ(view.CellText(100, 0), "99");
  EXPECT_EQ(view.CellText(100, 1), "");
  EXPECT_EQ(view.CellText(0, 1), "");
  EXPECT_EQ(view.CellText(101, 0), "");
}

// Every entry its own number, call ID and name: each cell shows its own entry's field, and each
// cell typed over with a text of its own is stored into its own entry and field, so a cell read
// into its neighbour's field or row fails here.
TEST_F(CommBookModelTest, EveryCellShowsAndStoresItsOwnEntrysField) {
  CommBookArray& book = ctx.Config.RadioData.CommBook;
  for (int i = 0; i < CommBookSize; ++i) {
    CommBookEntry& e = book[static_cast<std::size_t>(i)];
    e.BookNo = static_cast<int16_t>(i);
    e.CallID.SetBytes(QByteArray::number(20000 + 7 * i));
    e.CallName.SetBytes("N" + QByteArray::number(300 + i));
  }
  CommBookModel model(ctx);
  for (int row = 1; row <= CommBookModel::Rows; ++row) {
    EXPECT_EQ(model.CellText(row, CommBookModel::NumberColumn), QString::number(row - 1)) << row;
    EXPECT_EQ(model.CellText(row, CommBookModel::CallIdColumn), QString::number(20000 + 7 * (row - 1))) << row;
    EXPECT_EQ(model.CellText(row, CommBookModel::NameColumn), QStringLiteral("N%1").arg(300 + row - 1)) << row;
  }

  CommBookArray expected = book;
  for (int row = 1; row <= CommBookModel::Rows; ++row) {
    const QString id = QString::number(50000 + 3 * row);
    const QString name = QStringLiteral("M%1").arg(600 + row);
    model.SaveEditCell(row, CommBookModel::CallIdColumn, id);
    model.SaveEditCell(row, CommBookModel::NameColumn, name);
    CommBookEntry& e = expected[static_cast<std::size_t>(row - 1)];
    e.CallID.SetBytes(id.toLatin1());
    e.CallName.SetBytes(name.toLatin1() + '\0');
  }
  model.StoreBook(ctx.Config, QString());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(ToBytes(book[i]), ToBytes(expected[i])) << "entry " << i;
  }
}

TEST_F(CommBookModelTest, CellKeysAsTyped) {
  const struct {
    int column;
    char16_t typed;
    char16_t result;  // 0: dropped
  } cases[] = {
      {1, u'5', u'5'}, {1, u'a', 0}, {1, u'A', 0}, {1, u' ', 0}, {1, u'\b', u'\b'},
      {2, u'a', u'A'}, {2, u'z', u'Z'}, {2, u'Q', u'Q'}, {2, u'0', u'0'}, {2, u' ', u' '},
      {2, u'\\', 0},   {2, u'~', 0},    {2, u'-', 0},    {2, u'.', 0},    {2, u'\b', u'\b'},
      {2, u'é', 0},    {1, u'é', 0},    {2, 127, 127},
  };
  for (const auto& c : cases) {
    const QChar got = CommBookModel::CellKey(c.column, QChar(c.typed));
    EXPECT_EQ(got.unicode(), c.result) << c.column << " " << int(c.typed);
  }
  EXPECT_EQ(CommBookModel::MaxLength(1), 5);
  EXPECT_EQ(CommBookModel::MaxLength(2), 7);
}

TEST_F(CommBookModelTest, ImportThenExportGivesTheFileBackByteForByte) {
  const QByteArray original = VariedBookFile();
  ASSERT_EQ(original.size(), CommBookFileSize);
  const QString in = dir.filePath("in.cb");
  const QString out = dir.filePath("out.cb");
  ASSERT_TRUE(WriteWholeFile(in, original));
  CommBookModel view(ctx);
  ASSERT_TRUE(view.Import(in));
  EXPECT_EQ(view.Book()[0].BookNo, 99);  // the numbers come as the file holds them
  EXPECT_EQ(view.CellText(1, 0), "0");
  ASSERT_TRUE(view.Export(out));
  EXPECT_EQ(ReadWholeFile(out), original);
  // The stored book is not touched by either.
  RadioData fresh;
  InitCommBook(fresh.CommBook);
  EXPECT_EQ(ctx.Config.RadioData.CommBook, fresh.CommBook);
}

TEST_F(CommBookModelTest, ImportThatFailsChangesNothingAndCreatesNothing) {
  ASSERT_TRUE(WriteWholeFile(dir.filePath("short.cb"), VariedBookFile().left(1399)));
  ASSERT_TRUE(WriteWholeFile(dir.filePath("empty.cb"), QByteArray()));
  QDir(dir.path()).mkdir("folder.cb");
  CommBookModel view(ctx);
  view.SaveEditCell(3, 2, "KEEP");
  const CommBookArray before = view.Book();
  for (const char* name : {"short.cb", "empty.cb", "missing.cb", "folder.cb", ""}) {
    const QString path = *name ? dir.filePath(name) : QString();
    EXPECT_FALSE(view.Import(path)) << name;
    EXPECT_EQ(view.Book(), before) << name;
  }
  EXPECT_FALSE(QFile::exists(dir.filePath("missing.cb")));
  EXPECT_EQ(ReadWholeFile(dir.filePath("short.cb")).size(), 1399);

  // A file that cannot be read for want of the right to read it.
  const QString locked = dir.filePath("locked.cb");
  ASSERT_TRUE(WriteWholeFile(locked, VariedBookFile()));
  QFile::setPermissions(locked, QFileDevice::WriteOwner);
  if (!QFile(locked).open(QIODevice::ReadOnly)) {  // root reads anyway
    EXPECT_FALSE(view.Import(locked));
    EXPECT_EQ(view.Book(), before);
  }
}

TEST_F(CommBookModelTest, ImportOfALongerFileTakesItsFirstRecord) {
  const QByteArray original = VariedBookFile();
  ASSERT_TRUE(WriteWholeFile(dir.filePath("long.cb"), original + QByteArray(600, '\x5A')));
  CommBookModel view(ctx);
  ASSERT_TRUE(view.Import(dir.filePath("long.cb")));
  EXPECT_EQ(CommBookBytes(view.Book()), original);
}

TEST_F(CommBookModelTest, ExportKeepsTheTailOfALongerFile) {
  const QString path = dir.filePath("long.cb");
  QByteArray old(2000, '\x33');
  ASSERT_TRUE(WriteWholeFile(path, old));
  CommBookModel view(ctx);
  view.SaveEditCell(1, 1, "555");
  ASSERT_TRUE(view.Export(path));
  const QByteArray now = ReadWholeFile(path);
  ASSERT_EQ(now.size(), 2000);
  EXPECT_EQ(now.left(CommBookFileSize), CommBookBytes(view.Book()));
  EXPECT_EQ(now.mid(CommBookFileSize), old.mid(CommBookFileSize));
  EXPECT_EQ(now.mid(2, 5), Bytes("555\0 ", 5));
}

TEST_F(CommBookModelTest, ExportToAPlaceThatCannotBeWrittenFails) {
  CommBookModel view(ctx);
  EXPECT_FALSE(view.Export(dir.filePath("no/such/folder/a.cb")));
  EXPECT_FALSE(view.Export(QString()));
  QDir(dir.path()).mkdir("ro");
  QFile::setPermissions(dir.filePath("ro"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  if (!QFile(dir.filePath("ro/probe")).open(QIODevice::WriteOnly)) {  // root writes anyway
    EXPECT_FALSE(view.Export(dir.filePath("ro/a.cb")));
  }
  QFile::setPermissions(dir.filePath("ro"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The write itself fails part way (the file size limit of a child process): the old file stays
// whole and no temporary file is left behind.
TEST_F(CommBookModelTest, ExportThatFailsWhileWritingLeavesTheOldFile) {
  const QString path = dir.filePath("old.cb");
  const QByteArray old = VariedBookFile() + QByteArray(3000, '\x44');
  ASSERT_TRUE(WriteWholeFile(path, old));
  CommBookModel view(ctx);
  view.SaveEditCell(1, 2, "NEW");
  EXPECT_EQ(RunWithFileSizeLimit(1024, [&] { return view.Export(path) ? 0 : 1; }), 1);
  EXPECT_EQ(ReadWholeFile(path), old);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.cb"});
}

// Export over a file longer than a book file can be - 40 GB and sparse, or one byte past the bound
// - names it and writes nothing: the file is never read (it was read whole, and the window ended
// with a segmentation fault) and keeps its size and its few blocks on the disk; no temporary is
// left. Import refuses it the same way. The export runs in a child, so a crash fails the test.
TEST_F(CommBookModelTest, ExportOverAFileLongerThanABookFileNamesItAndWritesNothing) {
  const QString path = dir.filePath("huge.cb");
  const QByteArray name = QFile::encodeName(path);
  const struct {
    const char* name;
    off_t size;
  } cases[] = {
      {"40 GB, sparse", off_t{40} << 30},
      {"one byte past the bound", off_t{LargestCommBookFile + 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    const bool sized = ::ftruncate(fd, c.size) == 0;
    ::close(fd);
    ASSERT_TRUE(sized);
    struct stat before {};
    ASSERT_EQ(::stat(name.constData(), &before), 0);
    const int child = RunInChild(
        [&] {
          CommBookModel model(ctx);
          // Too large for a book file, never "not a data file of this radio".
          const FileFailure tooLarge{FileFault::BookTooLarge, path, 0, LargestCommBookFile};
          const CommBookModel::Exported exported = model.ExportBook(ctx.Config, path, QStringLiteral("123"));
          if (exported.Written || exported.Failure != tooLarge) return 1;
          FileFailure failure;
          if (model.ImportBook(ctx.Config, path, &failure) || failure != tooLarge) return 2;
          return 0;
        },
        RLIM_INFINITY, 60);
    EXPECT_EQ(child, 0);
    struct stat after {};
    ASSERT_EQ(::stat(name.constData(), &after), 0);
    EXPECT_EQ(after.st_size, c.size);
    EXPECT_EQ(after.st_blocks, before.st_blocks);
    EXPECT_LT(after.st_blocks * 512, off_t{1} << 20);  // no disk used
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"huge.cb"});
    ASSERT_TRUE(QFile::remove(path));
  }
}

TEST_F(CommBookModelTest, OkStoresTheWorkingCopyWholeAndCloseSorts) {
  CommBookModel view(ctx);
  view.SaveEditCell(1, 1, "12");
  view.SaveEditCell(2, 1, "");
  view.SaveEditCell(3, 1, "123");
  view.SaveEditCell(4, 1, "05");
  view.SaveEditCell(4, 2, "D");
  view.SetBookData(ctx.Config);
  EXPECT_EQ(ctx.Config.RadioData.CommBook, view.Book());
  CloseCommBook(ctx.Config);
  const auto& book = ctx.Config.RadioData.CommBook;
  EXPECT_EQ(TrimNullStr(book[0].CallID), "05");
  EXPECT_EQ(TrimNullStr(book[0].CallName), "D");
  EXPECT_EQ(TrimNullStr(book[1].CallID), "123");
  EXPECT_EQ(TrimNullStr(book[2].CallID), "12");
  for (int i = 0; i < CommBookSize; ++i) EXPECT_EQ(book[static_cast<std::size_t>(i)].BookNo, i);
}

using Cell = CommBookModel::Cell;

// Entering cells one after the other, as clicks and the grid's cursor do: which cell opens, what
// its editor opens with, and which cell's edit is stored with the editor's text on the way.
TEST_F(CommBookModelTest, EnteringACellStoresTheOpenOneAndOpensIt) {
  ctx.Config.RadioData.CommBook[4].CallID.SetAscii("41");
  CommBookModel model(ctx);
  const struct {
    const char* step;
    int row;
    int column;
    const char* editor;  // what the open editor holds
    bool redirected;
    bool opened;
    Cell at;
    Cell stored;  // row 0: nothing stored
    const char* storedShown;
    const char* editorText;
  } steps[] = {
      {"the first cell, none open yet", 5, 1, "", false, true, {5, 1}, {}, "", "41"},
      {"the same cell again", 5, 1, "99", false, false, {5, 1}, {}, "", ""},
      {"a row above the grid", 0, 1, "99", false, false, {}, {}, "", ""},
      {"a row below the grid", 101, 2, "99", false, false, {}, {}, "", ""},
      {"the row's name", 5, 2, "42", false, true, {5, 2}, {5, 1}, "42", ""},
      {"the number column", 7, 0, "ann", true, true, {7, 1}, {5, 2}, "ann", ""},
      {"the number column of the open row", 7, 0, "8", true, false, {7, 1}, {}, "", ""},
      {"the last row's name", 100, 2, "8", false, true, {100, 2}, {7, 1}, "8", ""},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    const CommBookModel::Entered e = model.EnterCell(s.row, s.column, QString::fromLatin1(s.editor));
    // The number column sends the grid's cursor to the call ID, even when that cell is open.
    EXPECT_EQ(e.Redirected, s.redirected);
    EXPECT_EQ(e.Opened, s.opened);
    EXPECT_EQ(e.At, s.at);
    EXPECT_EQ(e.Stored.At, s.stored);
    EXPECT_EQ(e.Stored.Shown, s.storedShown);
    EXPECT_EQ(e.EditorText, s.editorText);
    if (s.opened) {
      EXPECT_EQ(model.Current(), s.at);
    }
  }
  EXPECT_EQ(model.Book()[4].CallID.Raw(), Bytes("42\0  ", 5));
  EXPECT_EQ(model.Book()[4].CallName.Raw(), Bytes("ann\0   ", 7));
  EXPECT_EQ(model.Book()[6].CallID.Raw(), Bytes("8\0   ", 5));
  EXPECT_EQ(model.CellText(5, 1), "42");
  // What was not entered through an editor stays.
  EXPECT_EQ(model.Book()[99], ctx.Config.RadioData.CommBook[99]);
}

TEST_F(CommBookModelTest, EnterMovesFromTheCallIdToTheNameToTheNextRow) {
  const struct {
    Cell open;
    Cell next;
  } cases[] = {
      {{3, 1}, {3, 2}}, {{3, 2}, {4, 1}}, {{99, 2}, {100, 1}}, {{100, 1}, {100, 2}}, {{100, 2}, {1, 1}}, {{1, 2}, {2, 1}},
  };
  for (const auto& c : cases) {
    CommBookModel model(ctx);
    model.EnterCell(c.open.Row, c.open.Column, QString());
    EXPECT_EQ(model.EnterMove(), c.next) << c.open.Row << "," << c.open.Column;
  }
  // No cell open: Enter moves nowhere.
  CommBookModel model(ctx);
  EXPECT_EQ(model.EnterMove(), Cell{});
  model.EnterCell(4, 2, QString());
  model.DropEdit();
  EXPECT_EQ(model.EnterMove(), Cell{});
}

// Escape drops the edit: what the editor holds is never stored, not when the next cell opens
// nor on OK.
TEST_F(CommBookModelTest, ADroppedEditIsNeverStored) {
  CommBookModel model(ctx);
  model.EnterCell(2, 1, QString());
  model.DropEdit();
  EXPECT_EQ(model.Current(), Cell{});
  EXPECT_EQ(model.EnterCell(3, 1, "777").Stored.At, Cell{});
  model.DropEdit();
  EXPECT_EQ(model.StoreBook(ctx.Config, "777").At, Cell{});
  RadioData fresh;
  InitCommBook(fresh.CommBook);
  EXPECT_EQ(ctx.Config.RadioData.CommBook, fresh.CommBook);
}

TEST_F(CommBookModelTest, OkStoresTheOpenCellThenTheWholeCopy) {
  CommBookModel model(ctx);
  model.EnterCell(1, 1, QString());
  model.EnterCell(1, 2, "12");  // stores the ID, opens the name
  const CommBookModel::StoredCell stored = model.StoreBook(ctx.Config, "bo b");
  EXPECT_EQ(stored.At, (Cell{1, 2}));
  EXPECT_EQ(stored.Shown, "bo b");
  EXPECT_EQ(model.Current(), (Cell{1, 2}));  // the cell stays open
  EXPECT_EQ(ctx.Config.RadioData.CommBook, model.Book());
  EXPECT_EQ(ctx.Config.RadioData.CommBook[0].CallID.Raw(), Bytes("12\0  ", 5));
  EXPECT_EQ(ctx.Config.RadioData.CommBook[0].CallName.Raw(), Bytes("bo b\0  ", 7));
}

// A cell shows what its editor held, a paste longer than the field included, until the book is
// read again; a text the page cannot hold shows what the entry kept.
TEST_F(CommBookModelTest, ACellShowsWhatItsEditorHeld) {
  CommBookModel model(ctx, LegacyCodec(LegacyCodec::Page::Windows1252));
  model.EnterCell(2, 1, QString());
  model.EnterCell(2, 2, "123456");
  EXPECT_EQ(model.CellText(2, 1), "123456");
  EXPECT_EQ(model.Book()[1].CallID.Raw(), "12345");
  EXPECT_EQ(model.EnterCell(2, 1, QStringLiteral("AB\u4e2d")).Stored.Shown, "");
  EXPECT_EQ(model.CellText(2, 2), "");
  model.GetBookData(ctx.Config);
  EXPECT_EQ(model.CellText(2, 1), "");
}

TEST_F(CommBookModelTest, ImportRemembersThePathAndClosesTheOpenCellUnstored) {
  const QString good = dir.filePath("good.cb");
  ASSERT_TRUE(WriteWholeFile(good, VariedBookFile()));
  ASSERT_TRUE(WriteWholeFile(dir.filePath("short.cb"), VariedBookFile().left(100)));
  CommBookModel model(ctx);
  model.EnterCell(4, 1, QString());
  model.EnterCell(4, 2, "321");
  const CommBookArray before = model.Book();

  // A file that cannot be read: the copy and the open cell stay, the path is remembered.
  for (const char* bad : {"short.cb", "missing.cb"}) {
    EXPECT_FALSE(model.ImportBook(ctx.Config, dir.filePath(bad))) << bad;
    EXPECT_EQ(ctx.Config.BookFilePath, dir.filePath(bad));
    EXPECT_EQ(model.Book(), before);
    EXPECT_EQ(model.Current(), (Cell{4, 2}));
  }

  // A good one: the file's entries, shown, and no cell open, so the editor's text goes unstored.
  ASSERT_TRUE(model.ImportBook(ctx.Config, good));
  EXPECT_EQ(ctx.Config.BookFilePath, good);
  EXPECT_EQ(CommBookBytes(model.Book()), VariedBookFile());
  EXPECT_EQ(model.Current(), Cell{});
  EXPECT_EQ(model.CellText(4, 1), ShownFieldOf(model.Book()[3].CallID));
  EXPECT_EQ(model.EnterCell(9, 1, "555").Stored.At, Cell{});
  EXPECT_EQ(CommBookBytes(model.Book()), VariedBookFile());
}

TEST_F(CommBookModelTest, ExportRemembersThePathAndStoresTheOpenCellFirst) {
  CommBookModel model(ctx);
  model.EnterCell(1, 2, QString());
  const QString out = dir.filePath("out.cb");
  const CommBookModel::Exported exported = model.ExportBook(ctx.Config, out, "zz");
  EXPECT_TRUE(exported.Written);
  EXPECT_EQ(exported.Stored.At, (Cell{1, 2}));
  EXPECT_EQ(exported.Stored.Shown, "zz");
  EXPECT_EQ(ctx.Config.BookFilePath, out);
  EXPECT_EQ(ReadWholeFile(out), CommBookBytes(model.Book()));
  EXPECT_EQ(ReadWholeFile(out).mid(7, 7), Bytes("zz\0    ", 7));
  // Only OK stores the book.
  RadioData fresh;
  InitCommBook(fresh.CommBook);
  EXPECT_EQ(ctx.Config.RadioData.CommBook, fresh.CommBook);

  // A place that cannot be written: the cell is stored all the same, the write reported.
  const QString nowhere = dir.filePath("no/folder/out.cb");
  const CommBookModel::Exported failed = model.ExportBook(ctx.Config, nowhere, "yy");
  EXPECT_FALSE(failed.Written);
  EXPECT_EQ(failed.Stored.Shown, "yy");
  EXPECT_EQ(model.Book()[0].CallName.Raw(), Bytes("yy\0    ", 7));
  EXPECT_EQ(ctx.Config.BookFilePath, nowhere);
}

// The book written over the open data file would take its first 1,400 bytes and leave the rest,
// a damaged file that still opens. The open data file and its companions are refused under every
// name that reaches them, also while the data file is open through a link in another folder, and
// nothing is written; other files keep the tail of a longer file.
TEST_F(CommBookModelTest, ExportNeverWritesOverTheOpenDataFileOrItsCompanions) {
  ctx.Config.TestModeEnabled = -1;
  ASSERT_TRUE(SaveDataFileAs(ctx.Config, dir.filePath("radio.dat"), FileErrorReport{}));
  QStringList names = NamesOfOpenDataFileSet(dir.path());
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  names << QStringLiteral("./radio.dat") << QStringLiteral("radio.ted");
  const OpenDataFileSetBytes files = ReadOpenDataFileSet(dir.path());
  CommBookModel model(ctx);
  model.SaveEditCell(1, 2, "NEW");
  QTemporaryDir elsewhere;
  for (const QString& open : {dir.filePath("radio.dat"), LinkToOpenDataFile(dir.path(), elsewhere.path())}) {
    ctx.Config.DataFileName = open;
    for (const QString& name : names) {
      SCOPED_TRACE((open + " open, " + name).toStdString());
      const CommBookModel::Exported exported = model.ExportBook(ctx.Config, name, QString());
      EXPECT_FALSE(exported.Written);
      EXPECT_EQ(exported.Failure, (FileFailure{FileFault::OpenDataFile, name}));
      EXPECT_EQ(ReadOpenDataFileSet(dir.path()), files);
    }
  }
  // Another data file is any other longer file: the book takes its front, the rest stays.
  ASSERT_TRUE(QFile::copy(dir.filePath("radio.dat"), dir.filePath("other.dat")));
  EXPECT_TRUE(model.ExportBook(ctx.Config, QStringLiteral("other.dat"), QString()).Written);
  EXPECT_EQ(ReadWholeFile(dir.filePath("other.dat")), CommBookBytes(model.Book()) + files.Data.mid(CommBookFileSize));
  // Data not saved to a file yet have no file to keep.
  ctx.Config.DataFileUntitled = -1;
  EXPECT_TRUE(model.ExportBook(ctx.Config, QStringLiteral("radio.dat"), QString()).Written);
  QDir::setCurrent(before);
}

// Why an import or an export failed: the file and the reason.
TEST_F(CommBookModelTest, AFailedImportOrExportSaysWhichFileAndWhy) {
  ASSERT_TRUE(WriteWholeFile(dir.filePath("short.cb"), QByteArray(700, '\0')));
  QDir(dir.path()).mkdir("folder.cb");
  CommBookModel model(ctx);
  const struct {
    QString path;
    FileFailure failure;
  } imports[] = {
      {dir.filePath("none.cb"), {FileFault::Missing, dir.filePath("none.cb")}},
      {dir.filePath("folder.cb"), {FileFault::NotRegularFile, dir.filePath("folder.cb")}},
      {dir.filePath("short.cb"), {FileFault::TooShort, dir.filePath("short.cb"), 700, CommBookFileSize}},
  };
  for (const auto& c : imports) {
    FileFailure failure;
    EXPECT_FALSE(model.ImportBook(ctx.Config, c.path, &failure));
    EXPECT_EQ(failure, c.failure) << c.path.toStdString();
  }
  const QString nowhere = dir.filePath("no/folder/a.cb");
  EXPECT_EQ(model.ExportBook(ctx.Config, nowhere, QString()).Failure, (FileFailure{FileFault::Missing, nowhere}));
  const QString full = dir.filePath("full.cb");
  EXPECT_EQ(RunWithFileSizeLimit(1024, [&] {
              return model.ExportBook(ctx.Config, full, QString()).Failure == FileFailure{FileFault::DiskFull, full} ? 0 : 1;
            }),
            0);
}

}  // namespace
