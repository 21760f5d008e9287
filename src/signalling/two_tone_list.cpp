/*
 * Keeps the grid's cell texts in step with the entries of the edit copy and turns editor texts
 * back into entries. The constructor fills every row from its entry, and SaveTwoToneCell is the
 * only method here that writes an entry. EnterCell, ToneEnter and Scroll call SaveTwoToneCell for
 * the cell held in current_ before they move on. A row counts as used only while its empty flag is
 * 0 and tone 1 has a divider, so clearing tone 1 empties the whole entry.
 */
#include "signalling/two_tone_list.h"

#include "app/edited_text.h"
#include "app/freq_forms.h"
#include "app/vb_number.h"
#include "signalling/two_tone_head.h"

#include <algorithm>

namespace {

// Rows run 1..TwoToneEntryCount and the last one wraps, so 24 gives 1 and 5 gives 6.
int NextRow(int row) { return row >= TwoToneEntryCount ? 1 : row + 1; }

}  // namespace

TwoToneList::TwoToneList(TwoToneData& data, LegacyCodec codec) : data_(data), codec_(codec) {
  for (int row = 1; row <= TwoToneEntryCount; ++row) ShowRow(row);
}

void TwoToneList::ShowRow(int row) {
  const TwoToneEntry& e = EntryOfRow(row);
  // A row shows text only when it is flagged used and tone 1 has a divider; tone 2 shows only with
  // its own divider, so stored tenths without a divider stay hidden.
  if (e.EmptyFlag == 0 && e.Divider1.value != 0) {
    CellRef(row, TwoToneTone1Column) = TenthsText(e.Tone1.value);
    CellRef(row, TwoToneTone2Column) = e.Divider2.value != 0 ? TenthsText(e.Tone2.value) : QString();
    CellRef(row, TwoToneNameColumn) = TrimNullStr(codec_.Decode(e.Name.Raw()));
  } else {
    for (int column = TwoToneTone1Column; column <= TwoToneNameColumn; ++column) CellRef(row, column).clear();
  }
}

QString TwoToneList::Cell(int row, int column) const {
  // cells_ holds only columns 1..3, so column 0 is computed: row 1 shows "0", the number of entry
  // 0.
  if (row < 1 || row > TwoToneEntryCount || column < 0 || column >= TwoToneGridColumns) return QString();
  if (column == TwoToneNumberColumn) return QString::number(row - 1);
  return cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

void TwoToneList::SaveTwoToneCell(int row, int column, const TwoToneEditors& editors) {
  // current_ is {0, 0} until a cell is entered, so a save from EnterCell, Scroll or Commit before
  // then stops here.
  if (row < 1 || row > TwoToneEntryCount || column < TwoToneTone1Column || column > TwoToneNameColumn) return;
  TwoToneEntry& e = EntryOfRow(row);
  if (column == TwoToneNameColumn) {
    // What the user left of the shown name keeps its bytes, so clicking through a name the code
    // page cannot read changes nothing; a name that cannot be stored keeps the old one. The cut
    // to seven bytes never splits a character, and the cell shows what was stored.
    const std::optional<QByteArray> bytes = EncodeEdited(codec_, e.Name.Raw(), TrimNullStr(editors.Name), 7);
    if (bytes) e.Name.SetBytes(*bytes);
    CellRef(row, column) = TrimNullStr(codec_.Decode(e.Name.Raw()));
    return;
  }
  bool isNumber = false;
  double hz = ToDouble(editors.Tone, &isNumber);
  uint16_t divider = 0;
  uint16_t tenths = 0;
  if (isNumber) {
    // A number is held to the stored range, so "250" is kept as 288 and shown "288.0", and "5000"
    // becomes 3116.
    hz = std::clamp(hz, TwoToneEditMinHz, TwoToneMaxHz);
    CellRef(row, column) = FormatNumber(hz, u"#0.0");
    tenths = ToneTenths(hz);
    divider = ListDivider(hz);
  } else {
    // Text that is not a number clears the cell; on tone 1 the row's other cells go too, because
    // the entry is emptied below.
    CellRef(row, column).clear();
    if (column == TwoToneTone1Column) {
      CellRef(row, TwoToneTone2Column).clear();
      CellRef(row, TwoToneNameColumn).clear();
    }
  }
  if (column == TwoToneTone1Column) {
    if (divider != 0) {
      e.EmptyFlag = 0;
      e.Divider1.value = divider;
      e.Tone1.value = tenths;
    } else {
      // Without a tone 1 divider the entry is marked empty, all four tone values are zeroed and
      // the name is filled with spaces, matching the cleared row.
      e.EmptyFlag = 1;
      e.Divider1.value = e.Divider2.value = e.Tone1.value = e.Tone2.value = 0;
      e.Name.Fill(' ');
    }
  } else {
    // A tone 2 that is not a number stores divider 0 and tenths 0, which ShowRow reads as no
    // second tone.
    e.Divider2.value = divider;
    e.Tone2.value = divider != 0 ? tenths : uint16_t{0};
  }
}

TwoToneList::Entered TwoToneList::EnterCell(int row, int column, const TwoToneEditors& editors) {
  row = std::clamp(row, 1, TwoToneEntryCount);
  column = std::clamp(column, int{TwoToneTone1Column}, int{TwoToneNameColumn});
  // A move from this row's tone 1 editor holding a number may pass, because the save below turns
  // that number into tone 1. The redirect always targets column 1, so the recursion ends after one
  // step.
  if (column != TwoToneTone1Column && Cell(row, TwoToneTone1Column).isEmpty()) {
    const bool leavingToneOne = current_.Row == row && current_.Column == TwoToneTone1Column && IsNumeric(editors.Tone);
    if (!leavingToneOne) return EnterCell(row, TwoToneTone1Column, editors);
  }
  // The open cell is saved before current_ changes, so the editor text lands on the cell it was
  // opened for. Cell is read after the save, so the entered cell shows what was just stored.
  SaveTwoToneCell(current_.Row, current_.Column, editors);
  current_ = {row, column};
  return {current_, Cell(row, column)};
}

TwoToneCell TwoToneList::ToneEnter(const TwoToneEditors& editors) {
  // An empty tone 1 is not saved here; the entry is cleared when the window enters the next row
  // and EnterCell saves the open cell.
  if (current_.Column == TwoToneTone1Column && editors.Tone.isEmpty()) return {NextRow(current_.Row), TwoToneTone1Column};
  if (current_.Column == TwoToneTone1Column) SaveTwoToneCell(current_.Row, current_.Column, editors);
  // Tone 2 is not saved here either; EnterCell saves it when the window enters the name cell.
  return {current_.Row, std::min(current_.Column + 1, int{TwoToneNameColumn})};
}

int TwoToneList::NameEnterRow() const { return NextRow(current_.Row); }
