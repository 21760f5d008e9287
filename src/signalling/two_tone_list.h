#pragma once
// The 2-Tone call list as its grid edits it, without the grid: the cell texts of its 24 rows,
// the cell whose floating editor is open, and what entering a cell, scrolling and Enter in the
// two editors do to the entries. Grid rows 1..24 show entries 0..23; columns 1 and 2 are the
// tones in Hz, column 3 the name. The window moves its widgets as the results say.

#include "app/legacy_codec.h"
#include "app/signalling_blocks.h"

#include <QString>

#include <array>

inline constexpr int TwoToneGridRows = TwoToneEntryCount + 1;  // with the header row
inline constexpr int TwoToneGridColumns = 4;                   // with the entry-number column
enum TwoToneColumn { TwoToneNumberColumn = 0, TwoToneTone1Column, TwoToneTone2Column, TwoToneNameColumn };

// The texts of the two floating editors: Text1 for the tones, Text3 for the name.
struct TwoToneEditors {
  QString Tone;
  QString Name;
};

struct TwoToneCell {
  int Row = 0;
  int Column = 0;
};

class TwoToneList {
 public:
  // Shows the entries of `data` (the dialog's edit copy, which the list then edits); names are
  // read and written in `codec`'s code page.
  TwoToneList(TwoToneData& data, LegacyCodec codec);

  // The text of a cell: rows 1..24, columns 0..3; "" outside.
  QString Cell(int row, int column) const;
  // The cell whose editor is open; row 0 and column 0 while none has been opened.
  TwoToneCell Current() const { return current_; }

  // Stores an editor's text into a cell and its entry (columns 1 and 2 from the tone editor, 3
  // from the name editor); nothing for a cell outside rows 1..24, columns 1..3.
  void SaveTwoToneCell(int row, int column, const TwoToneEditors& editors);

  // The result of entering a cell: the cell that became current (column 1 of the row when the
  // guard sent it there) and the text its editor opens with.
  struct Entered {
    TwoToneCell Cell;
    QString EditorText;
  };
  // Entering a cell: a tone 2 or name cell of a row without tone 1 is only entered straight from
  // that row's tone 1 editor holding a number; otherwise column 1 of the row is entered instead.
  // Then the open editor is stored and the entered cell becomes current. The number column
  // enters column 1.
  Entered EnterCell(int row, int column, const TwoToneEditors& editors);
  // The grid scrolled: the open editor is stored (the window hides it).
  void Scroll(const TwoToneEditors& editors) { SaveTwoToneCell(current_.Row, current_.Column, editors); }
  // Escape in the open editor: what it holds is dropped and no cell is open any more.
  void DropEdit() { current_ = {}; }

  // Where Enter in the tone editor moves: from an empty tone 1 the next row's tone 1 (row 24
  // wraps to row 1); otherwise the next column, tone 1 being stored first.
  TwoToneCell ToneEnter(const TwoToneEditors& editors);
  // The row Enter in the name editor moves to (row 24 wraps to row 1); the window enters that
  // row in the current column, then column 1.
  int NameEnterRow() const;

 private:
  void ShowRow(int row);
  TwoToneEntry& EntryOfRow(int row) { return data_.Entry[static_cast<std::size_t>(row - 1)]; }
  QString& CellRef(int row, int column) { return cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)]; }

  TwoToneData& data_;
  LegacyCodec codec_;
  std::array<std::array<QString, 3>, TwoToneEntryCount> cells_;
  TwoToneCell current_;
};
