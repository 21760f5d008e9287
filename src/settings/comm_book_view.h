#pragma once
// What the communication book window shows and stores: its captions, the working copy of the
// book that OK copies back whole, the texts of its grid cells and the packing of an edited cell.
// The window adds only the grid and its floating editor; the printed report can read it alone.

#include "app/legacy_codec.h"
#include "settings/comm_book_file.h"

#include <QChar>
#include <QString>

struct AppContext;
struct ConfigData;

class CommBookView {
 public:
  static constexpr int Rows = CommBookSize;  // grid rows 1..100 show entries 0..99
  static constexpr int CallIdColumn = 1;
  static constexpr int NameColumn = 2;

  // Captions in the context's language and the working copy of its book.
  explicit CommBookView(const AppContext& ctx, LegacyCodec codec = LegacyCodec::ForSystemLocale());

  // Stored book -> working copy, whole entries with their numbers.
  void GetBookData(const ConfigData& cfg);
  // Working copy -> stored book, whole.
  void SetBookData(ConfigData& cfg) const;

  // The text of a grid cell: column 0 the row's position (row - 1), column 1 the call ID,
  // column 2 the name, each text field with trailing blanks removed and cut at its first NUL.
  // "" for a cell outside the grid.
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
  };
  // Where Enter in a cell's editor moves once the cell is stored: from the call ID to the row's
  // name, from the name to the next row's call ID (after the last row, the first).
  static Cell EnterMove(int row, int column) {
    if (column == CallIdColumn) return {row, NameColumn};
    return {row < Rows ? row + 1 : 1, CallIdColumn};
  }

  // The book file into the working copy; false (the file error) leaves the copy as it was.
  bool Import(const QString& path);
  // The working copy into the book file; false when it could not be written.
  bool Export(const QString& path) const;

  const CommBookArray& Book() const { return book_; }
  CommBookArray& Book() { return book_; }

  // Captions.
  QString Caption;
  QString NumberHeader;
  QString CallIdHeader;
  QString NameHeader;
  QString ImportCaption;
  QString ExportCaption;

 private:
  LegacyCodec codec_;
  CommBookArray book_{};
};

// What closing the window does to the stored book however it closes: sorted and renumbered.
void CloseCommBook(ConfigData& cfg);
