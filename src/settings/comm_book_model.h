#pragma once
// What the communication book window shows and stores: its captions, the working copy of the
// book that OK copies back whole, the texts of its grid cells, the cell whose floating editor is
// open and where Enter moves it, the packing of an edited cell, and Import and Export. The window
// adds only the grid, its floating editor and the file boxes; the printed report can read it alone.

#include "app/legacy_codec.h"
#include "settings/comm_book_file.h"

#include <QChar>
#include <QString>

#include <array>

struct AppContext;
struct ConfigData;

class CommBookModel {
 public:
  static constexpr int Rows = CommBookSize;  // grid rows 1..100 show entries 0..99
  static constexpr int NumberColumn = 0;
  static constexpr int CallIdColumn = 1;
  static constexpr int NameColumn = 2;

  // Captions in the context's language and the working copy of its book.
  explicit CommBookModel(const AppContext& ctx, LegacyCodec codec = LegacyCodec::ForSystemLocale());

  // Stored book -> working copy, whole entries with their numbers.
  void GetBookData(const ConfigData& cfg);
  // Working copy -> stored book, whole.
  void SetBookData(ConfigData& cfg) const;

  // The text of a grid cell: column 0 the row's position (row - 1), column 1 the call ID,
  // column 2 the name, each text field with trailing blanks removed and cut at its first NUL;
  // an edited cell shows what its editor held. "" for a cell outside the grid.
  QString CellText(int row, int column) const;

  // Stores the editor's text into the entry of the cell (nothing for row or column below 1 or
  // outside the grid) and returns what the cell then shows. A text shorter than its field is
  // followed by one NUL and padded with blanks; one that fills it is cut to the field without a
  // NUL; an emptied call ID is two NULs and three blanks, an emptied name one NUL and six blanks.
  // The characters the editor left as the cell showed them keep their bytes; the cut never splits
  // a character; a text the code page cannot hold leaves the entry as it was (the cell's old text
  // is returned).
  QString SaveEditCell(int row, int column, const QString& text);

  // What typing a printable character into a cell does: the call ID takes digits, the name
  // capital letters, digits and blanks, lower-case letters raised; a null QChar drops it.
  static QChar CellKey(int column, QChar ch);
  // The most characters a cell's editor takes.
  static int MaxLength(int column) { return column == CallIdColumn ? 5 : 7; }

  // A grid cell: row 1..100, column 1 or 2.
  struct Cell {
    int Row = 0;
    int Column = 0;
    bool operator==(const Cell&) const = default;
  };
  // The cell whose editor is open; row 0 and column 0 while none is.
  Cell Current() const { return current_; }

  // A cell whose edit was stored and the text it shows now; row 0 when no cell was open.
  struct StoredCell {
    Cell At;
    QString Shown;
  };
  // The result of entering a grid cell.
  struct Entered {
    // The cell entered is not the one asked for (the number column enters the row's call ID):
    // the grid's cursor moves to At.
    bool Redirected = false;
    // At became the open cell: the previous one was stored (Stored) and the editor opens on At
    // with EditorText. False for a cell outside the grid and for the cell already open.
    bool Opened = false;
    Cell At;
    StoredCell Stored;
    QString EditorText;
  };
  // Entering the cell at row 1..100, column 0..2 (a click or the grid's cursor): the open cell
  // is stored with the editor's text and the entered one opens with the text it shows.
  Entered EnterCell(int row, int column, const QString& editorText);
  // Where Enter in the open cell's editor moves once the cell is stored: from the call ID to the
  // row's name, from the name to the next row's call ID (after the last row, the first); row 0
  // while no cell is open.
  Cell EnterMove() const;
  // Stores the open cell with the editor's text; it stays open.
  StoredCell StoreOpenCell(const QString& editorText);
  // Escape in the editor, or an import: what the editor holds is dropped and no cell is open.
  void DropEdit() { current_ = {}; }

  // OK: the open cell is stored, then the working copy into the stored book, whole.
  StoredCell StoreBook(ConfigData& cfg, const QString& editorText);

  // The book file into the working copy; false (the file error, why in `failure` when given)
  // leaves the copy as it was.
  bool Import(const QString& path, FileFailure* failure = nullptr);
  // The working copy into the book file; false when it could not be written.
  bool Export(const QString& path, FileFailure* failure = nullptr) const;

  // Import as its button runs it once the file box named `path`: the path is remembered as the
  // book file's; a file that cannot be read leaves the working copy and the open cell as they
  // were (false: the file error). Otherwise the working copy is the file's and the open editor,
  // which still holds the text of the cell it was opened on, closes without being stored, so OK
  // stores what was imported.
  bool ImportBook(ConfigData& cfg, const QString& path, FileFailure* failure = nullptr);
  // Export as its button runs it: the path is remembered, the open cell stored, the working copy
  // written. The open data file and its companions are refused (nothing is written). Written
  // false: the file error, with the file and the reason in Failure.
  struct Exported {
    StoredCell Stored;
    bool Written = false;
    FileFailure Failure;
  };
  Exported ExportBook(ConfigData& cfg, const QString& path, const QString& editorText);

  const CommBookArray& Book() const { return book_; }

  // Captions.
  QString Caption;
  QString NumberHeader;
  QString CallIdHeader;
  QString NameHeader;
  QString ImportCaption;
  QString ExportCaption;

 private:
  // The text of a cell as its entry holds it.
  QString EntryText(std::size_t entry, int column) const;
  // Every text cell as the working copy holds it.
  void ShowBook();
  // The slot of a text column in a row of shown_.
  static std::size_t Slot(int column) { return column == CallIdColumn ? 0 : 1; }
  QString& Shown(std::size_t entry, int column) { return shown_[entry][Slot(column)]; }

  LegacyCodec codec_;
  CommBookArray book_{};
  // The texts of the call ID and name cells, row by row.
  std::array<std::array<QString, 2>, CommBookSize> shown_;
  Cell current_;
};

// What closing the window does to the stored book however it closes: sorted and renumbered.
void CloseCommBook(ConfigData& cfg);
